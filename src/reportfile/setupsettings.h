#pragma once
// The settings the set-up dialog reads and writes: the report file's folder, name and state in
// section Parameters of the settings file, and the copy of folder and name in DBPathBUP.ini.

#include <QString>

namespace setupsettings {

// A value of section Parameters of the settings file; "" when missing.
QString parameter(const QString& key);

// The backup copy of the report file's folder and name (DBPathBUP.ini), written at every opening.
void backupLocation(const QString& folder, const QString& name);

// Records the report file the user took up: DBPath and FileName in both files, State in the
// settings file. Returns the file that could not be written (the first, when both could not), ""
// when both were; the caller then treats the set-up as not done.
QString recordReportFile(const QString& folder, const QString& name, const QString& state);

// The report-file keys of both files as they were at one moment, to put them back after an
// abandoned import. Keys that were missing are removed again; unchanged keys are not rewritten.
class Snapshot {
public:
    static Snapshot take();
    void restore() const;

private:
    struct Entry {
        QString file;
        QString key;
        bool present = false;
        QString value;
    };
    Entry entries_[5];
};

}  // namespace setupsettings
