// The menu bar: every item in its place with its caption and shortcut, shown per edition, and what
// each command reaches when it is chosen; the home page's help buttons and support links.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/paths.h"
#include "support/state_list_file.h"
#include "verification/frmValidation.h"
#include "verification/validationgrid_qt.h"

namespace {

// Before every menu test a report file with one property, Alder Court, is written and the settings
// name it, so start opens a loaded file.
class Menus : public HomePageTest {
public:
    void SetUp() override {
        HomePageTest::SetUp();
        ReportRows(reportFile("Oak Court")).property("Alder Court", "20/50");
        settingsNameFile("Oak Court");
    }

    // A missing name records a failure but still returns null, so callers check the result before
    // using it.
    QAction* action(const char* name) {
        auto* found = window().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The object names of a menu's items, separators included, in order.
    static QStringList itemNames(const QList<QAction*>& actions) {
        // A submenu appears in its parent's list as an action; it is named by the menu's
        // objectName, which is the name the expected lists use.
        QStringList names;
        for (const QAction* item : actions) {
            names << (item->menu() != nullptr ? item->menu()->objectName() : item->objectName());
        }
        return names;
    }

    // The help documents of the Guide folder, as an installation brings them.
    void installGuide() {
        // Each document only has to exist for the help commands to hand its path to the shell, so
        // a bare PDF header is enough as content.
        for (const char* document :
             {"14. Identifying Missing Data 5.0 SHORT.pdf", "CTCAC_Help.pdf", "Home Page.pdf",
              "14. Identifying Missing Data.pdf", "CA_Veltrane Install and Config Info (2024).pdf"}) {
            program.writeFile(QStringLiteral("Guide/") + document, "%PDF-1.4");
        }
    }

    // An empty argument gives the program folder itself; otherwise the relative path is joined to
    // it. The result is a QString to match what the shell recorder received.
    QString programPath(const QString& relative = {}) {
        const auto path = relative.isEmpty() ? program.path() : program.path() / paths::toPath(relative);
        return paths::fromPath(path);
    }
};

// The order includes separators and the caption-less spacer items, so any item added or moved in
// the menu bar, File or Help shows up here.
TEST_F(Menus, EveryItemIsInItsPlace) {
    start();
    EXPECT_EQ(itemNames(window().menuBar()->actions()),
              (QStringList{"mnuFile", "mnuValidate", "mnuPrintReports", "mnuHelp", "mnuFormAbout", "mnuHelpSpacer_4",
                           "mnuHelpSpacer_5", "mnuFileName", "mnuReportFileNameCopy", "mnuAppPath"}));
    EXPECT_EQ(itemNames(window().mnuFile->actions()),
              (QStringList{"mnuOpenExistingDB", "mnuOpenNewDB", "mnuImportXML", "mnuFileDivider_0",
                           "mnuFileTransferToVeltrane", "mnuFileTransferLog", "mnuFileTransferValidateProjectID",
                           "mnuFileDivider_2", "mnuFileOpenVIZO", "mnuFileGetCAProps", "mnuFileHudWarning",
                           "mnuFileHudVerify", "mnuFileIncomeAveragingOnOff", "mnuFileNameUsed", "mnuFileDivider_3",
                           "mnuFileExit"}));
    EXPECT_EQ(itemNames(window().mnuHelp->actions()),
              (QStringList{"mnuHelpCAReadMe", "mnuHelpRAZReadMe", "mnuHelpSpacer_8", "mnuHelp_SlowSoftware",
                           "mnuHelpSpacer_9", "mnuHelpContents", "mnuHelpVideos", "mnuHelpSpacer_3", "mnuHelpAbout",
                           "mnuHelpVIZO", "mnuHelpSendComment"}));
    // The ampersand marks the Alt-key mnemonic of the menu title.
    EXPECT_EQ(window().mnuFile->title(), "&File");
    EXPECT_EQ(window().mnuHelp->title(), "&Help");
}

// Expected caption and shortcut of one menu action, looked up by object name.
struct ItemLook {
    const char* name;
    QString caption;
    QKeySequence shortcut;
};

// An empty QKeySequence expects no shortcut at all. The empty and "`" captions belong to items
// that are still found and triggered by name.
TEST_F(Menus, CaptionsAndShortcuts) {
    start();
    const ItemLook items[] = {
        {"mnuOpenExistingDB", "&Open....", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuOpenNewDB", "New....", {}},
        {"mnuImportXML", "&Import XML....", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"mnuFileTransferToVeltrane", "&Transfer the RAZ Report File to Veltrane", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mnuFileTransferLog", "&Transfer &Log", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"mnuFileTransferValidateProjectID", "Validate CTCAC IDs", {}},
        {"mnuFileOpenVIZO", "View State &Property Database", {}},
        {"mnuFileGetCAProps", "Get CAProps", {}},
        {"mnuFileHudWarning", "Turn HUD TIC Warning OFF", {}},
        {"mnuFileExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {"mnuValidate", "&Validate...", {}},
        {"mnuPrintReports", "&Reports...", {}},
        {"mnuHelpCAReadMe", "Latest Update Notice for 5.0", {}},
        {"mnuHelpRAZReadMe", "Latest Update Notice for 5.0", {}},
        {"mnuHelp_SlowSoftware", "If the software is running slow", {}},
        {"mnuHelpContents", "Complete User &Guide", {}},
        {"mnuHelpVideos", "User Help Guide (By Chapters)", {}},
        {"mnuHelpAbout", "&About (Contact Veltrane Support)", {}},
        {"mnuHelpVIZO", "&VIZO Contact Information", {}},
        {"mnuHelpSendComment", "Send a &Comment to Veltrane", {}},
        {"mnuFormAbout", "", {}},
        {"mnuHelpSpacer_4", "", {}},
        {"mnuHelpSpacer_5", "", {}},
        {"mnuFileName", "RAZ Report File Name:  Oak Court", {}},
        {"mnuReportFileNameCopy", "`", {}},
        {"mnuAppPath", "`", {}},
    };
    for (const ItemLook& item : items) {
        QAction* found = action(item.name);
        // ASSERT ends the test at the first item that is not found, so a null is never
        // dereferenced.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), item.caption) << item.name;
        EXPECT_EQ(found->shortcut(), item.shortcut) << item.name;
    }
}

// One edition setup and the menu items and title band it must produce after start.
struct EditionCase {
    std::string name;
    bool caMode;
    QString state;       // State of the settings and of the property
    QStringList shown;   // items and controls shown after the start
    QStringList hidden;  // ... hidden
    QString titleBand;
};

// Combines the Menus fixture with a parameter, so each EditionCase runs with the same report file
// set up.
class MenusPerEdition : public Menus, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(MenusPerEdition, ShownAndHiddenAfterTheStart) {
    const EditionCase& c = GetParam();
    // The edition flag and state are set before start, in the settings and on every property row
    // (the UPDATE has no WHERE), so start sees one consistent state.
    gCAMode = c.caMode;
    setting("Parameters", "State", c.state);
    ReportRows(reportsFolder() / "Oak Court.raz").set("UPDATE [Property] SET [PropSiteState] = ?", {c.state});
    start();
    for (const QString& name : c.shown) {
        const QAction* item = window().findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_TRUE(item->isVisible()) << name.toStdString();
    }
    for (const QString& name : c.hidden) {
        const QAction* item = window().findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        EXPECT_FALSE(item->isVisible()) << name.toStdString();
    }
    EXPECT_EQ(window().lblDisplay->text(), c.titleBand);
    // The tech-support button is visible only in the California edition.
    EXPECT_EQ(window().cmdTechSupport->isHidden(), !c.caMode);
}

// The Hawaii case runs the RAZ edition with state HI; it shows the state-database and CAProps
// items that the TX case hides.
const EditionCase kEditionCases[] = {
    {"California",
     true,
     "CA",
     {"mnuHelpCAReadMe", "mnuFileTransferValidateProjectID", "mnuFileOpenVIZO", "mnuFileGetCAProps", "mnuHelpVIZO"},
     {"mnuValidate", "mnuHelpRAZReadMe", "mnuFileIncomeAveragingOnOff", "mnuFileNameUsed"},
     "Veltrane - CTCAC Tenant Demographic Report"},
    {"RAZ",
     false,
     "TX",
     {"mnuValidate", "mnuHelpRAZReadMe", "mnuFileHudWarning"},
     {"mnuHelpCAReadMe", "mnuHelpVIZO", "mnuFileTransferValidateProjectID", "mnuFileOpenVIZO", "mnuFileGetCAProps",
      "mnuFileIncomeAveragingOnOff", "mnuFileNameUsed"},
     "Veltrane - LIHTC End of Year Status Report"},
    {"RAZHawaii",
     false,
     "HI",
     {"mnuValidate", "mnuFileOpenVIZO", "mnuFileGetCAProps"},
     {"mnuHelpVIZO", "mnuFileTransferValidateProjectID"},
     "Veltrane - LIHTC End of Year Status Report"},
};

// The generator names each instance after its case; the names must consist of letters, digits and
// underscores to be valid test names.
INSTANTIATE_TEST_SUITE_P(Cases, MenusPerEdition, ::testing::ValuesIn(kEditionCases),
                         [](const auto& info) { return info.param.name; });

// What each command reaches: a window (with the mode it was given), a message, a document or
// folder handed to the shell, or the clipboard.
struct Reach {
    const char* item;
    QString window;      // objectName of the modal window shown ("" none)
    QString modeSeen;    // the mode global as the window saw it
    QString shellOpens;  // path relative to the program folder handed to the shell ("" none)
};

// Triggers every listed item in turn on one started window. Each trigger is checked for the modal
// window shown, the mode global that window saw, and any path handed to the shell.
TEST_F(Menus, EachCommandReachesItsWindowOrDocument) {
    installGuide();
    // A state list file is written into the program folder before the start.
    writeStateListFile(program.file(QStringLiteral("RAZProps.dat")), false, {});
    start();
    const Reach reaches[] = {
        {"mnuFileTransferLog", "frmTransferLog", "Transfer", {}},
        {"mnuFileOpenVIZO", "frmPropertyCAGet", "ShowVIZO", {}},
        {"mnuPrintReports", "frmPrintReport", "General", {}},
        {"mnuHelpVideos", "frmVideos", {}, {}},
        {"mnuHelpAbout", "frmAbout", "About", {}},
        // The about box acts on "VIZOInfo" as it becomes active and clears it (tests/support/about).
        {"mnuHelpVIZO", "frmAbout", {}, {}},
        {"mnuHelpSendComment", "frmContact", {}, {}},
        {"mnuFileTransferToVeltrane", "frmFTP", {}, {}},
        {"mnuHelpCAReadMe", {}, {}, "Guide/14. Identifying Missing Data 5.0 SHORT.pdf"},
        {"mnuHelpRAZReadMe", {}, {}, "Guide/14. Identifying Missing Data 5.0 SHORT.pdf"},
        {"mnuHelpContents", {}, {}, "Guide/CTCAC_Help.pdf"},
        {"mnuHelpSpacer_4", {}, {}, "Uploaded"},
        {"mnuHelpSpacer_5", {}, {}, "."},
        // Commands of windows or procedures that return at once: nothing is shown.
        {"mnuFileGetCAProps", {}, {}, {}},
        {"mnuFormAbout", {}, {}, {}},
    };
    for (const Reach& reach : reaches) {
        SCOPED_TRACE(reach.item);
        // Reset for each command, so a window shown by an earlier command cannot supply the mode.
        QString modeSeen;
        // The file's property has no buildings: the user sends it all the same.
        if (reach.window == QLatin1String("frmFTP")) {
            // The file's property has no buildings, so the transfer first shows this message, and
            // the script answers OK.
            ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Missing Information"));
        }
        if (!reach.window.isEmpty()) {
            // The callback runs while the window is shown and reads the three mode globals then; a
            // later non-empty global in the list overrides an earlier one.
            expectWindow(reach.window, [&modeSeen] {
                for (const QString* mode : {&gTransferLogMode, &gShowMode, &gPrintReportMode}) {
                    if (!mode->isEmpty()) {
                        modeSeen = *mode;
                    }
                }
            });
        }
        // Cleared before every trigger, so any mode read afterwards was set by this command.
        gTransferLogMode.clear();
        gShowMode.clear();
        gPrintReportMode.clear();
        // The count before the trigger lets the check look only at the shell calls this command
        // added.
        const qsizetype opened = ui->shellOpened().size();
        action(reach.item)->trigger();
        EXPECT_EQ(modeSeen, reach.modeSeen);
        if (reach.shellOpens.isEmpty()) {
            EXPECT_EQ(ui->shellOpened().size(), opened);
        } else {
            ASSERT_EQ(ui->shellOpened().size(), opened + 1);
            // "." stands for the program folder itself; any other value, such as "Uploaded", is
            // relative to it.
            const QString expected =
                reach.shellOpens == QLatin1String(".") ? programPath() : programPath(reach.shellOpens);
            // Both paths are normalised so differences in separators or dot segments do not
            // matter.
            EXPECT_EQ(paths::toPath(ui->shellOpened().last()).lexically_normal(),
                      paths::toPath(expected).lexically_normal());
        }
    }
    // Across the whole loop only the transfer's message was shown.
    EXPECT_EQ(messageTitles(), QStringList{QStringLiteral("Missing Information")});
    // The caption-less item left the about box open beside the home page, without owner.
    int modeless = 0;
    // The about box is found among the top-level widgets, counted and deleted, so it does not
    // outlive the test; exactly one must be open.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmAbout") && top->isVisible()) {
            ++modeless;
            delete top;
        }
    }
    EXPECT_EQ(modeless, 1);
}

TEST_F(Menus, ValidateOpensTheMissingInformationWindow) {
    start();
    // Both flags are cleared so the checks below see only what the trigger set.
    gValidationRun = false;
    gValidationOpen = false;
    window().mnuValidate->trigger();
    EXPECT_TRUE(gValidationOpen);
    QApplication::processEvents();
    frmValidation* validation = nullptr;
    // The validation window opens without an owner, so it is looked up among the top-level widgets
    // by object name.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmValidation")) {
            validation = static_cast<frmValidation*>(top);
        }
    }
    ASSERT_NE(validation, nullptr);
    EXPECT_TRUE(validation->isVisible());
    // It listed the file as it became active: its one property has no buildings.
    EXPECT_GT(validation->grdValidation->rows(), 0);
    // Opening the window lists the file but does not count as a validation run.
    EXPECT_FALSE(gValidationRun);
    // Deleted here, since nothing else closes the window.
    delete validation;
}

TEST_F(Menus, FolderCommandsOpenAndCopyTheReportFileFolder) {
    start();
    const QString folder = paths::fromPath(reportsFolder());
    // This item both opens the report folder in the shell and copies its path to the clipboard.
    window().mnuFileName->trigger();
    ASSERT_FALSE(ui->shellOpened().isEmpty());
    EXPECT_EQ(ui->shellOpened().last(), folder);
    EXPECT_EQ(QApplication::clipboard()->text(), folder);

    // Clearing the clipboard shows that the next command copies the path by itself.
    QApplication::clipboard()->clear();
    window().mnuReportFileNameCopy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), folder);

    window().mnuAppPath->trigger();
    // The program-path item copies the program folder, not the report folder.
    EXPECT_EQ(QApplication::clipboard()->text(), programPath());
}

