/*
 * Builds a report file for each report test and fills it row by row. SetUp copies the template
 * into the temporary program folder as Oak Court.raz, opens it and points gDBFullPath at it.
 * TearDown closes the file and resets the globals the report tests change. Each add helper starts
 * from a list of default fields, lays the caller's extra fields over it with merged, and hands the
 * result to insert. insert writes one parameterized INSERT on the fixture's connection.
 * addCertification and addMember return keys that the later helpers take, so member codes and
 * other programs repeat the key columns of the row they belong to.
 */
#include "report_fixture.h"

#include <QStringList>

#include "common/globals.h"
#include "platform/paths.h"
#include "support/report_template.h"

// A name already in base has its value replaced in place, so base's order is kept; a new name is
// appended at the end. For example, base {A:1, B:2} with extra {B:5, C:3} gives {A:1, B:5, C:3}.
// Names compare exactly, so "ProjectID" and "ProjectId" count as different fields.
Fields merged(Fields base, const Fields& extra) {
    for (const auto& [name, value] : extra) {
        auto at = std::find_if(base.begin(), base.end(), [&](const auto& f) { return f.first == name; });
        if (at == base.end()) {
            base.emplace_back(name, value);
        } else {
            at->second = value;
        }
    }
    return base;
}

// An ASSERT inside a void helper returns only from the helper. A missing column therefore stops
// the checks of this row, while the calling test goes on. Values are compared as shown() text, so
// an expected "<null>" matches Null.
void expectColumns(const RowText& row, const Expected& expected) {
    for (const auto& [name, value] : expected) {
        ASSERT_TRUE(row.count(name)) << name.toStdString();
        EXPECT_EQ(shown(row.at(name)), value) << name.toStdString();
    }
}

QString shown(const db::Value& value) { return value.isNull() ? QStringLiteral("<null>") : value.toString(); }

// copy_file throws if the target exists, so this relies on the TempProgramFolder that gtest builds
// fresh for each test.
void ReportFileTest::SetUp() {
    file_ = folder.file("Oak Court.raz");
    std::filesystem::copy_file(templateReportFile(), file_);
    db_ = db::Database::open(file_);
    db_.execute(QStringLiteral("PRAGMA synchronous = OFF"));  // the fixture's many small writes need no flush
    // Code under test reads gDBFullPath to find the report file, so it must point at the copy just
    // made.
    gDBFullPath = paths::fromPath(file_);
}

// The connection is closed here, in TearDown, while the temporary folder still exists. gPropNumber
// and gCAMode go back to 0 and false because tests set them.
void ReportFileTest::TearDown() {
    db_.close();
    gDBFullPath.clear();
    gPropNumber = 0;
    gCAMode = false;
}

