// The upgrade of 3.5.0 report files: the walk of properties, buildings and units, each unit's
// certifications with the head of household its row names, and the refusal of a missing file.

#include "common/globals.h"
#include "old_report_files_35.h"
#include "platform/db/database.h"
#include "upgrade_fixture.h"

namespace {

class Upgrade350 : public UpgradeTest {
protected:
    std::filesystem::path oak = file("Oak.raz");
};

TEST_F(Upgrade350, TheWalk) {
    buildVersion350(oak);
    gPropNumber = 0;
    EXPECT_TRUE(upgrade350("Oak.raz"));  // no notice, nothing left out
    ui->verifyAllUsed();
    EXPECT_FALSE(gDBRefused);
    EXPECT_EQ(gPropNumber, 2);

    EXPECT_EQ(rows(oak, "SELECT [PropNumber], [PropName], [UpgradedFrom] FROM [Property] ORDER BY 1"),
              QStringList({"1|Kona Court|3.5.0", "2|Harbor View|3.5.0"}));
    // The leading fields come from the property written, not from the old rows.
    EXPECT_EQ(rows(oak,
                   "SELECT [PropNumber], [ProjectID], [BldgNumber], [RecordSource], [UpgradedFrom] FROM [Buildings] "
                   "ORDER BY 1, 3"),
              QStringList({"1|HI-0001|HI-12-00001|Original|3.5.0", "2|HI-0002|CA-11-00103|Original|3.5.0",
                           "2|HI-0002|HI-12-00001|Original|3.5.0"}));
    // A bedroom count that is no number is none.
    EXPECT_EQ(rows(oak, "SELECT [PropNumber], [ProjectID], [UnitID], [NumOfBedrooms] FROM [Units] ORDER BY 1, 3"),
              QStringList({"1|HI-0001|101|2", "1|HI-0001|102|<null>", "2|HI-0002|101|<null>"}));
    EXPECT_EQ(view.marks, 6);  // three units, three buildings
    EXPECT_TRUE(view.tasks.contains("Report File Maintenance Update"));
}

// Each unit takes the certifications of its own property only, under that property's key.
TEST_F(Upgrade350, CertificationsWithTheirHeads) {
    buildVersion350(oak);
    ASSERT_TRUE(upgrade350("Oak.raz"));
    EXPECT_EQ(
        rows(oak,
             "SELECT [PropNumber], [ProjectID], [EventDate], [EventType], [UnitType], [HUDTaxCredit], "
             "[SourcesOfFederalRentAssistance], [FederalRentAssistanceAmount], [HUDHOME], [HUDHOMEIncomeStatus], "
             "[AllStudentHousehold], [LihtcQualificationDate], [HouseholdIncomeAtMostRecentQualificationDate], "
             "[HouseholdSizeAtMostRecentQualificationDate], [FederalIncomeDesignation], "
             "[TotalMonthlyRentAssistance], [UpgradedFrom] FROM [UnitEvents] ORDER BY 1, 3"),
        QStringList({"1|HI-0001|2011-03-01|MI|<null>|<null>|5|0|1|1|2|2011-03-01|24000|<null>|<null>|<null>|3.5.0",
                     "1|HI-0001|2012-04-01|R|LI|1|<null>|<null>|<null>|<null>|2|2011-03-01|25000|3|<null>|<null>|"
                     "3.5.0",
                     "2|HI-0002|2012-05-01|MI|<null>|<null>|<null>|<null>|<null>|<null>|2|2012-05-01|<null>|1|"
                     "<null>|<null>|3.5.0"}));
    EXPECT_EQ(rows(oak,
                   "SELECT [PropNumber], [EventDate], [MemberID], [HUD_MemberNumber], [HeadOfHousehold], "
                   "[Relationship], [HeadHoushold], [FirstName], [LastName], [MaritalStatus], [Ethnicity], [Disabled] "
                   "FROM [Member] ORDER BY 1, 2"),
              QStringList({"1|2011-03-01|0000|1|1|H|Akana, Lani|Akana| Lani|M|MT|MT",
                           "1|2012-04-01|0000|1|1|H|Akana, Lani|Akana| Lani|<null>|N|D",
                           "2|2012-05-01|0000|1|1|H|<null>|No|Name|<null>|MT|MT"}));
    EXPECT_EQ(
        rows(oak, "SELECT [PropNumber], [EventDate], [MemberID], [Race], [UpgradedFrom] FROM [Race] ORDER BY 1, 2"),
        QStringList({"1|2011-03-01|0000|TDR|3.5.0", "1|2012-04-01|0000||3.5.0", "2|2012-05-01|0000||3.5.0"}));
    EXPECT_EQ(count(oak, "OtherProgram"), 0);
    EXPECT_EQ(rows(oak, "SELECT [PropMngmntName], [UpgradedFrom] FROM [MngmntCompany]"),
              QStringList({"Aloha Management|3.5.0"}));
    // Three certifications written of the three that are no status change.
    ASSERT_EQ(view.steps.size(), 3u);
    EXPECT_EQ(view.steps.back(), std::make_pair(qint64{3}, qint64{3}));
}

TEST_F(Upgrade350, AMissingFileIsRefused) {
    ui->expectMsgBox(ui::vbOK, "Oak.raz' cannot be found so setup cannot upgrade it", "Invalid Database");
    EXPECT_FALSE(upgrade350("Oak.raz"));
    ui->verifyAllUsed();
    EXPECT_TRUE(gDBRefused);
    EXPECT_FALSE(std::filesystem::exists(oak));
}

}  // namespace
