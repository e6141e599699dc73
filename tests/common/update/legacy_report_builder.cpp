/*
 * Builds SQLite report files in the layouts that older program versions left behind, for tests of
 * the in-place update. legacyLayout turns a Generation into a LegacyLayout that names the missing
 * tables and fields, the extra fields and the version row. buildReportFile starts from the current
 * table definitions and adapts each one to that layout. It creates the tables and writes the
 * file-info rows and, when asked, sample properties, households and members, all in one
 * transaction. dumpReportFile renders the schema and sorted rows as text so two files can be
 * compared. damageReportFile overwrites all but the first page of a freshly built current-layout
 * file.
 */
#include "legacy_report_builder.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "common/reportschema.h"
#include "common/reportseeds.h"
#include "platform/db/database.h"

namespace {

using Row = LegacyRow;

// The fields and tables the in-place update adds, which files made before it lack.
const std::map<QString, QStringList>& updateAddedFields() {
    // A function-local static, built on the first call and then shared; legacyLayout assigns it
    // into the missingFields of every older layout.
    static const std::map<QString, QStringList> fields = {
        {"Property",
         {"HI_BOND_RHTF", "HI_UnitsAt_1", "HI_UnitsAt_2", "HI_UnitsAt_3", "HI_PercentOf_1", "HI_PercentOf_2",
          "HI_PercentOf_3", "HI_UnitsAsMrkt", "HI_UnitsAsEmp", "HI_UnitsTotal", "FileSavedDate", "HUDVerifyRan",
          "HasIssues", "InvalidProjectID", "MissingHUDEvents", "SetToIncAvg", "OriginalSetAside", "XMLFileName",
          "ProcessDate", "FileSubmissionDate", "RAZFileName"}},
        {"UnitEvents",
         {"HI_Bond", "HI_RHTF", "HUDCDBG", "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA", "HUDOtherStateLocal",
          "IncAvgNotActive", "FederalIncomeAveragingDesignation", "OriginalSetAside"}},
        {"Buildings", {"TaxCreditValue", "CountyName"}},
        {"SysParameters", {"PropNumber"}},
    };
    return fields;
}

// The five HUD fields in the order the generations gained them: 3.5.1 has the first, 3.5.2 and
// 3.5.3 have the first three, and 4.0.0 has all five.
const QStringList kHudFields = {"HUDLihtcQualificationDate", "HUDLihtcDateOfLihtcCert", "HUDLihtcHHSizeAtCert",
                                "HUDLihtcIncomeAtQualDate", "HUDLihtcHHSizeAtQualDate"};

// Only V5_0_0 counts as current, so V5_0_0Early still gets the old codes in its sample data.
bool isOld(Generation generation) { return generation != Generation::V5_0_0; }

// A table of the current layout without `missing` and with `extra`; keys, relations and indexes
// that name a missing field go with it.
db::TableDef adaptTable(db::TableDef table, const QStringList& missing, const QStringList& extra) {
    std::erase_if(table.fields, [&](const db::FieldDef& f) { return missing.contains(f.name); });
    auto namesMissing = [&](const QStringList& names) {
        return std::any_of(names.begin(), names.end(), [&](const QString& n) { return missing.contains(n); });
    };
    // A key that names any missing field is dropped whole rather than shortened, so the table is
    // left with no primary key.
    if (namesMissing(table.primaryKey)) {
        table.primaryKey.clear();
    }
    // Relations are checked on their child fields only.
    std::erase_if(table.relations, [&](const db::RelationDef& r) { return namesMissing(r.childFields); });
    std::erase_if(table.indexes, [&](const db::IndexDef& i) { return namesMissing(i.fields); });
    for (const QString& name : extra) {
        db::FieldDef field;
        field.name = name;
        // Extra fields are Text unless the name contains "Date". So FiledSavedDate and
        // HUDLihtcQualificationDate become DateTime, while RD, HUDLihtcHHSizeAtCert and
        // MaxEligibleIncome stay Text.
        field.type = name.contains(QLatin1String("Date")) ? db::FieldType::DateTime : db::FieldType::Text;
        table.fields.push_back(field);
    }
    return table;
}

// The member-level tables as they were made while the member key left out ProjectId and BldgState.
db::TableDef withEightFieldMemberKey(db::TableDef table) {
    const QStringList dropped = {"ProjectId", "BldgState"};
    auto eight = [&](QStringList key) {
        for (const QString& name : dropped) {
            key.removeAll(name);
        }
        return key;
    };
    // Only these three tables lose ProjectId and BldgState from their own primary key.
    if (table.name == "Member" || table.name == "Race" || table.name == "Ethnicities") {
        table.primaryKey = eight(table.primaryKey);
        for (db::FieldDef& field : table.fields) {
            if (dropped.contains(field.name)) {
                // The dropped fields stay in the table but become optional with no default, so
                // inserts that leave them out still succeed.
                field.required = false;
                field.defaultValue = db::Value();
            }
        }
    }
    // Relations from any table to Member are cut down the same way, so they still match Member's
    // shorter key.
    for (db::RelationDef& relation : table.relations) {
        if (relation.parentTable == "Member") {
            relation.parentFields = eight(relation.parentFields);
            relation.childFields = eight(relation.childFields);
        }
    }
    return table;
}

// The table as files kept it before they had keys, relations and required fields.
db::TableDef withoutKeys(db::TableDef table) {
    for (db::FieldDef& field : table.fields) {
        field.required = false;
    }
    table.primaryKey.clear();
    table.relations.clear();
    table.indexes.clear();
    return table;
}

void insertRow(db::Database& db, const QString& table, const Row& row) {
    // Tables the layout left out are skipped without error, so the sample data can name tables
    // such as Ethnicities or Updates that older generations lack.
    if (!db.tableExists(table)) {
        return;
    }
    const QStringList fields = db.fieldNames(table);
    QStringList names;
    QStringList marks;
    db::Params values;
    for (const auto& [name, value] : row) {
        // Row fields the table lacks are dropped, so one sample row serves every generation. For
        // example, Property's FiledSavedDate is written only where the layout added it as an extra
        // field.
        if (fields.contains(name)) {
            names << QLatin1Char('[') + name + QLatin1Char(']');
            marks << QStringLiteral("?");
            values.push_back(value);
        }
    }
    // Column names are bracketed and values are bound as parameters, one "?" per kept field.
    db.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
               values);
}

