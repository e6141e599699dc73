/*
 * Builds the field and index definitions that the report-file tables are made of. Each typed
 * helper passes a Jet type, and for text a width, to the local field(). required() returns a NOT
 * NULL copy, and addProvenance appends the five shared trailing fields. The key helpers return the
 * certification and member key column lists and the matching field definitions. memberKeyFields
 * starts from eventKeyFieldsMemberLevel so the two share one order, then makes ProjectId and
 * BldgState NOT NULL and appends MemberID and HUD_MemberNumber.
 */
#include "common/reportschema_build.h"

namespace reportschema {

namespace {

// Size stays 0 for every non-text type; only text() passes a width through.
db::FieldDef field(const QString& name, db::FieldType type, int size = 0)
{
    db::FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    return def;
}

}  // namespace

db::FieldDef text(const QString& name, int size) { return field(name, db::FieldType::Text, size); }
db::FieldDef integer(const QString& name) { return field(name, db::FieldType::Integer); }
db::FieldDef longInt(const QString& name) { return field(name, db::FieldType::Long); }
db::FieldDef dbl(const QString& name) { return field(name, db::FieldType::Double); }
db::FieldDef currency(const QString& name) { return field(name, db::FieldType::Currency); }
db::FieldDef date(const QString& name) { return field(name, db::FieldType::DateTime); }
db::FieldDef yesNo(const QString& name) { return field(name, db::FieldType::YesNo); }
db::FieldDef counter(const QString& name) { return field(name, db::FieldType::AutoNumber); }

db::FieldDef required(db::FieldDef field)
{
    field.required = true;
    return field;
}

// The fields are pushed in a fixed order onto the end of the vector, so callers call this after
// their own fields to keep the provenance block last.
void addProvenance(std::vector<db::FieldDef>& fields)
{
    fields.push_back(text("RecordSource", 50));
    fields.push_back(date("RecordDate"));
    fields.push_back(text("XMLVersion", 50));
    fields.push_back(date("XMLImportDate"));
    fields.push_back(text("UpgradedFrom", 50));
}

db::IndexDef index(const QString& table, const QString& name, const QStringList& fields, bool unique)
{
    return db::IndexDef{name, table, fields, unique};
}

QStringList eventKeyMemberLevel()
{
    return {"PropNumber", "BIN", "UnitNumber", "EventDate", "EventType", "EventNumber"};
}

QStringList eventKeyUnitLevel()
{
    return {"PropNumber", "BldgNumber", "UnitID", "EventDate", "EventType", "EventNumber"};
}

QStringList memberKey()
{
    return {"ProjectId", "PropNumber", "BIN",         "BldgState", "UnitNumber",
            "EventDate", "EventType",  "EventNumber", "MemberID",  "HUD_MemberNumber"};
}

std::vector<db::FieldDef> eventKeyFieldsMemberLevel()
{
    return {
        text("ProjectId", 50),
        required(longInt("PropNumber")),
        required(text("BIN", 25)),
        text("BldgState", 2),
        required(text("UnitNumber", 25)),
        required(date("EventDate")),
        required(text("EventType", 10)),
        required(integer("EventNumber")),
    };
}

std::vector<db::FieldDef> memberKeyFields()
{
    auto fields = eventKeyFieldsMemberLevel();
    for (db::FieldDef& field : fields) {
        // Both fields arrive nullable from eventKeyFieldsMemberLevel, yet memberKey lists them.
        // Here they become NOT NULL, and the default is set to an empty QString so that a row
        // whose writer gives none still meets the constraint.
        if (field.name == QLatin1String("ProjectId") || field.name == QLatin1String("BldgState")) {
            field = required(field);
            field.defaultValue = QString();
        }
    }
    fields.push_back(required(text("MemberID", 50)));
    fields.push_back(required(integer("HUD_MemberNumber")));
    return fields;
}

}  // namespace reportschema
