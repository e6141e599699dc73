// A property made from an entry of the California list: the review of its buildings, the rows
// written (property, affiliates found or added, buildings) in one transaction, the answers the
// caller reads, and what is refused or fails with nothing written.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "lookup_fixture.h"
#include "platform/db/recordset.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "support/fixed_clock.h"
#include "support/pdf_text.h"

namespace {

// FixedClock holds time at this value in the first test, so FileSavedDate can be compared as exact
// text.
const QDateTime kSavedAt(QDate(2025, 3, 7), QTime(14, 15, 9));

}  // namespace

class LookupCreate : public LookupTest {
protected:
    // The flags set here are the caller's state when it opens the window to add a property.
    LookupCreate() {
        caList();
        gShowMode = QStringLiteral("RAZ_PIN");
        gPropPicked = true;
        gAddEditMode = QStringLiteral("Add");
    }

    // The window with `number` chosen and its review open.
    std::unique_ptr<frmPropertyCAGet> review(const QString& number) {
        // Button 0 loads the chosen entry and opens the review of its buildings.
        auto window = openWindow();
        choose(*window, number);
        window->cmdOKCancel[0]->click();
        EXPECT_TRUE(window->fraBINs->isVisibleTo(window.get()));
        return window;
    }

    void setCell(frmPropertyCAGet& window, int row, int column, const QString& text) {
        // The table takes ownership of the new item, and any item already in that cell is
        // replaced.
        window.grdBuildings->setItem(row, column, new QTableWidgetItem(text));
    }

    // Reads the property named by gPropNumber, which is the property the window made last, or the
    // one a test set.
    QString propertyField(const char* field) {
        return value(QStringLiteral("SELECT [%1] FROM [Property] WHERE [PropNumber] = ?").arg(QLatin1String(field)),
                     {gPropNumber})
            .toString();
    }

    // Every row of the tables a creation writes, so that "nothing written" can be seen whole.
    QStringList snapshot() {
        QStringList rows;
        db::Database db = db::Database::open(file);
        for (const char* table : {"Property", "Buildings", "MngmntCompany", "Owners", "GeneralPartners"}) {
            db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(QLatin1String(table)));
            for (; !rs.eof(); rs.moveNext()) {
                QStringList values;
                for (const QString& field : rs.fieldNames()) {
                    values << rs.field(field).toString();
                }
                rows << QLatin1String(table) + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
};

TEST_F(LookupCreate, TheEntryBecomesAPropertyWithItsAffiliatesAndTheBuildingsKept) {
    const FixedClock clock(kSavedAt);
    auto window = review(QStringLiteral("CA-2010-123"));
    // From "CA-2010-123" with 3 buildings the expected BINs are "CA" + "10" + "123" + a two-digit
    // building number: CA-10-12301 to CA-10-12303.
    EXPECT_EQ(reviewBINs(*window), (QStringList{"CA-10-12301", "CA-10-12302", "CA-10-12303"}));
    EXPECT_TRUE(window->chkAddBINs->isChecked()) << "the box says what the grid holds";
    EXPECT_FALSE(window->fraMain->isEnabled());
    EXPECT_TRUE(window->cmdOKCancel[3]->isEnabled());
    // Column 1 holds a corrected BIN; the review still shows the listed BIN in column 0, but the
    // stored building is expected to take the correction.
    setCell(*window, 1, 1, QStringLiteral("CA-10-99999"));  // a corrected BIN
    // Row 3 is the empty new-building row, so typing into it adds a building, and its text is
    // stored exactly as typed, in lower case with spaces.
    setCell(*window, 3, 0, QStringLiteral("ca 10 12304"));  // one added, kept as typed
    // Delete on the selected row 2 removes CA-10-12303 from the review.
    window->grdBuildings->selectRow(2);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(window->grdBuildings, &del);
    EXPECT_EQ(reviewBINs(*window), (QStringList{"CA-10-12301", "CA-10-12302", "ca 10 12304"}));

    window->cmdOKCancel[3]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_TRUE(gPropPicked);
    EXPECT_EQ(gAddEditMode, "Edit");
    // The expected election is the second number of "20/50"; the later tests expect 60 for
    // "40/60", 99 for income averaging and 0 when the list has no election.
    EXPECT_EQ(gMinSetAsideElection, 50);
    EXPECT_EQ(gProjectID, "CA-2010-123");
    EXPECT_EQ(gPropertyName, "Sunset Villas");
    EXPECT_EQ(gState, "CA");
    EXPECT_EQ(count(QStringLiteral("Property")), 1);
    EXPECT_EQ(propertyField("PropName"), "Sunset Villas");
    EXPECT_EQ(propertyField("PropSiteAdd1"), "100 Ocean Ave");
    EXPECT_EQ(propertyField("PropSiteCity"), "San Francisco");
    EXPECT_EQ(propertyField("PropSiteZip"), "94110");
    EXPECT_EQ(propertyField("PropTotalBldgs"), "3");
    EXPECT_EQ(propertyField("MinSetAsideElection"), "20/50");
    EXPECT_EQ(propertyField("FileSavedDate"), "2025-03-07 14:15:09");
    EXPECT_EQ(propertyField("PropMngmntName"), "Bay Management");
    EXPECT_EQ(propertyField("PropOwnerName"), "Sunset LP");
    EXPECT_EQ(propertyField("PropGpName"), "Sunset GP Inc");
    EXPECT_EQ(value(QStringLiteral("SELECT [PropMngmntFullName] || '/' || [PropMngmntPh1] || '/' || [PropMngmntEMail] "
                                   "FROM [MngmntCompany] WHERE [PropMngmntNumber] = ?"),
                    {propertyField("PropMngmntNumber")})
                  .toString(),
              "Ann Lee/415-555-0100/ann@bay.test");
    EXPECT_EQ(value(QStringLiteral("SELECT [PropLegalOwner] FROM [Owners] WHERE [PropOwnerNumber] = ?"),
                    {propertyField("PropOwnerNumber")})
                  .toString(),
              "Sunset LP");
    // The buildings are ordered by rowid, so the text also shows they were inserted in grid order,
    // each with the state and project ID of the property.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat([BldgNumber] || ':' || [BldgState] || ':' || [ProjectID], ' ') "
                                   "FROM (SELECT * FROM [Buildings] WHERE [PropNumber] = ? ORDER BY rowid)"),
                    {gPropNumber})
                  .toString(),
              "CA-10-12301:CA:CA-2010-123 CA-10-99999:CA:CA-2010-123 ca 10 12304:CA:CA-2010-123");
}

