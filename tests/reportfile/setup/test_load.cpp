// The load step's refusal of a report file it cannot open, and the Multi BIN switch.

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "common/globals.h"
#include "platform/ini.h"
#include "reportfile/frmSetupReport.h"
#include "setup_fixture.h"
#include "support/layout_checks.h"
#include "xmlimport/xmlglobals.h"

namespace {

// The dialog is where another file is chosen: a current file it cannot read is told, and the
// dialog opens without it (name box and list empty) so that Browse can take another.
TEST_F(SetupReportTest, AReportFileTheLoadStepCannotReadIsToldAndAnotherCanBeChosen) {
    struct Case {
        const char* name;
        // make builds a file only if it is missing, since "Curr" and "XMLCurr" reuse the same file
        // for each case.
        std::function<void(const std::filesystem::path&)> make;
        const char* message;
        const char* title;
    };
    // Three unreadable kinds of file: plain text (corrupted), a sound report file held by another
    // lock (locked), and a database without the report tables (not a report file).
    const Case cases[] = {
        {"damaged", [](const std::filesystem::path& f) { makeTextFile(f); }, "appears to be corrupted", "Access Error"},
        {"inuse", [&](const std::filesystem::path& f) { makeReportFile(f, {"Oak"}); },
         "appears to be locked or otherwise unavailable", "Access Error"},
        {"foreign",
         [](const std::filesystem::path& f) { db::Database::create(f).execute("CREATE TABLE [Other] ([Id] INTEGER)"); },
         "is not a valid Veltrane report file", "Invalid Database"},
    };
    // A readable file with one property, to be chosen with Browse after the refusal.
    const std::filesystem::path good = makeReportFile(reports() / "Good.raz", {"Pine Grove"});
    for (const Case& c : cases) {
        for (const char* mode : {"Curr", "XMLCurr"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            const std::filesystem::path file = reports() / (QString(c.name) + ".raz").toStdString();
            if (!std::filesystem::exists(file)) {
                c.make(file);
            }
            // The saved settings point at the bad file, so the dialog tries to load it while
            // opening.
            writeSettings(text(reports()), c.name, "TX");
            // The lock is held only for this pass of the loop and is released when the pass ends.
            std::unique_ptr<ForeignLock> lock;
            if (QString(c.name) == "inuse") {
                lock = std::make_unique<ForeignLock>(file);
            }
            // The box is queued before openDialog because the refusal is shown during opening.
            ui->expectMsgBox(ui::vbOK, c.message, c.title);
            auto dialog = openDialog(mode);
            // The dialog stays open after the refusal, with an empty name box and an empty
            // property list, ready for Browse.
            EXPECT_FALSE(dialog->unloaded());
            EXPECT_TRUE(dialog->txtCurrentDatabase->text().isEmpty());
            EXPECT_EQ(dialog->grdProperties->rowCount(), 0);

            ui->expectOpenFile(text(good));
            dialog->cmdBrowse->click();
            EXPECT_EQ(dialog->txtCurrentDatabase->text(), "Good");
            EXPECT_EQ(dialog->grdProperties->rowCount(), 1);
            // Only "Curr" presses OK. That run checks gSetupCancelled after the press and checks
            // that the file browsed to is saved as the FileName setting.
            if (QString(mode) == "Curr") {
                dialog->cmdOkCancel[0]->click();
                EXPECT_TRUE(gSetupCancelled);
                EXPECT_EQ(setting("FileName"), "Good");
            }
        }
    }
}

TEST_F(SetupReportTest, TheLoadStepReadsTheSettingsAndBacksUpTheLocation) {
    // Only "ON" and "OFF" exactly as written replace gIncAvgMsg; lower case, empty or any other
    // value leaves the earlier value ("kept").
    const std::pair<const char*, const char*> cases[] = {
        {"ON", "ON"}, {"OFF", "OFF"}, {"on", "kept"}, {"", "kept"}, {"YES", "kept"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        // The value is reset for each case, so a value left by the previous case cannot pass for
        // this one.
        gIncAvgMsg = "kept";
        writeSettings("/srv/reports", "Oak", "nv");
        ini::write("Parameters", "IncAvgMsg", value, folder.file("Quarnelis.ini"));
        // The backup starts out holding "/old", so the checks below prove that opening overwrote
        // it with the current location and file name.
        ini::write("Parameters", "DBPath", "/old", folder.file("DBPathBUP.ini"));
        auto dialog = openDialog("New");
        EXPECT_EQ(gIncAvgMsg, expected);
        EXPECT_EQ(dialog->txtPropState->text(), "nv");
        EXPECT_EQ(setting("DBPath", "DBPathBUP.ini"), "/srv/reports");
        EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), "Oak");
    }
    // The state box shows a typed code in capitals once it loses the focus.
    auto dialog = openDialog("New");
    dialog->txtPropState->setText("ca");
    // The focus-out event is sent directly, so the dialog need not be shown for the capitals to be
    // applied.
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(dialog->txtPropState, &focusOut);
    EXPECT_EQ(dialog->txtPropState->text(), "CA");
}

// Without a state nothing is taken up, in any mode: no file, no setting, no import step.
TEST_F(SetupReportTest, OkWithoutAValidStateIsRefusedInEveryMode) {
    // The file exists so that "Curr" modes load it; any refusal then comes from the state alone.
    makeReportFile(reports() / "Ash.raz", {"Ash Grove"});
    for (const char* mode : {"New", "Curr", "XMLNew", "XMLCurr"}) {
        // An empty state is refused as missing information, and "XX" as an invalid state.
        for (const char* state : {"", "XX"}) {
            SCOPED_TRACE(std::string(mode) + " '" + state + "'");
            writeSettings(text(reports()), "Ash", state);
            // Snapshots of the settings and the folder, compared after OK to show that nothing was
            // written or created.
            const QByteArray settings = settingsBytes();
            const QString files = listing(reports());
            // Set to true so that the check below shows the refused OK sets it to false.
            gSetupCancelled = true;
            auto dialog = openDialog(mode);
            // Marks the XML as processed and enables OK, so the click reaches the point where an
            // import would otherwise be completed.
            dialog->xml.XMLProcessed = true;  // an import would be completed now
            dialog->cmdOkCancel[0]->setEnabled(true);
            ui->expectMsgBox(ui::vbOK, {}, QString(state).isEmpty() ? "Missing Information" : "Invalid State");
            dialog->cmdOkCancel[0]->click();
            EXPECT_FALSE(dialog->unloaded());
            EXPECT_FALSE(gSetupCancelled);
            // The state box is emptied after the refusal.
            EXPECT_EQ(dialog->txtPropState->text(), "");
            EXPECT_EQ(settingsBytes(), settings);
            EXPECT_EQ(listing(reports()), files);
        }
    }
}

TEST_F(SetupReportTest, MultiBinModeIsSwitchedInItsHelpFrameForTheRestOfTheSession) {
    auto dialog = openDialog("XMLNew");
    // In "XMLNew" the help button is shown and OK starts out disabled.
    EXPECT_FALSE(dialog->cmdMultiBINHelp[0]->isHidden());
    EXPECT_FALSE(dialog->cmdOkCancel[0]->isEnabled());

    // While the help frame is open, both OK and Cancel are disabled, so the frame must be closed
    // first.
    dialog->cmdMultiBINHelp[0]->click();
    EXPECT_TRUE(dialog->fraMultiBINHelp->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->cmdOkCancel[0]->isEnabled());
    EXPECT_FALSE(dialog->cmdOkCancel[1]->isEnabled());
    // The check box in the frame sets the global to "True" and turns on the dialog's own flag.
    dialog->chkMultiBINImport[0]->click();
    EXPECT_EQ(gMultiBINImport, "True");
    EXPECT_TRUE(dialog->xml.MultiBINSwitchedOn);
    EXPECT_FALSE(dialog->lblMultiBINMode->isHidden());
    EXPECT_FALSE(dialog->chkMultiBINImport[1]->isHidden());
    dialog->cmdMultiBINHelp[1]->click();
    EXPECT_FALSE(dialog->fraMultiBINHelp->isVisibleTo(dialog.get()));
    EXPECT_TRUE(dialog->cmdOkCancel[0]->isEnabled());  // whatever it was before
    EXPECT_TRUE(dialog->cmdOkCancel[1]->isEnabled());

    // The next opening shows that the mode is on.
    auto next = openDialog("XMLCurr");
    EXPECT_FALSE(next->lblMultiBINMode->isHidden());
    EXPECT_FALSE(next->chkMultiBINImport[0]->isChecked());

    // The second check box, outside the frame, switches the mode off again and hides itself and
    // the label.
    dialog->chkMultiBINImport[1]->click();
    EXPECT_EQ(gMultiBINImport, "False");
    EXPECT_FALSE(dialog->xml.MultiBINSwitchedOn);
    EXPECT_FALSE(dialog->chkMultiBINImport[0]->isChecked());
    EXPECT_TRUE(dialog->lblMultiBINMode->isHidden());
    EXPECT_TRUE(dialog->chkMultiBINImport[1]->isHidden());
}

TEST_F(SetupReportTest, EachModeArrangesTheDialogAndTheHelpButtonOpensItsGuide) {
    struct Case {
        const char* mode;
        const char* title;
        bool newFrame;
        const char* guide;  // "" when the help button is hidden
    };
    const Case cases[] = {
        {"New", "CREATE a New Report File", true, "New Report File.pdf"},
        {"Curr", "OPEN an Existing Report File", false, ""},
        {"XMLNew", "IMPORT XML Into a New Report File", true, "XML into a New File.pdf"},
        {"XMLCurr", "IMPORT XML Into an Existing Report File", false, "XML into an Existing File.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto dialog = openDialog(c.mode);
        // endsWith is used because the title has a prefix before the mode's text.
        EXPECT_TRUE(dialog->windowTitle().endsWith(c.title));
        EXPECT_EQ(dialog->fraNewDatabase->isHidden(), !c.newFrame);
        EXPECT_EQ(dialog->fraCurrDatabase->isHidden(), c.newFrame);
        EXPECT_EQ(dialog->fraImportXML->isHidden(), !QString(c.mode).startsWith("XML"));
        // The help button is hidden only where no guide is listed ("Curr").
        EXPECT_EQ(dialog->cmdHelp[1]->isHidden(), QString(c.guide).isEmpty());
        if (!QString(c.guide).isEmpty()) {
            // The picture is the question mark of the program's question boxes, legible at button size.
            const QSize iconSize = dialog->cmdHelp[1]->iconSize();
            EXPECT_EQ(dialog->cmdHelp[1]->icon().pixmap(iconSize).toImage(),
                      dialog->style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(iconSize).toImage());
            // Not installed: the user is told which document and where it was looked for.
            const qsizetype opened = ui->shellOpened().size();
            ui->expectMsgBox(ui::vbOK, QString("'") + c.guide + "' is not installed", "Help Document Not Found");
            dialog->cmdHelp[1]->click();
            ASSERT_FALSE(ui->messageTexts().isEmpty());
            EXPECT_TRUE(ui->messageTexts().last().contains(text(folder.file("Guide"))));
            EXPECT_EQ(ui->shellOpened().size(), opened);

            // A file with a PDF header stands in for the guide; it is removed again so the next
            // mode starts without one.
            folder.writeFile(QString("Guide/") + c.guide, "%PDF-1.4");
            dialog->cmdHelp[1]->click();
            EXPECT_EQ(ui->shellOpened().last(), text(folder.file("Guide") / c.guide));
            std::filesystem::remove(folder.file(QString("Guide/") + c.guide));
        }
    }
}

TEST_F(SetupReportTest, EveryModeShowsItsTextsAndButtonsWhole) {
    // The dialog cannot be resized: with this system's fonts nothing may be cut off, with Multi BIN
    // mode on from an earlier import or switched on and off while the dialog is open.
    for (const char* mode : {"New", "Curr", "XMLNew", "XMLCurr"}) {
        for (const bool multiBIN : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (multiBIN ? " Multi BIN on" : ""));
            // Set before opening, so the dialog opens with the mode already on, as after an
            // earlier import.
            gMultiBINImport = multiBIN ? QStringLiteral("True") : QStringLiteral("False");
            auto dialog = openDialog(mode);
            dialog->show();
            // Pending events are processed so the layout is settled before anything is measured.
            QCoreApplication::processEvents();
            expectNothingCutOff(*dialog);
            // The switch is tried only where its help button is visible.
            if (dialog->cmdMultiBINHelp[0]->isVisible()) {
                const QSize size = dialog->size();
                dialog->cmdMultiBINHelp[0]->click();
                // One click flips the mode whatever its starting state; the check that follows
                // only needs the label to match the check box.
                dialog->chkMultiBINImport[0]->click();
                dialog->cmdMultiBINHelp[1]->click();
                QCoreApplication::processEvents();
                ASSERT_EQ(dialog->lblMultiBINMode->isVisible(), dialog->chkMultiBINImport[0]->isChecked());
                expectNothingCutOff(*dialog);
                EXPECT_EQ(dialog->size(), size) << "the switch does not move the dialog's frames";
            }
            dialog->hide();
        }
    }
    // Resets the global so later tests start with the mode off.
    gMultiBINImport = QStringLiteral("False");
}

}  // namespace
