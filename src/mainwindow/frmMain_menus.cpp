// The menu bar and the commands behind the items the main window handles itself.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "common/global_paths.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/frmTransferLog.h"
#include "filetransfer/statelists.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "reports/frmPrintReport.h"
#include "support/frmAbout.h"
#include "support/frmVideos.h"

namespace {

using hometext::kCRLF;

// Creates an action parented to owner, so Qt deletes it together with the owner, and gives it an
// object name so it can be found by name later. The default empty key sequence means no shortcut.
// With a null menu the action is not placed anywhere, and the caller must add it to the menu bar
// itself.
QAction* item(QWidget* owner, QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = {}) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    if (menu) {
        menu->addAction(action);
    }
    return action;
}

// The separator that addSeparator returns is named the same way as the items, so it can also be
// found by object name.
void separator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

// The folder of the open report file: the text before its last separator ("" for none or a file
// in the root folder).
QString reportFileFolder() {
    // lastIndexOf gives -1 when there is no '/' and 0 for a path such as "/raz.mdb"; both give an
    // empty folder. For "C:/Data/raz.mdb", at is 7 and the result is "C:/Data". right(254) keeps
    // only the last 254 characters, so a longer folder loses its beginning. Only '/' counts as a
    // separator: a path written with backslashes alone gives an empty folder.
    const qsizetype at = gDBFullPath.lastIndexOf(QLatin1Char('/'));
    return at <= 0 ? QString() : gDBFullPath.left(at).right(254);
}

void copyToClipboard(const QString& text) {
    // The clipboard is cleared first, so an empty text leaves it empty rather than holding its
    // previous contents.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
}

}  // namespace

