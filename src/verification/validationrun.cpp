#include "verification/validationrun.h"

#include "verification/validationchecks.h"
#include "verification/validationread.h"

namespace validation {

// One property's buildings, units and certifications are held at a time.
ValidationResult validateReportFile(db::Database& db) {
    const AffiliateFacts affiliates = readAffiliates(db);
    std::vector<PropertyFacts> properties = readProperties(db);
    RowList rows;
    for (PropertyFacts& property : properties) {
        readBuildings(db, property);
        checkProperty(property, affiliates, rows);
        property.buildings = {};
    }
    return {rows.takeRows(), rows.problemFound()};
}

}  // namespace validation