TEST_F(Menus, ReportsInTheCaliforniaEditionNeedTheReportingPeriod) {
    gCAMode = true;
    start();
    // The end of the reporting period is cleared after start, so the reports command meets it
    // empty. The print mode is still set to "CA" before the message stops it.
    gReportPeriodTo.clear();
    ui->expectMsgBox(ui::vbOK, "Reporting dates have not been set", "Missing Dates");
    window().mnuPrintReports->trigger();  // no report window: an unexpected one would fail the test
    EXPECT_EQ(gPrintReportMode, "CA");
}

TEST_F(Menus, NewAndExitReachTheSetUpDialogAndTheClosingStep) {
    start();
    expectWindow("frmSetupReport", [] { EXPECT_EQ(gSetupMode, "New"); });
    window().mnuOpenNewDB->trigger();
    // The scripted window is left without an answer, which counts as a cancel.
    EXPECT_EQ(gPropertyName, "Alder Court") << "a cancelled New keeps the open report file";

    int ended = 0;
    // The program's closing step is replaced by a counter, so Exit runs it once without ending the
    // test process.
    frmMain::setProgramEnd([&ended] { ++ended; });
    window().mnuFileExit->trigger();
    EXPECT_EQ(ended, 1);
    // Exit writes False back to the year-verified setting.
    EXPECT_EQ(readSetting("ReportingYear", "ReportingYearVerifiedByUser"), "False");
}

