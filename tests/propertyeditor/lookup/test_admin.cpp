// The administrator's side of the state property list: its commands in the window (offered only
// with ShowGetPropsDB), the form that adds or changes an entry, deleting an entry, fetching the
// list anew from the maker's server behind the administrator password, and sending the list to
// the server, against a real FTP server on 127.0.0.1.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "lookup_fixture.h"
#include "platform/paths.h"
#include "propertyeditor/frmPassword.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/frmPropertyGetAdmin.h"
#include "support/local_ftp_server.h"

namespace {

// A file that cannot be opened gives an empty array, so comparing before and after still works
// when the file is missing.
QByteArray fileBytes(const std::filesystem::path& file) {
    QFile read(paths::fromPath(file));
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// Reads from the list file passed in, not from the report file that the fixture's value() uses.
db::Value listValue(const std::filesystem::path& list, const QString& sql, const db::Params& params = {}) {
    return db::Database::open(list, true).scalar(sql, params);
}

}  // namespace

// Every admin test starts with the five California entries and the setting that shows the
// administrator commands.
class LookupAdmin : public LookupTest {
protected:
    LookupAdmin() {
        caList();
        setting(QStringLiteral("FTPConfig"), QStringLiteral("ShowGetPropsDB"), QStringLiteral("True"));
    }

    std::filesystem::path caFile() { return folder.file(QStringLiteral("CAProps.dat")); }

    // The administrator's form: `fill` types into it, then OK; the form must close.
    void adminForm(std::function<void(frmPropertyGetAdmin&)> fill) {
        // The object name is checked before the cast, so a different dialog fails the expectation.
        expectDialog(QStringLiteral("frmPropertyGetAdmin"), [fill](QDialog& dialog) {
            auto& form = static_cast<frmPropertyGetAdmin&>(dialog);
            fill(form);
            // fill may already have closed the form, for example by clicking OK itself, and OK is
            // clicked only on a form still showing.
            if (form.isVisible()) {
                form.cmdOkCancel[0]->click();
            }
        });
    }

