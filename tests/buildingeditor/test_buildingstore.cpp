// Writing a building: new rows, edits and renumbering with the building's rows below it following,
// duplicate BINs, and a save that fails part way leaving the file as it was.
#include "building_fixture.h"
#include "buildingeditor/buildingstore.h"
#include "common/globals.h"

namespace {

using buildingstore::SaveResult;

// Each save opens the report file afresh, and the checks read it back through the fixture's
// `scalar`.
class BuildingStore : public BuildingTest {
protected:
    // `adding` picks a new row over an edit, `storedBIN` is the BIN the edited row holds now and
    // `bin` is the one typed. `BINFormatStatus` is sent empty and `TaxCreditValue` as a null
    // value, which should reach the column as NULL.
    buildingstore::SaveRequest request(bool adding, const QString& storedBIN, const QString& bin) {
        buildingstore::SaveRequest r;
        r.adding = adding;
        r.propNumber = propNumber;
        r.projectID = gProjectID;
        r.storedBIN = storedBIN;
        r.fields = {{"BldgNumber", bin},
                    {"BldgStreetAddress", "9 Elm St"},
                    {"BldgCity", "Towson"},
                    {"BldgState", "MD"},
                    {"BldgZip", "21204"},
                    {"BINFormatStatus", ""},
                    {"TaxCreditValue", db::Value()}};
        return r;
    }
    SaveResult save(const buildingstore::SaveRequest& r) {
        db::Database db = db::Database::open(file);
        return buildingstore::saveBuilding(db, r);
    }
    QString field(const QString& bin, const QString& name) {
        return scalar(QStringLiteral("SELECT [%1] FROM [Buildings] WHERE [BldgNumber] = ?").arg(name), {bin})
            .toString();
    }
    long long buildings() { return scalar("SELECT COUNT(*) FROM [Buildings]").toLongLong(); }
    // True when `HUDVerifyRan` reads 0. A stored building sets it to 0, and a refused save leaves
    // it as it was.
    bool propertyMarked() {
        return scalar("SELECT [HUDVerifyRan] FROM [Property] WHERE [PropNumber] = ?", {propNumber}).toLongLong() == 0;
    }
    // One row in each of the six tables below the building, which is what `addHousehold` makes for
    // one unit.
    static constexpr BuildingTest::Children kOneHousehold{1, 1, 1, 1, 1, 1};
    static constexpr BuildingTest::Children kNone{0, 0, 0, 0, 0, 0};
};

TEST_F(BuildingStore, ANewBuildingIsStoredWithItsProvenanceAndThePropertyIsMarked) {
    ASSERT_EQ(save(request(true, {}, "MD-08-10101")), SaveResult::Saved);
    EXPECT_EQ(field("MD-08-10101", "BldgStreetAddress"), "9 Elm St");
    EXPECT_EQ(field("MD-08-10101", "RecordSource"), "Original");
    EXPECT_EQ(field("MD-08-10101", "RecordDate"), "2025-02-14");
    // The project comes from `gProjectID`, which `request` copies from the program-wide state.
    EXPECT_EQ(field("MD-08-10101", "ProjectID"), "P-Oak");
    EXPECT_EQ(field("MD-08-10101", "BINFormatStatus"), "");
    EXPECT_TRUE(scalar("SELECT [TaxCreditValue] FROM [Buildings]").isNull());
    EXPECT_TRUE(propertyMarked());
    EXPECT_EQ(scalar("SELECT [FileSavedDate] FROM [Property] WHERE [PropNumber] = ?", {propNumber}).toString(),
              "2025-02-14 10:30:00");
}

TEST_F(BuildingStore, ARenumberedBuildingTakesEverythingBelowItAlong) {
    struct Case {
        const char* name;
        QString stored;
        QString renamed;
    };
    const Case cases[] = {
        {"a new number", "MD-08-10101", "MD-08-10199"},
        {"the standard form of the same number", "md0810101", "MD-08-10101"},
        {"a change of letter case only", "md-08-10101", "MD-08-10101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the buildings so that each case starts with just the one it adds.
        execute("DELETE FROM [Buildings]");
        addBuilding(propNumber, c.stored);
        addHousehold(propNumber, c.stored, "101");
        ASSERT_EQ(save(request(false, c.stored, c.renamed)), SaveResult::Saved);
        EXPECT_EQ(field(c.renamed, "BldgStreetAddress"), "9 Elm St");
        EXPECT_EQ(buildings(), 1);
        EXPECT_EQ(childrenOf(propNumber, c.renamed), kOneHousehold);
        EXPECT_EQ(childrenOf(propNumber, c.stored), kNone);
        EXPECT_EQ(field(c.renamed, "FederalIncomeDesignation"), "60") << "fields the window does not show are kept";
    }
}

// A BIN that differs only in letter case is still a duplicate, whether the save adds a row or
// renames one. The refused saves write nothing and leave the property unmarked.
TEST_F(BuildingStore, ADuplicateBINIsRefusedInAnyLetterCaseAndNothingChanges) {
    addBuilding(propNumber, "MD-08-10101");
    addBuilding(propNumber, "MD-08-10102");
    addHousehold(propNumber, "MD-08-10101", "101");
    EXPECT_EQ(save(request(true, {}, "md-08-10102")), SaveResult::DuplicateBIN);
    EXPECT_EQ(save(request(false, "MD-08-10101", "md-08-10102")), SaveResult::DuplicateBIN);
    EXPECT_EQ(buildings(), 2);
    EXPECT_EQ(childrenOf(propNumber, "MD-08-10101"), kOneHousehold);
    EXPECT_EQ(field("MD-08-10101", "BldgStreetAddress"), "1 Main St");
    EXPECT_FALSE(propertyMarked());

    // The same BIN under another property is no duplicate.
    const int other = addProperty("Elm Row", "MD");
    // The other property has "MD-08-10199", yet the request saves under the first property, so the
    // duplicate check only looks at the buildings of the property being saved.
    addBuilding(other, "MD-08-10199");
    EXPECT_EQ(save(request(true, {}, "MD-08-10199")), SaveResult::Saved);
}

TEST_F(BuildingStore, AnEditWhoseBuildingIsGoneOrWhosePropertyIsGoneStoresNothing) {
    // An edit whose stored BIN has no row.
    EXPECT_EQ(save(request(false, "MD-08-10101", "MD-08-10101")), SaveResult::BuildingGone);
    EXPECT_EQ(buildings(), 0);
    EXPECT_FALSE(propertyMarked());
    buildingstore::SaveRequest r = request(true, {}, "MD-08-10101");
    // No property has this number, so an added building has nowhere to go.
    r.propNumber = propNumber + 1;
    EXPECT_EQ(save(r), SaveResult::PropertyGone);
    EXPECT_EQ(buildings(), 0);
}

TEST_F(BuildingStore, ASaveThatFailsPartWayLeavesTheFileAsItWas) {
    addBuilding(propNumber, "MD-08-10101");
    addHousehold(propNumber, "MD-08-10101", "101");
    // The trigger aborts when the save marks the property. The children and the address stay as
    // they were, so the building writes already made in that save are undone along with it.
    execute(
        "CREATE TRIGGER [RefuseMark] BEFORE UPDATE OF [HUDVerifyRan] ON [Property] "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(save(request(false, "MD-08-10101", "MD-08-10199")), AppError);
    EXPECT_EQ(childrenOf(propNumber, "MD-08-10101"), kOneHousehold);
    EXPECT_EQ(field("MD-08-10101", "BldgStreetAddress"), "1 Main St");
    // An added building is undone the same way, so the count stays at the one from `addBuilding`.
    EXPECT_THROW(save(request(true, {}, "MD-08-10102")), AppError);
    EXPECT_EQ(buildings(), 1);
}

TEST_F(BuildingStore, TheNewBINIsToldApartFromALetterCaseChange) {
    EXPECT_TRUE(buildingstore::isNewBIN(request(true, {}, "MD-08-10101")));
    EXPECT_TRUE(buildingstore::isNewBIN(request(false, "MD-08-10101", "MD-08-10102")));
    // A stored BIN that differs from the typed one only in letter case is not a new BIN.
    EXPECT_FALSE(buildingstore::isNewBIN(request(false, "md-08-10101", "MD-08-10101")));
}

}  // namespace
