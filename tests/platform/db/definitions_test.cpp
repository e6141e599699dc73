// Table, field and index definitions: SQL for each Jet type, exact-name probes, added fields.

#include "dbtest.h"
#include "platform/db/schema.h"

using db::Database;
using db::FieldDef;
using db::FieldType;
using dbtest::errorOf;
using dbtest::field;

// YesNo always becomes NOT NULL with a default of 0, or -1 when the default is true. The CURRENCY,
// DATETIME and YESNO words stay in the declared type.
TEST(DbSchema, EachJetTypeMapsToItsDeclaration) {
    struct Case {
        FieldDef field;
        const char* sql;
    };
    const Case cases[] = {
        {field("Name", FieldType::Text, 50), "[Name] TEXT(50) COLLATE NOCASE"},
        {field("Notes", FieldType::Memo), "[Notes] TEXT COLLATE NOCASE"},
        {field("Size", FieldType::Byte), "[Size] INTEGER"},
        {field("Count", FieldType::Long, 0, true), "[Count] INTEGER NOT NULL"},
        {field("Ratio", FieldType::Double), "[Ratio] REAL"},
        {field("Rent", FieldType::Currency, 0, false, 0.0), "[Rent] REAL CURRENCY DEFAULT 0"},
        {field("When", FieldType::DateTime), "[When] TEXT DATETIME"},
        {field("Done", FieldType::YesNo), "[Done] INTEGER YESNO NOT NULL DEFAULT 0"},
        {field("Done", FieldType::YesNo, 0, false, true), "[Done] INTEGER YESNO NOT NULL DEFAULT -1"},
        {field("ID", FieldType::AutoNumber), "[ID] INTEGER PRIMARY KEY AUTOINCREMENT"},
        {field("Who", FieldType::Text, 10, false, "it's"), "[Who] TEXT(10) COLLATE NOCASE DEFAULT 'it''s'"},
        {field("a]b", FieldType::Long), "\"a]b\" INTEGER"},
    };
    for (const auto& c : cases) EXPECT_EQ(db::columnSql(c.field), c.sql);
}

// The AutoNumber already takes PRIMARY KEY, so the declared key (Unit, Number) becomes a UNIQUE
// constraint, and each of its fields becomes NOT NULL.
TEST(DbSchema, AKeyBesideAnAutoNumberBecomesUnique) {
    db::TableDef t{
        "Member",
        {field("ID", FieldType::AutoNumber), field("Unit", FieldType::Text, 10), field("Number", FieldType::Long)},
        {"Unit", "Number"},
        {},
        {}};
    EXPECT_EQ(db::createTableSql(t),
              "CREATE TABLE [Member] (\n"
              "    [ID] INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "    [Unit] TEXT(10) COLLATE NOCASE NOT NULL,\n"
              "    [Number] INTEGER NOT NULL,\n"
              "    UNIQUE ([Unit], [Number])\n"
              ")");
}