TEST_F(Menus, ImportXMLFollowsTheMaintenanceDialogsAnswer) {
    start();
    QString answer;
    QStringList tasks;
    // The handler runs for every announced task, records its mode, and answers the XML import
    // prompt with the value of answer at that moment.
    setAnnounceHandler([&] {
        tasks << gAnnounceMode;
        if (gAnnounceMode == QLatin1String("XMLImport")) {
            gXMLImportAnswer = answer;
        }
    });

    // The answer ShowAddProp leads to the property editor in Add mode.
    answer = QStringLiteral("ShowAddProp");  // the loaded file holds no property yet: the Add command
    expectWindow("frmProperty", [] { EXPECT_EQ(gAddEditMode, "Add"); });
    window().mnuImportXML->trigger();

    answer = QStringLiteral("XMLCurr");  // import into the loaded file: the set-up dialog in that mode
    expectWindow("frmSetupReport", [] { EXPECT_EQ(gSetupMode, "XMLCurr"); });
    window().mnuImportXML->trigger();
    // The import into the loaded file keeps that file open with its property current.
    EXPECT_EQ(gPropertyName, "Alder Court");
    // The file opened after an import is verified as a whole.
    EXPECT_EQ(tasks, (QStringList{"XMLImport", "XMLImport", "HUDLocateMissing_ALL_Data"}));
    setAnnounceHandler({});  // it refers to this test's locals
}

