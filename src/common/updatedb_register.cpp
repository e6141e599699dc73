// In-place update: the version record, the update register and the data migrations it records
// (program name RHRF, relationship codes, race codes), and the MSA rows of the county list.

#include "common/membercodes.h"
#include "common/reportschema.h"
#include "common/reportseeds.h"
#include "common/updatedb.h"
#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

namespace {

const QString kUpdates = QStringLiteral("Updates");

}  // namespace

// A current file that lost its version record gets it back; the yearly markers that the main
// window keeps there come again by themselves.
void versionRecord(db::Database& db) {
    const QString table = QStringLiteral("DB_FileInfo");
    if (!hasTable(db, table)) {
        db.createTable(reportTable(table));
        seedVersionRow(db);
    }
}

void updateRegisterTable(db::Database& db) {
    if (!hasTable(db, kUpdates)) {
        db.createTable(reportTable(kUpdates));
        return;
    }
    addMissingFields(db, Added::RegisterFields);
}

// The Hawaii housing fund's program is called RHRF now; certifications of Hawaii bond/RHRF-only
// properties are low-income units.
void migrateRhtfToRhrf(db::Database& db) {
    const QString migration = QStringLiteral("RHTF to RHRF");
    if (registerHas(db, migration)) {
        return;
    }
    if (hasTable(db, QStringLiteral("OtherProgram"))) {
        renameCode(db, QStringLiteral("OtherProgram"), QStringLiteral("NameOfTheProgram"), QStringLiteral("RHTF"),
                   QStringLiteral("RHRF"));
    }
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET [UnitType] = ? WHERE [PropNumber] IN "
                              "(SELECT [PropNumber] FROM [Property] WHERE [HI_BOND_RHTF] <> 0)"),
               {QStringLiteral("LI")});
    addRegisterRow(db, migration);
}

// Replaces every relationship code row with the current nine.
void migrateRelationships(db::Database& db) {
    const QString migration = QStringLiteral("Relationships");
    if (registerHas(db, migration) || !hasTable(db, QStringLiteral("Lookups"))) {
        return;
    }
    db.execute(QStringLiteral("DELETE FROM [Lookups] WHERE [Type] = ?"), {QStringLiteral("RELATE")});
    for (const LookupRow& row : relationshipLookups()) {
        db.execute(QStringLiteral("INSERT INTO [Lookups] ([Type], [Display], [Code]) VALUES (?, ?, ?)"),
                   {row.type, row.display, row.code});
    }
    addRegisterRow(db, migration);
}

// Asian Indian and Native Hawaiian got codes of their own. The misspelled FiledSavedDate goes in the
// same pass: it never held anything the program reads.
void migrateRaceDesignations(db::Database& db) {
    const QString migration = QStringLiteral("NewRaceDesignations");
    if (registerHas(db, migration)) {
        return;
    }
    if (hasTable(db, QStringLiteral("Race"))) {
        for (const membercodes::CodeRename& rename : membercodes::raceCodeRenames()) {
            renameCode(db, QStringLiteral("Race"), QStringLiteral("Race"), rename.from, rename.to);
        }
    }
    addRegisterRow(db, migration);
    dropFieldIfPresent(db, QStringLiteral("Property"), QStringLiteral("FiledSavedDate"));
}

}  // namespace updatedb

int gAddCountyMSARows(db::Database& db) {
    db::Transaction tx(db);
    const int added = db.execute(
        QStringLiteral(
            "INSERT INTO [cd_County] ([StateAbbrv], [MSACode], [MSAName], [DisplayedName]) "
            "SELECT DISTINCT o.[StateAbbrv], o.[MSACode], o.[MSAName], o.[MSAName] || ? "
            "FROM [cd_County_OLD] AS o WHERE o.[MSACode] <> 0 AND NOT EXISTS (SELECT 1 FROM [cd_County] AS c "
            "WHERE c.[StateAbbrv] IS o.[StateAbbrv] AND c.[MSACode] IS o.[MSACode] AND c.[MSAName] IS o.[MSAName])"),
        {QStringLiteral(" (MSA)")});
    tx.commit();
    return added;
}
