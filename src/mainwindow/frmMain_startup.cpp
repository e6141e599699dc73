// The load sequence: the single running copy, the state list, the settings, the report file's
// stage (which file, with a clean name), its version and checks, its compaction once it is known
// to be usable, the binding of the home page, and the closing steps that every start runs, with
// or without a report file.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "common/dbversion.h"
#include "common/global_instance_qt.h"
#include "common/global_qt.h"
#include "common/global_system.h"
#include "common/globals.h"
#include "common/reportfilecheck.h"
#include "common/settings.h"
#include "common/wholefiles.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/statelists.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/homesort.h"
#include "mainwindow/reportfilestage.h"
#include "mainwindow/setupanswers.h"
#include "platform/datagrid_qt.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/xmlglobals.h"

using hometext::kCRLF;
using hometext::withAdvice;

namespace {

QString parameter(const QString& key) {
    return gReadIni(QStringLiteral("Parameters"), key, settingsPath(kSettingsIni));
}

// The reporting year: four digits, the default (last year) for anything else.
QString reportingYearSetting() {
    const QString value =
        gReadIni(QStringLiteral("ReportingYear"), QStringLiteral("ReportPeriod"), settingsPath(kSettingsIni));
    bool ok = false;
    const int year = value.trimmed().toInt(&ok);
    if (ok && value.trimmed().size() == 4 && year > 1900) {
        return value.trimmed();
    }
    return settingDefault(QStringLiteral("ReportingYear"), QStringLiteral("ReportPeriod"));
}

QString& instanceName() {
    static QString name;
    return name;
}

// True when the file is there but could not be used now: in use by another copy, not lockable,
// not readable, read-only, a disk error.
bool reportFileUnreachable(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    if (reportcheck::isReadOnlyFile(file)) {
        return true;
    }
    try {
        db::Database::open(file, true).close();
        return false;
    } catch (const AppError& e) {
        return e.number == err::FileInUse || e.number == err::CouldNotLock || e.number == err::CannotOpenFile ||
               e.number == err::DiskError;
    }
}

// Whether the stage found the file whose in-place update failed at this start.
bool isUnfinishedUpdate(const QString& reportFile) {
    std::error_code ec;
    return !gUpdateDBUnfinished.isEmpty() &&
           std::filesystem::equivalent(paths::toPath(reportFile), paths::toPath(gUpdateDBUnfinished), ec);
}

class MainStageHost : public reportfilestage::StageHost {
public:
    explicit MainStageHost(frmMain& window) : window_(window) {}
    void fileOpen(const QString& mode) override { window_.mFileOpen(mode); }
    void showSetupDialog(bool locate) override { window_.showSetupDialog(locate); }

private:
    frmMain& window_;
};

}  // namespace

void frmMain::setInstanceName(const QString& name) { instanceName() = name; }

frmMain::LoadResult frmMain::start() {
    if (MDIForm_Load() == LoadResult::EndProgram) {
        return LoadResult::EndProgram;
    }
    show();
    MDIForm_Activate();
    return LoadResult::Continue;
}

frmMain::LoadResult frmMain::MDIForm_Load() {
    FS_TRAP("frmMain", "Sub MDIForm_Load");
    // An earlier running copy takes over before this one does anything else, downloads included.
    if (gActivatePrevInstance(instanceName().isEmpty() ? gInstanceName() : instanceName())) {
        return LoadResult::EndProgram;
    }
    if (gCAMode) {
        mDownloadCAProps();
        cmdTechSupport->setVisible(true);
    } else {
        mDownloadRAZProps();
        ui::doEvents();
    }
    ui::resetCursor();
    bool startupError = false;
    readStartupSettings();
    bStartingUp = true;
    gAddNewProperty = false;
    gMultiBINImport = QStringLiteral("False");
    applyEditionPresentation();
    try {
        if (openReportFileAtStart(startupError) == LoadStep::Leave) {
            return LoadResult::Continue;
        }
    } catch (const AppError& e) {
        if (e.number == err::PathFileAccess) {
            return LoadResult::Continue;
        }
        if (!handleLoadError(e, startupError)) {
            fsTrap.error(e);
            return LoadResult::Continue;
        }
    } catch (...) {
        fsTrap.error();
        return LoadResult::Continue;
    }
    loadClosingSteps(startupError);
    return LoadResult::Continue;
}

