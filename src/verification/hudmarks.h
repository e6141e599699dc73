#pragma once
// The marks of missing HUD data for one property, computed from its snapshot alone.
//
// Every building, unit and active certification of the property is judged afresh: a mark is "X"
// when HUD data are missing in the record itself or, rolled up, below it, and the empty text
// otherwise. Per unit only its latest active certification of the reporting year is examined (the
// rules of hudrules.h, when it is a tax-credit unit's and neither a move-out nor a transfer-out);
// the unit's other certifications end unmarked. A unit without a certification in the year is
// missing its report unless its latest certification says it is a market-rate or employee unit.

#include <QString>
#include <optional>
#include <vector>

#include "verification/hudsnapshot.h"

namespace hudverify {

struct VerifyContext {
    bool caMode = false;
    ReportingPeriod period;
    QString reportingYear;  // four digits
};

struct PropertyMarks {
    QString property;
    std::vector<QString> buildings;
    std::vector<QString> binFormatStatus;
    std::vector<QString> units;
    std::vector<std::optional<bool>> vacant;  // nothing: isVacant is left as it is
    std::vector<QString> certifications;
    std::vector<std::optional<QString>> members;  // nothing: the member was not judged
    int unitsAdvanced = 0;                        // units that move the progress bar on (all but the exempt ones)
};

// A property without buildings is judged by its own fields only (California edition).
PropertyMarks computePropertyMarks(const PropertySnapshot& snapshot, const VerifyContext& context);

// The checks of the records' own fields. A property's (California edition only): the management
// company, owner, general partner or site state Null or empty.
bool propertyFieldsMissing(const PropertyRecord& property);
bool buildingAddressMissing(const BuildingRecord& building);
bool unitFieldsMissing(const UnitRecord& unit);

}  // namespace hudverify