// The order of these calls is the order on the bar: the File menu, Validate and Reports as plain
// top-level commands, the Help menu, three uncaptioned actions, and then the file-name and path
// actions. Many items start hidden here. applyEditionPresentation and
// applyHudAutoVerifyPresentation later show them by edition and by setting, and they also rewrite
// some captions.
void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpenExistingDB =
        item(this, mnuFile, "mnuOpenExistingDB", QStringLiteral("&Open...."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuOpenNewDB = item(this, mnuFile, "mnuOpenNewDB", QStringLiteral("New...."));
    mnuImportXML =
        item(this, mnuFile, "mnuImportXML", QStringLiteral("&Import XML...."), QKeySequence(Qt::CTRL | Qt::Key_I));
    separator(mnuFile, "mnuFileDivider_0");
    mnuFileTransferToVeltrane =
        item(this, mnuFile, "mnuFileTransferToVeltrane", QStringLiteral("&Transfer the RAZ Report File to Veltrane"),
             QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuFileTransferLog =
        item(this, mnuFile, "mnuFileTransferLog", QStringLiteral("&Transfer &Log"), QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuFileTransferValidateProjectID =
        item(this, mnuFile, "mnuFileTransferValidateProjectID", QStringLiteral("Validate CTCAC IDs"));
    // Only shown in California mode, by applyEditionPresentation.
    mnuFileTransferValidateProjectID->setVisible(false);
    separator(mnuFile, "mnuFileDivider_2");
    mnuFileOpenVIZO = item(this, mnuFile, "mnuFileOpenVIZO", QStringLiteral("View State &Property Database"));
    mnuFileOpenVIZO->setVisible(false);
    mnuFileGetCAProps = item(this, mnuFile, "mnuFileGetCAProps", QStringLiteral("Get CAProps"));
    mnuFileGetCAProps->setVisible(false);
    // mnuFileHudWarning_Click reads its state from this exact caption, so this text and the text
    // compared there must change together.
    mnuFileHudWarning = item(this, mnuFile, "mnuFileHudWarning", QStringLiteral("Turn HUD TIC Warning OFF"));
    // Whether this item is visible comes from the VerifyHUDMenu setting, and its caption from the
    // VerifyHUD setting, both applied in applyHudAutoVerifyPresentation.
    mnuFileHudVerify = item(this, mnuFile, "mnuFileHudVerify", QStringLiteral("Turn HUD Auto Verify OFF"));
    mnuFileHudVerify->setVisible(false);
    mnuFileIncomeAveragingOnOff =
        item(this, mnuFile, "mnuFileIncomeAveragingOnOff", QStringLiteral("Turn Income Averaging Message On"));
    mnuFileIncomeAveragingOnOff->setVisible(false);
    // Checkable and checked but hidden; its caption is filled with the report file name by
    // applyFileNameMenus.
    mnuFileNameUsed = item(this, mnuFile, "mnuFileNameUsed", QStringLiteral("FileName"));
    mnuFileNameUsed->setCheckable(true);
    mnuFileNameUsed->setChecked(true);
    mnuFileNameUsed->setVisible(false);
    separator(mnuFile, "mnuFileDivider_3");
    mnuFileExit = item(this, mnuFile, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_F4));

    // Passing no menu keeps the action off the File menu; the next lines put it directly on the
    // bar as a top-level command.
    mnuValidate = item(this, nullptr, "mnuValidate", QStringLiteral("&Validate..."));
    mnuValidate->setVisible(false);
    bar->addAction(mnuValidate);
    mnuPrintReports = item(this, nullptr, "mnuPrintReports", QStringLiteral("&Reports..."));
    bar->addAction(mnuPrintReports);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpCAReadMe = item(this, mnuHelp, "mnuHelpCAReadMe", QStringLiteral("Latest Update Notice for 5.0"));
    mnuHelpCAReadMe->setVisible(false);
    mnuHelpRAZReadMe = item(this, mnuHelp, "mnuHelpRAZReadMe", QStringLiteral("Latest Update Notice for 5.0"));
    mnuHelpRAZReadMe->setVisible(false);
    separator(mnuHelp, "mnuHelpSpacer_8");
    mnuHelp_SlowSoftware =
        item(this, mnuHelp, "mnuHelp_SlowSoftware", QStringLiteral("If the software is running slow"));
    separator(mnuHelp, "mnuHelpSpacer_9");
    mnuHelpContents = item(this, mnuHelp, "mnuHelpContents", QStringLiteral("Complete User &Guide"));
    mnuHelpVideos = item(this, mnuHelp, "mnuHelpVideos", QStringLiteral("User Help Guide (By Chapters)"));
    separator(mnuHelp, "mnuHelpSpacer_3");
    mnuHelpAbout = item(this, mnuHelp, "mnuHelpAbout", QStringLiteral("&About (Contact Veltrane Support)"));
    mnuHelpVIZO = item(this, mnuHelp, "mnuHelpVIZO", QStringLiteral("&VIZO Contact Information"));
    mnuHelpSendComment = item(this, mnuHelp, "mnuHelpSendComment", QStringLiteral("Send a &Comment to Veltrane"));
    mnuHelpSendComment->setVisible(false);

    // The loop writes through pointers to the three member fields, so each member receives its own
    // new, uncaptioned action on the bar. They are named after the loop.
    for (QAction** top : {&mnuFormAbout, &mnuHelpSpacer_4, &mnuHelpSpacer_5}) {
        *top = new QAction(QString(), this);
        bar->addAction(*top);
    }
    mnuFormAbout->setObjectName(QStringLiteral("mnuFormAbout"));
    mnuHelpSpacer_4->setObjectName(QStringLiteral("mnuHelpSpacer_4"));
    mnuHelpSpacer_5->setObjectName(QStringLiteral("mnuHelpSpacer_5"));
    mnuFileName = item(this, nullptr, "mnuFileName", QStringLiteral("RAZ Report File Name:"));
    bar->addAction(mnuFileName);
    // The backtick captions belong to the two commands that copy the report folder and the program
    // folder to the clipboard (mnuReportFileNameCopy_Click and mnuAppPath_Click).
    mnuReportFileNameCopy = item(this, nullptr, "mnuReportFileNameCopy", QStringLiteral("`"));
    bar->addAction(mnuReportFileNameCopy);
    mnuAppPath = item(this, nullptr, "mnuAppPath", QStringLiteral("`"));
    bar->addAction(mnuAppPath);
}

void frmMain::mnuFileTransferToVeltrane_Click() { mTransferToVeltrane(); }

void frmMain::mnuFileTransferLog_Click() {
    // The mode global is set before the log window is constructed, so anything the window reads
    // while it is being built already sees "Transfer".
    gTransferLogMode = QStringLiteral("Transfer");
    // The window lives on the stack and is destroyed when this handler returns.
    frmTransferLog window(this);
    showModalWindow(window);
}

void frmMain::mnuFileTransferValidateProjectID_Click() { mValidateProjectIDs(); }

void frmMain::mnuFileOpenVIZO_Click() {
    gShowMode = QStringLiteral("ShowVIZO");
    frmPropertyCAGet window(this);
    showModalWindow(window);
}

void frmMain::mnuFileGetCAProps_Click() {}

void frmMain::mnuFileHudWarning_Click() {
    // The caption is the only record of the switch: the text decides which way it flips.
    // applyBondRHTFControls also writes gHUDWarningYes, so the next property row change can
    // override this choice while the caption stays as it is.
    if (mnuFileHudWarning->text() == QLatin1String("Turn HUD TIC Warning OFF")) {
        mnuFileHudWarning->setText(QStringLiteral("Turn HUD TIC Warning ON"));
        gHUDWarningYes = false;
    } else {
        mnuFileHudWarning->setText(QStringLiteral("Turn HUD TIC Warning OFF"));
        gHUDWarningYes = true;
    }
}

void frmMain::mnuFileHudVerify_Click() {
    // Without a current property there is nothing to verify: the switch stays as it is.
    if (datProperty.currentRow() < 0 || datProperty.field(QStringLiteral("HI_BOND_RHTF")).toBool()) {
        return;
    }
    const QString file = settingsPath(kSettingsIni);
    if (mnuFileHudVerify->text() == QLatin1String("Turn HUD Auto Verify OFF")) {
        // Turning auto-verify off shows the manual verify button and Shape1, hides the auto-verify
        // label and stores "False" under Parameters/VerifyHUD. applyHudAutoVerifyPresentation
        // reads that value back.
        mnuFileHudVerify->setText(QStringLiteral("Turn HUD Auto Verify ON"));
        cmdVerifyHUD->setVisible(true);
        Shape1->setVisible(true);
        lblHUDAutoVerify->setVisible(false);
        gVerifyHUD = QStringLiteral("OFF");
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("VerifyHUD"), QStringLiteral("False"), file);
    } else {
        mnuFileHudVerify->setText(QStringLiteral("Turn HUD Auto Verify OFF"));
        cmdVerifyHUD->setVisible(false);
        Shape1->setVisible(false);
        lblHUDAutoVerify->setVisible(true);
        gVerifyHUD = QStringLiteral("ON");
        // gHUDCheckRun is false only while the announce runs and is set back to true right after
        // it.
        gHUDCheckRun = false;
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("VerifyHUD"), QStringLiteral("True"), file);
        showAnnounce(QStringLiteral("HUDLocateMissing_ALL_Data"));
        gHUDCheckRun = true;
    }
    // Runs after either branch, so the grids are redrawn under the new switch.
    refreshGrids();
}

