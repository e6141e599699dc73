/*
 * Builds row keys from the program-wide current unit and certification, and turns keys into SQL
 * conditions. Each condition's ? marks match, in order, the values that the same function appends
 * to params, so callers must not reorder params in between.
 */
#include "certification/entrykeys.h"

#include "common/globals.h"

namespace unitentry {

UnitKey currentUnitKey() { return UnitKey{gProjectID, gPropNumber, gBldgNumber, gBldgState, gUnitID}; }

CertificationKey currentCertificationKey() {
    return CertificationKey{currentUnitKey(), gEventDate.toDate(), gEventType, gEventNumber};
}

// Appends three values; the building key is the bin, compared against [BldgNumber], while
// projectId and bldgState are not used.
QString unitWhere(const UnitKey& key, db::Params& params) {
    params.insert(params.end(), {key.propNumber, key.bin, key.unitID});
    return QStringLiteral("[PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?");
}

QString certificationWhere(const CertificationKey& key, db::Params& params) {
    const QString unit = unitWhere(key.unit, params);
    params.insert(params.end(), {db::Value(key.eventDate), key.eventType, static_cast<int>(key.eventNumber)});
    return unit + QStringLiteral(" AND [EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?");
}

// Member-level tables name the same values by other columns ([BIN], [UnitNumber]), so unitWhere
// cannot be reused here and all six values are appended directly.
QString memberLevelCertificationWhere(const CertificationKey& key, db::Params& params) {
    params.insert(params.end(), {key.unit.propNumber, key.unit.bin, key.unit.unitID, db::Value(key.eventDate),
                                 key.eventType, static_cast<int>(key.eventNumber)});
    return QStringLiteral(
        "[PropNumber] = ? AND [BIN] = ? AND [UnitNumber] = ? AND [EventDate] = ? AND [EventType] = ? "
        "AND [EventNumber] = ?");
}

QString memberWhere(const MemberKey& key, db::Params& params) {
    const QString certification = memberLevelCertificationWhere(key.certification, params);
    params.insert(params.end(), {key.memberID, static_cast<int>(key.hudMemberNumber)});
    return certification + QStringLiteral(" AND [MemberID] = ? AND [HUD_MemberNumber] = ?");
}

}  // namespace unitentry