// One help button or support link, how to click it, and the message and shell call it must
// produce.
struct Link {
    const char* name;
    std::function<void(frmMain&)> click;
    int answer;          // the answer to its message box (0: none shown)
    QString title;       // ... and that box's title
    QString textHas;     // ... and a part of its text
    QString shellOpens;  // the document or page handed to the shell ("" none)
};

TEST_F(Menus, HelpButtonsAndSupportLinks) {
    installGuide();
    start();
    // A marker rather than a full page: a link expecting it is checked only for a shell call that
    // starts with this prefix.
    const QString remote = QStringLiteral("https://");
    const Link links[] = {
        {"cmdHelp(1)", [](frmMain& w) { w.cmdHelp_Click(1); }, 0, {}, {}, "Guide/Home Page.pdf"},
        {"cmdHelp(2)", [](frmMain& w) { w.cmdHelp_Click(2); }, 0, {}, {}, "Guide/14. Identifying Missing Data.pdf"},
        {"lblITSupport",
         [](frmMain& w) { w.lblITSupport_Click(); },
         0,
         {},
         {},
         "Guide/CA_Veltrane Install and Config Info (2024).pdf"},
        {"Label3 Yes", [](frmMain& w) { w.Label3_Click(); }, ui::vbYes, "Verify Access",
         "with you for this to work.\r\n\r\nDo you want to continue?", remote},
        {"Label3 No", [](frmMain& w) { w.Label3_Click(); }, ui::vbNo, "Verify Access", {}, {}},
        {"lblLogMeIn",
         [](frmMain& w) { w.lblLogMeIn_Click(); },
         ui::vbNo,
         "Verify Access",
         "(i.e. Yes, Ok, Allow, Unblock, etc.)",
         {}},
        {"Label5(0)",
         [](frmMain& w) { w.Label5_Click(0); },
         ui::vbOK,
         "CTCAC 2021 Covid Response",
         "guidance,then no data",
         {}},
        {"Label5(1)", [](frmMain& w) { w.Label5_Click(1); }, ui::vbOK, "CTCAC 2021 Covid Response", {}, {}},
        {"cmdGetCAFiles", [](frmMain& w) { w.cmdGetCAFiles_Click(); }, 0, {}, {}, {}},
        {"lblGetRazFile", [](frmMain& w) { w.lblGetRazFile_DblClick(); }, 0, {}, {}, {}},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        // An answer of 0 means no message box may be shown; any unexpected box fails the test.
        if (link.answer != 0) {
            ui->expectMsgBox(link.answer, link.textHas, link.title);
        }
        const qsizetype opened = ui->shellOpened().size();
        link.click(window());
        if (link.shellOpens.isEmpty()) {
            EXPECT_EQ(ui->shellOpened().size(), opened);
        } else if (link.shellOpens == remote) {
            ASSERT_EQ(ui->shellOpened().size(), opened + 1);
            EXPECT_TRUE(ui->shellOpened().last().startsWith(remote));
        } else {
            ASSERT_EQ(ui->shellOpened().size(), opened + 1);
            EXPECT_EQ(ui->shellOpened().last(), programPath(link.shellOpens));
        }
    }
}

