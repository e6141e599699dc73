// The checks the Transfer command makes before it prepares a report file: each refusal and each
// question, and that a refused file leaves nothing behind.
#include <QApplication>
#include <QPushButton>

#include "common/globals.h"
#include "filetransfer/frmFTP.h"
#include "filetransfer/statelists.h"
#include "platform/paths.h"
#include "transfer_fixture.h"
#include "verification/frmValidation.h"

namespace {

namespace fs = std::filesystem;

// Finds the validation windows open now by their object name and visibility. The cast relies on
// that object name belonging only to frmValidation.
std::vector<frmValidation*> validationWindows() {
    std::vector<frmValidation*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmValidation") && top->isVisible()) {
            found.push_back(static_cast<frmValidation*>(top));
        }
    }
    return found;
}

// One message box the script expects: the button it answers with, the title, and a piece of the
// text.
struct Asked {
    int answer;
    const char* title;
    const char* text;  // a part of it
};

struct CheckCase {
    const char* name;
    bool caMode;
    void (*build)(TransferTest&);
    std::vector<Asked> asked;
    // Whether the checks pass. When true the script expects the send window and closes it with
    // Done.
    bool sendWindow;  // the checks passed: the send window opened
};

// The cases follow the order of the checks. Maryland is refused before the auto-update question.
// Two properties each lacking one value get only the missing-name message. In the RAZ edition
// PINFormatStatus is ignored. Answering No on one property's bad BINs moves on to the next
// property. Answering Yes on bad BINs ends the run with no send window. Hawaii numbers are looked
// up in the RAZ list unless the installation is a monitor.
const CheckCase kCheckCases[] = {
    {"MarylandBeforeAnythingElse",
     false,
     [](TransferTest& t) {
         t.setting(QStringLiteral("Parameters"), QStringLiteral("State"), QStringLiteral("MD"));
         t.setting(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), QStringLiteral("OFF"));
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("MD-1"), QStringLiteral("MD"));
     },
     {{ui::vbOK, "Data Transfer Not Possible", "Maryland data cannot be transmitted to Veltrane. \r\n\r\nYOU  MUST"}},
     false},
    {"AutoUpdateOffAnsweredNo",
     false,
     [](TransferTest& t) {
         t.setting(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), QStringLiteral("OFF"));
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
     },
     {{ui::vbNo, "Verify Auto Update Status", "File transfer has been turned OFF."}},
     false},
    {"AutoUpdateOffAnsweredYes",
     false,
     [](TransferTest& t) {
         t.setting(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), QStringLiteral("OFF"));
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
     },
     {{ui::vbYes, "Verify Auto Update Status", "turn it back ON?"}},
     true},
    {"NoProperties",
     false,
     [](TransferTest&) {},
     {{ui::vbOK, "No Data To Process", "There are not any properties in the report file"}},
     false},
    {"APropertyWithoutNameComesFirst",
     false,
     [](TransferTest& t) {
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral(""));
         t.completeProperty(QString(), QStringLiteral("TX-2"), QStringLiteral("TX"));
     },
     {{ui::vbOK, "Missing Information", "missing a name.\r\n\r\nA PROPERTY NAME must be entered"}},
     false},
    {"APropertyWithoutState",
     false,
     [](TransferTest& t) { t.completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QString()); },
     {{ui::vbOK, "Missing Information", "For the Property> Oak\r\n\r\nA PROPERTY STATE"}},
     false},
    {"CaliforniaIssuesStopWithTheIssuesMessage",
     true,
     [](TransferTest& t) { t.completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2099-999")); },
     {{ui::vbNo, "Property Issues", "does not match any projects"}},
     false},
    {"CaliforniaBadCTCACNumber",
     true,
     [](TransferTest& t) {
         const int p = t.completeProperty(QStringLiteral("Oak"), QStringLiteral("CA-2016-123"));
         t.execute(QStringLiteral("UPDATE [Property] SET [PINFormatStatus] = 'X' WHERE [PropNumber] = ?"), {p});
     },
     {{ui::vbOK, "Incorrect Formatting", "For the Property 'Oak'\r\n\r\nThe CTCAC# is not correctly formatted."}},
     false},
    {"TheRAZEditionDoesNotLookAtTheCTCACFormat",
     false,
     [](TransferTest& t) {
         const int p = t.completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
         t.execute(QStringLiteral("UPDATE [Property] SET [PINFormatStatus] = 'X' WHERE [PropNumber] = ?"), {p});
     },
     {},
     true},
    {"OneBadBINAnsweredYes",
     false,
     [](TransferTest& t) {
         const int p = t.completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
         t.building(p, QStringLiteral("TX-10-BAD"), true);
     },
     {{ui::vbYes, "Incorrect BIN Formatting", "For the Property 'Oak'\r\n\r\nThere is (1) BIN that is not"}},
     false},
    {"BadBINsAnsweredNoThenYes",
     false,
     [](TransferTest& t) {
         const int a = t.completeProperty(QStringLiteral("Alder"), QStringLiteral("TX-1"), QStringLiteral("TX"));
         const int b = t.completeProperty(QStringLiteral("Birch"), QStringLiteral("TX-2"), QStringLiteral("TX"));
         for (const char* bin : {"TX-1-A", "TX-1-B", "TX-1-C"}) {
             t.building(a, QLatin1String(bin), true);
         }
         t.building(b, QStringLiteral("TX-2-A"), true);
     },
     {{ui::vbNo, "Incorrect BIN Formatting", "There are (3) BINs that are not correctly formatted."},
      {ui::vbYes, "Incorrect BIN Formatting", "For the Property 'Birch'"}},
     false},
    {"HawaiiNotADesignatedProject",
     false,
     [](TransferTest& t) {
         t.razList({QStringLiteral("HI-1999-123")});
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("HI-0000-000"), QStringLiteral("HI"));
         gState = QStringLiteral("HI");
         gProjectID = QStringLiteral("HI-0000-000");
         gPropertyName = QStringLiteral("Oak");
     },
     {{ui::vbNo, "Designated HUD Project ID not Found", "Project ID:\tHI-0000-000\r\nProperty:\tOak"}},
     false},
    {"HawaiiWithoutTheList",
     false,
     [](TransferTest& t) {
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("HI-1999-123"), QStringLiteral("HI"));
         gState = QStringLiteral("HI");
         gProjectID = QStringLiteral("HI-1999-123");
     },
     {{ui::vbOK, "Designated HUD Project ID not Found", "RAZProps.dat"}},
     false},
    {"HawaiiDesignatedProject",
     false,
     [](TransferTest& t) {
         t.razList({QStringLiteral("HI-1999-123")});
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("HI-1999-123"), QStringLiteral("HI"));
         gState = QStringLiteral("HI");
         gProjectID = QStringLiteral("HI-1999-123");
     },
     {},
     true},
    {"HawaiiInAMonitoringInstallationIsNotLookedUp",
     false,
     [](TransferTest& t) {
         t.completeProperty(QStringLiteral("Oak"), QStringLiteral("HI-0000-000"), QStringLiteral("HI"));
         gState = QStringLiteral("HI");
         gIsMonitor = true;
     },
     {},
     true},
};

