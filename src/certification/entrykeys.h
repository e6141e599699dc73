#pragma once
// The keys of the rows the unit form writes: a unit, one of its certifications, and a household
// member of that certification. The form builds them from the program-wide current property,
// building, unit and certification; the saves take them as values, so that a test can name any row.

#include <QDate>
#include <QString>

#include "platform/db/database.h"
#include "platform/db/value.h"

namespace unitentry {

struct UnitKey {
    QString projectId;  // copied into new rows, not part of the key
    int propNumber = 0;
    QString bin;
    db::Value bldgState;  // copied into new rows, not part of the key
    QString unitID;
};

struct CertificationKey {
    UnitKey unit;
    QDate eventDate;
    QString eventType;
    short eventNumber = 0;
};

struct MemberKey {
    CertificationKey certification;
    QString memberID;
    short hudMemberNumber = 0;
};

// The current unit and certification of the program-wide variables (gProjectID, gPropNumber,
// gBldgNumber, gBldgState, gUnitID, gEventDate, gEventType, gEventNumber).
UnitKey currentUnitKey();
CertificationKey currentCertificationKey();

// The conditions that find a unit's rows in Units and UnitEvents, and a certification's rows in
// UnitEvents, Member, Race and Ethnicities, with their parameters appended to `params`.
QString unitWhere(const UnitKey& key, db::Params& params);
QString certificationWhere(const CertificationKey& key, db::Params& params);             // UnitEvents
QString memberLevelCertificationWhere(const CertificationKey& key, db::Params& params);  // Member level
QString memberWhere(const MemberKey& key, db::Params& params);                           // Member, Race, Ethnicities

}  // namespace unitentry
