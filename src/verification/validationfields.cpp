/*
 * Holds the check tables: each function builds its table once, on first call, as a function-local
 * static and returns the same reference afterwards. Each entry pairs a report-file column with the
 * item text that the list shows when that column is empty. The reading selects each table's
 * columns through columnList, in table order, and checkFields pairs the values back with the items
 * by position. A table's order is therefore both its query order and its row order. The building
 * and totals tables share three item texts through the constants above.
 */
#include "verification/validationfields.h"

#include <QStringList>

namespace validation {

namespace {

// The property's totals and the building's share three items: the same texts name both.
const QString kAllocatedUnits = QStringLiteral("Total Tax Credit Units at ALLOCATION");
const QString kQualifiedUnits = QStringLiteral("Total Units Currently QUALIFIED as Tax Credit Units");
const QString kQualifiedLastYear = QStringLiteral("Total Units QUALIFIED as Tax Credit Units in The Previous Year");

}  // namespace

// Fourteen fields, read from the Property row. Their values land in PropertyFacts::information in
// this order.
const FieldChecks& propertyInformationChecks() {
    static const FieldChecks checks{
        {QStringLiteral("PropName"), QStringLiteral("Property Name")},
        {QStringLiteral("PropTaxIDNumber"), QStringLiteral("Property Tax ID Number:")},
        {QStringLiteral("PropSiteAdd1"), QStringLiteral("Property Address")},
        {QStringLiteral("PropSiteCity"), QStringLiteral("Property City")},
        {QStringLiteral("PropSiteState"), QStringLiteral("Property State")},
        {QStringLiteral("PropSiteZip"), QStringLiteral("Property Zip Code")},
        {QStringLiteral("PropDisplayedName"), QStringLiteral("Property County")},
        {QStringLiteral("PropSiteContact"), QStringLiteral("Property Site Contact")},
        {QStringLiteral("PropSitePh1"), QStringLiteral("Property Phone #1")},
        {QStringLiteral("PropComplianceContact"), QStringLiteral("Monitoring/Compliance Contact Name")},
        {QStringLiteral("PropCompliancePhone"), QStringLiteral("Monitoring/Compliance Contact Phone")},
        {QStringLiteral("PropComplianceEmail"), QStringLiteral("Monitoring/Compliance Contact E-Mail Address")},
        {QStringLiteral("ReportPrepedBy"), QStringLiteral("Report Prepared By")},
        {QStringLiteral("PrepedByPhone"), QStringLiteral("Preparer's Phone")},
    };
    return checks;
}

// Six fields of an Owners record. The record is found through the property's owner number.
const FieldChecks& ownerChecks() {
    static const FieldChecks checks{
        {QStringLiteral("PropLegalOwner"), QStringLiteral("Owner Legal Name")},
        {QStringLiteral("PropOwnerAdd1"), QStringLiteral("Owner Address")},
        {QStringLiteral("PropOwnerCity"), QStringLiteral("Owner City")},
        {QStringLiteral("PropOwnerState"), QStringLiteral("Owner State")},
        {QStringLiteral("PropOwnerZip"), QStringLiteral("Owner Zip Code")},
        {QStringLiteral("PropOwnerEMail"), QStringLiteral("Owner E-Mail Address")},
    };
    return checks;
}

// Eight fields of a GeneralPartners record, fax included.
const FieldChecks& generalPartnerChecks() {
    static const FieldChecks checks{
        {QStringLiteral("PropGeneralPartner"), QStringLiteral("General Partner Name")},
        {QStringLiteral("PropGPAdd1"), QStringLiteral("General Partner Address")},
        {QStringLiteral("PropGPCity"), QStringLiteral("General Partner City")},
        {QStringLiteral("PropGPState"), QStringLiteral("General Partner State")},
        {QStringLiteral("PropGPZip"), QStringLiteral("General Partner Zip Code")},
        {QStringLiteral("PropGPPh1"), QStringLiteral("General Partner Phone #1")},
        {QStringLiteral("PropGPFax"), QStringLiteral("General Partner Fax #")},
        {QStringLiteral("PropGPEMail"), QStringLiteral("General Partner E-Mail Address")},
    };
    return checks;
}

// Eight fields of an MngmntCompany record. They report under the same section as the general
// partner.
const FieldChecks& managementCompanyChecks() {
    static const FieldChecks checks{
        {QStringLiteral("PropMngmntName"), QStringLiteral("Management Agent")},
        {QStringLiteral("PropMngmntAdd1"), QStringLiteral("Management Agent Address")},
        {QStringLiteral("PropMngmntCity"), QStringLiteral("Management Agent City")},
        {QStringLiteral("PropMngmntState"), QStringLiteral("Management Agent State")},
        {QStringLiteral("PropMngmntZip"), QStringLiteral("Management Agent Zip Code")},
        {QStringLiteral("PropMngmntPh1"), QStringLiteral("Management Agent Phone #1")},
        {QStringLiteral("PropMngmntFax"), QStringLiteral("Management Agent Fax #")},
        {QStringLiteral("PropMngmntEMail"), QStringLiteral("Management Agent E-Mail Address")},
    };
    return checks;
}

// The middle three items share their texts with buildingChecks, although the allocation column is
// named differently here (TotalTaxCreditUnits against TotalTaxCredit).
const FieldChecks& projectTotalChecks() {
    static const FieldChecks checks{
        {QStringLiteral("PropTotalBldgs"), QStringLiteral("Total Buildings in the Project")},
        {QStringLiteral("PropTotalUnits"), QStringLiteral("Total Units in the Project")},
        {QStringLiteral("TotalTaxCreditUnits"), kAllocatedUnits},
        {QStringLiteral("TotalUnitsQualTaxCredit"), kQualifiedUnits},
        {QStringLiteral("TotalUnitsQualTaxCreditLastYr"), kQualifiedLastYear},
        {QStringLiteral("MinSetAsideElection"), QStringLiteral("Minimum Set Aside For This Project:")},
    };
    return checks;
}

// The items of the vacant and occupied counts name the year's end as "END_DATE", word for word.
const FieldChecks& buildingChecks() {
    // Ten fields of a Buildings row, with "BIN #" first.
    static const FieldChecks checks{
        {QStringLiteral("BldgNumber"), QStringLiteral("BIN #")},
        {QStringLiteral("PlacedInService"), QStringLiteral("Date Placed in Service")},
        {QStringLiteral("BldgCity"), QStringLiteral("Building City")},
        {QStringLiteral("BldgZip"), QStringLiteral("Building Zip Code")},
        {QStringLiteral("TotalUnits"), QStringLiteral("Total Units in the Building")},
        {QStringLiteral("TotalTaxCredit"), kAllocatedUnits},
        {QStringLiteral("TotalUnitsQualTaxCredit"), kQualifiedUnits},
        {QStringLiteral("TotalUnitsQualTaxCreditLastYr"), kQualifiedLastYear},
        {QStringLiteral("TotalVacantTaxCreditUnits"),
         QStringLiteral("Total Tax Credit Units VACANT at The Year Ending END_DATE")},
        {QStringLiteral("TotalOccupiedTaxCreditUnits"),
         QStringLiteral("Total Tax Credit Units OCCUPIED at Year Ending END_DATE")},
    };
    return checks;
}

// UnitID must stay the first entry: readUnits takes the unit's ID from the first selected value.
const FieldChecks& unitChecks() {
    static const FieldChecks checks{
        {QStringLiteral("UnitID"), QStringLiteral("Unit ID")},
        {QStringLiteral("NumOfBedrooms"), QStringLiteral("# of Bedrooms")},
        {QStringLiteral("SquareFootage"), QStringLiteral("Square Footage")},
    };
    return checks;
}

// Example: unitChecks with alias "u" gives "u.[UnitID], u.[NumOfBedrooms], u.[SquareFootage]".
// Without an alias it gives "[UnitID], [NumOfBedrooms], [SquareFootage]". An empty table gives an
// empty string.
QString columnList(const FieldChecks& checks, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QStringList columns;
    for (const FieldCheck& check : checks) {
        columns << prefix + QLatin1Char('[') + check.field + QLatin1Char(']');
    }
    return columns.join(QStringLiteral(", "));
}

}  // namespace validation
