// What each report of the report window shows, read back from its PDF.

#include "platform/reportengine/reportengine_qt.h"
#include "report_fixture.h"
#include "reports/hudreport.h"
#include "reports/report538.h"
#include "reports/reportcontents.h"
#include "reports/reportdatabases.h"
#include "support/fixed_clock.h"
#include "support/pdf_text.h"

namespace {

using reportcontent::HudReport;

// Builds one property in the fixture's report file and checks the text each report prints for it.
// The property has an owner, one building with two units, a move-in on unit 101 with two household
// members, and a move-out on vacant unit 102. Each test renders a report to report.pdf in the
// temporary folder and reads the PDF text back through pdfOf, so assertions see only what was
// printed. The HUD and 538 reports are drawn from their own databases, which are first emptied and
// then filled from the report file. The general, building and unit reports read the report file
// directly.
class ReportContents : public ReportFileTest {
protected:
    void SetUp() override {
        ReportFileTest::SetUp();
        // The owner row's number is kept so the property can point at it through PropOwnerNumber.
        // The owner's name and Dallas city then show up in the general information report.
        const int owner = static_cast<int>(insert("Owners", {{"PropLegalOwner", "Oak Owners LLC"},
                                                             {"PropOwnerCity", "Dallas"},
                                                             {"PropOwnerState", "TX"},
                                                             {"PropOwnerEMail", "o@oak.example"}}));
        prop = addProperty("Oak Court", "TX-P1",
                           {{"PropSiteAdd1", "1 Main St"},
                            {"PropSiteZip", "78701"},
                            {"PropCountyName", "Travis"},
                            {"PropOwnerNumber", owner},
                            {"PropTotalUnits", 2},
                            {"MinSetAsideElection", "40-60"}});
        // The building's HUDMissingData mark makes it count as missing data. Its placed-in-service
        // date is what the building report prints as 04/02/2019.
        addBuilding(prop, "TX-24-00001",
                    {{"TaxCreditValue", 2},
                     {"TotalUnits", 2},
                     {"HUDMissingData", "X"},
                     {"PlacedInService", db::Value(QDate(2019, 4, 2))}});
        // Unit 101 is marked as missing HUD data; unit 102 is left unmarked and vacant. This is
        // what lets the missing-data and vacant-unit reports each pick a different unit.
        addUnit(prop, "TX-24-00001", "101", {{"HUDMissingData", "X"}});
        addUnit(prop, "TX-24-00001", "102", {{"isVacant", true}, {"NumOfBedrooms", 3}});
        // The move-in is marked as missing data and holds the income and rent figures that the
        // unit, HUD and 538 reports print as dollar amounts.
        const CertKey moveIn =
            addCertification({prop, "TX-24-00001", "101", {2024, 5, 1}, "MI", 1}, {{"HeadHoushold", "Lee, Ann"},
                                                                                   {"NumOccupants", 2},
                                                                                   {"AnnualIncome", 23456.5},
                                                                                   {"TenantRent", 250},
                                                                                   {"UtilityAllowance", 40},
                                                                                   {"GrossRent", 290},
                                                                                   {"HUDMissingData", "X"}});
        const MemberKey ann = addMember(moveIn, "1234", 1,
                                        {{"FirstName", "Ann"},
                                         {"LastName", "Lee"},
                                         {"Relationship", "H"},
                                         {"HeadOfHousehold", 1},
                                         {"Gender", "F"},
                                         {"Age", 40}});
        // Two race codes for one member are expected to print as "Multi-Racial" in the HUD report.
        addCode("Race", ann, "B");
        addCode("Race", ann, "W");
        addMember(moveIn, "5678", 2, {{"FirstName", "Bo"}, {"LastName", "Lee"}, {"Relationship", "C"}});
        // The move-out falls earlier in the year than the move-in, yet the HUD report is expected
        // to list unit 101 first. It carries no missing-data mark, so the missing-data report
        // leaves it out.
        addCertification({prop, "TX-24-00001", "102", {2024, 2, 1}, "MO", 1}, {{"HeadHoushold", "Kim, Jo"}});
    }

    // Each call overwrites the same report.pdf, so a returned text always belongs to the last
    // report exported.
    QString pdfOf(const reportengine::Content& report) {
        const std::filesystem::path pdf = folder.file("report.pdf");
        reportengine::exportPdf(report, pdf);
        return pdfText(pdf);
    }

