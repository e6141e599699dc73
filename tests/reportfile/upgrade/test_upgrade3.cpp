// The upgrade of 3.5.1 to 3.5.3 report files: what each old row becomes, the heads of household
// with their races, the other programs, the derived qualification history, and the rows the
// current layout refuses.

#include "old_report_files_35.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"
#include "reportfile/upgradefiles.h"
#include "upgrade_fixture.h"

namespace {

class Upgrade35 : public UpgradeTest {
protected:
    // Upgrades Oak.raz of `generation`, answering its notice and the message of the rows it left out.
    void upgradeOak(Generation generation = Generation::V3_5_2) {
        buildVersion35(oak, generation);
        expectNotice("Oak");
        ui->expectMsgBox(ui::vbOK, "6 of its rows could not be carried over", "Routine File Maintenance");
        upgrade35("Oak.raz", generationName(generation).toLatin1().constData());
        ui->verifyAllUsed();
    }

    // One field of the certification of `unit` on `date` and of `type`.
    db::Value certification(const char* unit, const char* date, const char* type, const QString& field) const {
        return value(oak,
                     QStringLiteral("SELECT [%1] FROM [UnitEvents] WHERE [UnitID] = ? AND [EventDate] = ? AND "
                                    "[EventType] = ?")
                         .arg(field),
                     {unit, date, type});
    }

    static QString text(const db::Value& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }

    std::filesystem::path oak = file("Oak.raz");
};

TEST_F(Upgrade35, PropertiesBuildingsAndUnits) {
    upgradeOak();
    // Any election, an empty one too, says the buildings share one set-aside; none says they do not.
    EXPECT_EQ(rows(oak,
                   "SELECT [PropNumber], [PropName], [AllBldgsHaveEqualFedSetAside], [UpgradedFrom] FROM [Property] "
                   "ORDER BY [PropNumber]"),
              QStringList(
                  {"1|Kona Court|-1|3.5.2", "2|Harbor View|-1|3.5.2", "3|Mill Street|0|3.5.2", "4|Pine Row|-1|3.5.2"}));
    EXPECT_EQ(rows(oak,
                   "SELECT [PropNumber], [BldgNumber], [FederalIncomeDesignation], [UpgradedFrom] FROM [Buildings] "
                   "ORDER BY [PropNumber]"),
              QStringList({"1|HI-12-00001|50|3.5.2", "2|CA-11-00102|60|3.5.2", "3|CA-11-00300|<null>|3.5.2",
                           "4|CA-11-00400|<null>|3.5.2"}));
    EXPECT_EQ(rows(oak, "SELECT [UnitID], [NumOfBedrooms], [UpgradedFrom] FROM [Units] ORDER BY [UnitID]"),
              QStringList({"101|2|3.5.2", "102|2|3.5.2", "201|2|3.5.2", "301|2|3.5.2"}));
    db::Database db = db::Database::open(oak, true);
    EXPECT_FALSE(db.fieldExists("Units", "UnitState"));
    EXPECT_EQ(db.scalar("SELECT [DB_Version] FROM [DB_FileInfo]").toString(), "5.0.0");
}

struct FieldCase {
    const char* unit;
    const char* date;
    const char* type;
    const char* field;
    const char* expected;  // "<null>" for Null
};

TEST_F(Upgrade35, CertificationFieldMap) {
    upgradeOak();
    const std::vector<FieldCase> cases = {
        // Copied as they are, and the program marks of the old codes.
        {"101", "2011-03-01", "MI", "ProjectID", "HI-0001"},
        {"101", "2011-03-01", "MI", "TenantRent", "700"},
        {"101", "2011-03-01", "MI", "UtilityAllowance", "45"},
        {"101", "2011-03-01", "MI", "GrossRent", "745"},
        {"101", "2011-03-01", "MI", "NumOccupants", "3"},
        {"101", "2011-03-01", "MI", "AnnualIncome", "25000"},
        {"101", "2011-03-01", "MI", "HeadHoushold", "Akana, Lani"},
        {"101", "2011-03-01", "MI", "UnitType", "LI"},
        {"101", "2011-03-01", "MI", "AllStudentHousehold", "2"},
        {"101", "2011-03-01", "MI", "HUDTaxCredit", "1"},
        {"101", "2011-03-01", "MI", "HUDHOME", "1"},
        {"101", "2011-03-01", "MI", "HUDHOMEIncomeStatus", "2"},
        {"101", "2011-03-01", "MI", "SourcesOfFederalRentAssistance", "6"},
        {"101", "2011-03-01", "MI", "FederalRentAssistanceAmount", "0"},
        {"101", "2011-03-01", "MI", "TotalMonthlyRentAssistance", "350"},
        {"101", "2011-03-01", "MI", "HouseholdIncomeAtMostRecentQualificationDate", "24000"},
        {"101", "2011-03-01", "MI", "LihtcQualificationDate", "2011-03-01"},  // the move-in date
        {"101", "2011-03-01", "MI", "RecordDate", "2011-03-02"},
        {"101", "2011-03-01", "MI", "RecordSource", "Original"},
        {"101", "2011-03-01", "MI", "UpgradedFrom", "3.5.2"},
        // Restriction 40 under a 20/50 election: most restrictive 40, federal 50.
        {"101", "2011-03-01", "MI", "MostRestrictiveIncomeDesignation", "40"},
        {"101", "2011-03-01", "MI", "MostRestrictiveRentDesignation", "40"},
        {"101", "2011-03-01", "MI", "MostRestrictiveMaxLIHTCIncome", "<null>"},
        {"101", "2011-03-01", "MI", "FederalIncomeDesignation", "50"},
        {"101", "2011-03-01", "MI", "FederalRentDesignation", "50"},
        // Restriction 60: the federal income designation alone; "li", "s8v" and "" are no codes.
        {"101", "2012-03-01", "R", "FederalIncomeDesignation", "60"},
        {"101", "2012-03-01", "R", "FederalRentDesignation", "<null>"},
        {"101", "2012-03-01", "R", "MostRestrictiveIncomeDesignation", "<null>"},
        {"101", "2012-03-01", "R", "HUDTaxCredit", "<null>"},
        {"101", "2012-03-01", "R", "HUDHOME", "<null>"},
        {"101", "2012-03-01", "R", "SourcesOfFederalRentAssistance", "<null>"},
        {"101", "2012-03-01", "R", "FederalRentAssistanceAmount", "<null>"},
        {"101", "2012-03-01", "R", "TotalMonthlyRentAssistance", "0"},
        // No restriction: the election's designation (50 for Kona, 60 for Harbor); RHS is source 7.
        {"102", "2012-02-01", "MI", "FederalIncomeDesignation", "50"},
        {"102", "2012-02-01", "MI", "FederalRentDesignation", "50"},
        {"102", "2012-02-01", "MI", "SourcesOfFederalRentAssistance", "7"},
        {"201", "2010-05-01", "MI", "FederalIncomeDesignation", "60"},
        {"201", "2010-05-01", "MI", "FederalRentDesignation", "60"},
        // No restriction and no election: none; restriction 50 is the income designation.
        {"301", "2012-12-31", "SELF", "FederalIncomeDesignation", "<null>"},
        {"301", "2012-12-31", "SELF", "FederalRentDesignation", "<null>"},
        {"301", "2012-01-01", "IC", "FederalIncomeDesignation", "50"},
        {"301", "2012-01-01", "IC", "FederalRentDesignation", "<null>"},
    };
    for (const FieldCase& c : cases) {
        EXPECT_EQ(text(certification(c.unit, c.date, c.type, QString::fromLatin1(c.field))), c.expected)
            << c.unit << " " << c.date << " " << c.type << " " << c.field;
    }
    // Status changes stay behind; so do the duplicate and the certification of a unit that is not
    // there.
    EXPECT_EQ(count(oak, "UnitEvents"), 10);
    EXPECT_EQ(count(oak, "UnitEvents", "[EventType] = 'Status Change' OR [UnitID] = '103'"), 0);
}

// Which fields each version had.
TEST_F(Upgrade35, VersionDifferences) {
    struct Case {
        Generation generation;
        const char* maxIncome;
        const char* certified;
        const char* sizeAtCertification;
    };
    for (const Case& c :
         {Case{Generation::V3_5_1, "<null>", "<null>", "<null>"}, Case{Generation::V3_5_2, "<null>", "2011-02-15", "3"},
          Case{Generation::V3_5_3, "30000", "2011-02-15", "3"}}) {
        SCOPED_TRACE(generationName(c.generation).toStdString());
        std::filesystem::remove(oak);
        upgradeOak(c.generation);
        const auto field = [&](const char* name) {
            return text(certification("101", "2011-03-01", "MI", QString::fromLatin1(name)));
        };
        EXPECT_EQ(field("FederalMaxEligibleIncome"), c.maxIncome);
        EXPECT_EQ(field("EffectiveDateofMostRecentIncomeCertification"), c.certified);
        EXPECT_EQ(field("HouseholdSizeAtMostRecentIncomeCertification"), c.sizeAtCertification);
        EXPECT_EQ(field("UpgradedFrom"), generationName(c.generation));
    }
}

// Staged heads of household become members with every staged race; other staged members stay
// behind; a certification without staging gets the head its own row names. Every row belongs.
TEST_F(Upgrade35, HeadsOfHouseholdAndTheirRaces) {
    upgradeOak();
    EXPECT_EQ(
        rows(oak,
             "SELECT [UnitNumber], [EventDate], [ProjectId], [MemberID], [HUD_MemberNumber], [HeadOfHousehold], "
             "[Relationship], [HeadHoushold], [FirstName], [MiddleInitial], [LastName], [Gender], [Age], "
             "[MaritalStatus], [Ethnicity], [Disabled], [RecordSource] FROM [Member] "
             "WHERE [UnitNumber] IN ('101', '102') ORDER BY 1, 2, 4"),
        QStringList({"101|2011-03-01|HI-0001|1001|1|1|H|Lani Akana|Lani|K|Akana|F|41|M|N|MT|XML",
                     "101|2012-03-01|HI-0001|0000|1|1|H|Akana, Lani|Akana|<null>| Lani|<null>|<null>|<null>|MT|MT|"
                     "<null>",
                     "101|2012-03-01|HI-0001|4321|1|0|H|Akana, Lani|Keoni|<null>|Akana|<null>|<null>|<null>|MT|MT|"
                     "<null>",
                     "102|2012-02-01||0000|1|1|H|Keawe Kai|Keawe|<null>|Kai|<null>|<null>|<null>|||Original"}));
    // A head without a name of its own.
    EXPECT_EQ(rows(oak, "SELECT [FirstName], [LastName] FROM [Member] WHERE [EventType] = 'SELF'"),
              QStringList({"No|Name"}));
    // "NA" is "TDR"; a head without staged races takes its own staged race ("O") or none.
    EXPECT_EQ(rows(oak,
                   "SELECT [UnitNumber], [EventDate], [MemberID], [Race], [XMLVersion], [RecordSource] FROM [Race] "
                   "WHERE [UnitNumber] IN ('101', '102') ORDER BY 1, 2, 3, 4"),
              QStringList({"101|2011-03-01|1001|TDR|3.0|XML", "101|2011-03-01|1001|W|3.0|XML",
                           "101|2012-03-01|0000||<null>|<null>", "101|2012-03-01|4321|O|<null>|<null>",
                           "102|2012-02-01|0000|TDR|<null>|Original"}));
    EXPECT_EQ(count(oak, "Member"), 11);
    EXPECT_EQ(count(oak, "Race", "[HUD_MemberNumber] <> 1 OR [UpgradedFrom] <> '3.5.2'"), 0);
    EXPECT_EQ(count(oak, "Race",
                    "NOT EXISTS (SELECT 1 FROM [Member] AS m WHERE m.[ProjectId] = [Race].[ProjectId] AND "
                    "m.[PropNumber] = [Race].[PropNumber] AND m.[BIN] = [Race].[BIN] AND m.[UnitNumber] = "
                    "[Race].[UnitNumber] AND m.[EventDate] = [Race].[EventDate] AND m.[EventType] = "
                    "[Race].[EventType] AND m.[MemberID] = [Race].[MemberID])"),
              0);
    EXPECT_EQ(count(oak, "Member",
                    "NOT EXISTS (SELECT 1 FROM [Race] AS r WHERE r.[UnitNumber] = [Member].[UnitNumber] AND "
                    "r.[EventDate] = [Member].[EventDate] AND r.[EventType] = [Member].[EventType] AND "
                    "r.[MemberID] = [Member].[MemberID])"),
              0);
    EXPECT_EQ(rows(oak, "SELECT [MemberID], [Ethnicity] FROM [Ethnicities] ORDER BY 1"),
              QStringList({"0000|MT", "1001|N", "4321|MT"}));
}

// 3.5.1 staging kept the disability as SpecialStatus and no race: the certification's race is the
// heads', and a head with a whole name of its own keeps none on the member row.
TEST_F(Upgrade35, HouseholdsOf351Files) {
    upgradeOak(Generation::V3_5_1);
    EXPECT_EQ(rows(oak,
                   "SELECT [EventDate], [MemberID], [HeadHoushold], [FirstName], [LastName], [Disabled] FROM [Member] "
                   "WHERE [UnitNumber] = '101' ORDER BY 1, 2"),
              QStringList({"2011-03-01|1001|Lani Akana|Lani|Akana|D", "2012-03-01|0000|<null>|Akana| Lani|MT",
                           "2012-03-01|4321|<null>|Keoni|Akana|MT"}));
    EXPECT_EQ(rows(oak, "SELECT [MemberID], [Race] FROM [Race] WHERE [EventDate] = '2012-03-01' ORDER BY 1"),
              QStringList({"0000|B", "4321|B"}));
}

TEST_F(Upgrade35, OtherProgramsAffiliatesAndImportLog) {
    upgradeOak();
    EXPECT_EQ(rows(oak,
                   "SELECT [ProjectId], [UnitNumber], [EventDate], [NameOfTheProgram], [IncomeStatus], "
                   "[RecordSource], [UpgradedFrom] FROM [OtherProgram] ORDER BY [NameOfTheProgram]"),
              QStringList({"HI-0001|101|2011-03-01|HOME|60|XML|3.5.2", "HI-0001|101|2011-03-01|RHRF|60|XML|3.5.2"}));
    EXPECT_EQ(rows(oak, "SELECT [PropMngmntNumber], [PropMngmntName], [UpgradedFrom] FROM [MngmntCompany]"),
              QStringList({"1|Aloha Management|3.5.2"}));
    EXPECT_EQ(rows(oak, "SELECT [PropOwnerNumber], [PropLegalOwner], [UpgradedFrom] FROM [Owners]"),
              QStringList({"1|Kai Owner|3.5.2"}));
    EXPECT_EQ(rows(oak, "SELECT [PropGeneralPartner], [UpgradedFrom] FROM [GeneralPartners]"),
              QStringList({"Ohana Partners|3.5.2"}));
    EXPECT_EQ(rows(oak, "SELECT [XMLProjectID], [RAZPropNumber], [XMLVendor] FROM [XMLVerify]"),
              QStringList({"HI-0001|1|Vendor"}));
    EXPECT_EQ(rows(oak,
                   "SELECT [PropMngmntNumber], [PropOwnerNumber], [PropGpNumber] FROM [Property] "
                   "WHERE [PropNumber] = 1"),
              QStringList({"1|1|1"}));
}

// The qualification of each 2012 certification: its own for a move-in, transfer-in or initial
// certification; the same head's qualifying certification for a recertification.
TEST_F(Upgrade35, DerivedQualificationHistory) {
    upgradeOak();
    struct Case {
        const char* what;
        const char* unit;
        const char* date;
        const char* type;
        const char* expected;  // date | income | size at qualification
    };
    const std::vector<Case> cases = {
        {"a move-in before 2012 keeps what the conversion gave it", "101", "2011-03-01", "MI",
         "2011-03-01|24000|<null>"},
        {"a recertification without a date takes the move-in before it", "101", "2012-03-01", "R",
         "2011-03-01|25000|3"},
        {"a move-in keeps its qualification date and takes its own income", "102", "2012-02-01", "MI",
         "2012-01-15|18000|1"},
        {"a recertification with a date takes the same head's move-in of that day, whatever the case", "201",
         "2012-06-01", "R", "2010-05-01|30000|4"},
        {"a move-in after 2012 is not derived", "201", "2013-02-01", "MI", "2013-02-01|32000|<null>"},
        {"an initial certification on the first day qualifies itself, with income 0", "301", "2012-01-01", "IC",
         "2012-01-01|0|1"},
        {"a transfer-in without income qualifies itself", "301", "2012-06-01", "TI", "2012-06-01|<null>|2"},
        {"a recertification on the last day skips a qualifying one without income", "301", "2012-12-31", "R",
         "2012-01-01|0|1"},
        {"a self-certification whose head has no qualifying certification stays as it was", "301", "2012-12-31", "SELF",
         "<null>|<null>|<null>"},
    };
    for (const Case& c : cases) {
        const QStringList got =
            rows(oak,
                 "SELECT [LihtcQualificationDate], [HouseholdIncomeAtMostRecentQualificationDate], "
                 "[HouseholdSizeAtMostRecentQualificationDate] FROM [UnitEvents] WHERE [UnitID] = ? "
                 "AND [EventDate] = ? AND [EventType] = ?",
                 {c.unit, c.date, c.type});
        EXPECT_EQ(got, QStringList({c.expected})) << c.what;
    }
    EXPECT_EQ(view.historySteps.size(), 4u);
    EXPECT_EQ(view.historySteps.back(), std::make_pair(qint64{4}, qint64{4}));
}

// The rows left out are counted per kind, listed in the log beside the backup and told once.
TEST_F(Upgrade35, RowsLeftOutAreCountedLoggedAndToldOnce) {
    upgradeOak();
    expectSixKindsToldLeftOut();
    const std::filesystem::path log = folder.file("DB_BACK/" + archiveEntries().first().chopped(4) + ".log");
    const QString logged = QString::fromUtf8(bytes(log));
    EXPECT_TRUE(logged.contains("Units (PropNumber=3, BldgNumber=CA-11-00399, UnitID=399) left out"))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains("MemberID=0000, HUD_MemberNumber=1) left out")) << logged.toStdString();
    // One step per certification written, out of all but the status change.
    ASSERT_EQ(view.steps.size(), 10u);
    EXPECT_EQ(view.steps.back(), std::make_pair(qint64{10}, qint64{12}));
    EXPECT_EQ(view.tasks, QStringList({"Report File Maintenance Update"}));
    EXPECT_TRUE(view.barShown);
}

