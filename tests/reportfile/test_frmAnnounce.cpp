// The maintenance dialog: its two questions with their answers, its sizes, the close guard, the
// progress bar and the skipped-file message.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "reportfile/frmAnnounce.h"
#include "reportfile/frmAnnounce_register.h"
#include "reportfile/reportfile_hooks.h"
#include "reportfile/upgrademessages.h"
#include "support/layout_checks.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

namespace {

// Five passes let work queued on show run, including events posted by the earlier passes.
void letEventsRun() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

// Each test starts from the same globals. It installs main-window hooks that record every mode
// opened, answer the property count from `properties`, and collect each value passed to the
// HUD-warning switch; the destructor removes the hooks and the announce handler.
class MaintenanceDialog : public ::testing::Test {
protected:
    MaintenanceDialog() {
        modZizeVedi::resetTrap();
        gFileName = "Oak";
        gUpgradeFileName = "Oak.raz";
        gXMLImportAnswer = "before";
        gAnnounceAnswer.clear();
        gAddPropFromXML = false;
        gHUDWarningYes = true;
        gDBFullPath.clear();
        gSetupCancelled = false;
        setupreport::MainWindowHooks hooks;
        hooks.fileOpen = [this](const QString& mode) { opened << mode; };
        hooks.propertyCount = [this] { return properties; };
        hooks.showHudWarningSwitch = [this](bool on) { switchShown.push_back(on); };
        setupreport::setMainWindowHooks(hooks);
    }
    ~MaintenanceDialog() override {
        setupreport::setMainWindowHooks({});
        setAnnounceHandler({});
        gFileName.clear();
        gDBFullPath.clear();
        gAnnounceMode.clear();
    }

    // The dialog in a task, shown and active, its task started.
    std::unique_ptr<frmAnnounce> showIn(const char* mode) {
        // The mode is set before the dialog is created and shown, so the task it starts is the one
        // named here.
        gAnnounceMode = mode;
        auto dialog = std::make_unique<frmAnnounce>();
        dialog->show();
        letEventsRun();
        return dialog;
    }

    TempProgramFolder folder;
    ScriptedUiScope ui;
    QStringList opened;
    // With 2 properties the existing-file answer goes on to XMLCurr; a case sets 0 to reach the
    // Missing Property message instead.
    int properties = 2;
    std::vector<bool> switchShown;
};

TEST_F(MaintenanceDialog, EachTaskHasItsSizeAndTitle) {
    struct Case {
        const char* mode;
        QString title;
        int width;
        int height;  // the designed height; the wrapped texts may need more
    };
    for (const Case& c : {Case{"XMLImport", "XML Tenant Data Import Options", 420, 266},
                          Case{"HUDWarning", "Missing HUD Requested Information", 387, 146}}) {
        SCOPED_TRACE(c.mode);
        auto dialog = showIn(c.mode);
        EXPECT_EQ(dialog->windowTitle(), c.title);
        EXPECT_EQ(dialog->width(), c.width);
        EXPECT_GE(dialog->height(), c.height);
        EXPECT_FALSE(dialog->lblTask->isVisible());
        EXPECT_EQ(dialog->fraXMLImport->isVisible(), c.mode == QLatin1String("XMLImport"));
        EXPECT_EQ(dialog->fraHUDWarning->isVisible(), c.mode == QLatin1String("HUDWarning"));
        expectNothingCutOff(*dialog);
        // Cleared so the closing click below is not refused, as RefusesToCloseWhileBusy shows a
        // busy dialog does.
        dialog->m_Busy = false;
        // Button 4 is Cancel in the XML frame and button 0 is Yes in the HUD frame.
        dialog->cmdYesNo[c.mode == QLatin1String("XMLImport") ? 4 : 0]->click();
    }
}

// Without a loaded report file only the new-file answer and Cancel remain.
TEST_F(MaintenanceDialog, TheExistingFileAnswerNeedsALoadedFile) {
    // An empty gFileName stands for no loaded file; answer 2 is then disabled and struck through.
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        gFileName = loaded ? "Oak" : "";
        auto dialog = showIn("XMLImport");
        EXPECT_EQ(dialog->cmdYesNo[2]->isEnabled(), loaded);
        EXPECT_EQ(dialog->cmdYesNo[2]->font().strikeOut(), !loaded);
        // Cancel closes this dialog before the next case opens another one.
        dialog->cmdYesNo[4]->click();
    }
}

