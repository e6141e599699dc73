// The spreadsheet import of bedroom counts and floor areas, on a real report file and workbooks
// written in the test.
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/paths.h"
#include "support/bedroomimport.h"
#include "support/report_template.h"
#include "support/temp_program_folder.h"
#include "support/xls_builder.h"

namespace {

using Row = XlsWorkbook::Row;
// Heading row that sheet() puts above the data rows, so the first data row is sheet row 2.
const Row kHeading = {"ProjectID", "BIN", "UnitID", "Bedrooms", "SqFt"};

// Each test starts from its own copy of the template report with two properties, three buildings
// and four units; every unit begins at 9 bedrooms and 999 square feet, so any other value read
// back was written by the import.
class BedroomImport : public ::testing::Test {
protected:
    BedroomImport() {
        // The copy lives in the test's temporary folder, so rows added here never reach the shared
        // template that other tests copy.
        std::filesystem::copy_file(templateReportFile(), folder.file("Oak.raz"));
        report = db::Database::open(folder.file("Oak.raz"));
        oak = property("Oak Court", "CA-2010-140");
        elm = property("Elm Court", "CA-2011-001");
        building(oak, "CA1000001");
        building(oak, "CA1000002");
        building(elm, "CA1100001");
        // Unit 101 stands in two buildings of the same property, so a row must match on the BIN as
        // well as the UnitID to reach the right unit.
        unit(oak, "CA-2010-140", "CA1000001", "101");
        unit(oak, "CA-2010-140", "CA1000001", "102");
        unit(oak, "CA-2010-140", "CA1000002", "101");
        unit(elm, "CA-2011-001", "CA1100001", "A1");
    }

    int property(const QString& name, const QString& projectID) {
        report.execute("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState]) VALUES (?, ?, 'CA')",
                       {name, projectID});
        return static_cast<int>(report.lastInsertId());
    }
    void building(int prop, const QString& bin) {
        report.execute("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState]) VALUES (?, ?, 'CA')",
                       {prop, bin});
    }
    void unit(int prop, const QString& projectID, const QString& bin, const QString& unitID) {
        report.execute(
            "INSERT INTO [Units] ([PropNumber], [ProjectID], [BldgNumber], [UnitID], [NumOfBedrooms], "
            "[SquareFootage]) VALUES (?, ?, ?, ?, 9, 999)",
            {prop, projectID, bin, unitID});
    }
    // "bedrooms/sqft" of a unit, "-" for a missing value.
    QString unitValues(const QString& bin, const QString& unitID) {
        db::Recordset rs = report.openRecordset(
            "SELECT [NumOfBedrooms], [SquareFootage] FROM [Units] WHERE [BldgNumber] = ? AND [UnitID] = ?",
            {bin, unitID});
        const auto shown = [](const db::Value& v) { return v.isNull() ? QStringLiteral("-") : v.toString(); };
        return shown(rs.field(0)) + "/" + shown(rs.field(1));
    }
    // Writes the rows under kHeading to units.xls on a sheet named Sheet1, the name readSheet
    // looks for, and reads the file back; each call overwrites the same file.
    bedroomimport::Sheet sheet(std::vector<Row> rows) {
        rows.insert(rows.begin(), kHeading);
        XlsWorkbook().addSheet("Sheet1", std::move(rows)).write(folder.file("units.xls"));
        return bedroomimport::readSheet(folder.file("units.xls"));
    }