// The untouched old file is in the archive; the upgraded file opens without another upgrade.
TEST_F(Upgrade35, TheBackupIsTheOldFileAndTheUpgradedFileIsCurrent) {
    buildVersion35(oak, Generation::V3_5_3);
    const QByteArray original = bytes(oak);
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "could not be carried over", "Routine File Maintenance");
    upgrade35("Oak.raz", "3.5.3");
    ui->verifyAllUsed();

    ASSERT_EQ(archiveEntries().size(), 1);
    QByteArray archived;
    zipfiles::forEachEntry(bytes(backupArchive()), [&](const zipfiles::Entry& entry) {
        archived = entry.data;
        return true;
    });
    EXPECT_EQ(archived, original);
    EXPECT_FALSE(std::filesystem::exists(folder.file("TempUpgradeDB.dat")));

    expectTakenUpWithoutUpgrade("Oak.raz");
}

TEST_F(Upgrade35, AFailedReplacementLeavesTheOldFile) {
    buildVersion35(oak, Generation::V3_5_1);
    const QByteArray original = bytes(oak);
    upgradefiles::setReplaceOperation([](const std::filesystem::path&, const std::filesystem::path& to) {
        throw AppError(err::DiskFull, paths::fromPath(to));
    });
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "The updated report file could not take the place of", "Report File Not Updated");
    upgrade35("Oak.raz", "3.5.1");
    ui->verifyAllUsed();
    EXPECT_EQ(bytes(oak), original);
    EXPECT_EQ(archiveEntries().size(), 1);
}

