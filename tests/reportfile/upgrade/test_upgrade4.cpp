// The upgrade of 4.0.0 report files: what each old row becomes, the households and their races,
// and the rows the current layout refuses.

#include "common/dbversion.h"
#include "old_report_files.h"
#include "platform/db/database.h"
#include "upgrade_fixture.h"

namespace {

class Upgrade400 : public UpgradeTest {
protected:
    // Upgrades Oak.raz, answering its notice and the message of the rows it left out.
    void upgradeOak() {
        buildVersion400(oak);
        expectNotice("Oak");
        ui->expectMsgBox(ui::vbOK, "6 of its rows could not be carried over", "Routine File Maintenance");
        upgrade400("Oak.raz");
        ui->verifyAllUsed();
    }

    QString kona(const QString& field) const {
        return value(oak, QStringLiteral("SELECT [%1] FROM [UnitEvents] WHERE [UnitID] = '101'").arg(field)).toString();
    }

    std::filesystem::path oak = file("Oak.raz");
};

TEST_F(Upgrade400, PropertiesBuildingsAndUnits) {
    upgradeOak();
    EXPECT_EQ(rows(oak,
                   "SELECT [PropNumber], [PropName], [AllBldgsHaveEqualFedSetAside], [HUDMissingData], "
                   "[UpgradedFrom] FROM [Property] ORDER BY [PropNumber]"),
              QStringList({"1|Kona Court|-1||4.0.0", "2|Harbor View|-1||4.0.0", "3|Mill Street|0||4.0.0"}));
    // The election gives the buildings' designation; without one a building keeps its own.
    EXPECT_EQ(rows(oak,
                   "SELECT [BldgNumber], [FederalIncomeDesignation], [HUDMissingData], [UpgradedFrom] "
                   "FROM [Buildings] ORDER BY [PropNumber]"),
              QStringList({"HI-12-00001|50||4.0.0", "CA-11-00102|60||4.0.0", "CA-11-00300|45||4.0.0"}));
    EXPECT_EQ(rows(oak, "SELECT [UnitID], [HUDMissingData], [UpgradedFrom] FROM [Units] ORDER BY [UnitID]"),
              QStringList({"101||4.0.0", "201||4.0.0", "301||4.0.0"}));
    db::Database db = db::Database::open(oak, true);
    EXPECT_FALSE(db.fieldExists("Units", "UnitState"));
    EXPECT_EQ(db.scalar("SELECT [DB_Version] FROM [DB_FileInfo]").toString(), "5.0.0");
}

TEST_F(Upgrade400, CertificationFieldMap) {
    upgradeOak();
    const std::vector<std::pair<const char*, const char*>> konaFields = {
        {"FederalMaxEligibleIncome", "30000"},
        {"FederalIncomeDesignation", "60"},
        {"MostRestrictiveIncomeDesignation", "40"},
        {"FederalRentDesignation", "60"},
        {"MostRestrictiveMaxLIHTCIncome", "30000"},
        {"UtilityAllowance", "0"},
        {"NonOptionalCharges", "45"},
        {"FederalRentAssistanceAmount", "350"},
        {"TotalMonthlyRentAssistance", "350"},
        {"OtherNonFederalRentAssistance", "0"},
        {"AllStudentHousehold", "2"},
        {"SourcesOfFederalRentAssistance", "6"},
        {"HUDHOME", "1"},
        {"HUDHOMEIncomeStatus", "2"},
        {"HUDTaxCredit", "1"},
        {"LihtcQualificationDate", "2020-03-01"},
        {"HouseholdIncomeAtMostRecentQualificationDate", "24000"},
        {"HouseholdSizeAtMostRecentQualificationDate", "3"},
        {"EffectiveDateofMostRecentIncomeCertification", "2020-02-15"},
        {"HouseholdSizeAtMostRecentIncomeCertification", "3"},
        {"XMLImportDate", "2020-04-01"},
        {"HeadHoushold", "Akana"},
        {"HUDMissingData", ""},
        {"UpgradedFrom", "4.0.0"},
    };
    for (const auto& [field, expected] : konaFields) {
        EXPECT_EQ(kona(field), expected) << field;
    }
    // Harbor: no deep skew, no rent assistance, "NA" subsidy, no HOME status.
    const auto harbor = [&](const char* field) {
        return value(oak, QStringLiteral("SELECT [%1] FROM [UnitEvents] WHERE [UnitID] = '201'").arg(field));
    };
    EXPECT_TRUE(harbor("MostRestrictiveMaxLIHTCIncome").isNull());
    EXPECT_EQ(harbor("FederalMaxEligibleIncome").toInt(), 40000);
    EXPECT_EQ(harbor("UtilityAllowance").toInt(), 60);
    EXPECT_EQ(harbor("NonOptionalCharges").toInt(), 0);
    EXPECT_EQ(harbor("FederalRentAssistanceAmount").toInt(), 0);
    EXPECT_TRUE(harbor("SourcesOfFederalRentAssistance").isNull());
    EXPECT_TRUE(harbor("HUDHOME").isNull());
    // Mill: "li" is no low-income type, "s8v" no subsidy letter, a negative rent assistance is none.
    const auto mill = [&](const char* field) {
        return value(oak, QStringLiteral("SELECT [%1] FROM [UnitEvents] WHERE [UnitID] = '301'").arg(field));
    };
    EXPECT_TRUE(mill("HUDTaxCredit").isNull());
    EXPECT_TRUE(mill("SourcesOfFederalRentAssistance").isNull());
    EXPECT_EQ(mill("TotalMonthlyRentAssistance").toInt(), 0);
    EXPECT_TRUE(mill("HUDHOME").isNull());
}

// Every member keeps its race rows under its own new key: the last four of its identifier, its own
// member number, and "NONE" once the clean-up has run.
TEST_F(Upgrade400, HouseholdsAndTheirRaces) {
    upgradeOak();
    EXPECT_EQ(
        rows(oak,
             "SELECT [UnitNumber], [MemberID], [HUD_MemberNumber], [FirstName], [Ethnicity], [Disabled], "
             "[HUDMissingData], [UpgradedFrom] FROM [Member] ORDER BY [UnitNumber], [HUD_MemberNumber]"),
        QStringList({"101|1001|1|Lani|N|N||4.0.0", "101|3456|2|Keoni|MT|<null>||4.0.0", "101|1002|3|Malia|H|MT||4.0.0",
                     "201|NONE|1|Name|<null>|<null>|<null>|4.0.0", "301|1234|1|Ana|H|<null>||4.0.0",
                     "301|NONE|2|Ben|MT|MT||4.0.0", "301|NONE|3|Cy|<null>|<null>||4.0.0"}));
    EXPECT_EQ(rows(oak,
                   "SELECT [LastName], [HeadOfHousehold], [HeadHoushold], [Relationship] FROM [Member] "
                   "WHERE [UnitNumber] = '201'"),
              QStringList({"No|1|No Record|H"}));
    EXPECT_EQ(rows(oak,
                   "SELECT [UnitNumber], [MemberID], [HUD_MemberNumber], [Race], [UpgradedFrom] FROM [Race] "
                   "ORDER BY [UnitNumber], [HUD_MemberNumber], [Race]"),
              QStringList({"101|1001|1|AIND|4.0.0", "101|1001|1|W|4.0.0", "101|3456|2||4.0.0", "101|1002|3||4.0.0",
                           "201|NONE|1||4.0.0", "301|1234|1|W|4.0.0", "301|NONE|2||4.0.0", "301|NONE|3|O|4.0.0"}));
    // Every race row has its member.
    EXPECT_EQ(count(oak, "Race",
                    "NOT EXISTS (SELECT 1 FROM [Member] AS m WHERE m.[MemberID] = [Race].[MemberID] "
                    "AND m.[HUD_MemberNumber] = [Race].[HUD_MemberNumber] AND m.[UnitNumber] = "
                    "[Race].[UnitNumber])"),
              0);
    EXPECT_EQ(rows(oak,
                   "SELECT [MemberID], [Ethnicity] FROM [Ethnicities] WHERE [UnitNumber] = '101' "
                   "ORDER BY [HUD_MemberNumber]"),
              QStringList({"1001|N", "3456|MT", "1002|H"}));
    EXPECT_EQ(rows(oak, "SELECT [NameOfTheProgram], [IncomeStatus], [UpgradedFrom] FROM [OtherProgram]"),
              QStringList({"RHRF|60|4.0.0"}));
}

TEST_F(Upgrade400, AffiliatesAndImportLog) {
    upgradeOak();
    EXPECT_EQ(rows(oak,
                   "SELECT [PropMngmntNumber], [PropMngmntName], [UpgradedFrom] FROM [MngmntCompany] "
                   "ORDER BY 1"),
              QStringList({"1|Aloha Management|4.0.0", "3|<null>|4.0.0"}));
    EXPECT_EQ(rows(oak, "SELECT [PropLegalOwner] FROM [Owners]"), QStringList({"Lani Owner"}));
    EXPECT_EQ(rows(oak, "SELECT [PropGeneralPartner] FROM [GeneralPartners]"), QStringList({"Ohana Partners"}));
    EXPECT_EQ(rows(oak, "SELECT [XMLProjectID], [RAZPropNumber] FROM [XMLVerify]"), QStringList({"HI-0001|1"}));
}

// The rows left out are counted per kind, listed in the log beside the backup and told once.
TEST_F(Upgrade400, RowsLeftOutAreCountedLoggedAndToldOnce) {
    upgradeOak();
    expectSixKindsToldLeftOut();
    const QString told = ui->messageTexts().last();
    const std::filesystem::path log = folder.file("DB_BACK/" + archiveEntries().first().chopped(4) + ".log");
    const QString logged = QString::fromUtf8(bytes(log));
    EXPECT_TRUE(told.contains(QString::fromStdString(log.string())));
    EXPECT_TRUE(logged.contains("Buildings (PropNumber=1, BldgNumber=hi-12-00001) left out")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("UnitEvents (PropNumber=1, BldgNumber=HI-12-00001, UnitID=102"))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains("MemberID=1234, HUD_MemberNumber=1) left out")) << logged.toStdString();
    // One step per certification written, out of all the old ones.
    ASSERT_EQ(view.steps.size(), 3u);
    EXPECT_EQ(view.steps.back(), std::make_pair(qint64{3}, qint64{5}));
    EXPECT_EQ(view.tasks, QStringList({"Report File Maintenance Update"}));
    EXPECT_TRUE(view.barShown);
}

}  // namespace
