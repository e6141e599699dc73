/*
 * Copies a carried certification into a new one of the same unit. keepCarry only records the
 * source key. applyCarry does the copying within one db::Transaction, committed only at the end:
 * one UPDATE writes the section answers, then member, race, ethnicity and other-program rows are
 * copied one by one with INSERT ... SELECT on the same table. Each copy replaces the key and
 * provenance columns with the new certification's values. Duplicate-key errors are counted rather
 * than raised. Race and ethnicity rows are tied to a member by MemberID and HUD_MemberNumber and
 * are copied only for members that were newly inserted.
 */
#include "certification/carryforward.h"

#include <QStringList>

#include "platform/apperror.h"
#include "platform/clock.h"

namespace tic {

namespace {

// The answers of the sections a new certification carries over as they stood.
const QStringList kCarriedAsStored{QStringLiteral("MostRestrictiveIncomeDesignation"),
                                   QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate"),
                                   QStringLiteral("HouseholdSizeAtMostRecentQualificationDate"),
                                   QStringLiteral("TenantRent"),
                                   QStringLiteral("UtilityAllowance"),
                                   QStringLiteral("GrossRent"),
                                   QStringLiteral("NonOptionalCharges"),
                                   QStringLiteral("MostRestrictiveRentDesignation"),
                                   QStringLiteral("FederalMaxEligibleLIHTCRent"),
                                   QStringLiteral("FederalRentAssistanceAmount"),
                                   QStringLiteral("SourcesOfFederalRentAssistance"),
                                   QStringLiteral("OtherNonFederalRentAssistance"),
                                   QStringLiteral("TotalMonthlyRentAssistance"),
                                   QStringLiteral("AllStudentHousehold"),
                                   QStringLiteral("StudentUseCode"),
                                   QStringLiteral("HUDCDBG"),
                                   QStringLiteral("HUDOtherHUD"),
                                   QStringLiteral("HUDNationalHTF"),
                                   QStringLiteral("HUDUSDA"),
                                   QStringLiteral("HUDOtherStateLocal")};
// Program boxes: checked when the carried code is 1, unchecked otherwise.
const QStringList kProgramFlags{QStringLiteral("HUDTaxCredit"), QStringLiteral("HUDHOME"),
                                QStringLiteral("HUDTaxExempt"), QStringLiteral("HUDAHDP")};

// Wraps a table or column name in square brackets for the SQL text.
QString bracketed(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// A null status is never copied. AHDP accepts codes 1, 3 and 4, and the other fields accept 1-4.
// For example, an AHDP code of 2 is skipped, so the new row keeps its own value.
bool validIncomeStatus(const QString& field, const db::Value& value) {
    if (value.isNull()) {
        return false;
    }
    const int code = value.toInt();
    if (field == QLatin1String("HUDAHDPIncomeStatus")) {
        return code == 1 || code == 3 || code == 4;
    }
    return code >= 1 && code <= 4;
}

// The carried certification's answers, written into the new certification's row.
void copySectionAnswers(db::Database& db, const unitentry::CertificationKey& from,
                        const unitentry::CertificationKey& to) {
    // certificationWhere writes the clause and fills params together, so the two must travel as a
    // pair.
    db::Params params;
    const QString where = unitentry::certificationWhere(from, params);
    db::Recordset source = db.openRecordset(QStringLiteral("SELECT * FROM [UnitEvents] WHERE ") + where, params);
    // A missing source row raises NoCurrentRecord before anything is written.
    if (source.eof()) {
        throw AppError(err::NoCurrentRecord);
    }
    QStringList sets;
    db::Params values;
    // Appends each SET fragment and its value in step, so the values stay in the order of the
    // placeholders.
    auto set = [&](const QString& field, const db::Value& value) {
        sets << bracketed(field) + QStringLiteral(" = ?");
        values.push_back(value);
    };
    for (const QString& field : kCarriedAsStored) {
        set(field, source[field]);
    }
    // A code of 1 stays 1 and any other value becomes 2.
    for (const QString& field : kProgramFlags) {
        set(field, source[field].toInt() == 1 ? 1 : 2);
    }
    // The unit type is upper-cased and copied only when it is LI, MKT or EMP, so "mkt" is written
    // as "MKT" and any other value leaves the target untouched.
    const QString unitType = source[QStringLiteral("UnitType")].toString().toUpper();
    if (unitType == QLatin1String("LI") || unitType == QLatin1String("MKT") || unitType == QLatin1String("EMP")) {
        set(QStringLiteral("UnitType"), unitType);
    }
    for (const QString& field : {QStringLiteral("HUDHOMEIncomeStatus"), QStringLiteral("HUDTaxExemptIncomeStatus"),
                                 QStringLiteral("HUDAHDPIncomeStatus")}) {
        if (validIncomeStatus(field, source[field])) {
            set(field, source[field]);
        }
    }
    // The source recordset is closed before the UPDATE runs on the same database.
    source.close();
    db::Params target;
    const QString toWhere = unitentry::certificationWhere(to, target);
    // The WHERE placeholders follow the SET placeholders in the statement, so their values go
    // last.
    values.insert(values.end(), target.begin(), target.end());
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE ") + toWhere,
               values);
}

// Copies one row of a member-level table into the new certification: every column as it is, but
// the certification key and the provenance. Answers false when the new certification has the row.
bool copyRow(db::Database& db, const QString& table, const QStringList& fields, std::int64_t rowId,
             const unitentry::CertificationKey& to) {
    // columns and picks grow in the same order. The five key and provenance columns take
    // placeholders; every other column is read from the source row.
    QStringList columns;
    QStringList picks;
    db::Params params;
    for (const QString& field : fields) {
        columns << bracketed(field);
        if (field == QLatin1String("EventDate") || field == QLatin1String("EventType") ||
            field == QLatin1String("EventNumber") || field == QLatin1String("RecordSource") ||
            field == QLatin1String("RecordDate")) {
            picks << QStringLiteral("?");
        } else {
            picks << bracketed(field);
        }
    }
    // This pass must test the same five names in the same field order as the loop above, so each
    // value meets its own "?".
    for (const QString& field : fields) {
        if (field == QLatin1String("EventDate")) {
            params.push_back(db::Value(to.eventDate));
        } else if (field == QLatin1String("EventType")) {
            params.push_back(to.eventType);
        } else if (field == QLatin1String("EventNumber")) {
            params.push_back(static_cast<int>(to.eventNumber));
        } else if (field == QLatin1String("RecordSource")) {
            params.push_back(QStringLiteral("Original"));
        } else if (field == QLatin1String("RecordDate")) {
            params.push_back(db::Value(appclock::now()));
        }
    }
    // The rowid binds last because the WHERE clause follows the SELECT list.
    params.push_back(static_cast<long long>(rowId));
    try {
        db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE rowid = ?")
                       .arg(bracketed(table), columns.join(QStringLiteral(", ")), picks.join(QStringLiteral(", "))),
                   params);
    } catch (const AppError& e) {
        // Only a duplicate key is turned into false; any other AppError leaves applyCarry before
        // its commit.
        if (e.number == err::DuplicateKey) {
            return false;
        }
        throw;
    }
    return true;
}

// The rows of a member-level table that belong to the carried certification (and, for race and
// ethnicity rows, to one member), in a stable order.
std::vector<std::int64_t> rowsOf(db::Database& db, const QString& table, const unitentry::CertificationKey& from,
                                 const QString& extraWhere = {}, const db::Params& extraParams = {}) {
    // The extra clause begins with " AND", and its parameters follow the certification parameters
    // to match the placeholder order.
    db::Params params;
    const QString where = unitentry::memberLevelCertificationWhere(from, params);
    params.insert(params.end(), extraParams.begin(), extraParams.end());
    // ORDER BY rowid copies rows in insertion order.
    db::Recordset rows =
        db.openRecordset(QStringLiteral("SELECT rowid AS [RowKey] FROM %1 WHERE ").arg(bracketed(table)) + where +
                             extraWhere + QStringLiteral(" ORDER BY rowid"),
                         params);
    std::vector<std::int64_t> ids;
    for (; !rows.eof(); rows.moveNext()) {
        ids.push_back(rows[QStringLiteral("RowKey")].toLongLong());
    }
    return ids;
}

}  // namespace