// Without the guide documents installed, every help command says which document is missing and
// where it was looked for; nothing is handed to the shell.
TEST_F(Menus, AMissingHelpDocumentIsNamedWithTheFolderItWasLookedFor) {
    // installGuide is not called, so the Guide folder holds none of the documents.
    start();
    const std::pair<const char*, std::function<void(frmMain&)>> commands[] = {
        {"14. Identifying Missing Data 5.0 SHORT.pdf", [](frmMain& w) { w.mnuHelpCAReadMe->trigger(); }},
        {"14. Identifying Missing Data 5.0 SHORT.pdf", [](frmMain& w) { w.mnuHelpRAZReadMe->trigger(); }},
        {"CTCAC_Help.pdf", [](frmMain& w) { w.mnuHelpContents->trigger(); }},
        {"Home Page.pdf", [](frmMain& w) { w.cmdHelp[1]->click(); }},
        {"14. Identifying Missing Data.pdf", [](frmMain& w) { w.cmdHelp[2]->click(); }},
        {"CA_Veltrane Install and Config Info (2024).pdf", [](frmMain& w) { w.lblITSupport_Click(); }},
    };
    for (const auto& [document, command] : commands) {
        SCOPED_TRACE(document);
        // Each message quotes the document's file name; its text must also contain the Guide
        // folder path.
        ui->expectMsgBox(ui::vbOK, QStringLiteral("'") + document + "' is not installed", "Help Document Not Found");
        command(window());
        ASSERT_FALSE(ui->messageTexts().isEmpty());
        EXPECT_TRUE(ui->messageTexts().last().contains(programPath("Guide")));
    }
    // Over all six commands the shell received nothing.
    EXPECT_TRUE(ui->shellOpened().isEmpty());
}

