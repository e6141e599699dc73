#pragma once
// A temporary program folder for one test: created empty, made the program folder
// (paths::programFolder) for the life of the object, then the previous one is restored and the
// folder removed with everything in it.

#include <QByteArray>
#include <QString>
#include <filesystem>

#include "support/qt_print.h"

class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // path() / name ("Logs/ErrorLog.dat" works too).
    std::filesystem::path file(const QString& name) const;
    // Writes `contents` to path()/name (creating sub-folders) and returns that path.
    std::filesystem::path writeFile(const QString& name, const QByteArray& contents) const;
    // The contents of path()/name; empty when it cannot be read.
    QByteArray readFile(const QString& name) const;
    // Copies `source` (a fixture, the template) into the folder under `name`; returns the new path.
    std::filesystem::path copyIn(const std::filesystem::path& source, const QString& name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
