#pragma once
// The required fields of the missing-information list, table by table, each with the item that
// names it when it is missing, in the order the list shows them. The reading selects exactly these
// columns, so a record's values line up with its table.

#include <QString>
#include <vector>

namespace validation {

struct FieldCheck {
    QString field;  // column of the report file
    QString item;   // what the list shows when it is missing
};
using FieldChecks = std::vector<FieldCheck>;

// Property, section "Property Information".
const FieldChecks& propertyInformationChecks();
// Owners, section "Owner Information".
const FieldChecks& ownerChecks();
// GeneralPartners and MngmntCompany, both in section "Management Information".
const FieldChecks& generalPartnerChecks();
const FieldChecks& managementCompanyChecks();
// Property, section "Bldgs/Units & Set Asides".
const FieldChecks& projectTotalChecks();
// Buildings, section "Building Information".
const FieldChecks& buildingChecks();
// Units; the section column shows the unit.
const FieldChecks& unitChecks();

// "[A], [B], ..." with `alias.` before each name when an alias is given.
QString columnList(const FieldChecks& checks, const QString& alias = {});

}  // namespace validation
