// Choosing an existing report file: it is brought up to date and checked under the name it was
// chosen with, and only a file that passed every check is renamed (the installation's extension,
// submission marks removed) and taken into the dialog. A refused file leaves the dialog, the
// settings and the file's name as they were; OK takes the file up.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "common/dbversion.h"
#include "common/globals.h"
#include "common/updatedb.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/reportproperties.h"
#include "reportfile/setupfilename.h"
#include "reportfile/setupmessages.h"

namespace {

constexpr int kOkExclamation = ui::vbOKOnly | ui::vbExclamation;

bool isOpenReportFile(const std::filesystem::path& file) {
    if (gDBFullPath.isEmpty()) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::equivalent(file, paths::toPath(gDBFullPath), ec);
}

}  // namespace

struct frmSetupReport::Examined {
    QString folder;      // where the file was chosen
    QString chosenName;  // its name as chosen, with extension
    setupname::ExistingName name;
    std::vector<reportproperties::PropertyRow> properties;

    std::filesystem::path chosenPath() const { return paths::join(paths::toPath(folder), chosenName); }
    std::filesystem::path takenPath() const { return paths::join(paths::toPath(folder), name.fileName); }
};

void frmSetupReport::cmdBrowse_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdBrowse_Click"));
    Examined file;
    try {
        QString title;
        if (gSetupMode == QLatin1String("Curr")) {
            title = QStringLiteral("Select a Current Report File to Open");
        } else if (gSetupMode == QLatin1String("XMLCurr")) {
            title = QStringLiteral("Select a Current Report File to Import an XML Report File Into");
        }
        const QString start = LastBrowseFolder.isEmpty() ? ReportFolder : LastBrowseFolder;
        const QString chosen = ui::openFileName(
            {title, start, QString(), QStringLiteral("Veltrane Report File (*.mdb *.raz *.MDB *.RAZ)")});
        if (chosen.isEmpty()) {
            return;
        }
        const QFileInfo info(chosen);
        file.folder = info.absolutePath();
        file.chosenName = info.fileName();
        LastBrowseFolder = file.folder;
        if (!setupname::hasReportExtension(file.chosenName)) {
            ui::msgBox(setupmsg::notReportFileText(file.folder, file.chosenName), kOkExclamation,
                       QStringLiteral("Invalid Database"));
            return;
        }
        file.name = setupname::existingFileName(file.chosenName, gIsMonitor, gCalledFromRAZAnalysis);
        if (isOpenReportFile(file.chosenPath())) {
            // The file in use keeps its name: the main window holds it under that name.
            file.name = {QFileInfo(file.chosenName).completeBaseName(), file.chosenName, {}, false};
        }
        std::error_code ec;
        if (file.name.renames && std::filesystem::exists(file.takenPath(), ec)) {
            ui::msgBox(setupmsg::alreadyExistsText(file.name.stem), kOkExclamation,
                       QStringLiteral("File Already Exists"));
            return;
        }
        if (examineChosenFile(file) && takeUpName(file)) {
            takeChosenFile(file);
        }
    } catch (const AppError& e) {
        if (!handleBrowseError(e, file)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The in-place update, the version check (which may upgrade the file through the maintenance
// dialog, or refuse it with its own message) and the report-file test, all on the file as chosen.
bool frmSetupReport::examineChosenFile(Examined& file) {
    gUpdateDBFullPath = paths::fromPath(file.chosenPath());
    if (!gUpdateDB()) {
        return false;  // told which step failed
    }
    gUpgradeDBPath = file.folder;
    gUpgradeFileName = file.chosenName;
    gDB_GetVersion(false);  // a refused choice stays as the user had it
    if (gDBRefused) {
        return false;
    }
    db::Database db = db::Database::open(file.chosenPath());
    reportproperties::checkIsReportFile(db);
    file.properties = reportproperties::readProperties(db);
    db.close();
    return true;
}

// The file gets the name it is taken up under. The rename never replaces a file; the user is told
// of each submission mark that left the name.
bool frmSetupReport::takeUpName(Examined& file) {
    if (!file.name.renames) {
        return true;
    }
    paths::renameNoReplace(file.chosenPath(), file.takenPath());
    for (const auto& [oldName, newName] : file.name.shortenings) {
        ui::msgBox(setupmsg::nameMaintenanceText(oldName, newName), kOkExclamation,
                   QStringLiteral("File Name Maintenance"));
    }
    return true;
}

void frmSetupReport::takeChosenFile(const Examined& file) {
    ChosenFolder = file.folder;
    ReportFolder = file.folder;
    ReportName = file.name.stem;
    ChosenFilePath = reportFilePathOf(ReportFolder, ReportName);
    xml.ReportFilePath = ChosenFilePath;
    txtCurrentDatabase->setText(ReportName);
    lblFileToWorkWith->setText(QStringLiteral("Report File to Load"));
    lblEventCount->setText(QStringLiteral("[0] Certification Events Loaded"));
    // Filling the list moves its current row about; only the first row, once selected, counts:
    // it becomes the current property, so that the home page opens the new file on the property
    // the list shows, never on one of the previous file's numbers.
    Loading = true;
    clearPropertyList();
    if (!file.properties.empty()) {
        txtPropState->setText(file.properties.front().propSiteState);
        gState = txtPropState->text();
        for (const reportproperties::PropertyRow& row : file.properties) {
            addPropertyRow(row);
        }
    }
    Loading = false;
    if (!file.properties.empty()) {
        selectPropertyRow(0);
        grdProperties_RowColChange();
    }
    // A property named for the import was a row of the list just replaced: it is gone with it.
    xml.NewPropertyAdded = false;
    xml.NewPropertyProjectID.clear();
    xml.NewPropertyName.clear();
    xml.LoadedFolder = file.folder;
}

bool frmSetupReport::handleBrowseError(const AppError& e, const Examined& file) {
    const QString path = paths::fromPath(file.chosenPath());
    switch (e.number) {
        case err::FileNotFound:
            ui::msgBox(setupmsg::notLocatedText(file.folder, file.chosenName), kOkExclamation,
                       QStringLiteral("File Access Problem"));
            return true;
        case err::FileAlreadyExists:
            ui::msgBox(setupmsg::alreadyExistsText(file.name.stem), kOkExclamation,
                       QStringLiteral("File Already Exists"));
            return true;
        case err::PathFileAccess:
        case err::PermissionDenied:
            ui::msgBox(setupmsg::fileInUseText(file.name.stem), kOkExclamation, QStringLiteral("File Open"));
            return true;
        case err::DbFileNotFound:
        case err::DiskError:
        case err::FileInUse:
        case err::CouldNotLock:
        case err::CannotOpenFile:
            ui::msgBox(setupmsg::browseAccessErrorText(e.number, path), kOkExclamation, QStringLiteral("Access Error"));
            return true;
        case err::TableNotFound:
            ui::msgBox(setupmsg::notReportFileText(file.folder, file.chosenName), kOkExclamation,
                       QStringLiteral("Invalid Database"));
            txtCurrentDatabase->clear();
            clearPropertyList();
            return true;
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            ui::msgBox(setupmsg::corruptedText(file.folder, file.chosenName), kOkExclamation,
                       QStringLiteral("Access Error"));
            return true;
        default:
            return false;
    }
}
