#pragma once
// Re-marking one unit, its building and its property after an edit, from the marks the stored
// certifications already carry and the records' own fields, without judging any certification.

#include <QString>
#include <optional>

#include "verification/hudsnapshot.h"

namespace hudverify {

// What the re-marking reads of the file about the unit and its surroundings. Every certification
// counted is an active one.
struct UnitRemarkFacts {
    PropertyRecord property;
    BuildingRecord building;
    UnitRecord unit;
    bool hasCertification = false;                // the unit has an active certification of any date
    db::Value newestUnitType;                     // UnitType of the newest one
    bool certificationInPeriod = false;           // one dated in the reporting period
    bool markedCertificationInPeriod = false;     // one dated in the period and marked "X"
    bool buildingHasMarkedCertification = false;  // any unit, any date
    bool propertyHasMarkedCertification = false;  // any building, any date
    bool otherUnitOfBuildingMarked = false;       // a unit of the building besides this one is "X"
    bool otherBuildingOfPropertyMarked = false;   // a building of the property besides this one is "X"
};

// The marks to write; nothing where a mark stays as it is.
struct UnitRemarks {
    std::optional<QString> unit;
    std::optional<QString> building;
    std::optional<QString> property;
};

// Only a unit whose newest active certification is a tax-credit unit's ("LI"), or that has none,
// is re-marked.
bool passesUnitTypeGate(const UnitRemarkFacts& facts);

// The marks of the unit, its building and its property; `caMode` adds the property's own fields.
UnitRemarks remarkUnit(const UnitRemarkFacts& facts, bool caMode);

}  // namespace hudverify
