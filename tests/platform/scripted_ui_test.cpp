// The scripted ui double that every window test relies on, and the ui layer's dispatch.
#include "support/scripted_ui.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui.h"

namespace {

// A small real window: a name field and OK/Cancel; OK with an empty name warns and stays open.
class NameDialog : public QDialog {
public:
    // The object names are the handles the tests use with findChild and in prompt records. OK's
    // accepted signal goes to cmdOK_Click rather than straight to accept, so the check decides
    // whether the window closes. Cancel rejects at once.
    NameDialog() {
        setObjectName(QStringLiteral("frmName"));
        setWindowTitle(QStringLiteral("Building Name"));
        txtName = new QLineEdit(this);
        txtName->setObjectName(QStringLiteral("txtName"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(txtName);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &NameDialog::cmdOK_Click);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    // Public so a test can read the typed name after the modal run has ended. The dialog owns it
    // through the Qt parent given here.
    QLineEdit* txtName;

private:
    // The warning goes through ui::msgBox, so under a scripted backend it takes the next queued
    // answer like any other prompt. Returning before accept keeps the modal run going. Any
    // non-empty text ends it with Accepted.
    void cmdOK_Click() {
        if (txtName->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please enter a name."), ui::vbExclamation);
            return;
        }
        accept();
    }
};

// Finds OK by the object name the constructor gave it. It suits only dialogs that have a button of
// that name, since the result is used unchecked.
void clickOk(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); }

// Answers are handed out in the order they were queued. A text given with an expectation must be
// found in the prompt: "Save" is found in "Save the changes?".
TEST(ScriptedUi, AnswersInOrderAndRecordsEveryPrompt) {
    ScriptedUiScope scope;
    scope->expectMsgBox(ui::vbNo, "Save").expectMsgBox(ui::vbRetry).expectOpenFile("/srv/a.raz");

    // The buttons, icon and default-button flags are passed as one or-ed value. The recorded
    // prompt splits them back apart, as the checks below show.
    EXPECT_EQ(ui::msgBox("Save the changes?", ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, "Close"), ui::vbNo);
    EXPECT_EQ(ui::msgBox("Disk not ready.", ui::vbRetryCancel | ui::vbCritical), ui::vbRetry);
    EXPECT_EQ(ui::openFileName({"Open Report File", "/srv", {}, "Report files (*.raz)"}), "/srv/a.raz");

    // prompts() keeps every kind of prompt in call order, here two boxes and one file dialog.
    // messageTexts() lists only the message boxes' texts.
    const std::vector<Prompt>& p = scope->prompts();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].title, "Close");
    EXPECT_EQ(p[0].buttons(), ui::vbYesNo);
    EXPECT_EQ(p[0].icon(), ui::vbQuestion);
    EXPECT_EQ(p[0].defaultButton(), ui::vbDefaultButton2);
    EXPECT_EQ(p[1].title, "Dovrekin") << "a box given no title shows the program's";
    EXPECT_EQ(p[1].icon(), ui::vbCritical);
    EXPECT_EQ(p[2].kind, Prompt::Kind::OpenFile);
    EXPECT_EQ(p[2].request.filter, "Report files (*.raz)");
    EXPECT_EQ(scope->messageTexts(), QStringList({"Save the changes?", "Disk not ready."}));
}