    // Only MissingData uses the missing-data build. AllCertifications and VacantUnits both read
    // the all-certifications database. The database is emptied before each fill so that rows from
    // an earlier call cannot add to the report.
    QString hudText(HudReport which) {
        const auto build =
            which == HudReport::MissingData ? hudreport::Build::MissingData : hudreport::Build::AllCertifications;
        hudreport::empty(build);
        hudreport::fill({build, "2024", true, 0, false, reportFile()});
        db::Database hud = reportdb::open(hudreport::database(build));
        return pdfOf(reportcontent::hudReport(hud, which));
    }

    // Number of the property added in SetUp, passed to the reports that take a selected property.
    int prop = 0;
    // Held for the whole test so every report prints the same fixed date and time; the first
    // test's "Printed" line depends on it.
    FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 0))};
};

// Passes when the given pieces appear together as one printed line of the PDF text, as
// onePrintedLine builds it. On failure it prints the whole text so the actual layout can be seen.
#define EXPECT_LINE(text, ...) EXPECT_TRUE((text).contains(onePrintedLine({__VA_ARGS__}))) << (text).toStdString()

TEST_F(ReportContents, HudReportOfAllCertifications) {
    const QString text = hudText(HudReport::AllCertifications);
    EXPECT_LINE(text, "HUD Report: All Certifications", "Printed 03/04/2025");
    EXPECT_LINE(text, "Oak Court");
    EXPECT_LINE(text, "Reporting period:", "01/01/2024 - 12/31/2024");
    EXPECT_LINE(text, "Building TX-24-00001");
    EXPECT_LINE(text, "Tax credit:", "Allocated 9%");
    EXPECT_LINE(text, "102", "3", "800", "X");
    EXPECT_LINE(text, "Unit 101: Move-In 05/01/24", "(HUD data: X)");
    EXPECT_LINE(text, "Annual income:", "$23,456.50");
    EXPECT_LINE(text, "Tenant rent:", "$250.00");
    EXPECT_LINE(text, "1", "Lee, Ann", "1234", "X", "Head", "X", "X", "Multi-Racial", "X");
    EXPECT_LINE(text, "2", "Lee, Bo", "5678", "X", "Child/Depend");
    EXPECT_LINE(text, "Unit 102: Move-Out 02/01/24");
    // Unit 101's certification must come before unit 102's even though the move-out is dated
    // earlier.
    EXPECT_TRUE(text.indexOf("Unit 101:") < text.indexOf("Unit 102:"));
}

TEST_F(ReportContents, HudReportsOfMissingDataAndOfVacantUnits) {
    const QString missing = hudText(HudReport::MissingData);
    EXPECT_LINE(missing, "HUD Report: Certifications Missing Data");
    EXPECT_LINE(missing, "Unit 101: Move-In 05/01/24");
    EXPECT_FALSE(missing.contains("Unit 102:")) << "the move-out is not marked";

    // Vacant units come from the all-certifications database, so only the choice of report differs
    // from the first test.
    const QString vacant = hudText(HudReport::VacantUnits);
    EXPECT_LINE(vacant, "HUD Report: Vacant Units");
    EXPECT_LINE(vacant, "102", "3", "800", "X");
    EXPECT_LINE(vacant, "Unit 102: Move-Out 02/01/24");
    EXPECT_FALSE(vacant.contains("Unit 101:")) << "unit 101 is occupied";
}

TEST_F(ReportContents, GeneralInformationOfTheSelectedProperty) {
    // A second property is added so the report can be shown to print only the selected one.
    addProperty("Pine Row", "TX-P2");
    const QString text = pdfOf(reportcontent::generalInformation(db(), prop));
    EXPECT_LINE(text, "General Information");
    EXPECT_LINE(text, "Oak Court");
    EXPECT_LINE(text, "Project ID:", "TX-P1");
    EXPECT_LINE(text, "Site address:", "1 Main St", "County:", "Travis");
    EXPECT_LINE(text, "City:", "Austin, TX 78701", "Set-aside election:", "40-60");
    EXPECT_LINE(text, "Units:", "2");
    EXPECT_LINE(text, "Name:", "Oak Owners LLC");
    EXPECT_LINE(text, "City:", "Dallas, TX");
    EXPECT_LINE(text, "General Partner");
    EXPECT_LINE(text, "None");
    EXPECT_FALSE(text.contains("Pine Row"));
    // Property number 0 stands for no selection and yields a message instead of a report.
    EXPECT_TRUE(pdfOf(reportcontent::generalInformation(db(), 0)).contains("No property is selected."));
}

