#pragma once
// The send package that the Transfer command prepares for the send window, in the program folder:
//   Uploaded/<package name>.raz (.mdb)   a copy of the report file under the package's dated name
//   Sys-[<installation>]{mm-dd-yy}.dat    the system-information file: a copy of SystemLog.dat
//   Uploaded/<package name>.zip          the copy, the system-information file and the waiting
//                                        XML files of Uploaded/XMLFiles
//   Uploaded/UploadedFiles.zip           the archive of every file sent
// The package name is built from the first property's name, which therefore may hold no
// character that a file name cannot carry.

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/machineinfo.h"

namespace sendpackage {

namespace fs = std::filesystem;

fs::path uploadedFolder();
fs::path xmlFilesFolder();
// The files waiting in Uploaded/XMLFiles, by name.
std::vector<fs::path> waitingXMLFiles();

// "<first property> {[<state>] Sent- mm-dd-yy, hh-mm-ss AM}" with " and others" before " Sent-"
// when the file holds more than one property, and "[XML]" after it when XML files wait; leading
// and trailing blanks removed.
QString packageName(const QString& firstPropertyName, const QString& state, bool oneProperty, const QDateTime& at,
                    bool xmlWaiting);
// Nothing when the property name can be part of a file name; else the reason it cannot.
std::optional<QString> nameRefusal(const QString& firstPropertyName);

// A name for this installation, the same at every run: derived from the machine and the program
// folder, never revealing either, with "x" where a "-" would stand.
QString installationIdentifier();
// "Sys-[<installation>]{mm-dd-yy}.dat" in the program folder.
fs::path systemInformationFile(const QDate& day);

// Writes the machine into the one row of [SysParameters] of SystemLog.dat (added when the table
// is empty, else the first row).
void writeMachineRow(const MachineInformation& machine);
// Copies SystemLog.dat to `target`, replacing it. False when that failed.
bool copySystemLog(const fs::path& target);

struct Package {
    QString name;
    QString reportExt;  // ".raz", or ".mdb" in a monitoring installation
    fs::path datedCopy;
    fs::path zipFile;
    fs::path systemInformation;
    std::vector<fs::path> xmlFiles;
};

Package plan(const QString& name, bool monitor, const QDate& day);
// Copies the report file to the package's dated copy (replacing one there). False when it failed.
bool makeDatedCopy(const fs::path& reportFile, const Package& package);
// Zips the dated copy, the system-information file (when there) and the XML files into the
// package's zip file. False when that failed (no zip file is left then).
bool zipPackage(const Package& package);
// Adds a sent file to Uploaded/UploadedFiles.zip.
void archiveSentFile(const fs::path& sentFile);
// Removes the package's dated copy and zip file; once the package has been sent, also the XML files
// it carried (until then they wait for the next send).
void cleanUp(const Package& package, bool sent);

}  // namespace sendpackage