namespace {
class DbDefinitions : public dbtest::DbTest {
protected:
    Database d;
    // A fresh file for each test holds one property, two buildings and three units.
    void SetUp() override { d = dbtest::familyDatabase(file("defs.raz")); }
};

TEST_F(DbDefinitions, ProbesCompareNamesExactly) {
    EXPECT_TRUE(d.tableExists("Property"));
    // Names compare exactly, so a change of case alone is not found.
    EXPECT_FALSE(d.tableExists("property"));
    EXPECT_TRUE(d.fieldExists("Property", "PropertyName"));
    EXPECT_FALSE(d.fieldExists("Property", "propertyname"));
    EXPECT_FALSE(d.fieldExists("NoTable", "PropertyName"));
    EXPECT_EQ(d.fieldNames("Units"), QStringList({"PropNumber", "BIN", "UnitID", "Bedrooms"}));
    // An unknown table gives false from fieldExists but an error from fieldNames.
    EXPECT_EQ(errorOf([&] { d.fieldNames("NoTable"); }), err::ItemNotInCollection);
}

TEST_F(DbDefinitions, AddedFieldsTakeTheirTypesAndDefaults) {
    d.addField("Property", field("Certified", FieldType::YesNo));
    d.addField("Property", field("Deposit", FieldType::Currency));
    d.addField("Property", field("Region", FieldType::Text, 30));
    EXPECT_TRUE(d.fieldExists("Property", "Certified"));
    // The existing row takes the YesNo default of 0.
    EXPECT_EQ(d.scalar("SELECT [Certified] FROM [Property]"), db::Value(0));  // existing rows get No
    d.execute("UPDATE [Property] SET [Deposit] = 10.123456, [Rent] = 1.000049");
    // Currency keeps four decimals, so 10.123456 becomes 10.1235 and 1.000049 becomes 1.0000.
    EXPECT_DOUBLE_EQ(d.scalar("SELECT [Deposit] FROM [Property]").toDouble(), 10.1235);
    EXPECT_DOUBLE_EQ(d.scalar("SELECT [Rent] FROM [Property]").toDouble(), 1.0);
    // The new Region field is NULL on the existing row, so the comparison matches nothing.
    EXPECT_EQ(d.scalar("SELECT count(*) FROM [Property] WHERE [Region] = ?", {"x"}).toInt(), 0);
    // A second field with the same name is refused even with a different size.
    EXPECT_EQ(errorOf([&] { d.addField("Property", field("Region", FieldType::Text)); }), err::FieldDefinedTwice);
}

// The answers are kept between schema changes; a change that a rollback undid, followed by another
// that takes the schema's version number again, must not bring back the undone one.
TEST_F(DbDefinitions, DefinitionsFollowChangesAndRollbacks) {
    EXPECT_EQ(d.fieldNames("Buildings"), QStringList({"PropNumber", "BIN", "Address"}));
    {
        // The transaction is never committed, so leaving the brace rolls the added field back.
        db::Transaction undone(d);
        d.addField("Buildings", field("Undone", FieldType::Long));
        EXPECT_EQ(d.fieldNames("Buildings"), QStringList({"PropNumber", "BIN", "Address", "Undone"}));
    }
    // The next change comes after the rollback, and the list must show Kept without Undone.
    d.addField("Buildings", field("Kept", FieldType::Long));
    EXPECT_EQ(d.fieldNames("Buildings"), QStringList({"PropNumber", "BIN", "Address", "Kept"}));

    {
        db::Transaction undone(d);
        d.createTable({"Later", {field("ID", FieldType::Long)}, {}, {}, {}});
        EXPECT_TRUE(d.tableExists("Later"));
        EXPECT_TRUE(d.tableNames().contains("Later"));
    }
    EXPECT_FALSE(d.tableExists("Later"));
    // tableNames lists tables in name order, without the rolled-back Later.
    EXPECT_EQ(d.tableNames(), QStringList({"Buildings", "Property", "Units"}));

    // Another handle on the same file sees what this one changed.
    Database other = Database::open(d.path());
    // The column is added with raw SQL through `d` rather than addField, yet `other` must see it.
    d.execute("ALTER TABLE [Units] ADD COLUMN [Floor] INTEGER");
    EXPECT_TRUE(other.fieldExists("Units", "Floor"));
}

TEST_F(DbDefinitions, IndexesArePerTableAsInJet) {
    d.createIndex({"Address", "Buildings", {"Address"}, false});
    // Index names belong to their table, so the same name can be created on Units.
    d.createIndex({"Address", "Units", {"UnitID"}, true});  // same name, other table
    EXPECT_EQ(errorOf([&] { d.createIndex({"Address", "Units", {"UnitID"}, true}); }), err::IndexExists);
    // '101' already exists in B1. The unique index on UnitID alone refuses it in B2, even though
    // the three-field key would differ.
    EXPECT_EQ(
        errorOf([&] { d.execute("INSERT INTO [Units] ([PropNumber], [BIN], [UnitID]) VALUES (1, 'B2', '101')"); }),
        err::DuplicateKey);
}

}  // namespace