// A second property finds the management company the first one brought (name, city and contact
// equal, letter case aside); an owner it does not find is added; no partner data, no partner.
TEST_F(LookupCreate, AffiliatesAlreadyInTheFileAreLinkedNotAddedAgain) {
    auto window = review(QStringLiteral("CA-2010-123"));
    window->cmdOKCancel[3]->click();
    const QString bayNumber = propertyField("PropMngmntNumber");

    window = review(QStringLiteral("CA-2010-140"));
    EXPECT_EQ(reviewBINs(*window).size(), 12);
    window->cmdOKCancel[3]->click();
    EXPECT_EQ(gMinSetAsideElection, 60);
    // "BAY MANAGEMENT" is expected to match the stored company, so only one company row exists,
    // and the property keeps the stored spelling.
    EXPECT_EQ(count(QStringLiteral("MngmntCompany")), 1);
    EXPECT_EQ(propertyField("PropMngmntNumber"), bayNumber);
    EXPECT_EQ(propertyField("PropMngmntName"), "Bay Management") << "the stored name, not the list's spelling";
    EXPECT_EQ(count(QStringLiteral("Owners")), 2);
    EXPECT_EQ(propertyField("PropOwnerName"), "Oak Court Partners");
    EXPECT_EQ(count(QStringLiteral("GeneralPartners")), 1);
    EXPECT_TRUE(propertyField("PropGpNumber").isEmpty());

    // An entry without any affiliate data adds no empty affiliates, however often it is taken.
    window = review(QStringLiteral("CA-2012-003"));
    EXPECT_TRUE(reviewBINs(*window).isEmpty()) << "no building count, no BINs";
    window->cmdOKCancel[3]->click();
    EXPECT_EQ(count(QStringLiteral("MngmntCompany")), 1);
    EXPECT_EQ(count(QStringLiteral("Owners")), 2);
    EXPECT_EQ(gMinSetAsideElection, 0) << "no election in the list, none for the property";
    // The earlier two properties' buildings, 3 and 12, are all that exist; the third entry added
    // none.
    EXPECT_EQ(count(QStringLiteral("Buildings")), 3 + 12);
}