TEST_F(ReportContents, BuildingAndUnitCertificationReports) {
    const QString buildings = pdfOf(reportcontent::buildingInformation(db(), prop));
    EXPECT_LINE(buildings, "Building Information");
    // One row per building: number, site address, city, zip, placed-in-service date and unit
    // count.
    EXPECT_LINE(buildings, "TX-24-00001", "1 Main St", "Austin", "78701", "04/02/2019", "2");

    const QString units = pdfOf(reportcontent::unitCertifications(db(), prop));
    EXPECT_LINE(units, "Unit/Events");
    EXPECT_LINE(units, "Building TX-24-00001", "1 Main St");
    EXPECT_LINE(units, "101", "2", "MI", "05/01/2024", "Lee, Ann", "2", "$23,456.50", "$250.00", "$40.00", "$290.00",
                "Yes");
    EXPECT_LINE(units, "102", "3", "Yes", "MO", "02/01/2024", "Kim, Jo");
}

TEST_F(ReportContents, Report538OfTheYear) {
    report538::empty();
    report538::fill({"2024", prop, reportFile()});
    db::Database the538 = reportdb::open(reportdb::Which::Report538);
    const QString text = pdfOf(reportcontent::report538(the538, "2024"));
    EXPECT_LINE(text, "538 Report");
    EXPECT_LINE(text, "Oak Court");
    EXPECT_LINE(text, "County:", "Travis");
    EXPECT_LINE(text, "City:", "Austin, TX", "Report year:", "2024");
    EXPECT_LINE(text, "TX-24-00001", "101", "2", "Lee, Ann", "05/01/2024", "2", "$23,456.50", "$250.00", "$40.00",
                "$290.00", "2", "$23,456.50", "$250.00", "$40.00", "$290.00", "F", "No", "W");
    EXPECT_LINE(text, "TX-24-00001", "102", "3", "Kim, Jo", "02/01/2024");

    // With the site city cleared, the 538 database is refilled so the report reflects the change.
    db().execute(QStringLiteral("UPDATE [Property] SET [PropSiteCity] = NULL"));
    report538::empty();
    report538::fill({"2024", prop, reportFile()});
    const QString noCity = pdfOf(reportcontent::report538(the538, "2024"));
    EXPECT_LINE(noCity, "City:", "TX", "Report year:");
    EXPECT_FALSE(noCity.contains(", TX")) << "no separator before a city that is not there";

    // Emptied and not refilled, the 538 table has no rows for the asked year, so only the message
    // is printed.
    report538::empty();
    const QString empty = pdfOf(reportcontent::report538(the538, "2031"));
    EXPECT_LINE(empty, "No unit of the property has a certification to report for 2031.");
}

// A column caption narrower than one of its words is broken inside the word ("Bedroo" / "ms").
TEST_F(ReportContents, EveryColumnCaptionWordIsPrintedWhole) {
    // Builds every report with at least one table from the same data as the other tests, so each
    // caption is checked at the widths it really gets.
    report538::empty();
    report538::fill({"2024", prop, reportFile()});
    db::Database the538 = reportdb::open(reportdb::Which::Report538);
    hudreport::empty(hudreport::Build::AllCertifications);
    hudreport::fill({hudreport::Build::AllCertifications, "2024", true, 0, false, reportFile()});
    db::Database hud = reportdb::open(hudreport::database(hudreport::Build::AllCertifications));
    const std::vector<reportengine::Content> reports = {
        reportcontent::hudReport(hud, HudReport::AllCertifications), reportcontent::generalInformation(db(), prop),
        reportcontent::buildingInformation(db(), prop), reportcontent::unitCertifications(db(), prop),
        reportcontent::report538(the538, "2024")};
    for (const reportengine::Content& report : reports) {
        const QString text = pdfOf(report);
        for (const reportengine::Block& block : report.blocks()) {
            // Only table blocks carry column captions.
            if (block.kind != reportengine::Block::Kind::Table) {
                continue;
            }
            for (const reportengine::Column& column : block.table.columns) {
                for (const QString& word : column.caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    // The word is escaped so characters such as "/" or "." match literally. It
                    // must stand between whitespace or the ends of the text, so a split such as
                    // "Bedroo" alone does not match.
                    const QRegularExpression whole(QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) +
                                                   QStringLiteral("(\\s|$)"));
                    EXPECT_TRUE(text.contains(whole)) << report.title().toStdString() << ": " << word.toStdString();
                }
            }
        }
    }
}

}  // namespace