void frmMain::readStartupSettings() {
    gReportingYear = reportingYearSetting();
    gReportPeriodFrom = QStringLiteral("1/1/") + gReportingYear;
    gReportPeriodTo = QStringLiteral("12/31/") + gReportingYear;
    txtHUDYear->setText(gReportingYear);
    readFTPSettings();
    gDBPath = parameter(QStringLiteral("DBPath"));
    // Settings that hold no report-file name at all are the program's first run (the error trap may
    // already have written its own key): the report-file stage then asks the first-use question
    // rather than looking for a file named ''. An empty name that is there still counts as a name.
    if (!ini::hasKey(QStringLiteral("Parameters"), QStringLiteral("FileName"),
                     paths::toPath(settingsPath(kSettingsIni)))) {
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), QStringLiteral("NOTSET"),
                  settingsPath(kSettingsIni));
    }
    gWriteIni(QStringLiteral("Parameters"), QStringLiteral("IncAvgMsg"), QStringLiteral("ON"),
              settingsPath(kSettingsIni));
    const QString analysis = parameter(QStringLiteral("CalledFromRAZAnalysis"));
    if (analysis == QLatin1String("True") || analysis == QLatin1String("False")) {
        gCalledFromRAZAnalysis = analysis == QLatin1String("True");
    }
    gIsMonitor = parameter(QStringLiteral("isMonitor")) == QLatin1String("True");
}

frmMain::LoadStep frmMain::openReportFileAtStart(bool& startupError) {
    MainStageHost host(*this);
    const reportfilestage::StageResult stage = reportfilestage::runReportFileStage(host);
    switch (stage.outcome) {
        case reportfilestage::Outcome::LeaveLoad:
            return LoadStep::Leave;
        case reportfilestage::Outcome::FirstUseDeclined:
        case reportfilestage::Outcome::ReportFileNotSet:
            gStartupSetup = true;  // the set-up dialog then only offers to look for a file
            enterNoReportFileState();
            return LoadStep::Closing;
        case reportfilestage::Outcome::NewFileAbandoned:
            resetSetupAnswers();
            enterNoReportFileState();
            return LoadStep::Closing;
        case reportfilestage::Outcome::Declined:
            // The home page names no file, not the one that was missing or never made.
            enterNoReportFileState();
            return LoadStep::Closing;
        case reportfilestage::Outcome::FileFound:
            break;
    }

    // The start-up window could not finish this file's in-place update and has said so: it stays
    // named for the next start, but is not taken up half updated.
    if (isUnfinishedUpdate(gDBFullPath)) {
        enterNoReportFileState();
        return LoadStep::Closing;
    }
    // The file examined is the one the stage found, under the extension it has on disk.
    gUpgradeDBPath = stage.folder;
    gUpgradeFileName = paths::fromPath(paths::toPath(gDBFullPath).filename());
    // The file the version detection takes up stays open until the grids hold it: the start reads
    // its schema once.
    db::Database checked;
    gDB_GetVersion(true, &checked);
    if (gDBRefused) {
        // A file refused for what it is is forgotten; one that another copy holds or that could
        // not be read this time stays named for the next start.
        if (!reportFileUnreachable(paths::toPath(gDBFullPath))) {
            gWriteIni(QStringLiteral("Parameters"), QStringLiteral("DBPath"), QString(), settingsPath(kSettingsIni));
            gWriteIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), QString(), settingsPath(kSettingsIni));
        }
        // Nothing is bound: no command may act on the refused file (nor the closing step verify it).
        enterNoReportFileState();
        return LoadStep::Closing;
    }
    // Only a file the checks found usable is rewritten by the compaction, which needs it closed.
    releaseReportFile();
    if (reportfilestage::hasRoomToReclaim(paths::toPath(gDBFullPath))) {
        checked.close();
        reportfilestage::compactCheckedFile(paths::toPath(gDBFullPath));
    }

    bindDataControls(gDBFullPath);
    bindEmptyChildGrids();
    ui::doEvents();
    if (!mSetDatabase()) {
        startupError = true;
        return LoadStep::Closing;
    }
    // The property grid shows its first row: the building and unit grids follow it.
    if (grdProperty->rows() > 0) {
        mRowChangeProp();
    }
    // Found whole and written since by this start alone: the next start need not read it through.
    wholefiles::remember(paths::toPath(gDBFullPath));
    mSetControls();
    applyHudAutoVerifyPresentation();
    applyGridCaptionsAndStyles();
    gStartupSetup = false;
    gHUDWarningYes = true;
    mnuFileHudWarning->setText(QStringLiteral("Turn HUD TIC Warning OFF"));
    const QString incAvg = parameter(QStringLiteral("IncAvgMsg"));
    if (incAvg == QLatin1String("ON")) {
        mnuFileIncomeAveragingOnOff->setText(QStringLiteral("Turn Average Income Message OFF"));
        gIncAvgMsg = incAvg;
    } else if (incAvg == QLatin1String("OFF")) {
        mnuFileIncomeAveragingOnOff->setText(QStringLiteral("Turn Average Income Message ON"));
        gIncAvgMsg = incAvg;
    }
    return LoadStep::Closing;
}