class SendChecks : public TransferTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SendChecks, RefuseOrAskAndLeaveNothingBehind) {
    const CheckCase& c = GetParam();
    gCAMode = c.caMode;
    // Every case gets the same one-number CTCAC list. Cases that are not in California mode don't
    // reconcile against it.
    caList({QStringLiteral("CA-2016-123")});
    c.build(*this);
    // The answers are queued in order, so each case also checks that the messages come in that
    // order.
    for (const Asked& asked : c.asked) {
        ui->expectMsgBox(asked.answer, QString::fromLatin1(asked.text), QString::fromLatin1(asked.title));
    }
    if (c.sendWindow) {
        ui->expectModal(ScriptedUi::shown([](QDialog& d) { d.findChild<QPushButton*>("cmdDone")->click(); }));
    }
    const QByteArray before = reportBytes();
    mTransferToVeltrane();
    if (!c.sendWindow) {
        EXPECT_FALSE(fs::exists(folder.file(QStringLiteral("Uploaded"))));
        // In California mode reconciliation writes its marks into the report file, so the report
        // bytes are compared only outside that mode.
        if (!c.caMode) {
            EXPECT_EQ(reportBytes(), before);
        }
    }
    // Sent or not, no working file of the package stays.
    std::error_code ec;
    // The error_code form turns a missing Uploaded folder into an empty loop instead of an
    // exception. Any entry found there means a working file was left behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.file(QStringLiteral("Uploaded")), ec)) {
        ADD_FAILURE() << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SendChecks, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferTest, AutoUpdateSwitchIsTurnedBackOnOnlyOnYes) {
    completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
    setting(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), QStringLiteral("OFF"));
    ui->expectMsgBox(ui::vbNo, {}, QStringLiteral("Verify Auto Update Status"));
    mTransferToVeltrane();
    // Answering No leaves the setting OFF and stops.
    EXPECT_EQ(readSetting(QStringLiteral("Update"), QStringLiteral("AutoUpdate")), "OFF");
    // The question offers Yes and No, with the second button, No, as the default.
    EXPECT_EQ(ui->prompts().back().style, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    ui->expectMsgBox(ui::vbYes, {}, QStringLiteral("Verify Auto Update Status"));
    ui->expectModal(ScriptedUi::shown([](QDialog& d) { d.findChild<QPushButton*>("cmdDone")->click(); }));
    mTransferToVeltrane();
    // Answering Yes sets it back to ON, and the send window then opens.
    EXPECT_EQ(readSetting(QStringLiteral("Update"), QStringLiteral("AutoUpdate")), "ON");
}