// Reads nothing from the database; only marks the carry as in progress and stores the source key.
CarryForward keepCarry(const unitentry::CertificationKey& from) {
    CarryForward carry;
    carry.inProgress = true;
    carry.from = from;
    return carry;
}

CarryCopy applyCarry(db::Database& db, const CarryForward& carry, const unitentry::CertificationKey& to) {
    CarryCopy copied;
    // The commit at the end is the only one, so any exception before it leaves the copy
    // uncommitted.
    db::Transaction tx(db);
    copySectionAnswers(db, carry.from, to);
    // Column lists come from the tables themselves, so every column is copied.
    const QStringList memberFields = db.fieldNames(QStringLiteral("Member"));
    const QStringList raceFields = db.fieldNames(QStringLiteral("Race"));
    const QStringList ethnicityFields = db.fieldNames(QStringLiteral("Ethnicities"));
    for (const std::int64_t member : rowsOf(db, QStringLiteral("Member"), carry.from)) {
        if (!copyRow(db, QStringLiteral("Member"), memberFields, member, to)) {
            // A member the new certification already has is skipped together with its race and
            // ethnicity rows.
            ++copied.duplicates;  // its race and ethnicity rows stay with the member the new certification has
            continue;
        }
        ++copied.members;
        // Reads the source member's identifiers; these also identify the copy, since copyRow
        // copies them unchanged.
        const db::Recordset key =
            db.openRecordset(QStringLiteral("SELECT [MemberID], [HUD_MemberNumber] FROM [Member] WHERE rowid = ?"),
                             {static_cast<long long>(member)});
        const db::Params memberParams{key.field(QStringLiteral("MemberID")),
                                      key.field(QStringLiteral("HUD_MemberNumber"))};
        // "IS" also matches a null MemberID, where "=" would match nothing.
        const QString ofMember = QStringLiteral(" AND [MemberID] IS ? AND [HUD_MemberNumber] = ?");
        // Rows whose Race is null, empty or 'MISSING' are left out.
        for (const std::int64_t race :
             rowsOf(db, QStringLiteral("Race"), carry.from,
                    ofMember + QStringLiteral(" AND IFNULL([Race], '') NOT IN ('', 'MISSING')"), memberParams)) {
            copyRow(db, QStringLiteral("Race"), raceFields, race, to) ? ++copied.races : ++copied.duplicates;
        }
        for (const std::int64_t ethnicity :
             rowsOf(db, QStringLiteral("Ethnicities"), carry.from,
                    ofMember + QStringLiteral(" AND IFNULL([Ethnicity], '') <> ''"), memberParams)) {
            copyRow(db, QStringLiteral("Ethnicities"), ethnicityFields, ethnicity, to) ? ++copied.ethnicities
                                                                                       : ++copied.duplicates;
        }
    }
    const QStringList programFields = db.fieldNames(QStringLiteral("OtherProgram"));
    // Other-program rows are copied whether or not the members were duplicates.
    for (const std::int64_t program : rowsOf(db, QStringLiteral("OtherProgram"), carry.from)) {
        copyRow(db, QStringLiteral("OtherProgram"), programFields, program, to) ? ++copied.programs
                                                                                : ++copied.duplicates;
    }
    // Stamps the property's FileSavedDate with the current time inside the same transaction.
    db.execute(QStringLiteral("UPDATE [Property] SET [FileSavedDate] = ? WHERE [PropNumber] = ?"),
               {appclock::now(), to.unit.propNumber});
    tx.commit();
    return copied;
}

}  // namespace tic