void frmMain::mnuFileExit_Click() {
    FS_TRAP("frmMain", "Sub mnuFileExit_Click");
    close();
}

void frmMain::mnuValidate_Click() {
    FS_TRAP("frmMain", "Sub mnuValidate_Click");
    cmdValidate_Click();
}

void frmMain::mnuPrintReports_Click() {
    FS_TRAP("frmMain", "Sub mnuPrintReports_Click");
    // In California mode both reporting dates must be set. gPrintReportMode is already "CA" when
    // the missing-dates message returns early, so it stays "CA" even though no report window
    // opens.
    if (gCAMode) {
        gPrintReportMode = QStringLiteral("CA");
        if (gReportPeriodFrom.isEmpty() || gReportPeriodTo.isEmpty()) {
            ui::msgBox(QStringLiteral("Reporting dates have not been set"), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Missing Dates"));
            return;
        }
    } else {
        gPrintReportMode = QStringLiteral("General");
    }
    // The report window receives the property grid's row count and the text of column 3 in its
    // current row.
    frmPrintReport window(this, {grdProperty->rows(), grdProperty->columnText(3)});
    showModalWindow(window);
}

void frmMain::mnuHelpCAReadMe_Click() {
    // The California and RAZ update notices open the same guide document.
    gOpenGuideDocument(QStringLiteral("14. Identifying Missing Data 5.0 SHORT.pdf"));
}

void frmMain::mnuHelpRAZReadMe_Click() {
    gOpenGuideDocument(QStringLiteral("14. Identifying Missing Data 5.0 SHORT.pdf"));
}

void frmMain::mnuHelp_SlowSoftware_Click() {
    ui::msgBox(QStringLiteral("The automatic process used to verify HUD data may slow the performance of the Veltrane "
                              "software on your system.") +
                   kCRLF + kCRLF + QStringLiteral("If this proves to be a problem call Veltrane support at ") +
                   readSetting(QStringLiteral("Support"),
                               gCAMode ? QStringLiteral("HUDHelpMail") : QStringLiteral("RAZHelpMail")) +
                   QStringLiteral(" to enable a solution."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Problem Resolution"));
}

void frmMain::mnuHelpContents_Click() {
    FS_TRAP("frmMain", "Sub mnuHelpContents_Click");
    gOpenGuideDocument(QStringLiteral("CTCAC_Help.pdf"));
}

void frmMain::mnuHelpVideos_Click() {
    FS_TRAP("frmMain", "Sub mnuHelpVideos_Click");
    frmVideos window(this);
    showModalWindow(window);
}

void frmMain::mnuHelpAbout_Click() {
    FS_TRAP("frmMain", "Sub mnuHelpAbout_Click");
    // gShowMode picks what the About window shows; mnuHelpVIZO_Click opens the same window with
    // "VIZOInfo".
    gShowMode = QStringLiteral("About");
    showAboutBox(true);
}

void frmMain::mnuHelpVIZO_Click() {
    gShowMode = QStringLiteral("VIZOInfo");
    showAboutBox(true);
}

// Modeless and without owner: it stays open beside the home page until the user closes it.
void frmMain::mnuFormAbout_Click() { showAboutBox(false); }

void frmMain::showAboutBox(bool modal) {
    // Both ways of showing the box hand it two callbacks on this window: one reapplies the HUD
    // auto-verify presentation and one refreshes the grids.
    const frmAbout::HomePage homePage{[this] { applyHudAutoVerifyPresentation(); }, [this] { refreshGrids(); }};
    if (modal) {
        // The modal box lives on the stack and is gone when showAboutBox returns.
        frmAbout window(this);
        window.setHomePage(homePage);
        showModalWindow(window);
        return;
    }
    // The modeless box has no parent and is created on the heap. WA_DeleteOnClose makes Qt delete
    // it when it is closed, so nothing here keeps or frees the pointer.
    auto* window = new frmAbout(nullptr);
    window->setHomePage(homePage);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// Opens the "Uploaded" subfolder of the program folder with the system's file handler.
void frmMain::mnuHelpSpacer_4_Click() { ui::shellOpen(paths::fromPath(paths::programFolder() / "Uploaded")); }

void frmMain::mnuHelpSpacer_5_Click() { ui::shellOpen(paths::fromPath(paths::programFolder())); }

void frmMain::mnuFileName_Click() {
    const QString folder = reportFileFolder();
    // The folder is opened only when there is one, but it is always copied. With no folder, the
    // clipboard ends up empty.
    if (!folder.isEmpty()) {
        ui::shellOpen(folder);
    }
    copyToClipboard(folder);
}

void frmMain::mnuReportFileNameCopy_Click() { copyToClipboard(reportFileFolder()); }

void frmMain::mnuAppPath_Click() { copyToClipboard(paths::fromPath(paths::programFolder())); }
