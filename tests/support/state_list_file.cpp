/*
 * Builds a new state-list database for a test. The file is deleted first, so no earlier table or
 * row survives. One table is created with a column for each field the list kind requires, and each
 * entry becomes a single row. Fields that an entry does not name stay NULL.
 */
#include "support/state_list_file.h"

#include <QStringList>

#include "filetransfer/statelistfiles.h"
#include "platform/db/database.h"

void writeStateListFile(const std::filesystem::path& file, bool caList, const std::vector<StateListEntry>& entries) {
    std::filesystem::remove(file);
    const statelist::Kind kind = caList ? statelist::Kind::CA : statelist::Kind::RAZ;
    const QString table = statelist::listTableName(kind);
    QStringList columns;
    for (const QString& field : statelist::requiredFields(kind)) {
        // NumBuildings is the only INTEGER column. Every other required field is NOCASE text, so
        // lookups against it ignore case.
        columns << QStringLiteral("[%1] %2").arg(field, field == QLatin1String("NumBuildings")
                                                            ? QStringLiteral("INTEGER")
                                                            : QStringLiteral("TEXT COLLATE NOCASE"));
    }
    // Only the CA list carries these two extra columns, as plain text that compares
    // case-sensitively.
    if (caList) {
        columns << QStringLiteral("[PropCounty] TEXT") << QStringLiteral("[ApplicationStage] TEXT");
    }
    db::Database list = db::Database::create(file);
    list.execute(QStringLiteral("CREATE TABLE [%1] (%2)").arg(table, columns.join(QStringLiteral(", "))));
    for (const StateListEntry& entry : entries) {
        QStringList names;
        QStringList marks;
        db::Params values;
        // Names, marks and values grow together in the map's key order, so each ? lines up with
        // its value. For example, {CTCACNumber: "CA-2020-123"} gives INSERT INTO [table]
        // ([CTCACNumber]) VALUES (?).
        for (const auto& [field, value] : entry) {
            names << QLatin1Char('[') + field + QLatin1Char(']');
            marks << QStringLiteral("?");
            values.push_back(value);
        }
        list.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                         .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                     values);
    }
}
