/*
 * Keeps a certification's list of other programs in OtherProgram and two UnitEvents flags in step
 * with it. Add, change and delete each run in their own transaction: they test for a duplicate or
 * a vanished row, write, and then recount the list through writeCertificationFlags. That function
 * stores HUDOtherPrograms and HI_RHTF, stamps the property's file-saved mark and hands the flags
 * back to the caller. Program names are stored cut to 25 characters, and lookups cut the typed
 * name the same way. markRHRFCertifications sets HI_RHTF in bulk across a unit's certifications.
 */
#include "certification/otherprograms.h"

#include "certification/rowfields.h"
#include "common/global_filesaved.h"
#include "platform/clock.h"

namespace tic {

namespace {

const QString kRHRF = QStringLiteral("RHRF");

// Every OtherProgram query goes through this one condition, so all of them match the same set of
// rows.
QString programWhere(const unitentry::CertificationKey& certification, db::Params& params) {
    return unitentry::memberLevelCertificationWhere(certification, params);
}

bool programExists(db::Database& db, const unitentry::CertificationKey& certification, const QString& stored,
                   const QString& except) {
    db::Params params;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM [OtherProgram] WHERE ") + programWhere(certification, params) +
                  QStringLiteral(" AND [NameOfTheProgram] = ?");
    params.push_back(stored);
    // An except name lets a rename ignore its own row: with current "ABC" and typed "ABC", the
    // test becomes = 'ABC' AND <> 'ABC', finds nothing, and no duplicate is reported.
    if (!except.isEmpty()) {
        sql += QStringLiteral(" AND [NameOfTheProgram] <> ?");
        params.push_back(except);
    }
    return db.scalar(sql, params).toLongLong() > 0;
}

// The certification's flags as the list now stands, with its provenance and the property's stamp.
ProgramFlags writeCertificationFlags(db::Database& db, const unitentry::CertificationKey& certification) {
    ProgramFlags flags;
    // Flags are read back after the write, so they count the row just added, changed or deleted.
    flags.anyListed = otherProgramCount(db, certification) > 0;
    flags.rhrfListed = rhrfListed(db, certification);
    const QDateTime now = appclock::now();
    db::Params where;
    const QString condition = unitentry::certificationWhere(certification, where);
    unitentry::updateRows(db, QStringLiteral("UnitEvents"),
                          {{QStringLiteral("HUDOtherPrograms"), flags.anyListed ? 1 : 0},
                           {QStringLiteral("HI_RHTF"), flags.rhrfListed},
                           {QStringLiteral("RecordSource"), QStringLiteral("Original")},
                           {QStringLiteral("RecordDate"), db::Value(now)}},
                          condition, where);
    // The property's save stamp is updated inside the same transaction as the list change.
    stampFileSaved(db, certification.unit.propNumber);
    return flags;
}

}  // namespace

// A 30-character name keeps its first 25 characters, so two names that differ only after character
// 25 count as the same program.
QString storedProgramName(const QString& typed) { return typed.left(25); }

int otherProgramCount(db::Database& db, const unitentry::CertificationKey& certification) {
    db::Params params;
    const QString where = programWhere(certification, params);
    return static_cast<int>(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM [OtherProgram] WHERE ") + where, params).toLongLong());
}

bool otherProgramListed(db::Database& db, const unitentry::CertificationKey& certification, const QString& typed,
                        const QString& except) {
    // Only the typed name is cut; except is compared as given because it is a name already stored.
    return programExists(db, certification, storedProgramName(typed), except);
}

bool rhrfListed(db::Database& db, const unitentry::CertificationKey& certification) {
    return programExists(db, certification, kRHRF, {});
}

ProgramWrite addOtherProgram(db::Database& db, const unitentry::CertificationKey& certification,
                             const OtherProgramEntry& entry, ProgramFlags& flags) {
    db::Transaction tx(db);
    // A duplicate returns before commit and leaves flags untouched.
    if (otherProgramListed(db, certification, entry.name)) {
        return ProgramWrite::Duplicate;
    }
    const unitentry::UnitKey& unit = certification.unit;
    unitentry::insertRow(db, QStringLiteral("OtherProgram"),
                         {{QStringLiteral("ProjectId"), unit.projectId},
                          {QStringLiteral("PropNumber"), unit.propNumber},
                          {QStringLiteral("BIN"), unit.bin},
                          {QStringLiteral("BldgState"), unit.bldgState},
                          {QStringLiteral("UnitNumber"), unit.unitID},
                          {QStringLiteral("EventDate"), db::Value(certification.eventDate)},
                          {QStringLiteral("EventType"), certification.eventType},
                          {QStringLiteral("EventNumber"), static_cast<int>(certification.eventNumber)},
                          {QStringLiteral("NameOfTheProgram"), storedProgramName(entry.name)},
                          {QStringLiteral("IncomeStatus"), entry.incomeStatus}});
    flags = writeCertificationFlags(db, certification);
    tx.commit();
    return ProgramWrite::Written;
}

ProgramWrite changeOtherProgram(db::Database& db, const unitentry::CertificationKey& certification,
                                const QString& current, const OtherProgramEntry& entry, ProgramFlags& flags) {
    db::Transaction tx(db);
    if (otherProgramListed(db, certification, entry.name, current)) {
        return ProgramWrite::Duplicate;
    }
    db::Params params;
    const QString where = programWhere(certification, params) + QStringLiteral(" AND [NameOfTheProgram] = ?");
    params.push_back(current);
    // The row is found by its current stored name, and both its name and its income status are
    // replaced.
    const int changed = unitentry::updateRows(db, QStringLiteral("OtherProgram"),
                                              {{QStringLiteral("NameOfTheProgram"), storedProgramName(entry.name)},
                                               {QStringLiteral("IncomeStatus"), entry.incomeStatus}},
                                              where, params);
    // Zero rows means the current name is no longer listed; this is reported as Gone, with nothing
    // committed and flags untouched.
    if (changed == 0) {
        return ProgramWrite::Gone;
    }
    flags = writeCertificationFlags(db, certification);
    tx.commit();
    return ProgramWrite::Written;
}

bool deleteOtherProgram(db::Database& db, const unitentry::CertificationKey& certification, const QString& name,
                        ProgramFlags& flags) {
    db::Transaction tx(db);
    db::Params params;
    const QString where = programWhere(certification, params) + QStringLiteral(" AND [NameOfTheProgram] = ?");
    params.push_back(name);
    // False when no row had that exact stored name; flags are then not recomputed.
    if (db.execute(QStringLiteral("DELETE FROM [OtherProgram] WHERE ") + where, params) == 0) {
        return false;
    }
    flags = writeCertificationFlags(db, certification);
    tx.commit();
    return true;
}

int markRHRFCertifications(db::Database& db, const unitentry::UnitKey& unit) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // Sets HI_RHTF to -1 on each of the unit's certifications that has IncAvgNotActive 0, HI_RHTF
    // 0 or Null, and an OtherProgram row named exactly RHRF under the same property, building,
    // unit and event, and answers how many rows changed. Unlike the single-certification writes,
    // it neither sets RecordSource or RecordDate nor stamps the file.
    return db.execute(
        QStringLiteral("UPDATE [UnitEvents] SET [HI_RHTF] = -1 WHERE ") + where +
            QStringLiteral(
                " AND [IncAvgNotActive] = 0 AND COALESCE([HI_RHTF], 0) = 0 AND EXISTS (SELECT 1 FROM [OtherProgram] AS "
                "[p] "
                "WHERE [p].[PropNumber] = [UnitEvents].[PropNumber] AND [p].[BIN] = [UnitEvents].[BldgNumber] "
                "AND [p].[UnitNumber] = [UnitEvents].[UnitID] AND [p].[EventDate] = [UnitEvents].[EventDate] "
                "AND [p].[EventType] = [UnitEvents].[EventType] AND [p].[EventNumber] = [UnitEvents].[EventNumber] "
                "AND [p].[NameOfTheProgram] = 'RHRF')"),
        params);
}

}  // namespace tic