void frmMain::bindEmptyChildGrids() {
    datBuildings.setRecordSource(homesort::noBuildings());
    datBuildings.refresh();
    datUnits.setRecordSource(homesort::noUnits());
    datUnits.refresh();
}

void frmMain::loadClosingSteps(bool startupError) {
    applyWindowCaption();
    applyFileNameMenus(startupError);
    if (gHawaiiBondRHTF) {
        lblHelpBlueHighlights->hide();
        cmdHelp[2]->hide();
    }
    gWriteIni(QStringLiteral("Parameters"), QStringLiteral("CertTypeShow"), QStringLiteral("True"),
              settingsPath(kSettingsIni));
    lblMinorVersion->setText(versionText().section(QLatin1Char('.'), 1, 1));
    applyWindowGeometry();

    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        gScreenClientWidth = QString::number(screen->availableGeometry().width());
        gScreenClientHeight = QString::number(screen->availableGeometry().height());
        gScreenFullWidth = QString::number(screen->geometry().width());
        gScreenFullHeight = QString::number(screen->geometry().height());
    }
    gNumMonitors = QString::number(QGuiApplication::screens().size());
    gOperatingSystem = gGetWindowsVersion();
    gRAZVersion = versionText();

    if (gCAMode) {
        if (gLoadCTCACProperty) {
            gLoadCTCACProperty = false;
            gPropPicked = true;
            cmdProperty_Click(0);
        }
        mnuFileOpenVIZO->setVisible(true);
        mnuFileGetCAProps->setVisible(true);
    } else if (gState == QLatin1String("HI")) {
        mnuFileOpenVIZO->setVisible(true);
        mnuFileGetCAProps->setVisible(true);
    }
    gAddNewProperty = false;
    gRemoveCloseMenu(*this, false);
}

// ---- the no-file states ---------------------------------------------------------------------------

void frmMain::showNoReportFileNotice() {
    lblMissingHudPropData->setText(hometext::kNoReportFile);
    Timer1->start();
}

void frmMain::reportFileReset(bool emptyPath) {
    releaseReportFile();
    if (emptyPath) {
        gDBFullPath.clear();
    }
    for (QPushButton* command : cmdProperty) {
        command->setEnabled(false);
    }
    disableReportFileMenus();
    mnuFileName->setText(hometext::kFileNameMenu);
    showNoReportFileNotice();  // the file named could not be used: the user is to open or create one
}

bool frmMain::handleLoadError(const AppError& e, bool& startupError) {
    const QString path = gDBFullPath;
    const QString name = parameter(QStringLiteral("FileName"));
    const QString unavailable = QStringLiteral("'") + path +
                                QStringLiteral(
                                    "' appears to be locked or otherwise unavailable. Try closing and "
                                    "re-starting the Veltrane software.(Error %1)")
                                    .arg(e.number);
    // The exclusive-open message has always carried a blank after the colon; the others none.
    const QString inUse = QStringLiteral("RAZ Report File Name:") +
                          (e.number == 3356 ? QStringLiteral(" ") : QString()) + name + kCRLF + kCRLF + e.description +
                          QStringLiteral("' (error %1)").arg(e.number);
    bool emptyPath = true;
    switch (e.number) {
        case err::InvalidProcedureCall:
        case err::FileNotFound:
        case err::PermissionDenied:
        case err::DbFileNotFound:
        case err::BadFileNameOrNumber:
        case err::CouldNotLock:
        case err::CannotOpenFile:
            ui::msgBox(withAdvice(unavailable), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            break;
        case err::FileInUse:
        case 3356:
            ui::msgBox(withAdvice(inUse), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File In Use"));
            break;
        case err::TableNotFound:
            ui::msgBox((path.isEmpty() ? QStringLiteral("The file you're attempting to open")
                                       : QStringLiteral("'") + path + QStringLiteral("'")) +
                           QStringLiteral(" is not a vaild Veltrane report file. Use the 'Open Report File' command "
                                          "in the 'File' menu located at the top of the main to either create a new "
                                          "report file or open a valid existing report file.") +
                           hometext::kSupportAdvice,
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid Report File"));
            emptyPath = false;
            break;
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            ui::msgBox(withAdvice(QStringLiteral("The Report File '") + path +
                                  QStringLiteral("' appears to be corrupted and cannot be repaired (line 105).")),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            break;
        default:
            return false;
    }
    reportFileReset(emptyPath);
    startupError = true;
    return true;
}