// Every column name and the table name go through db::quoteName, and the values are bound as ?
// parameters in field order. For example, {{"A",1},{"B","x"}} becomes INSERT INTO <table> (<A>,
// <B>) VALUES (?, ?) with the parameters 1 and "x". The id returned is lastInsertId of db_, the
// connection this insert used.
long long ReportFileTest::insert(const QString& table, const Fields& fields) {
    QStringList names;
    QStringList marks;
    db::Params values;
    for (const auto& [name, value] : fields) {
        names << db::quoteName(name);
        marks << QStringLiteral("?");
        values.push_back(value);
    }
    db_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(db::quoteName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
    return db_.lastInsertId();
}

// The row id is narrowed to int, and callers pass it as prop to the other add helpers.
int ReportFileTest::addProperty(const QString& name, const QString& projectID, const Fields& extra) {
    return static_cast<int>(insert(
        QStringLiteral("Property"),
        merged({{"PropName", name}, {"ProjectID", projectID}, {"PropSiteState", "TX"}, {"PropSiteCity", "Austin"}},
               extra)));
}

// The defaults give a full Texas address in project TX-P1, so a test names only the fields it
// varies. ProjectID stays TX-P1 whatever project the property has, unless extra overrides it.
void ReportFileTest::addBuilding(int prop, const QString& bin, const Fields& extra) {
    insert(QStringLiteral("Buildings"), merged({{"PropNumber", prop},
                                                {"ProjectID", "TX-P1"},
                                                {"BldgNumber", bin},
                                                {"BldgState", "TX"},
                                                {"BldgStreetAddress", "1 Main St"},
                                                {"BldgCity", "Austin"},
                                                {"BldgZip", "78701"}},
                                               extra));
}

void ReportFileTest::addUnit(int prop, const QString& bin, const QString& unit, const Fields& extra) {
    insert(QStringLiteral("Units"), merged({{"PropNumber", prop},
                                            {"ProjectID", "TX-P1"},
                                            {"BldgNumber", bin},
                                            {"BldgState", "TX"},
                                            {"UnitID", unit},
                                            {"NumOfBedrooms", 2},
                                            {"SquareFootage", 800},
                                            {"isVacant", false}},
                                           extra));
}

// The key columns come from key, and key is returned unchanged so it can go straight to addMember
// or addOtherProgram. If extra overrides a key column, the returned key no longer matches the
// stored row.
CertKey ReportFileTest::addCertification(const CertKey& key, const Fields& extra) {
    insert(QStringLiteral("UnitEvents"), merged({{"ProjectID", "TX-P1"},
                                                 {"PropNumber", key.prop},
                                                 {"BldgNumber", key.bin},
                                                 {"BldgState", "TX"},
                                                 {"UnitID", key.unit},
                                                 {"EventDate", db::Value(key.date)},
                                                 {"EventType", key.type},
                                                 {"EventNumber", key.number},
                                                 {"IncAvgNotActive", false}},
                                                extra));
    return key;
}

// Member rows name their key columns BIN, UnitNumber and ProjectId, so the certification's values
// are copied under those names.
MemberKey ReportFileTest::addMember(const CertKey& cert, const QString& memberID, int number, const Fields& extra) {
    insert(QStringLiteral("Member"), merged({{"ProjectId", "TX-P1"},
                                             {"PropNumber", cert.prop},
                                             {"BIN", cert.bin},
                                             {"BldgState", "TX"},
                                             {"UnitNumber", cert.unit},
                                             {"EventDate", db::Value(cert.date)},
                                             {"EventType", cert.type},
                                             {"EventNumber", cert.number},
                                             {"MemberID", memberID},
                                             {"HUD_MemberNumber", number}},
                                            extra));
    return MemberKey{cert, memberID, number};
}

// Only a table named exactly "Race" gets a Race column; any other name gets Ethnicity. This is how
// the tests fill the Ethnicities table.
void ReportFileTest::addCode(const QString& table, const MemberKey& m, const QString& code) {
    const QString column = table == QLatin1String("Race") ? QStringLiteral("Race") : QStringLiteral("Ethnicity");
    insert(table, {{"ProjectId", "TX-P1"},
                   {"PropNumber", m.cert.prop},
                   {"BIN", m.cert.bin},
                   {"BldgState", "TX"},
                   {"UnitNumber", m.cert.unit},
                   {"EventDate", db::Value(m.cert.date)},
                   {"EventType", m.cert.type},
                   {"EventNumber", m.cert.number},
                   {"MemberID", m.memberID},
                   {"HUD_MemberNumber", m.number},
                   {column, code}});
}

// incomeStatus is stored as given, which includes Null or empty text.
void ReportFileTest::addOtherProgram(const CertKey& c, const QString& name, const db::Value& incomeStatus) {
    insert(QStringLiteral("OtherProgram"), {{"ProjectId", "TX-P1"},
                                            {"PropNumber", c.prop},
                                            {"BIN", c.bin},
                                            {"BldgState", "TX"},
                                            {"UnitNumber", c.unit},
                                            {"EventDate", db::Value(c.date)},
                                            {"EventType", c.type},
                                            {"EventNumber", c.number},
                                            {"NameOfTheProgram", name},
                                            {"IncomeStatus", incomeStatus}});
}

// Each value keeps its db::Value type, and rows stay in the recordset's order. Columns are keyed
// by name, so their order within a row is not kept.
std::vector<RowText> ReportFileTest::rows(db::Database& database, const QString& sql, const db::Params& params) {
    std::vector<RowText> out;
    db::Recordset rs = database.openRecordset(sql, params);
    for (; !rs.eof(); rs.moveNext()) {
        RowText row;
        for (const QString& name : rs.fieldNames()) {
            row[name] = rs.field(name);
        }
        out.push_back(std::move(row));
    }
    return out;
}