TEST_F(TransferTest, CaliforniaReconcilesOncePerRun) {
    gCAMode = true;
    caList({QStringLiteral("CA-2016-123"), QStringLiteral("CA-2016-124")});
    completeProperty(QStringLiteral("Alder"), QStringLiteral("CA-2016-123"));
    completeProperty(QStringLiteral("Birch"), QStringLiteral("CA-2016-124"));
    ui->expectModal(ScriptedUi::shown([](QDialog& d) { d.findChild<QPushButton*>("cmdDone")->click(); }));
    mTransferToVeltrane();
    // One run: the reconciliation database's file was written once, with both properties.
    db::Database reconciled = db::Database::open(folder.file(QStringLiteral("PropsReconcile.dat")), true);
    // Both properties are in one MetaData table, so the two properties were reconciled together in
    // a single pass.
    EXPECT_EQ(reconciled.scalar(QStringLiteral("SELECT COUNT(*) FROM [MetaData]")).toInt(), 2);
}

TEST_F(TransferTest, AnErrorOnTheReportFileIsToldAsAnAccessError) {
    completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
    // A folder path stands in the place of the report file, so opening it fails, and that failure
    // is shown as an access error.
    gDBFullPath = paths::fromPath(folder.file(QStringLiteral("Reports")));  // a folder, not a file
    ui->expectMsgBox(ui::vbOK, QStringLiteral("appears to be locked or otherwise unavailable"),
                     QStringLiteral("Access Error"));
    mTransferToVeltrane();
}

// RAZ edition, a report file with missing information: OK sends it all the same; Cancel shows the
// validation window, the user's own when it is open, never a second one.
TEST_F(TransferTest, MissingInformationIsSentOnOKOrShownInTheOneValidationWindow) {
    const int p = completeProperty(QStringLiteral("Oak"), QStringLiteral("TX-1"), QStringLiteral("TX"));
    // Clearing one building's city gives the report file missing information without stopping the
    // earlier checks.
    execute(QStringLiteral("UPDATE [Buildings] SET [BldgCity] = NULL WHERE [PropNumber] = ?"), {p});
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Select CANCEL to view the missing information."),
                     QStringLiteral("Missing Information"));
    ui->expectModal(ScriptedUi::shown([](QDialog& d) { d.findChild<QPushButton*>("cmdDone")->click(); }));
    // OK sends the file anyway, and no validation window is left open afterwards.
    mTransferToVeltrane();
    EXPECT_TRUE(validationWindows().empty());

    // The first pass starts with no validation window; in the second the user already has one
    // open. Either way Cancel must leave exactly one window showing.
    for (const bool userHasItOpen : {false, true}) {
        SCOPED_TRACE(userHasItOpen);
        if (userHasItOpen) {
            frmValidation::showWindow();
            QApplication::processEvents();
        }
        ui->expectMsgBox(ui::vbCancel, {}, QStringLiteral("Missing Information"));
        mTransferToVeltrane();
        QApplication::processEvents();
        ASSERT_EQ(validationWindows().size(), 1u);
        EXPECT_TRUE(gValidationOpen);
        validationWindows().front()->cmdClose_Click();
        // Flushing deferred deletes really destroys the closed window, so the next pass starts
        // with none.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