// The support addresses are settings: an installation that sets them shows its own, one that does
// not shows the usual ones. The notices name a role, never a person.
TEST_F(Menus, SupportAddressesComeFromTheSettingsAndNoticesNameARole) {
    // One edition with the support settings it writes and the mailbox and page it expects.
    struct Case {
        bool caEdition;
        QString mailbox;  // [Support] HUDHelpMail or RAZHelpMail ("" not set)
        QString page;     // [Support] RemoteSupportPage
        QString expectedMailbox;
        QString expectedPage;
    };
    // Unset settings fall back to each edition's default mailbox and page. A set mailbox or page
    // replaces only its own default; the last case sets the mailbox alone and keeps the default
    // page.
    const Case cases[] = {
        {false, {}, {}, "razhelp@dovrekin.com", "https://support.dovrekin.com/remote"},
        {true, {}, {}, "hudhelp@dovrekin.com", "https://support.dovrekin.com/remote"},
        {false, "help@example.org", "https://remote.example.org/", "help@example.org", "https://remote.example.org/"},
        {true, "cahelp@example.org", {}, "cahelp@example.org", "https://support.dovrekin.com/remote"},
    };
    // start runs once; the settings are rewritten between cases and read each time a command runs.
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedMailbox.toStdString());
        gCAMode = c.caEdition;
        // The mailbox key depends on the edition, so each case writes the key its edition reads.
        setting("Support", c.caEdition ? "HUDHelpMail" : "RAZHelpMail", c.mailbox);
        setting("Support", "RemoteSupportPage", c.page);
        // The expected text ends with the mailbox, so it shows which address the slow-software
        // notice picked.
        ui->expectMsgBox(ui::vbOK, "call Veltrane support at " + c.expectedMailbox + " to enable a solution.",
                         "Problem Resolution");
        window().mnuHelp_SlowSoftware->trigger();
        // Answering Yes to the access question hands the support page to the shell, which must be
        // the expected one.
        ui->expectMsgBox(ui::vbYes, {}, "Verify Access");
        window().Label3_Click();
        ASSERT_FALSE(ui->shellOpened().isEmpty());
        EXPECT_EQ(ui->shellOpened().last(), c.expectedPage);
    }
    // This notice names a role; the expected text checks that wording.
    ui->expectMsgBox(ui::vbOK, "FROM: The Compliance Program Analyst at the ", "CTCAC 2021 Covid Response");
    window().Label5_Click(0);
}

}  // namespace