    // Only the password prompt is scripted here; the test queues the message that follows as a
    // separate expectation.
    void password(const QString& typed) {
        expectDialog(QStringLiteral("frmPassword"), [typed](QDialog& dialog) {
            auto& form = static_cast<frmPassword&>(dialog);
            form.txtPassword->setText(typed);
            form.cmdGO->click();
        });
    }
};

TEST_F(LookupAdmin, TheCommandsAreOfferedOnlyWhereTheSettingAsks) {
    auto window = openWindow();
    // isVisibleTo judges the frame relative to the window, so the result does not depend on the
    // window being on screen.
    EXPECT_TRUE(window->fraAdmin->isVisibleTo(window.get()));
    window->reject();
    // The setting changes between two windows, and only the second window, built after the change,
    // is expected to hide the commands.
    setting(QStringLiteral("FTPConfig"), QStringLiteral("ShowGetPropsDB"), QStringLiteral("False"));
    window = openWindow();
    EXPECT_FALSE(window->fraAdmin->isVisibleTo(window.get()));
    window->reject();
}

TEST_F(LookupAdmin, AnEntryAddedIsStoredInItsFormAndFound) {
    auto window = openWindow();
    // A number is selected before the Add form opens, and the form is still expected to start with
    // an empty number.
    gSelectedCTCACNumber = QStringLiteral("CA-2010-123");
    adminForm([](frmPropertyGetAdmin& form) {
        EXPECT_TRUE(form.fraCA->isVisibleTo(&form));
        EXPECT_TRUE(form.txtField[0]->text().isEmpty()) << "a new entry starts empty";
        // Typed as "ca 2016.123", the number is expected back as "CA-2016-123": letters raised and
        // the separators made into dashes.
        form.txtField[0]->setText(QStringLiteral("ca 2016.123"));
        form.txtField[1]->setText(QStringLiteral("Cedar Park"));
        form.txtField[3]->setText(QStringLiteral("Fresno"));
        form.txtField[6]->setText(QStringLiteral("4"));
        form.txtField[4]->setText(QStringLiteral("Fresno County"));
        form.cboSetAside[0]->setCurrentIndex(form.cboSetAside[0]->findText(QStringLiteral("40/60")));
    });
    // Button 6 is the one that opens the add form; after OK, the test expects the window to select
    // and search for the new number.
    window->cmdOKCancel[6]->click();
    EXPECT_EQ(gSelectedCTCACNumber, "CA-2016-123");
    EXPECT_FALSE(gPropGetNew);
    EXPECT_TRUE(gPropGetOK);
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2016-123"}) << "the window searched for it";
    // The election "40/60" itself holds a slash, so the joined text ends "…/40/60/ADDED", with
    // ADDED as the stage of an entry added here.
    EXPECT_EQ(listValue(caFile(), QStringLiteral(
                                      "SELECT [ProjectName] || '/' || [ProjectCity] || '/' || [NumBuildings] || '/' || "
                                      "[PropCounty] || '/' || [FederalSetAside] || '/' || [ApplicationStage] FROM "
                                      "[CAProps] WHERE [CTCACNumber] = 'CA-2016-123'"))
                  .toString(),
              "Cedar Park/Fresno/4/Fresno County/40/60/ADDED");
    EXPECT_TRUE(listValue(caFile(), QStringLiteral("SELECT [ProjectAddress] FROM [CAProps] WHERE [CTCACNumber] = "
                                                   "'CA-2016-123'"))
                    .isNull())
        << "an empty address is stored as no value";
    window->reject();
}

// The form is driven on its own, without the window, in Add mode.
TEST_F(LookupAdmin, ARefusedEntryKeepsTheFormOpenAndTheListAsItWas) {
    const QByteArray before = fileBytes(caFile());
    gPropGetAdminMode = QStringLiteral("Add");
    frmPropertyGetAdmin form;
    form.show();
    form.txtField[1]->setText(QStringLiteral("Cedar Park"));
    form.cboSetAside[0]->setCurrentIndex(0);
    struct Refusal {
        const char* typed;
        const char* message;
        const char* boxAfter;
    };
    // Each refusal gives the number typed, the message expected and what the number box holds
    // afterwards. "CA-2016-12A" is shown as "CA201612A" with its dashes stripped, while
    // "ca2010123" is reformatted to "CA-2010-123" before it is refused as a duplicate of the first
    // entry.
    const Refusal refusals[] = {
        {"CA-2016-12A", "Letter characters are not allowed", "CA201612A"},
        {"CA-2016-1234", "'10' digits long", "CA-2016-1234"},
        {"CX-2016-123", "'CX' is not the correct State Code for the BIN.", "CX-2016-123"},
        {"ca2010123", "The ProjectID 'CA-2010-123' is already in the state property list.", "CA-2010-123"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        form.txtField[0]->setText(QString::fromUtf8(r.typed));
        // The message is queued before each click because the form asks as soon as OK is pressed.
        ui->expectMsgBox(ui::vbOK, QString::fromUtf8(r.message));
        form.cmdOkCancel[0]->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.txtField[0]->text(), QString::fromUtf8(r.boxAfter));
    }
    // Comparing bytes shows that the list file was not rewritten at all, not merely left with
    // equal values.
    EXPECT_EQ(fileBytes(caFile()), before);
    EXPECT_FALSE(gPropGetOK);
    form.cmdOkCancel[1]->click();
    // Cancel is expected to set gPropGetOK, which stayed false through all four refused OKs.
    EXPECT_TRUE(gPropGetOK) << "Cancel";
}

TEST_F(LookupAdmin, AnEntryChangedKeepsItsStageAndACancelledFormSearchesNothing) {
    auto window = openWindow();
    choose(*window, QStringLiteral("CA-2012-003"));
    // After choose, the test calls the row-change handler itself, and the Change form then opens
    // with the chosen entry's fields.
    window->grdProperty_RowColChange();
    adminForm([](frmPropertyGetAdmin& form) {
        EXPECT_EQ(form.txtField[0]->text(), "CA-2012-003");
        EXPECT_EQ(form.txtField[1]->text(), "Elm Yard");
        form.txtField[1]->setText(QStringLiteral("Elm Yard Homes"));
        form.cboSetAside[0]->setCurrentIndex(form.cboSetAside[0]->findText(QStringLiteral("20/50")));
    });
    // Button 7 opens the form on the chosen entry. After OK, the count of 5 shows the entry was
    // changed in place, and its null stage is expected to stay null.
    window->cmdOKCancel[7]->click();
    EXPECT_EQ(listValue(caFile(), QStringLiteral("SELECT [ProjectName] || '/' || Nz([ApplicationStage], 'none') FROM "
                                                 "[CAProps] WHERE [CTCACNumber] = 'CA-2012-003'"))
                  .toString(),
              "Elm Yard Homes/none");
    EXPECT_EQ(listValue(caFile(), QStringLiteral("SELECT COUNT(*) FROM [CAProps]")).toInt(), 5);

    window->txtPropName->setText(QStringLiteral("Oak"));
    // Closing the form without OK is expected to count as Cancel: the search box is cleared and
    // the list keeps 5 entries.
    expectDialog(QStringLiteral("frmPropertyGetAdmin"), [](QDialog& form) { form.close(); });
    window->cmdOKCancel[6]->click();
    EXPECT_TRUE(window->txtPropName->text().isEmpty()) << "closed without OK counts as Cancel";
    EXPECT_EQ(listValue(caFile(), QStringLiteral("SELECT COUNT(*) FROM [CAProps]")).toInt(), 5);
    window->reject();
}

TEST_F(LookupAdmin, TheRAZFormWritesTheRAZListWithTheState) {
    razList();
    // gState supplies the state expected in the RAZ list. The CA number is refused for that state,
    // while "hi2012005" is accepted and stored as "HI-2012-005" with ProjectState "HI".
    gState = QStringLiteral("HI");
    const std::filesystem::path razFile = folder.file(QStringLiteral("RAZProps.dat"));
    auto window = openWindow();
    expectDialog(QStringLiteral("frmPropertyGetAdmin"), [this](QDialog& dialog) {
        auto& form = static_cast<frmPropertyGetAdmin&>(dialog);
        EXPECT_TRUE(form.fraRAZ->isVisibleTo(&form));
        EXPECT_FALSE(form.writesCAList());
        form.txtField[11]->setText(QStringLiteral("CA2012005"));
        form.txtField[10]->setText(QStringLiteral("Hilo Terrace"));
        // Queued inside the script because the refusal comes while the form is open, before the
        // second OK.
        ui->expectMsgBox(ui::vbOK, QStringLiteral("'CA' is not the correct State Code for the BIN."));
        form.cmdOkCancel[0]->click();
        EXPECT_TRUE(form.isVisible());
        form.txtField[11]->setText(QStringLiteral("hi2012005"));
        form.cmdOkCancel[0]->click();
    });
    window->cmdOKCancel[6]->click();
    EXPECT_EQ(listValue(razFile, QStringLiteral("SELECT [ProjectState] FROM [RAZProps] WHERE [CTCACNumber] = "
                                                "'HI-2012-005'"))
                  .toString(),
              "HI");
    EXPECT_EQ(shownNumbers(*window), QStringList{"HI-2012-005"});
    window->reject();
}

TEST_F(LookupAdmin, AnEntryIsDeletedOnlyAfterTheQuestion) {
    auto window = openWindow();
    choose(*window, QStringLiteral("CA-2016-050"));
    // The first answer, No, is expected to leave all 5 rows; the second, Yes, removes the entry
    // from both the window and the list file.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("Delete current record?"), QStringLiteral("Verify Delete"));
    window->cmdOKCancel[2]->click();
    EXPECT_EQ(shownNumbers(*window).size(), 5);
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Delete current record?"), QStringLiteral("Verify Delete"));
    window->cmdOKCancel[2]->click();
    EXPECT_FALSE(shownNumbers(*window).contains(QStringLiteral("CA-2016-050")));
    EXPECT_EQ(listValue(caFile(), QStringLiteral("SELECT COUNT(*) FROM [CAProps]")).toInt(), 4);
    window->reject();
}

// "Get" fetches the list of the edition with the exchange account, behind the administrator
// password; what arrives replaces the list only when it is a whole list.
TEST_F(LookupAdmin, GetReplacesTheListFromTheServerBehindThePassword) {
    LocalFtpServer server;
    ASSERT_TRUE(server.running());
    // The program settings are written first, and the administrator password is added to the same
    // file afterwards.
    server.writeProgramSettings(folder.file(QStringLiteral("Quarnelis.ini")));
    setting(QStringLiteral("AdminView"), QStringLiteral("AdminPassword"), QStringLiteral("s3cret"));
    const std::filesystem::path served = server.root() / "Updates" / "!_PropsUpdate" / "CAProps.dat";
    std::filesystem::create_directories(served.parent_path());
    // The served list holds a single entry, so a successful fetch is plain to see in the window.
    writeStateListFile(served, true, {{{QStringLiteral("CTCACNumber"), QStringLiteral("CA-2024-001")}}});
    const QByteArray before = fileBytes(caFile());
    auto window = openWindow();

    // A wrong password is expected to stop before any download: the list file keeps its bytes.
    password(QStringLiteral("tuvi"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    window->cmdGetPropsDB->click();
    EXPECT_EQ(fileBytes(caFile()), before);

    // A file that is not a list replaces the served one; after the right password the local list
    // and the window's 5 rows are expected to stay as they were.
    server.writeFile(QStringLiteral("Updates/!_PropsUpdate/CAProps.dat"), "a list cut short by the network");
    password(QStringLiteral("s3cret"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("The list received cannot be used"));
    window->cmdGetPropsDB->click();
    EXPECT_EQ(fileBytes(caFile()), before);
    EXPECT_EQ(shownNumbers(*window).size(), 5);

    // Writing a whole list again is expected to make the fetch succeed, copying the served file
    // byte for byte and reloading the window.
    writeStateListFile(served, true, {{{QStringLiteral("CTCACNumber"), QStringLiteral("CA-2024-001")}}});
    password(QStringLiteral("s3cret"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Success"));
    window->cmdGetPropsDB->click();
    EXPECT_EQ(fileBytes(caFile()), fileBytes(served));
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2024-001"});

    // With the account password wrong, the message is expected to report no connection, and the
    // window keeps the list it fetched before.
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Password"), QStringLiteral("not the account's"));
    password(QStringLiteral("s3cret"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No Conection"));
    window->cmdGetPropsDB->click();
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2024-001"});
    window->reject();
}

TEST_F(LookupAdmin, TheListIsSentToTheServerUnderItsOwnName) {
    LocalFtpServer server;
    ASSERT_TRUE(server.running());
    server.writeProgramSettings(folder.file(QStringLiteral("Quarnelis.ini")));
    // The lists' account: the exchange password does not reach the server.
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Password"), QStringLiteral("not the account's"));
    // The send goes to a folder at the server root, which is not where the Get test serves its
    // file from.
    std::filesystem::create_directories(server.root() / "!_PropsUpdate");
    auto window = openWindow();
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Success"));
    window->mSendCAEOYPropsDB();
    EXPECT_EQ(server.readFile(QStringLiteral("!_PropsUpdate/CAProps.dat")), fileBytes(caFile()));
    window->reject();

    // After razList the window sends RAZProps.dat under that name.
    razList();
    window = openWindow();
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Success"));
    window->mSendCAEOYPropsDB();
    EXPECT_EQ(server.readFile(QStringLiteral("!_PropsUpdate/RAZProps.dat")),
              fileBytes(folder.file(QStringLiteral("RAZProps.dat"))));
    window->reject();

    // A closed port forces a client error.
    setting(QStringLiteral("FTPConfig"), QStringLiteral("Port"), QString::number(LocalFtpServer::closedPort()));
    window = openWindow();
    // No text is given, so any message is accepted; its text is checked below through
    // messageTexts.
    ui->expectMsgBox(ui::vbOK);
    window->mSendCAEOYPropsDB();
    EXPECT_NE(ui->messageTexts().last(), "Success");
    EXPECT_TRUE(ui->messageTexts().last().endsWith(QLatin1Char(')'))) << "the client's error text and number";
    window->reject();
}

// On the maker's internal network the window and the form work on the lists of its folder; the
// form asks which list.
TEST_F(LookupAdmin, OnTheInternalNetworkTheListsOfItsFolderAreUsed) {
    // The internal folder holds a one-entry CA list, so the window showing only that entry proves
    // the folder was read.
    const std::filesystem::path internal = folder.file(QStringLiteral("internal"));
    std::filesystem::create_directories(internal);
    writeStateListFile(internal / "CAProps.dat", true,
                       {{{QStringLiteral("CTCACNumber"), QStringLiteral("CA-2030-001")}}});
    setting(QStringLiteral("FTPConfig"), QStringLiteral("OnRovera"), QStringLiteral("True"));
    setting(QStringLiteral("FTPConfig"), QStringLiteral("OnRoveraFolder"), paths::fromPath(internal));
    auto window = openWindow();
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2030-001"});
    // Queued before the form because the question comes first; No is expected to choose the CA
    // list, and the form is expected to write that list.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("Use RAZ DB (RAZProps.dat)?"), QStringLiteral("With Props DB"));
    adminForm([](frmPropertyGetAdmin& form) {
        EXPECT_TRUE(form.writesCAList());
        form.txtField[0]->setText(QStringLiteral("CA-2030-002"));
        form.txtField[1]->setText(QStringLiteral("Pine Court"));
        form.cboSetAside[0]->setCurrentIndex(0);
    });
    window->cmdOKCancel[6]->click();
    EXPECT_EQ(listValue(internal / "CAProps.dat", QStringLiteral("SELECT COUNT(*) FROM [CAProps]")).toInt(), 2);
    EXPECT_EQ(listValue(caFile(), QStringLiteral("SELECT COUNT(*) FROM [CAProps]")).toInt(), 5)
        << "the program folder's list is not touched";
    window->reject();
}