TEST_F(LookupCreate, ANumberAlreadyInTheFileOrABINTwiceWritesNothing) {
    // The earlier property's project ID is in lower case, and the window is still expected to see
    // the number as already in the file.
    property(QStringLiteral("Sunset (entered earlier)"), QStringLiteral("ca-2010-123"));
    const QStringList before = snapshot();
    auto window = review(QStringLiteral("CA-2010-123"));
    ui->expectMsgBox(ui::vbOK,
                     QStringLiteral("The Property listed below is already included in the Veltrane/HUD Status report. "
                                    "\r\n\r\n  CTCAC#: CA-2010-123\r\n  Name: Sunset Villas"),
                     QStringLiteral("Invalid Selection"));
    window->cmdOKCancel[3]->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownNumbers(*window), QStringList{"CA-2010-123"}) << "the list shows the chosen entry alone";
    EXPECT_FALSE(gPropPicked && gAddEditMode == QLatin1String("Edit"));
    EXPECT_EQ(snapshot(), before);
    window->reject();

    window = review(QStringLiteral("CA-2010-140"));
    // The correction in row 5 equals row 0's BIN apart from letter case, and the message quotes it
    // as typed.
    setCell(*window, 5, 1, QStringLiteral("ca-10-14001"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("The BIN 'ca-10-14001' is listed more than once."),
                     QStringLiteral("Invalid Selection"));
    window->cmdOKCancel[3]->click();
    EXPECT_TRUE(window->fraBINs->isVisibleTo(window.get())) << "the review stays open to correct it";
    EXPECT_EQ(snapshot(), before);
    // Clearing the correction lets the same review go on to write the 12 buildings.
    setCell(*window, 5, 1, QString());
    window->cmdOKCancel[3]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(count(QStringLiteral("Buildings")), 12);
}