// Each case sets the property count, resets the answer to "before" so that any write shows,
// answers the dialog, and checks the recorded answer and that the dialog is hidden.
TEST_F(MaintenanceDialog, XMLImportAnswers) {
    struct Case {
        const char* name;
        int properties;
        std::function<void(frmAnnounce&)> answer;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"existing file", 2, [](frmAnnounce& d) { d.cmdYesNo[2]->click(); }, "XMLCurr"},
        {"existing file without properties", 0,
         [this](frmAnnounce& d) {
             ui->expectMsgBox(ui::vbOK,
                              "The current RAZ database file 'Oak.raz' does not contain any properties. You'll need "
                              "to add a new property before you can Import XML data into the RAZ database.",
                              "Missing Property");
             d.cmdYesNo[2]->click();
         },
         "ShowAddProp"},
        {"Cancel", 2, [](frmAnnounce& d) { d.cmdYesNo[4]->click(); }, "Cancel"},
        {"Esc", 2,
         [](frmAnnounce& d) {
             // A real Escape key event sent to the dialog must act as Cancel.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&d, &esc);
         },
         "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        properties = c.properties;
        gXMLImportAnswer = "before";
        auto dialog = showIn("XMLImport");
        c.answer(*dialog);
        // Fails if the queued Missing Property box was never shown.
        ui->verifyAllUsed();
        EXPECT_EQ(gXMLImportAnswer, c.expected);
        EXPECT_FALSE(dialog->isVisible());
        // No XML answer touches the HUD-warning switch.
        EXPECT_TRUE(switchShown.empty());
    }
}

// A new file first: No keeps the question open; Yes goes on into the import only when the new file
// was made and taken up.
TEST_F(MaintenanceDialog, TheNewFileAnswerImportsOnlyIntoAFileThatWasMade) {
    // A real file, so the gDBFullPath set by the hook points at something that exists.
    const std::filesystem::path made = folder.writeFile("New.raz", "made");
    struct Case {
        const char* name;
        int answer;
        bool fileMade;
        QStringList opened;
    };
    // No opens nothing and keeps the dialog; Yes with a made file opens New and then XMLCurr; Yes
    // without one opens only New.
    for (const Case& c : {Case{"No", ui::vbNo, false, {}}, Case{"Yes, file made", ui::vbYes, true, {"New", "XMLCurr"}},
                          Case{"Yes, set-up cancelled", ui::vbYes, false, {"New"}}}) {
        SCOPED_TRACE(c.name);
        opened.clear();
        gAddPropFromXML = false;
        gXMLImportAnswer = "before";
        gFileName = "Oak";
        setupreport::MainWindowHooks hooks = setupreport::mainWindowHooks();
        // Only in the file-made case does the hook set gSetupCancelled, gFileName and gDBFullPath
        // to the new file; in the other cases gFileName stays "Oak".
        hooks.fileOpen = [&](const QString& mode) {
            opened << mode;
            if (mode == QLatin1String("New") && c.fileMade) {
                gSetupCancelled = true;
                gFileName = "New";
                gDBFullPath = paths::fromPath(made);
            }
        };
        setupreport::setMainWindowHooks(hooks);
        auto dialog = showIn("XMLImport");
        ui->expectMsgBox(c.answer, "Do you want to create a NEW RAZ database file now?", "Createw New RAZ File");
        dialog->cmdYesNo[3]->click();
        ui->verifyAllUsed();
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(dialog->isVisible(), c.answer == ui::vbNo);
        EXPECT_EQ(gAddPropFromXML, c.answer == ui::vbYes);
        // The new-file button never writes gXMLImportAnswer, whatever the outcome.
        EXPECT_EQ(gXMLImportAnswer, "before");
        // Closes the dialog that No left open, so each case begins fresh.
        dialog->cmdYesNo[4]->click();
    }
}

TEST_F(MaintenanceDialog, HUDWarningAnswers) {
    struct Case {
        int button;
        bool ticked;
        QString answer;
        bool warningOn;
    };
    // In these cases the warning stays on only for Yes with the box unticked; ticking turns it
    // off, and No turns it off.
    for (const Case& c : {Case{1, true, "No", false}, Case{0, false, "Yes", true}, Case{0, true, "Yes", false}}) {
        SCOPED_TRACE(c.answer.toStdString() + (c.ticked ? " ticked" : ""));
        switchShown.clear();
        auto dialog = showIn("HUDWarning");
        // Each new dialog starts with the box unticked.
        EXPECT_FALSE(dialog->chkTurnOffNotice->isChecked());
        dialog->chkTurnOffNotice->setChecked(c.ticked);
        dialog->cmdYesNo[static_cast<std::size_t>(c.button)]->click();
        EXPECT_EQ(gAnnounceAnswer, c.answer);
        EXPECT_EQ(gHUDWarningYes, c.warningOn);
        // The switch hook is called exactly once, with the same value as gHUDWarningYes.
        EXPECT_EQ(switchShown, std::vector<bool>({c.warningOn}));
        EXPECT_FALSE(dialog->isVisible());
    }
}