void addCodeLists(db::Database& db, const LegacyLayout& layout) {
    // Old files get a short list: the relationship codes H, S and 99 and a single event type.
    // Newer files get the full template lookup list, including its CA column.
    if (layout.oldRelationshipCodes) {
        for (const auto& [code, display] :
             {std::pair{"H", "Head"}, std::pair{"S", "Spouse"}, std::pair{"99", "Unknown"}}) {
            insertRow(db, "Lookups", {{"Type", "RELATE"}, {"Code", code}, {"Display", display}});
        }
        insertRow(db, "Lookups", {{"Type", "EVENT"}, {"Code", "MI"}, {"Display", "Move In"}});
    } else {
        for (const LookupRow& row : templateLookups()) {
            insertRow(db, "Lookups",
                      {{"Type", row.type}, {"Code", row.code}, {"Display", row.display}, {"CA", row.ca}});
        }
    }
    // Register rows list the updates the file claims to have. legacyLayout fills them only for
    // V5_0_0, and the older layouts have no Updates table anyway.
    for (const QString& name : layout.registerRows) {
        insertRow(db, "Updates",
                  {{"Update", name}, {"UpdateDate", QDate(2017, 1, 1)}, {"CA_Update", true}, {"RAZ_Update", true}});
    }
    // Three county rows are written when the table exists. The Kalawao row leaves MSAName out.
    insertRow(db, "cd_County_OLD",
              {{"StateAbbrv", "HI"}, {"CountyName", "Honolulu"}, {"MSACode", 3320}, {"MSAName", "Urban Honolulu"}});
    insertRow(
        db, "cd_County_OLD",
        {{"StateAbbrv", "HI"}, {"CountyName", "Honolulu (part)"}, {"MSACode", 3320}, {"MSAName", "Urban Honolulu"}});
    insertRow(db, "cd_County_OLD", {{"StateAbbrv", "HI"}, {"CountyName", "Kalawao"}, {"MSACode", 0}});
}

// Rows are written in this order: an optional 2023 marker, then the version row (NULL, the given
// text, or none), then a 2024 marker, each flagged isCA_DB. A 4.0.0 file written with
// markerRowFirst and versionRowNull off holds "4.0.0" and then "2024HudRan".
void addFileInfo(db::Database& db, const LegacyLayout& layout) {
    if (!layout.fileInfoTable) {
        return;
    }
    auto marker = [&](const char* year) {
        insertRow(db, "DB_FileInfo", {{"DB_Version", QString::fromLatin1(year) + "HudRan"}, {"isCA_DB", true}});
    };
    if (layout.markerRowFirst) {
        marker("2023");
    }
    if (layout.versionRowNull) {
        insertRow(db, "DB_FileInfo", {{"DB_Version", db::Value()}, {"isCA_DB", true}});
    } else if (!layout.versionRow.isEmpty()) {
        insertRow(db, "DB_FileInfo", {{"DB_Version", layout.versionRow}, {"isCA_DB", true}});
    }
    marker("2024");
}

