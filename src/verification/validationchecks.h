#pragma once
// The checks of the missing-information list, on values: every required item of a property and of
// everything below it that is missing becomes a problem row, each section that lacks nothing gets
// its complete row. The same in every edition and installation.
//
// A value is missing when it is Null or the empty text, exactly: a text of blanks is present, and
// so is a number or date of any value, 0 included.

#include "platform/db/value.h"
#include "verification/validationfacts.h"
#include "verification/validationfields.h"
#include "verification/validationrows.h"

namespace validation {

bool isMissing(const db::Value& value);
// An affiliate number links nothing when it is Null, the empty text or 0.
bool linksNoAffiliate(const db::Value& number);

// A problem row (`where`, `location`, the item) for every missing value of `values`, which line up
// with `checks`.
void checkFields(const FieldChecks& checks, const Values& values, const QString& where, const QString& location,
                 const Place& place, RowList& rows);

// The rows of one property: its header and section rows, its own fields, its owner, general
// partner and management company, its totals, then each building with its units and each unit's
// certifications, and two blank rows.
void checkProperty(const PropertyFacts& property, const AffiliateFacts& affiliates, RowList& rows);

// The stages of checkProperty: the property's own fields, affiliates and totals with its complete
// row; then its buildings, each with its units and their certifications.
void checkPropertyLevel(const PropertyFacts& property, const AffiliateFacts& affiliates, RowList& rows);
void checkBuildings(const PropertyFacts& property, RowList& rows);

}  // namespace validation
