/*
 * Assembles the upload package for a report file and tidies up after it has been sent. plan fixes
 * every path from the package name: a dated copy of the report file and a zip in the Uploaded
 * folder, the day's system information file and the XML files waiting in Uploaded/XMLFiles.
 * makeDatedCopy has to run before zipPackage, which zips that copy, the system information file
 * when it exists and the XML files. After sending, archiveSentFile adds the sent file to
 * UploadedFiles.zip and cleanUp removes the copy and the zip. Most steps report failure as false
 * rather than by throwing; writeMachineRow has no handler of its own.
 */
#include "filetransfer/sendpackage.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <system_error>

#include "common/timestamp.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "platform/apperror.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"
#include "platform/zipfiles.h"
#include "propertyeditor/propertynamecheck.h"

namespace sendpackage {

namespace {

// Nine text columns, each 255 wide; every value, numbers included, is stored as text.
db::TableDef machineTable() {
    db::TableDef t;
    t.name = QStringLiteral("SysParameters");
    for (const char* field :
         {"UserName", "CPUName", "ScreenResolutionClientHeight", "ScreenResolutionClientWidth",
          "ScreenResolutionFullHeight", "ScreenResolutionFullWidth", "NumMonitors", "OperatingSystem", "RAZVersion"}) {
        t.fields.push_back({QLatin1String(field), db::FieldType::Text, 255, false, {}});
    }
    return t;
}

QString fileNameOf(const fs::path& file) { return paths::fromPath(file.filename()); }

void removeIfThere(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

}  // namespace

fs::path uploadedFolder() { return paths::join(paths::programFolder(), QStringLiteral("Uploaded")); }

fs::path xmlFilesFolder() { return paths::join(uploadedFolder(), QStringLiteral("XMLFiles")); }

std::vector<fs::path> waitingXMLFiles() {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing or unreadable folder sets the error code and yields no files instead of throwing.
    // Symbolic links are left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(xmlFilesFolder(), ec)) {
        if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) {
            files.push_back(entry.path());
        }
    }
    // Sorting by full path gives the same zip entry order for the same folder contents.
    std::sort(files.begin(), files.end());
    return files;
}

// For example, "Oak Court" in state "CA" with one property gives "Oak Court {[CA] Sent- " followed
// by the time stamp and "}". With more properties "] and others Sent-" replaces "] Sent-", and
// "[XML]" is added when XML files are waiting. Only leading and trailing whitespace is trimmed.
QString packageName(const QString& firstPropertyName, const QString& state, bool oneProperty, const QDateTime& at,
                    bool xmlWaiting) {
    return (firstPropertyName + QStringLiteral(" {[") + state +
            (oneProperty ? QStringLiteral("] Sent-") : QStringLiteral("] and others Sent-")) + QStringLiteral(" ") +
            gUpdateTimeStamp(at) + QStringLiteral("}") + (xmlWaiting ? QStringLiteral("[XML]") : QString()))
        .trimmed();
}

// The shared property-name check runs first and its reason wins. Control and format characters are
// refused afterwards because the name becomes part of a file name.
std::optional<QString> nameRefusal(const QString& firstPropertyName) {
    if (std::optional<QString> refused = propertyname::refusal(firstPropertyName)) {
        return refused;
    }
    for (const QChar c : firstPropertyName) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            return QStringLiteral("The name holds a control character, which cannot be part of the file name.");
        }
    }
    return std::nullopt;
}

QString installationIdentifier() {
    // machineUniqueId can come back empty; the computer name is then used in its place.
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty()) {
        machine = sysinfo::computerName().toUtf8();
    }
    // A one-way digest, so the name tells the server nothing about the machine.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(QByteArrayLiteral("Dovrekin installation\n"));
    digest.addData(machine);
    digest.addData(QByteArrayLiteral("\n"));
    digest.addData(paths::fromPath(paths::programFolder()).toUtf8());
    // The first 16 of the 32 digest bytes become the UUID as they are. The result is 32 uppercase
    // hex digits joined by four 'x' in place of hyphens. The same machine and program folder
    // always give the same identifier, while an installation in another folder gets its own.
    const QUuid id = QUuid::fromRfc4122(digest.result().left(16));
    return id.toString(QUuid::WithoutBraces).toUpper().replace(QLatin1Char('-'), QLatin1Char('x'));
}

