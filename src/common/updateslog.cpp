/*
 * Describes the [Updates] table of the system log and adds rows to it. openUpdatesLog passes this
 * definition, together with the application error table, to the log opener, and gAddUpdatesRow
 * writes to the connection that comes back.
 */
#include "common/updateslog.h"

#include "errortrap/modZizeVedi_logtables.h"
#include "platform/clock.h"

db::TableDef updatesTable() {
    using db::FieldType;
    db::TableDef t;
    t.name = QStringLiteral("Updates");
    t.fields = {
        {QStringLiteral("Number"), FieldType::Long, 0, false, {}},
        {QStringLiteral("Version"), FieldType::Text, 255, false, {}},
        {QStringLiteral("UpdateDate"), FieldType::Text, 255, false, {}},
        {QStringLiteral("Subject"), FieldType::Memo, 0, false, {}},
        {QStringLiteral("Text"), FieldType::Memo, 0, false, {}},
        {QStringLiteral("DateUpdated"), FieldType::DateTime, 0, false, {}},
    };
    return t;
}

db::Database openUpdatesLog() {
    return modZizeVedi::openLogDatabase(modZizeVedi::systemLogPath(), {modZizeVedi::appErrorTable(), updatesTable()});
}

void gAddUpdatesRow(db::Database& log, const UpdatesRow& row) {
    // DateUpdated always takes appclock::today() at the time of insertion; UpdatesRow has no field
    // for it, so a caller cannot set it.
    log.execute(QStringLiteral("INSERT INTO [Updates] ([Number], [Version], [UpdateDate], [Subject], [Text], "
                               "[DateUpdated]) VALUES (?, ?, ?, ?, ?, ?)"),
                {row.number, row.version, row.updateDate, row.subject, row.text, db::Value(appclock::today())});
}