    TempProgramFolder folder;
    db::Database report;
    int oak = 0;
    int elm = 0;
};

TEST_F(BedroomImport, RowsNamingAUnitGiveItTheirValues) {
    const bedroomimport::Sheet units = sheet({
        {"CA-2010-140", "CA1000001", 101.0, 2.0, 850.0},
        {"CA-2010-140", "CA1000002", "101", "3", "1,020"},
        {{}, "CA1000001", "102", 4.0, 400.0},             // no project id: passed over
        {"CA-2010-140", "CA1000009", "101", 1.0, 100.0},  // names no unit
        {"ca-2011-001", "CA1100001", "a1", {}, 700.4},    // other property, other letter case, empty cell
    });
    ASSERT_EQ(units.result, xls::ReadResult::Read);
    // All five rows come back, even the one without a project id and the one naming no unit:
    // readSheet keeps them, and only importUnits passes them over.
    ASSERT_EQ(units.rows.size(), 5u);
    EXPECT_EQ(units.rows.front().sheetRow, 2);
    EXPECT_EQ(units.rows.front().unitID.toString(), "101") << "a number is matched by its text";

    // "1,020" is no whole number: nothing is changed.
    bedroomimport::Outcome outcome = bedroomimport::importUnits(report, units.rows);
    // One bad value stops the whole import before anything is written: the first row is valid, yet
    // its unit still reads 9/999 below.
    EXPECT_EQ(outcome.updated, 0);
    // The heading counts as row 1, so row 3 is the second data row, the one holding "1,020".
    EXPECT_TRUE(outcome.problem.startsWith("Row 3 of the sheet holds '1,020' as the Square Footage"))
        << outcome.problem.toStdString();
    EXPECT_EQ(unitValues("CA1000001", "101"), "9/999");

    // The same rows with only the bad cell replaced, so the counts below come from the other rows
    // unchanged.
    bedroomimport::Sheet fixed = units;
    fixed.rows[1].squareFootage = db::Value(QStringLiteral("1020"));
    outcome = bedroomimport::importUnits(report, fixed.rows);
    EXPECT_TRUE(outcome.problem.isEmpty());
    // Three of five: rows 1, 2 and 5 update; row 3 lacks a project id and row 4 names a BIN the
    // report does not hold.
    EXPECT_EQ(outcome.updated, 3);
    EXPECT_EQ(unitValues("CA1000001", "101"), "2/850");
    EXPECT_EQ(unitValues("CA1000002", "101"), "3/1020");
    EXPECT_EQ(unitValues("CA1000001", "102"), "9/999");
    // The empty Bedrooms cell stores a null, shown as "-", and 700.4 is rounded to 700; the
    // lower-case project id and unit id still matched.
    EXPECT_EQ(unitValues("CA1100001", "A1"), "-/700");
}

TEST_F(BedroomImport, AUnitNamedTwiceKeepsTheLaterRow) {
    const bedroomimport::Sheet units = sheet({
        {"CA-2010-140", "CA1000001", "101", 1.0, 500.0},
        {"CA-2010-140", "CA1000001", "101", 2.0, 2.5},  // a fraction rounds half to even
    });
    const bedroomimport::Outcome outcome = bedroomimport::importUnits(report, units.rows);
    // Updated counts rows, not distinct units: both rows for unit 101 count, and the later row's
    // values are the ones kept.
    EXPECT_EQ(outcome.updated, 2);
    EXPECT_EQ(unitValues("CA1000001", "101"), "2/2");
}

TEST_F(BedroomImport, AHeadingAloneHasNoRows) {
    const bedroomimport::Sheet units = sheet({});
    EXPECT_EQ(units.result, xls::ReadResult::Read);
    EXPECT_TRUE(units.rows.empty());
}

TEST_F(BedroomImport, UnusableWorkbooksAreToldApart) {
    // The only sheet is named Units, so the Sheet1 lookup fails as NoSuchSheet rather than as an
    // unreadable file.
    XlsWorkbook().addSheet("Units", {kHeading}).write(folder.file("other.xls"));
    EXPECT_EQ(bedroomimport::readSheet(folder.file("other.xls")).result, xls::ReadResult::NoSuchSheet);
    XlsWorkbook().addSheet("SHEET1", {kHeading, {"CA-2010-140"}}).write(folder.file("upper.xls"));
    EXPECT_EQ(bedroomimport::readSheet(folder.file("upper.xls")).rows.size(), 1u) << "sheet names ignore case";

    folder.writeFile("damaged.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(600, 'x'));
    folder.writeFile("text.xls", "ProjectID,BIN,UnitID\n");
    const QByteArray whole = XlsWorkbook().addSheet("Sheet1", {kHeading}).bytes();
    // A valid workbook cut to its first third: a file that starts right but ends early is also
    // refused as NotAWorkbook.
    folder.writeFile("cut.xls", whole.left(whole.size() / 3));
    for (const char* name : {"damaged.xls", "text.xls", "cut.xls"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(bedroomimport::readSheet(folder.file(name)).result, xls::ReadResult::NotAWorkbook);
    }
    // A file that does not exist is Unreadable, kept apart from one that exists but is no
    // workbook.
    EXPECT_EQ(bedroomimport::readSheet(folder.file("missing.xls")).result, xls::ReadResult::Unreadable);
    EXPECT_EQ(bedroomimport::readProblem(xls::ReadResult::NoSuchSheet, "units.xls"),
              "The workbook 'units.xls' has no sheet named 'Sheet1'.");
}

}  // namespace