// The day is written as a two-digit month, day and year, so there is one file name per
// installation and day.
fs::path systemInformationFile(const QDate& day) {
    return paths::join(paths::programFolder(), QStringLiteral("Sys-[") + installationIdentifier() +
                                                   QStringLiteral("]{") + day.toString(QStringLiteral("MM-dd-yy")) +
                                                   QStringLiteral("}.dat"));
}

void writeMachineRow(const MachineInformation& machine) {
    db::Database log = modZizeVedi::openLogDatabase(modZizeVedi::systemLogPath(), {machineTable()});
    db::Recordset row = log.openRecordset(QStringLiteral("SELECT * FROM [SysParameters]"));
    // The table keeps a single row: the first run adds it and later runs overwrite the first row.
    if (row.eof()) {
        row.addNew();
    } else {
        row.moveFirst();
        row.edit();
    }
    row.set(QStringLiteral("UserName"), machine.userName);
    row.set(QStringLiteral("CPUName"), machine.computerName);
    row.set(QStringLiteral("ScreenResolutionClientHeight"), QString::number(machine.clientHeight));
    row.set(QStringLiteral("ScreenResolutionClientWidth"), QString::number(machine.clientWidth));
    row.set(QStringLiteral("ScreenResolutionFullHeight"), QString::number(machine.fullHeight));
    row.set(QStringLiteral("ScreenResolutionFullWidth"), QString::number(machine.fullWidth));
    row.set(QStringLiteral("NumMonitors"), QString::number(machine.monitors));
    row.set(QStringLiteral("OperatingSystem"), machine.operatingSystem);
    row.set(QStringLiteral("RAZVersion"), machine.version);
    row.update();
}

bool copySystemLog(const fs::path& target) {
    try {
        // A failed copy shows as false; only AppError is caught.
        paths::copyFile(modZizeVedi::systemLogPath(), target, true);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

// A monitor package carries the report as .mdb and any other as .raz; the copy and the zip share
// the package name. The XML list is taken once here, so zipPackage and cleanUp handle the same
// files even if more arrive in between.
Package plan(const QString& name, bool monitor, const QDate& day) {
    Package package;
    package.name = name;
    package.reportExt = monitor ? QStringLiteral(".mdb") : QStringLiteral(".raz");
    package.datedCopy = paths::join(uploadedFolder(), name + package.reportExt);
    package.zipFile = paths::join(uploadedFolder(), name + QStringLiteral(".zip"));
    package.systemInformation = systemInformationFile(day);
    package.xmlFiles = waitingXMLFiles();
    return package;
}

bool makeDatedCopy(const fs::path& reportFile, const Package& package) {
    try {
        paths::copyFile(reportFile, package.datedCopy, true);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

bool zipPackage(const Package& package) {
    std::vector<zipfiles::NewEntry> entries;
    entries.push_back({fileNameOf(package.datedCopy), package.datedCopy, {}, false});
    std::error_code ec;
    // The system information file is optional; a missing one is simply left out of the zip.
    if (fs::is_regular_file(package.systemInformation, ec)) {
        entries.push_back({fileNameOf(package.systemInformation), package.systemInformation, {}, false});
    }
    for (const fs::path& xml : package.xmlFiles) {
        entries.push_back({fileNameOf(xml), xml, {}, false});
    }
    try {
        zipfiles::create(package.zipFile, entries);
        return true;
    } catch (const AppError&) {
        // A half-written zip is removed, so a failed attempt leaves no zip behind.
        removeIfThere(package.zipFile);
        return false;
    }
}

void archiveSentFile(const fs::path& sentFile) {
    try {
        zipfiles::addFile(paths::join(uploadedFolder(), QStringLiteral("UploadedFiles.zip")), fileNameOf(sentFile),
                          sentFile);
    } catch (const AppError&) {
        // The archive is the workstation's own record; the file reached the server all the same.
    }
}

void cleanUp(const Package& package, bool sent) {
    removeIfThere(package.datedCopy);
    removeIfThere(package.zipFile);
    // XML files are deleted only after a successful send, so a failed send picks them up again
    // next time.
    if (sent) {
        for (const fs::path& xml : package.xmlFiles) {
            removeIfThere(xml);
        }
    }
}

}  // namespace sendpackage