struct Household {
    int propNumber;
    QString bin;
    QString unit;
    QDate date;
};

void addProperties(db::Database& db, bool oldCodes) {
    // Old-code files record XMLVersion as the text 3.1\4.0 (the literal doubles the backslash);
    // current files record 4.0.
    const QString xmlVersion = oldCodes ? QStringLiteral("3.1\\4.0") : QStringLiteral("4.0");
    insertRow(db, "Property",
              {{"PropNumber", 1},
               {"ProjectID", "HI-0001"},
               {"PropName", "Kona Court"},
               {"PropSiteState", "HI"},
               {"MinSetAsideElection", "20/50"},
               {"XMLVersion", xmlVersion},
               {"FiledSavedDate", QDate(2015, 6, 1)}});
    insertRow(db, "Property",
              {{"PropNumber", 2},
               {"ProjectID", "CA-2011-001"},
               {"PropName", "Harbor View"},
               {"PropSiteState", "CA"},
               {"MinSetAsideElection", "Average Income"},
               {"XMLVersion", "4.0"}});
    // SysParameters.PropNumber exists only in updated layouts, so in older files this row keeps
    // just UserName.
    insertRow(db, "SysParameters", {{"PropNumber", 1}, {"UserName", "kai"}});
    const std::vector<Household> homes = {{1, "HI-12-00001", "101", QDate(2020, 3, 1)},
                                          {2, "CA-11-00102", "201", QDate(2021, 5, 1)}};
    for (const Household& h : homes) {
        // The state is the first two letters of the building number, so "HI-12-00001" gives "HI".
        const QString state = h.bin.left(2);
        insertRow(
            db, "Buildings",
            {{"PropNumber", h.propNumber}, {"BldgNumber", h.bin}, {"BldgState", state}, {"XMLVersion", xmlVersion}});
        insertRow(db, "Units",
                  {{"PropNumber", h.propNumber},
                   {"BldgNumber", h.bin},
                   {"BldgState", state},
                   {"UnitID", h.unit},
                   {"XMLVersion", xmlVersion}});
        insertRow(db, "UnitEvents",
                  {{"PropNumber", h.propNumber},
                   {"BldgNumber", h.bin},
                   {"BldgState", state},
                   {"UnitID", h.unit},
                   {"EventDate", h.date},
                   {"EventType", "MI"},
                   {"EventNumber", 1},
                   {"UnitType", "MKT"},
                   {"FederalIncomeDesignation", 60},
                   {"XMLVersion", xmlVersion}});
    }
}

// The member key has nine fields. The first seven name the household's move-in event, and MemberID
// and HUD_MemberNumber name the member.
Row memberKey(const Household& h, const QString& memberId, int number) {
    return {{"PropNumber", h.propNumber}, {"BIN", h.bin},         {"BldgState", h.bin.left(2)},
            {"UnitNumber", h.unit},       {"EventDate", h.date},  {"EventType", "MI"},
            {"EventNumber", 1},           {"MemberID", memberId}, {"HUD_MemberNumber", number}};
}

