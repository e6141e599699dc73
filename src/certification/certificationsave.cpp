/*
 * Writes a unit's new UnitEvents row and checks for an active duplicate of it. Both parts look
 * only at rows with IncAvgNotActive 0, through kSavingActive appended after the unit filter.
 * addCertification takes the next event number first, then joins the key columns with the fields
 * that certificationFields derives from the entry, and inserts them in one insertRow.
 */
#include "certification/certificationsave.h"

#include <limits>

#include "certification/rowfields.h"
#include "common/setasideelection.h"
#include "platform/apperror.h"
#include "platform/clock.h"

namespace unitentry {

namespace {

const QString kSavingActive = QStringLiteral(" AND [IncAvgNotActive] = 0");

short nextEventNumber(db::Database& db, const UnitKey& unit) {
    db::Params params;
    const QString where = unitWhere(unit, params);
    // The highest number is taken over active certifications only.
    const long long highest =
        db.scalar(QStringLiteral("SELECT MAX([EventNumber]) FROM [UnitEvents] WHERE ") + where + kSavingActive, params)
            .toLongLong();
    // The number must fit in a short: a highest of 32767 raises Overflow instead of wrapping.
    if (highest >= std::numeric_limits<short>::max()) {
        throw AppError(err::Overflow);
    }
    return static_cast<short>(highest + 1);
}

// The fields of the row beyond its key.
Fields certificationFields(const CertificationEntry& entry) {
    Fields fields{
        {QStringLiteral("LihtcQualificationDate"), optionalValue(entry.moveInDate)},
        {QStringLiteral("HeadHoushold"), entry.headOfHousehold},
        {QStringLiteral("RecordSource"), QStringLiteral("Original")},
        {QStringLiteral("RecordDate"), db::Value(appclock::today())},
    };
    // OriginalSetAside is written only when setAsideElectionName gives a name for the election.
    if (const std::optional<QString> setAside = setAsideElectionName(entry.setAsideElection)) {
        fields.push_back({QStringLiteral("OriginalSetAside"), *setAside});
    }
    // Only self-certifications carry their own certification date and household size.
    if (entry.typeCode == kSelfCertification) {
        fields.push_back(
            {QStringLiteral("EffectiveDateofMostRecentIncomeCertification"), optionalValue(entry.lihtcCertDate)});
        fields.push_back(
            {QStringLiteral("HouseholdSizeAtMostRecentIncomeCertification"), optionalValue(entry.householdSize)});
    }
    // An election of 99 writes no FederalIncomeDesignation.
    if (entry.setAsideElection != 99) {
        fields.push_back({QStringLiteral("FederalIncomeDesignation"), static_cast<int>(entry.setAsideElection)});
    }
    if (entry.caMode) {
        fields.push_back({QStringLiteral("HUDTaxCredit"), 1});
    }
    // CA mode or a Hawaii bond/RHTF building marks the unit as a tax-credit ("LI") unit.
    if (entry.caMode || entry.hawaiiBondRHTF) {
        fields.push_back({QStringLiteral("UnitType"), QStringLiteral("LI")});
    }
    return fields;
}

}  // namespace

bool certificationExists(db::Database& db, const UnitKey& unit, const QString& typeCode, const QDate& date) {
    db::Params params;
    const QString where = unitWhere(unit, params);
    // Type and date follow the unit parameters, in the order of their placeholders.
    params.insert(params.end(), {typeCode, db::Value(date)});
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE ") + where +
                         QStringLiteral(" AND [EventType] = ? AND [EventDate] = ?") + kSavingActive,
                     params)
               .toLongLong() > 0;
}

CertificationKey addCertification(db::Database& db, const UnitKey& unit, const CertificationEntry& entry) {
    // The number is taken before any row is written, so an overflow leaves nothing inserted.
    const CertificationKey key{unit, entry.effectiveDate, entry.typeCode, nextEventNumber(db, unit)};
    Fields fields{
        {QStringLiteral("ProjectID"), unit.projectId},
        {QStringLiteral("PropNumber"), unit.propNumber},
        {QStringLiteral("BldgNumber"), unit.bin},
        {QStringLiteral("BldgState"), unit.bldgState},
        {QStringLiteral("UnitID"), unit.unitID},
        {QStringLiteral("EventType"), key.eventType},
        {QStringLiteral("EventDate"), db::Value(key.eventDate)},
        {QStringLiteral("EventNumber"), static_cast<int>(key.eventNumber)},
    };
    const Fields rest = certificationFields(entry);
    fields.insert(fields.end(), rest.begin(), rest.end());
    insertRow(db, QStringLiteral("UnitEvents"), fields);
    return key;
}

}  // namespace unitentry
