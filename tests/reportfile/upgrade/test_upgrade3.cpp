// The upgrade of 3.5.1 to 3.5.3 report files: what each old row becomes, the heads of household
// with their races, the other programs, the derived qualification history, and the rows the
// current layout refuses.

#include "old_report_files_35.h"
#include "platform/db/database.h"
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
              QStringList({"1|Kona Court|-1|3.5.2", "2|Harbor View|-1|3.5.2", "3|Mill Street|0|3.5.2",
                           "4|Pine Row|-1|3.5.2"}));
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

}  // namespace
