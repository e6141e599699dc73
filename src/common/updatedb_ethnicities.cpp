// In-place update: the Ethnicities table, related to Member, and its first rows from the single
// ethnicity that older files kept in each Member row.

#include <algorithm>

#include "common/reportschema.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

namespace {

const QString kEthnicities = QStringLiteral("Ethnicities");
const QString kMember = QStringLiteral("Member");

QString bracketedList(const QStringList& names) {
    QStringList out;
    for (const QString& name : names) {
        out << QLatin1Char('[') + name + QLatin1Char(']');
    }
    return out.join(QStringLiteral(", "));
}

// The Member fields that Ethnicities' relation points at.
QStringList memberKeyOfRelation() {
    for (const db::RelationDef& relation : reportTable(kEthnicities).relations) {
        if (relation.parentTable == kMember) {
            return relation.parentFields;
        }
    }
    return {};
}

// The index columns of every unique index of `table`, one comma-joined text each.
QStringList uniqueIndexColumns(db::Database& db, const QString& table) {
    const QString names =
        db.scalar(QStringLiteral("SELECT group_concat([name], char(9)) FROM pragma_index_list(?) WHERE [unique] = 1"),
                  {table})
            .toString();
    QStringList columns;
    for (const QString& index : names.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        columns << db.scalar(QStringLiteral("SELECT group_concat([name], ',') FROM "
                                            "(SELECT [name] FROM pragma_index_info(?) ORDER BY [seqno])"),
                             {index})
                       .toString();
    }
    return columns;
}

bool sameFields(QStringList a, QStringList b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// A relation needs a unique key on the parent's fields. Member of an older file may lack one;
// duplicate members then make this fail, and the step is rolled back.
void ensureMemberKey(db::Database& db, const QStringList& key) {
    for (const QString& columns : uniqueIndexColumns(db, kMember)) {
        if (sameFields(columns.split(QLatin1Char(',')), key)) {
            return;
        }
    }
    db.execute(QStringLiteral("CREATE UNIQUE INDEX [Member_Key] ON [Member] (%1)").arg(bracketedList(key)));
}

}  // namespace

// Members without an ethnicity get none (an empty code is no ethnicity), and members of no property
// are not reached.
void copyMemberEthnicities(db::Database& db) {
    QStringList fields;
    for (const db::FieldDef& field : reportTable(kEthnicities).fields) {
        if (hasField(db, kMember, field.name)) {
            fields << field.name;
        }
    }
    const QString list = bracketedList(fields);
    db.execute(QStringLiteral("INSERT INTO [Ethnicities] (%1) SELECT %1 FROM [Member] WHERE [PropNumber] IN "
                              "(SELECT [PropNumber] FROM [Property]) AND LENGTH(TRIM([Ethnicity])) > 0")
                   .arg(list));
}

void ethnicitiesTable(db::Database& db) {
    if (hasTable(db, kEthnicities) || !hasTable(db, kMember)) {
        return;
    }
    ensureMemberKey(db, memberKeyOfRelation());
    db.createTable(reportTable(kEthnicities));
    if (hasField(db, kMember, QStringLiteral("Ethnicity"))) {
        copyMemberEthnicities(db);
    }
}

}  // namespace updatedb
