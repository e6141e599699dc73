// The upgrade of 4.1.1 report files: the table copies with their few changes, the member clean-up,
// and the rows and fields the current layout has no place for.

#include "old_report_files.h"
#include "platform/db/database.h"
#include "upgrade_fixture.h"

namespace {

class Upgrade411 : public UpgradeTest {
protected:
    void upgradeOak() {
        buildVersion411(oak);
        expectNotice("Oak");
        // The Buildings field the current layout lacks is told once, not once per row.
        ui->expectMsgBox(ui::vbOK, "There appears to be a problem updating the database.", "Access Error");
        ui->expectMsgBox(ui::vbOK, "6 of its rows could not be carried over", "Routine File Maintenance");
        upgrade411("Oak.raz");
        ui->verifyAllUsed();
    }

    std::filesystem::path oak = file("Oak.raz");
};

TEST_F(Upgrade411, TablesAreCopiedWithTheirChanges) {
    upgradeOak();
    // The submission marks stay behind; the HUD marks are cleared.
    EXPECT_EQ(rows(oak,
                   "SELECT [PropNumber], [PropName], [ProcessDate], [FileSubmissionDate], [RAZFileName], "
                   "[HUDMissingData] FROM [Property] ORDER BY 1"),
              QStringList({"1|Kona Court|<null>|<null>|<null>|", "2|Harbor View|<null>|<null>|<null>|",
                           "3|Mill Street|<null>|<null>|<null>|"}));
    EXPECT_EQ(rows(oak,
                   "SELECT [BldgNumber], [FederalIncomeDesignation], [HUDMissingData] FROM [Buildings] "
                   "ORDER BY [PropNumber]"),
              QStringList({"HI-12-00001|40|", "CA-11-00102|50|", "CA-11-00300|45|"}));
    // "LI" exactly is a tax-credit unit; the income designation is the rent designation too.
    EXPECT_EQ(rows(oak,
                   "SELECT [UnitID], [EventDate], [UnitType], [HUDTaxCredit], [FederalRentDesignation], "
                   "[HUDMissingData] FROM [UnitEvents] ORDER BY [EventDate]"),
              QStringList({"101|2020-03-01|LI|1|60|", "201|2021-05-01|li|2|40|", "201|2022-05-01|<null>|2|50|"}));
    EXPECT_EQ(rows(oak, "SELECT [NameOfTheProgram] FROM [OtherProgram]"), QStringList({"RHRF"}));
    EXPECT_EQ(rows(oak, "SELECT [PropMngmntNumber], [PropMngmntName] FROM [MngmntCompany]"),
              QStringList({"1|Aloha Management"}));
    EXPECT_EQ(rows(oak, "SELECT [PropLegalOwner] FROM [Owners] ORDER BY 1"), QStringList({"Kai Owner", "Lani Owner"}));
    EXPECT_EQ(count(oak, "XMLVerify"), 1);
    EXPECT_EQ(value(oak, "SELECT [DB_Version] FROM [DB_FileInfo]").toString(), "5.0.0");
}

// Identifiers become "NONE" or stay a number of four digits or more; the races follow their member.
TEST_F(Upgrade411, MemberIdentifiersAreCleanedAndRacesFollow) {
    upgradeOak();
    EXPECT_EQ(rows(oak,
                   "SELECT [HUD_MemberNumber], [MemberID], [HUDMissingData] FROM [Member] "
                   "ORDER BY [HUD_MemberNumber], [MemberID]"),
              QStringList(
                  {"1|1001|", "2|NONE|", "3|NONE|", "4|NONE|", "5|NONE|", "6|00012|", "7|NONE|", "9|55|", "9|NONE|"}));
    EXPECT_EQ(rows(oak, "SELECT [HUD_MemberNumber], [MemberID], [Race] FROM [Race] ORDER BY [HUD_MemberNumber]"),
              QStringList({"1|1001|W", "2|NONE|B", "3|NONE|AIND"}));
}

TEST_F(Upgrade411, ProgressCountsEveryRowToCopy) {
    upgradeOak();
    ASSERT_FALSE(view.steps.empty());
    // 3 properties, 5 buildings, 4 units, 5 certifications, 9 members, 4 races, 1 program, 1
    // management company, 2 owners, 1 general partner and 1 import-log row.
    EXPECT_EQ(view.steps.back(), std::make_pair(qint64{36}, qint64{36}));
    EXPECT_EQ(view.steps.size(), 36u);
}

TEST_F(Upgrade411, RowsAndFieldsLeftOutAreLogged) {
    upgradeOak();
    const QString told = ui->messageTexts().last();
    for (const char* kind : {"1 UnitEvents row: a row with the same key was already copied",
                             "1 UnitEvents row: the row it belongs to is not in the file",
                             "1 Race row: the row it belongs to is not in the file"}) {
        EXPECT_TRUE(told.contains(QLatin1String(kind))) << kind << "\n" << told.toStdString();
    }
    const QString logged =
        QString::fromUtf8(bytes(folder.file("DB_BACK/" + archiveEntries().first().chopped(4) + ".log")));
    EXPECT_TRUE(logged.contains("Field Buildings.BldgNote of the old file has no place")) << logged.toStdString();
    EXPECT_EQ(logged.count("BldgNote"), 1);
    EXPECT_FALSE(logged.contains("FiledSavedDate"));
}

}  // namespace
