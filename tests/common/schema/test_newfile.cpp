// A new report file holds every table of the layout, every code list and the version row.

#include "schema_fixture.h"

#include "common/reportseeds.h"
#include "common/statecodes.h"
#include "platform/apperror.h"

#include <QFile>

namespace {

// Counts the non-blank lines and subtracts the header. A header plus 3 county lines gives 3.
int csvDataLines(const std::filesystem::path& csv)
{
    QFile f(QString::fromStdString(csv.string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int lines = 0;
    while (!f.atEnd()) {
        if (!f.readLine().trimmed().isEmpty())
            ++lines;
    }
    return lines - 1;  // the header
}

}  // namespace

TEST_F(ReportFileTest, EveryTableHasExactlyItsDefinedFields)
{
    // The names are compared as ordered lists, so an extra field, a missing field or a change in
    // field order each fail the test.
    for (const auto& table : reportFileTables()) {
        ASSERT_TRUE(db.tableExists(table.name)) << table.name.toStdString();
        QStringList expected;
        for (const auto& field : table.fields)
            expected << field.name;
        EXPECT_EQ(db.fieldNames(table.name), expected) << table.name.toStdString();
    }
    // The probes of the version detection and the in-place update see a current file.
    EXPECT_TRUE(db.fieldExists("UnitEvents", "HouseholdIncomeAtMostRecentQualificationDate"));
    // These probes must find the fields absent in a file made new.
    EXPECT_FALSE(db.fieldExists("Property", "FiledSavedDate"));
    EXPECT_FALSE(db.fieldExists("Ethnicities", "QBooksCode"));
    EXPECT_FALSE(db.fieldExists("UnitEvents", "RD"));
}

TEST_F(ReportFileTest, VersionRowComesFirstAndRegisterHoldsEveryMigration)
{
    auto info = db.openRecordset("SELECT * FROM [DB_FileInfo]");
    ASSERT_FALSE(info.eof());
    EXPECT_EQ(info["DB_Version"].toString(), "5.0.0");
    EXPECT_FALSE(info["isCA_DB"].toBool());
    // Exactly one version row, not merely a first one.
    EXPECT_EQ(info.recordCount(), 1);

    // Each register row must appear once under its own name, with the date 2017-01-01 and the two
    // flags as updateRegisterRows gives them.
    for (const auto& row : updateRegisterRows()) {
        auto reg = db.openRecordset("SELECT * FROM [Updates] WHERE [Update] = ?", {row.name});
        ASSERT_EQ(reg.recordCount(), 1) << row.name.toStdString();
        EXPECT_EQ(reg["UpdateDate"].toDate(), QDate(2017, 1, 1));
        EXPECT_EQ(reg["CA_Update"].toBool(), row.caUpdate);
        EXPECT_EQ(reg["RAZ_Update"].toBool(), row.razUpdate);
    }
    // The whole table must hold 3 rows, whatever names the loop found.
    EXPECT_EQ(count("Updates"), 3);
}

TEST_F(ReportFileTest, CodeListsHoldWhatTheFormsRead)
{
    // Each of these types needs at least one row; the exact counts are checked below only for some
    // of them.
    for (const QString type : {"EVENT", "RELATE", "DISABLED", "SPECIAL", "ETH", "ETHCA", "RACE"})
        EXPECT_GT(count("Lookups", "[Type] = ?", {type}), 0) << type.toStdString();

    // Each event code exactly once, so a lookup by code never finds two rows.
    for (const QString code : {"MI", "MO", "TI", "TO", "R", "IC", "SELF", "IR", "THIF"})
        EXPECT_EQ(count("Lookups", "[Type] = 'EVENT' AND [Code] = ?", {code}), 1) << code.toStdString();
    auto moveOut = db.openRecordset("SELECT * FROM Lookups WHERE [Type] = 'EVENT' AND [Display] = 'Move Out'");
    ASSERT_FALSE(moveOut.eof());
    EXPECT_EQ(moveOut["Code"].toString(), "MO");

    EXPECT_EQ(count("Lookups", "[Type] = 'RELATE'"), 9);
    EXPECT_EQ(count("Lookups", "[Type] = 'RELATE' AND ([Code] = '99' OR [Display] = '99')"), 0);
    EXPECT_EQ(count("Lookups", "[Type] = 'SPECIAL' AND ([Code] = 'D' OR [Code] = 'MT')"), 2);
    // MT under DISABLED is stored with a null Display, not an empty one.
    EXPECT_EQ(count("Lookups", "[Type] = 'DISABLED' AND [Code] = 'MT' AND [Display] IS NULL"), 1);
    // With these present the main window's "did not respond" rewrite adds nothing.
    for (const QString type : {"ETH", "RACE", "DISABLED", "SPECIAL"})
        EXPECT_EQ(count("Lookups", "[Type] = ? AND [Code] = 'TDR'", {type}), 1) << type.toStdString();
    EXPECT_EQ(count("Lookups", "[Code] = 'TDNR'"), 0);
    // Races as the race-code migration leaves them.
    EXPECT_EQ(count("Lookups", "[Type] = 'RACE' AND ([Code] = 'A' OR [Code] = 'NH')"), 0);
}

TEST_F(ReportFileTest, CountiesStatesAndSetAsideTypesAreSeeded)
{
    // The master file was built from this same csv, so each data line must have become one county
    // row.
    EXPECT_EQ(count("cd_County"), csvDataLines(countiesCsv()));
    auto la = db.openRecordset("SELECT * FROM cd_County WHERE StateAbbrv = 'AL' AND CountyName = 'Autauga County'");
    ASSERT_FALSE(la.eof());
    EXPECT_EQ(la["CountyCode"].toString(), "01001");
    EXPECT_EQ(la["DisplayedName"].toString(), "Autauga County");
    // The MSA code is left null in every seeded county row, as this one shows.
    EXPECT_TRUE(la["MSACode"].isNull());

    // The code list holds 54 entries but the table only 53: DL is left out while DE is kept.
    EXPECT_EQ(veltraneStateCodes().size(), 54);
    EXPECT_EQ(count("cd_VeltraneStates"), 53);
    EXPECT_EQ(count("cd_VeltraneStates", "VeltraneState = 'DL'"), 0);
    EXPECT_EQ(count("cd_VeltraneStates", "VeltraneState = 'DE'"), 1);

    EXPECT_GT(count("cd_SetAsidesTypes", "SetAsideClass = 'Income'"), 0);
    EXPECT_GT(count("cd_SetAsidesTypes", "SetAsideClass = 'Other'"), 0);
    // The old county table is expected to hold no rows.
    EXPECT_EQ(count("cd_County_OLD"), 0);
}

TEST_F(ReportFileTest, CreatingNeverReplacesAnExistingFile)
{
    // An existing file is never replaced.
    try {
        // file is this test's own open copy, so creation must refuse it with FileAlreadyExists
        // rather than overwrite it.
        createReportFile(file, countiesCsv());
        FAIL() << "an existing file was accepted";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::FileAlreadyExists);
    }
    // Still exactly one version row, so the copy was not rewritten.
    EXPECT_EQ(count("DB_FileInfo"), 1);
}

TEST_F(ReportFileTest, ABadCountyListFailsTheCreationAndLeavesNoFile)
{
    struct Case {
        const char* what;
        const char* content;  // nullptr: no csv at all
        int error;
    };
    // A missing csv expects FileNotFound; both malformed files expect the same number, 3274.
    const Case cases[] = {
        {"missing", nullptr, err::FileNotFound},
        {"foreign header", "a,b,c\n1,2,3\n", 3274},
        {"short line", "state,statefp,countyfp,countyname\nAL,01,001,Autauga County\nAL,01\n", 3274},
    };
    for (const auto& c : cases) {
        const auto csv = folder() / "counties.csv";
        // Removes the previous case's csv. remove does not throw on a missing file, so the first
        // case starts with none.
        std::filesystem::remove(csv);
        if (c.content) {
            // The QFile closes at the end of this block, so the content is written before
            // createReportFile reads it.
            QFile out(QString::fromStdString(csv.string()));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        const auto other = folder() / "Other.raz";
        try {
            createReportFile(other, csv);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.error) << c.what;
        }
        // A failed creation must not leave a partly written Other.raz behind.
        EXPECT_FALSE(std::filesystem::exists(other)) << c.what;
    }
}

TEST(ReportSchema, UnknownNamesAreItemsNotFound)
{
    EXPECT_EQ(reportTable("Member").name, "Member");
    EXPECT_EQ(reportField("Property", "HUDVerifyRan").type, db::FieldType::YesNo);
    // Names are matched with their exact letter case: "member" and "memberid" both throw
    // ItemNotInCollection.
    for (const auto& [table, field] : {std::pair{"member", "MemberID"}, std::pair{"Member", "memberid"}}) {
        try {
            reportField(table, field);
            FAIL() << table << "." << field;
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, err::ItemNotInCollection);
        }
    }
}