// The shown callback runs while the dialog is modal. Its first OK click, with the field still
// empty, raises the warning, which takes the second queued answer. A prompt raised from inside a
// scripted window therefore draws from the same queue, after the window's own entry. The
// expectation's text "Building" is found in the window title.
TEST(ScriptedUi, DrivesARealModalWindowAndItsOwnPrompts) {
    ScriptedUiScope scope;
    NameDialog dialog;
    scope
        ->expectModal(ScriptedUi::shown([](QDialog& d) {
                          clickOk(d);  // empty: warns and stays open
                          d.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText("Oak Court");
                          clickOk(d);
                      }),
                      "Building")
        .expectMsgBox(ui::vbOK, "enter a name");

    // showModal returns the result code the callback's second click produced, and the window is
    // hidden again afterwards.
    EXPECT_EQ(ui::showModal(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.txtName->text(), "Oak Court");
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(scope->prompts().size(), 2u);
    // A modal window is recorded with its object name as the prompt text.
    EXPECT_EQ(scope->prompts()[0].text, "frmName");
    EXPECT_EQ(scope->prompts()[1].kind, Prompt::Kind::MsgBox);

    // rejecting() closes the window as Rejected without touching its widgets, so the same dialog
    // object can be shown a second time.
    scope->expectModal(ScriptedUi::rejecting());
    EXPECT_EQ(ui::showModal(dialog), QDialog::Rejected);
}

// Without a scope the double is not installed, so it is called directly. An unexpected box fails
// without stopping the test, the failure carries the box's text, and the box answers vbCancel.
TEST(ScriptedUi, ReportsPromptsItWasNotGiven) {
    ScriptedUi ui;
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = ui.msgBox("Delete everything?", ui::vbYesNo, "Dovrekin"), "Delete everything?");
    EXPECT_EQ(answer, ui::vbCancel);

    ui.expectSaveFile("/srv/out.pdf");
    // A queued save-file answer does not serve a message box. The failure names the kind that is
    // waiting, and the answer stays queued for the save-file call that follows.
    EXPECT_NONFATAL_FAILURE(answer = ui.msgBox("Overwrite?", ui::vbYesNo, "Export"), "save-file dialog");
    EXPECT_EQ(ui.pending(), 1u) << "an answer of the wrong kind stays queued";
    EXPECT_EQ(ui.saveFileName({}), "/srv/out.pdf");

    NameDialog dialog;
    // An unexpected modal window fails with its title in the message. It returns Rejected and is
    // left hidden.
    EXPECT_NONFATAL_FAILURE(answer = ui.showModal(dialog), "Building Name");
    EXPECT_EQ(answer, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// "saved" is not part of the shown text, so the box fails. Answering Yes to an OK-only box fails
// as an answer the box does not offer. verifyAllUsed reports each leftover answer by kind and
// empties the queue, which is why pending() is 0 afterwards.
TEST(ScriptedUi, ReportsWrongTextsAnswersAndLeftovers) {
    ScriptedUi ui;
    ui.expectMsgBox(ui::vbOK, "saved");
    EXPECT_NONFATAL_FAILURE(ui.msgBox("The file could not be written.", ui::vbOKOnly, "Dovrekin"), "saved");
    ui.expectMsgBox(ui::vbYes);
    EXPECT_NONFATAL_FAILURE(ui.msgBox("Done.", ui::vbOKOnly, "Dovrekin"), "not one of the buttons");
    ui.expectFolder("/srv");
    EXPECT_NONFATAL_FAILURE(ui.verifyAllUsed(), "folder dialog");
    EXPECT_EQ(ui.pending(), 0u);
}

// A callback that does nothing leaves the window open. The double reports this and closes the
// window as Rejected, so showModal still returns.
TEST(ScriptedUi, ReportsAModalWindowLeftOpen) {
    ScriptedUi ui;
    NameDialog dialog;
    ui.expectModal(ScriptedUi::shown([](QDialog&) {}));
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = ui.showModal(dialog), "left the modal window");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// shellOpen records every target in order and returns true until setShellOpenResult changes it.
// Nested BusyCursor guards keep the cursor busy until the outermost one ends.
TEST(ScriptedUi, RecordsShellOpenAndTheBusyCursor) {
    ScriptedUiScope scope;
    EXPECT_TRUE(ui::shellOpen("mailto:support@example.com"));
    scope->setShellOpenResult(false);
    EXPECT_FALSE(ui::shellOpen("/srv/Guide/Help.pdf"));
    EXPECT_EQ(scope->shellOpened(), QStringList({"mailto:support@example.com", "/srv/Guide/Help.pdf"}));
    {
        ui::BusyCursor outer;
        {
            ui::BusyCursor inner;
            EXPECT_TRUE(scope->busy());
        }
        EXPECT_TRUE(scope->busy()) << "the inner guard leaves the outer job busy";
    }
    // The history holds one entry per change of state. The inner guard changes nothing, so there
    // are two entries, not four.
    EXPECT_EQ(scope->busyHistory(), std::vector<bool>({true, false}));
    {
        ui::BusyCursor job;
        // resetCursor clears busy even while a guard is alive, and a guard made afterwards sets it
        // again. When both guards end, the cursor is no longer busy.
        ui::resetCursor();
        EXPECT_FALSE(scope->busy());
        ui::BusyCursor next;
        EXPECT_TRUE(scope->busy());
    }
    EXPECT_FALSE(scope->busy());
}

// Ending a scope with an unused answer fails the test with that answer's text. The backend that
// was in place before the scope is put back either way.
TEST(ScriptedUiScopeTest, FailsTheTestForAnUnusedAnswerAndRestoresTheBackend) {
    ui::Backend* before = &ui::backend();
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUiScope scope;
            scope->expectMsgBox(ui::vbOK, "never shown");
        },
        "never shown");
    EXPECT_EQ(&ui::backend(), before);
}

TEST(UiLayerDeathTest, EveryCallWithoutABackendStopsWithItsName) {
    // The threadsafe style runs each death statement in a freshly started copy of the test
    // program. Removing the backend there never reaches the parent process. Each call without a
    // backend stops with a message that names the call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ui::exchangeBackend(nullptr);
            ui::msgBox("x");
        },
        "ui::msgBox called before a ui backend was installed");
    EXPECT_DEATH(
        {
            ui::exchangeBackend(nullptr);
            ui::BusyCursor busy;
        },
        "ui::BusyCursor");
}

}  // namespace