// The HUD question is answered with its buttons only: Esc and the window system's close do nothing.
TEST_F(MaintenanceDialog, TheHUDQuestionWaitsForAnAnswer) {
    auto dialog = showIn("HUDWarning");
    // Neither the reject (Esc) path nor a window close may hide this dialog.
    dialog->reject();
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    dialog->cmdYesNo[1]->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MaintenanceDialog, RefusesToCloseWhileBusy) {
    auto dialog = showIn("XMLImport");
    // While m_Busy is set, both reject and accept are refused and no answer is written.
    dialog->m_Busy = true;
    dialog->reject();
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(gXMLImportAnswer, "before");
    dialog->m_Busy = false;
    // Once the flag is cleared, the same reject closes the dialog and records Cancel.
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(gXMLImportAnswer, "Cancel");
}

// The whole-file HUD check closes the dialog when it ends, with or without a report file.
TEST_F(MaintenanceDialog, TheWholeFileHUDCheckClosesItself) {
    registerReportFileForms();
    // An empty path and a path that does not exist must both still end with the dialog closing by
    // itself.
    for (const char* file : {"", "/reports/Oak.raz"}) {
        SCOPED_TRACE(file);
        gDBFullPath = file;
        gAnnounceMode = "HUDLocateMissing_ALL_Data";
        QSize size;
        // The size is taken as soon as the dialog is shown, then events are pumped until it hides,
        // up to 10 seconds.
        ui->expectModal(ScriptedUi::shown([&size](QDialog& dialog) {
                            size = dialog.size();
                            QElapsedTimer guard;
                            guard.start();
                            while (dialog.isVisible() && guard.elapsed() < 10000) {
                                QCoreApplication::processEvents();
                            }
                        }),
                        "Veltrane Status Report File Maintenance");
        gShowAnnounce();
        ui->verifyAllUsed();
        // This task uses its own fixed size rather than one of the XMLImport or HUDWarning sizes.
        EXPECT_EQ(size, QSize(385, 165));
    }
}

// The bar grows by a square per step and starts again after 35; the count names the total.
TEST_F(MaintenanceDialog, ProgressBarAndCount) {
    auto dialog = showIn("HUDWarning");
    for (int done = 1; done <= 35; ++done) {
        // advance(done, total) adds one square per call until 35 are shown.
        dialog->advance(done, 40);
    }
    EXPECT_EQ(dialog->lblStatusBar->text().size(), 35);
    // Step 36 wraps the bar back to one square; the count line uses done and total, and total is
    // kept in m_RecordTotal.
    dialog->advance(36, 40);
    EXPECT_EQ(dialog->lblStatusBar->text().size(), 1);
    EXPECT_EQ(dialog->lblEventCount->text(), "36 of 40 Events Processed...");
    EXPECT_EQ(dialog->m_RecordTotal, 40);
    dialog->cmdYesNo[0]->click();
}

TEST_F(MaintenanceDialog, SkippedFileTexts) {
    // Codes 3 and 0 have their own endings, while 8 and -1 get only the shared prefix.
    EXPECT_EQ(upgrademsg::skippedFileText("Oak.raz", 3), "Can't process 'Oak.raz', file is already up to date.");
    EXPECT_EQ(upgrademsg::skippedFileText("Oak.raz", 0), "Can't process 'Oak.raz', file not found.");
    EXPECT_EQ(upgrademsg::skippedFileText("Oak.raz", 8), "Can't process 'Oak.raz', ");
    EXPECT_EQ(upgrademsg::skippedFileText("Oak.raz", -1), "Can't process 'Oak.raz', ");
    auto dialog = showIn("HUDWarning");
    ui->expectMsgBox(ui::vbOK, "Can't process 'Oak.raz', unable to open file.");
    // Code 4 gives "unable to open file", shown as an OK box with the exclamation icon.
    dialog->fileSkipped("Oak.raz", 4);
    EXPECT_EQ(ui->prompts().back().icon(), ui::vbExclamation);
    dialog->cmdYesNo[0]->click();
}

}  // namespace