// A file without import staging: every certification gets the head its own row names.
TEST_F(Upgrade35, WithoutStagingEveryCertificationGetsItsOwnHead) {
    buildVersion35(oak, Generation::V3_5_2);
    {
        db::Database db = db::Database::open(oak);
        for (const char* table : {"XMLMember", "XMLMember_Race", "XMLOtherProgram", "XMLVerify", "Owners"}) {
            db.execute(QStringLiteral("DROP TABLE [%1]").arg(QLatin1String(table)));
        }
    }
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "5 of its rows could not be carried over", "Routine File Maintenance");
    upgrade35("Oak.raz", "3.5.2");
    ui->verifyAllUsed();
    EXPECT_EQ(
        rows(oak,
             "SELECT [EventDate], [MemberID], [HeadHoushold], [FirstName], [LastName], [Ethnicity], [Disabled] "
             "FROM [Member] WHERE [UnitNumber] = '101' ORDER BY 1"),
        QStringList({"2011-03-01|0000|Akana, Lani|Akana| Lani|N|ND", "2012-03-01|0000|Akana, Lani|Akana| Lani||"}));
    EXPECT_EQ(rows(oak, "SELECT [Race] FROM [Race] WHERE [UnitNumber] = '101' ORDER BY [EventDate]"),
              QStringList({"W", "B"}));
    EXPECT_EQ(count(oak, "Member"), 10);
    EXPECT_EQ(count(oak, "OtherProgram"), 0);
    EXPECT_EQ(count(oak, "Owners"), 0);
}

// A certification whose key is incomplete cannot be carried over: it is counted with the rest.
TEST_F(Upgrade35, ACertificationWithAnEmptyKeyFieldIsLeftOutAndCounted) {
    buildVersion35(oak, Generation::V3_5_2);
    db::Database(db::Database::open(oak))
        .execute(
            "INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventType], [EventNumber]) "
            "VALUES (1, 'HI-12-00001', '101', 'MI', 2)");
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "7 of its rows could not be carried over", "Routine File Maintenance");
    upgrade35("Oak.raz", "3.5.2");
    ui->verifyAllUsed();
    EXPECT_TRUE(ui->messageTexts().last().contains("1 UnitEvents row: a key field is empty"));
    EXPECT_EQ(count(oak, "UnitEvents"), 10);
}

}  // namespace