// Appends the extra fields after the key. Row is a sequence, so field order is kept.
Row with(Row row, const Row& more) {
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// Kona Court gets two members and Harbor View gets one. Both households get race rows, Kona Court
// gets an other-program row, and only current layouts get Ethnicities rows.
void addMembers(db::Database& db, bool oldCodes) {
    const Household kona{1, "HI-12-00001", "101", QDate(2020, 3, 1)};
    const Household harbor{2, "CA-11-00102", "201", QDate(2021, 5, 1)};
    const QString xmlVersion = oldCodes ? QStringLiteral("3.1\\4.0") : QStringLiteral("4.0");
    insertRow(
        db, "Member",
        with(memberKey(kona, "1001", 1), {{"LastName", "Akana"}, {"Ethnicity", "N"}, {"RecordSource", "Original"}}));
    // This second member's Ethnicity is empty text, not left out.
    insertRow(db, "Member", with(memberKey(kona, "1002", 2), {{"LastName", "Akana"}, {"Ethnicity", ""}}));
    insertRow(db, "Member",
              with(memberKey(harbor, "2001", 1), {{"LastName", "Reyes"}, {"Ethnicity", "H"}, {"XMLVersion", "4.0"}}));
    // The race codes depend on the generation: old files use "A" and "NH", current files use
    // "AIND" and "PNH".
    insertRow(db, "Race",
              with(memberKey(kona, "1001", 1), {{"Race", oldCodes ? "A" : "AIND"}, {"XMLVersion", xmlVersion}}));
    insertRow(db, "Race", with(memberKey(kona, "1001", 1), {{"Race", "W"}}));
    insertRow(db, "Race", with(memberKey(harbor, "2001", 1), {{"Race", oldCodes ? "NH" : "PNH"}}));
    // Cutting the member key to seven fields drops MemberID and HUD_MemberNumber, leaving the
    // event key that the OtherProgram row is filed under.
    Row eventKey = memberKey(kona, "", 0);
    eventKey.resize(7);
    insertRow(
        db, "OtherProgram",
        with(eventKey,
             {{"NameOfTheProgram", oldCodes ? "RHTF" : "RHRF"}, {"IncomeStatus", "60"}, {"XMLVersion", xmlVersion}}));
    // Older layouts have no Ethnicities table, so their ethnicity lives only in Member's Ethnicity
    // field.
    if (!oldCodes) {
        insertRow(db, "Ethnicities", with(memberKey(kona, "1001", 1), {{"Ethnicity", "N"}}));
        insertRow(db, "Ethnicities", with(memberKey(harbor, "2001", 1), {{"Ethnicity", "H"}}));
    }
}

// Each value is tagged with its storage type, so the integer 1 dumps as "i:1" and the text "1" as
// "t:1".
QString valueText(const db::Value& value) {
    switch (value.type()) {
        case db::Value::Type::Null:
            return QStringLiteral("<null>");
        case db::Value::Type::Integer:
            return QStringLiteral("i:") + value.toString();
        case db::Value::Type::Real:
            return QStringLiteral("r:") + value.toString();
        case db::Value::Type::Text:
            return QStringLiteral("t:") + value.toString();
    }
    return {};
}

}  // namespace

// Gives tests the same skip-what-the-table-lacks insert that the sample data uses.
void insertLegacyRow(db::Database& db, const QString& table, const LegacyRow& row) { insertRow(db, table, row); }

// Also used as the version-row text for the generations that have a DB_FileInfo table.
QString generationName(Generation generation) {
    switch (generation) {
        case Generation::V2_0_0:
            return "2.0.0";
        case Generation::V3_5_0:
            return "3.5.0";
        case Generation::V3_5_1:
            return "3.5.1";
        case Generation::V3_5_2:
            return "3.5.2";
        case Generation::V3_5_3:
            return "3.5.3";
        case Generation::V4_0_0:
            return "4.0.0";
        case Generation::V4_1_1:
            return "4.1.1";
        case Generation::V5_0_0Early:
            return "5.0.0 early";
        case Generation::V5_0_0:
            return "5.0.0";
    }
    return {};
}

LegacyLayout legacyLayout(Generation generation) {
    LegacyLayout layout;
    layout.generation = generation;
    // The current layout lacks nothing. It holds version 5.0.0, every update register row and the
    // new codes.
    if (generation == Generation::V5_0_0) {
        layout.versionRow = "5.0.0";
        for (const auto& row : updateRegisterRows()) {
            layout.registerRows << row.name;
        }
        layout.oldRelationshipCodes = false;
        return layout;
    }
    // Every older generation lacks the update's fields and the Ethnicities and Updates tables, and
    // it carries Property.FiledSavedDate.
    layout.missingFields = updateAddedFields();
    layout.missingTables = QStringList{"Ethnicities", "Updates"};
    layout.extraFields["Property"] = QStringList{"FiledSavedDate"};
    // Early 5.0.0 files already say 5.0.0 but lack the update's fields. Unlike the earlier
    // generations, they do have the household-income field added below.
    if (generation == Generation::V5_0_0Early) {
        layout.versionRow = "5.0.0";
        return layout;
    }
    layout.missingFields["UnitEvents"] << "HouseholdIncomeAtMostRecentQualificationDate";
    // A reference into extraFields, so each case below adds its UnitEvents fields in place.
    QStringList& probes = layout.extraFields["UnitEvents"];
    switch (generation) {
        case Generation::V2_0_0:
            // 2.0.0 and 3.5.0 have no DB_FileInfo table, so versionRow stays unset and addFileInfo
            // writes nothing.
            layout.fileInfoTable = false;
            break;
        case Generation::V3_5_0:
            layout.fileInfoTable = false;
            probes << "RD";
            break;
        case Generation::V3_5_1:
            probes << kHudFields.mid(0, 1);
            break;
        case Generation::V3_5_2:
            probes << kHudFields.mid(0, 3);
            break;
        case Generation::V3_5_3:
            probes << kHudFields.mid(0, 3) << "MaxEligibleIncome";
            break;
        case Generation::V4_0_0:
            probes << kHudFields;
            break;
        default:
            break;
    }
    // 4.1.1 gets no extra UnitEvents fields and the version row "4.1.1".
    if (layout.fileInfoTable) {
        layout.versionRow = generationName(generation);
    }
    return layout;
}