// A failure part way (the file's own trigger refuses the last building) undoes everything the
// creation wrote: the report file is as it was, and the window stays for another try.
TEST_F(LookupCreate, AFailurePartWayLeavesTheReportFileAsItWas) {
    // The earlier property is made current so the test can check that a failed creation leaves it
    // current.
    const int earlier = property(QStringLiteral("Elm Yard"), QStringLiteral("CA-2012-003"));
    gPropNumber = earlier;
    // The trigger refuses the third building, after the property, the affiliates and two buildings
    // have already been sent.
    execute(
        QStringLiteral("CREATE TRIGGER [RefuseBuilding] BEFORE INSERT ON [Buildings] WHEN NEW.[BldgNumber] = "
                       "'CA-10-12303' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList before = snapshot();
    auto window = review(QStringLiteral("CA-2010-123"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("error occured"));
    window->cmdOKCancel[3]->click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(gPropNumber, earlier) << "the current property stays the one before";
    EXPECT_TRUE(gPropPicked) << "the caller's flag is left as it was";
    EXPECT_EQ(gAddEditMode, "Add");

    execute(QStringLiteral("DROP TRIGGER [RefuseBuilding]"));
    // The same window, retried after the trigger is dropped, is expected to write the 3 buildings;
    // the earlier property has none.
    window->cmdOKCancel[3]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(count(QStringLiteral("Buildings")), 3);
}

TEST_F(LookupCreate, AReportFileThatCannotBeOpenedIsToldAndTheWindowCloses) {
    // A path to a file that does not exist in the folder, so the report file cannot be opened.
    gDBFullPath = QString::fromStdString(folder.file(QStringLiteral("Gone.raz")).string());
    auto window = review(QStringLiteral("CA-2010-123"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Gone.raz' appears to be an invalid file or an unavailable location."),
                     QStringLiteral("Access Error"));
    window->cmdOKCancel[3]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(gPropPicked) << "nothing was made, so nothing is there to take";
}

TEST_F(LookupCreate, TheBoxAddBINsEmptiesTheGridOrFillsItFromTheBINRange) {
    auto window = review(QStringLiteral("CA-2010-140"));
    // Unchecking the box is expected to empty the grid and clear bAddBINs.
    window->chkAddBINs->click();
    EXPECT_TRUE(reviewBINs(*window).isEmpty());
    EXPECT_FALSE(window->bAddBINs);
    setCell(*window, 0, 0, QStringLiteral("CA-10-00001"));
    // Checking the box again appends the range after rows already there: 1 typed row plus 12 from
    // the range makes 13.
    window->chkAddBINs->click();
    EXPECT_TRUE(window->bAddBINs);
    const QStringList bins = reviewBINs(*window);
    ASSERT_EQ(bins.size(), 13);
    EXPECT_EQ(bins.first(), "CA-10-00001") << "rows there stay first";
    EXPECT_EQ(bins[1], "CA-10-14001");
    EXPECT_EQ(bins.last(), "CA-10-14012");

    // Leaving the review empties the grid; unchecked, the next review has no BINs, and a property
    // made from it has no buildings.
    window->chkAddBINs->click();
    // Button 4 leaves the review; the grid empties and the main frame is enabled again.
    window->cmdOKCancel[4]->click();
    EXPECT_FALSE(window->fraBINs->isVisibleTo(window.get()));
    EXPECT_TRUE(window->fraMain->isEnabled());
    // With the box left unchecked, the next review starts with no BINs, and the property is made
    // with no buildings.
    window->cmdOKCancel[0]->click();
    EXPECT_TRUE(reviewBINs(*window).isEmpty());
    EXPECT_FALSE(window->chkAddBINs->isChecked());
    window->cmdOKCancel[3]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(gPropPicked);
    EXPECT_EQ(count(QStringLiteral("Property")), 1);
    EXPECT_EQ(count(QStringLiteral("Buildings")), 0);
}

TEST_F(LookupCreate, AnIncomeAveragingEntryIsLoadedOnlyAfterItsNotice) {
    // The tutorial file has to exist in the folder for the second prompt's Yes to open it through
    // the shell.
    folder.writeFile(QStringLiteral("Guide/Average Income Tutorial (2020).pdf"), "%PDF-1.4");
    auto window = openWindow();
    choose(*window, QStringLiteral("CA-2011-007"));
    const QString notice = QStringLiteral(
        "CTCAC shows the 'Set-Aside Election' for the Property you selected: 'CA-2011-007' : 'Golden Lofts' is set as "
        "'Average Income'.\r\n\r\nIf that is not the case you will need to re-set it in the 'Property' screen which "
        "opens automatically when you leave this screen.\r\n\r\nDo you want to load the 'CA-2011-007' : 'Golden "
        "Lofts'");
    // No is expected to stop the load: no review opens and the main frame stays enabled.
    ui->expectMsgBox(ui::vbNo, notice, QStringLiteral("Average Income Notice"));
    window->cmdOKCancel[0]->click();
    EXPECT_FALSE(window->fraBINs->isVisibleTo(window.get()));
    EXPECT_TRUE(window->fraMain->isEnabled());

    ui->expectMsgBox(ui::vbYes, notice, QStringLiteral("Average Income Notice"));
    ui->expectMsgBox(ui::vbYes, QStringLiteral("review the Veltrane tutorial"),
                     QStringLiteral("Average Income Notice"));
    window->cmdOKCancel[0]->click();
    EXPECT_TRUE(ui->shellOpened().last().endsWith(QStringLiteral("Guide/Average Income Tutorial (2020).pdf")));
    // The entry has 1 building, so the one expected BIN is built from its number as in the first
    // test.
    EXPECT_EQ(reviewBINs(*window), QStringList{"CA-11-00701"});
    window->cmdOKCancel[3]->click();
    EXPECT_EQ(gMinSetAsideElection, 99);
}

// "Print" of the review: the buildings as they stand and the formatting help, in a preview.
TEST_F(LookupCreate, TheBINGuideShowsTheBuildingsAsTheyStand) {
    auto window = review(QStringLiteral("CA-2010-123"));
    setCell(*window, 1, 1, QStringLiteral("CA-10-99999"));
    const std::filesystem::path pdf = folder.file(QStringLiteral("guide.pdf"));
    // The script renders the preview's page into a PDF by emitting paintRequested with a printer
    // that copies the preview's layout, then rejects the preview so nothing is printed.
    ui->expectModal(ScriptedUi::shown([&pdf](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "HUD Report: All Certs");
        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(preview.printer()->pageLayout());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        emit preview.paintRequested(&printer);
        dialog.reject();
    }));
    window->cmdOKCancel[5]->click();
    const QString text = pdfText(pdf).simplified();
    // The expected text shows each row with its listed BIN, any corrected BIN and the BIN to be
    // kept, so a row without a correction shows its BIN twice.
    EXPECT_TRUE(text.contains(QStringLiteral("CA-10-12302 CA-10-99999 CA-10-99999"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CA-10-12303 CA-10-12303")));
    EXPECT_TRUE(text.contains(QStringLiteral("HUD will not accept BINs that are not formatted")));
    EXPECT_TRUE(window->fraBINs->isVisibleTo(window.get())) << "the review stays open";
    // Printing writes nothing: the review stays open and no property row exists.
    EXPECT_EQ(count(QStringLiteral("Property")), 0);
    window->reject();
}
