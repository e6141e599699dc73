#include "mainwindow/reportfilestage.h"

#include "common/globals.h"
#include "common/settings.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/setupanswers.h"
#include "platform/apperror.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace reportfilestage {

namespace {

using hometext::kCRLF;

QString settingsFile() { return settingsPath(kSettingsIni); }

QString backupFile() { return settingsPath(kDBPathBackupIni); }

QString readParameter(const QString& key) { return gReadIni(QStringLiteral("Parameters"), key, settingsFile()); }

// The settings name no report file: "NOTSET", or no FileName at all (a settings file that could not
// be written at the start still lacks it).
bool noFileNamed() {
    return isNotSet(readParameter(QStringLiteral("FileName"))) ||
           !ini::hasKey(QStringLiteral("Parameters"), QStringLiteral("FileName"), paths::toPath(settingsFile()));
}

bool fileExists(const QString& path) {
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::is_regular_file(paths::toPath(path), ec);
}

QString firstUseQuestion() {
    return QStringLiteral("This is the first time the Veltrane software has been run.") + kCRLF + kCRLF +
           QStringLiteral("Do you want to create a NEW REPORT File or OPEN an EXISTING REPORT File?") + kCRLF + kCRLF +
           QStringLiteral("   YES - CREATE a NEW file") + kCRLF + QStringLiteral("   NO - OPEN an EXISTING file.") +
           kCRLF + QStringLiteral("   CANCEL - Go to the Home Page WITHOUT creating a file");
}

QString fileKindQuestion() {
    return QStringLiteral(
               "You can either create a new file to MANUALLY ENTER data or a new file to IMPORT XML data "
               "into.") +
           kCRLF + kCRLF + QStringLiteral("Do you want to create a file to MANUALLY ENTER data?") + kCRLF + kCRLF +
           QStringLiteral("   YES - Create a file for MANUAL data entry") + kCRLF +
           QStringLiteral("   NO - Create a file for XML IMPORT") + kCRLF +
           QStringLiteral("   CANCEL - Go to the Home Page.");
}

QString missingFileQuestion(const QString& name) {
    return QStringLiteral("The report file '") + name + QStringLiteral("' cannot be found.") + kCRLF + kCRLF +
           QStringLiteral(" Do you want to locate and open an existing report file?") + kCRLF + kCRLF +
           QStringLiteral("   YES - Locate an EXISTING Report file.") + kCRLF +
           QStringLiteral("   No - Create a NEW file") + kCRLF + QStringLiteral("   CANCEL - Go to the Home Page.");
}

QString notSetMessage() {
    return QStringLiteral("Report file setup was not completed.") + kCRLF + kCRLF +
           QStringLiteral("To use an existing report file or to create a new") +
           QStringLiteral(
               " report file use the 'Open...' command in the 'File' menu located at the top of the Home "
               "Page.") +
           kCRLF + kCRLF + QStringLiteral("OK - Move to the Home Page.");
}

// The first use's "open an existing file": when the user chose none, the settings still name no
// file, which is a declined first use (never a search for a report file called "NOTSET").
std::optional<Outcome> openExistingAtFirstUse(StageHost& host) {
    host.fileOpen(QStringLiteral("Curr"));
    if (noFileNamed()) {
        return Outcome::FirstUseDeclined;
    }
    return std::nullopt;
}

// A. The location: restored from the backup, or chosen through the first-use questions.
// Returns an outcome when the stage ends here.
std::optional<Outcome> resolveLocation(StageHost& host) {
    if (!noFileNamed() || restoreLocationFromBackup()) {
        return std::nullopt;
    }
    gAddNewProperty = true;
    if (readParameter(QStringLiteral("ClearDBFilePathName")) == QLatin1String("True")) {
        return openExistingAtFirstUse(host);
    }
    const int firstUse =
        ui::msgBox(firstUseQuestion(), ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("New Report File Options"));
    if (firstUse == ui::vbNo) {
        return openExistingAtFirstUse(host);
    }
    if (firstUse != ui::vbYes) {
        return Outcome::FirstUseDeclined;
    }
    const int kind =
        ui::msgBox(fileKindQuestion(), ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("Select File Options"));
    if (kind == ui::vbNo) {
        host.fileOpen(QStringLiteral("XMLNew"));
        return Outcome::LeaveLoad;
    }
    if (kind != ui::vbYes) {
        return Outcome::Declined;
    }
    gSetupMode = QStringLiteral("New");
    resetSetupAnswers();
    host.showSetupDialog(false);
    // A dialog that closed without making a file leaves the settings naming none.
    if (setupAbandonedNewFile() || noFileNamed()) {
        return Outcome::NewFileAbandoned;
    }
    return std::nullopt;
}

// B. The path from the settings, the current-file globals and the backup of the location.
void takeLocation(StageResult& result) {
    result.folder = readParameter(QStringLiteral("DBPath"));
    result.name = readParameter(QStringLiteral("FileName"));
    gDBFullPath = reportFilePath(result.folder, result.name, gIsMonitor);
    gFileName = result.name;
    gState = readParameter(QStringLiteral("State"));
    gXMLVendor = readParameter(QStringLiteral("XMLVendor"));
    backupLocation(result.folder, result.name);
}

// Gives a file another extension without replacing anything; a taken name keeps the old one.
bool renameExtension(const QString& from, const QString& to) {
    try {
        paths::renameNoReplace(paths::toPath(from), paths::toPath(to));
        return true;
    } catch (const AppError& e) {
        if (e.number != err::FileAlreadyExists) {
            throw;
        }
        ui::msgBox(QStringLiteral("The report file '") + to +
                       QStringLiteral("' already exists. Please provide a different report file name."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File Already Exists"));
        return false;
    }
}

// C. Finding the file. True when it was found; false when the set-up dialog is to locate one.
// An outcome when the user declined.
std::optional<Outcome> findFile(const StageResult& where, bool& found) {
    found = false;
    recoverCompactionLeftover(where.folder, where.name);
    if (fileExists(gDBFullPath)) {
        found = true;
        return std::nullopt;
    }
    const QString mdb = reportFilePath(where.folder, where.name, true);
    const QString raz = reportFilePath(where.folder, where.name, false);
    if (fileExists(mdb)) {
        gDBFullPath = mdb;
        if (!gIsMonitor && !gCalledFromRAZAnalysis && renameExtension(mdb, raz)) {
            gDBFullPath = raz;
        }
        found = true;
        return std::nullopt;
    }
    if (!fileExists(raz)) {
        const int answer = ui::msgBox(missingFileQuestion(where.name), ui::vbYesNoCancel | ui::vbExclamation,
                                      QStringLiteral("Report File Not Found"));
        if (answer == ui::vbYes) {
            gSetupMode = QStringLiteral("Curr");
        } else if (answer == ui::vbNo) {
            gSetupMode = QStringLiteral("New");
        } else {
            return Outcome::Declined;
        }
    } else if (gIsMonitor && renameExtension(raz, mdb)) {
        // A monitoring installation takes the file under its own extension, then uses it.
        gDBFullPath = mdb;
        found = true;
    }
    return std::nullopt;
}

}  // namespace

QString reportFilePath(const QString& folder, const QString& name, bool monitor) {
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return base + name + (monitor ? QStringLiteral(".mdb") : QStringLiteral(".raz"));
}

bool isNotSet(const QString& fileName) { return fileName.compare(QLatin1String("NOTSET"), Qt::CaseInsensitive) == 0; }

bool restoreLocationFromBackup() {
    const QString name = gReadIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), backupFile());
    if (name.isEmpty() || isNotSet(name)) {
        return false;
    }
    const QString folder = gReadIni(QStringLiteral("Parameters"), QStringLiteral("DBPath"), backupFile());
    gWriteIni(QStringLiteral("Parameters"), QStringLiteral("DBPath"), folder, settingsFile());
    // A settings file that cannot take the name back still names no file.
    return gWriteIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), name, settingsFile()) != 0;
}

void backupLocation(const QString& folder, const QString& name) {
    if (!folder.isEmpty()) {
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("DBPath"), folder, backupFile());
    }
    if (!name.isEmpty()) {
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), name, backupFile());
    }
}

StageResult runReportFileStage(StageHost& host) {
    StageResult result;
    if (const auto ended = resolveLocation(host)) {
        result.outcome = *ended;
        return result;
    }
    takeLocation(result);
    bool found = false;
    if (const auto ended = findFile(result, found)) {
        result.outcome = *ended;
        return result;
    }
    if (!found) {
        gState = readParameter(QStringLiteral("State"));
        resetSetupAnswers();
        host.showSetupDialog(true);
        if (!setupAccepted()) {
            ui::msgBox(notSetMessage(), ui::vbOKOnly | ui::vbInformation, QStringLiteral("Report File Not Set"));
            result.outcome = Outcome::ReportFileNotSet;
            return result;
        }
        takeLocation(result);
    }

    if (!gIsMonitor && !gCalledFromRAZAnalysis) {
        result.name = maintainFileName(result.folder, result.name);
    }
    result.outcome = Outcome::FileFound;
    return result;
}

}  // namespace reportfilestage