void buildReportFile(const std::filesystem::path& file, const LegacyLayout& layout) {
    db::Database db = db::Database::create(file);
    db::Transaction tx(db);
    for (const db::TableDef& table : reportFileTables()) {
        // Tables the layout lacks are not created at all, and DB_FileInfo is skipped when the
        // layout has no file-info table.
        if (layout.missingTables.contains(table.name) || (table.name == "DB_FileInfo" && !layout.fileInfoTable)) {
            continue;
        }
        auto missing = layout.missingFields.find(table.name);
        auto extra = layout.extraFields.find(table.name);
        // The eight-field member key is applied before adaptTable, so a missing field can still
        // remove the shortened key or its relations.
        db::TableDef adapted = adaptTable(layout.eightFieldMemberKey ? withEightFieldMemberKey(table) : table,
                                          missing == layout.missingFields.end() ? QStringList() : missing->second,
                                          extra == layout.extraFields.end() ? QStringList() : extra->second);
        // Typed extras keep their own field definitions and come after the untyped extras.
        if (auto typed = layout.typedExtraFields.find(table.name); typed != layout.typedExtraFields.end()) {
            adapted.fields.insert(adapted.fields.end(), typed->second.begin(), typed->second.end());
        }
        // withoutKeys runs last, so it also clears whatever keys and indexes adaptTable kept.
        db.createTable(layout.withoutKeys ? withoutKeys(adapted) : adapted);
    }
    addFileInfo(db, layout);
    // File-info rows are written even without sample data.
    if (layout.sampleData) {
        addCodeLists(db, layout);
        addProperties(db, isOld(layout.generation));
        addMembers(db, isOld(layout.generation));
    }
    tx.commit();
    db.close();
}

QString dumpReportFile(const std::filesystem::path& file) {
    db::Database db = db::Database::open(file, true);
    QStringList out;
    // Schema first: every sqlite_master entry as "type name: sql", ordered by type and then name,
    // one per line.
    out << db.scalar(
                 "SELECT group_concat(line, char(10)) FROM (SELECT type || ' ' || name || ': ' || "
                 "coalesce(sql, '') AS line FROM sqlite_master ORDER BY type, name)")
               .toString();
    for (const QString& table : db.tableNames()) {
        QStringList rows;
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table));
        const QStringList fields = rs.fieldNames();
        for (; !rs.eof(); rs.moveNext()) {
            QStringList values;
            for (const QString& field : fields) {
                values << field + "=" + valueText(rs[field]);
            }
            rows << values.join(" | ");
        }
        // SELECT * without ORDER BY returns rows in no fixed order, so the rows are sorted as text
        // to make equal contents dump equally.
        rows.sort();
        out << "== " + table << rows;
    }
    db.close();
    return out.join("\n");
}

void damageReportFile(const std::filesystem::path& file) {
    buildReportFile(file, legacyLayout(Generation::V5_0_0));
    QFile raw(QString::fromStdString(file.string()));
    const qint64 pageSize = 4096;
    // A file of two pages or fewer is refused. A larger one, say 20 pages, has its last 19 pages
    // overwritten.
    if (!raw.open(QIODevice::ReadWrite) || raw.size() <= 2 * pageSize) {
        throw std::runtime_error("damageReportFile: " + file.string() + " is too small to damage");
    }
    // The first 4096 bytes, which begin with the SQLite header, stay intact.
    raw.seek(pageSize);
    raw.write(QByteArray(raw.size() - pageSize, '\x5a'));
}
