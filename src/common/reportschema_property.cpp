// The upper half of the report file: properties, their affiliates and additional set-asides,
// buildings and units.

#include "common/reportschema_build.h"

namespace reportschema {

namespace {

// PropNumber is an AutoNumber here, while every child table holds it as a NOT NULL Long pointing
// back at this counter. Provenance is appended last.
std::vector<db::FieldDef> propertyFields() {
    std::vector<db::FieldDef> f{
        counter("PropNumber"),
        text("ProjectID", 50),
        text("PropName", 100),
        text("PINFormatStatus", 10),
        text("PropSiteAdd1", 75),
        text("PropSiteAdd2", 75),
        text("PropSiteCity", 50),
        text("PropSiteState", 2),
        text("PropSiteZip", 15),
        text("PropSitePh1", 25),
        text("PropSitePh2", 25),
        text("PropSiteFax", 25),
        text("PropSiteContact", 50),
        text("PropMailAdd1", 75),
        text("PropMailAdd2", 75),
        text("PropMailCity", 50),
        text("PropMailState", 2),
        text("PropMailZip", 15),
        text("PropComplianceContact", 50),
        text("PropCompliancePhone", 25),
        text("PropComplianceEmail", 50),
        text("PropTaxIDNumber", 15),
        longInt("PropCountyCode"),
        text("PropCountyName"),
        longInt("PropMSACode"),
        text("PropMSAName"),
        text("PropDisplayedName"),
        text("OffSiteReviewLocation", 75),
        text("OffSiteReviewAdd1", 75),
        text("OffSiteReviewCity", 50),
        text("ReportPrepedBy", 50),
        text("PrepedByPhone", 25),
        date("ReportPeriodFrom"),
        date("ReportPeriodTo"),
        longInt("PropOwnerNumber"),
        text("PropOwnerName"),
        longInt("PropGpNumber"),
        text("PropGpName"),
        longInt("PropMngmntNumber"),
        text("PropMngmntName"),
        integer("PropTotalBldgs"),
        integer("PropTotalUnits"),
        longInt("TotalTaxCreditUnits"),
        longInt("TotalUnitsQualTaxCredit"),
        longInt("TotalUnitsQualTaxCreditLastYr"),
        dbl("PercentTaxCreditUnits"),
        yesNo("MultipleBldgProject"),
        yesNo("AllBldgsHaveEqualFedSetAside"),
        text("MinSetAsideElection", 20),
        text("OriginalSetAside", 20),
        date("SetToIncAvg"),
        yesNo("HI_BOND_RHTF"),
        integer("HI_UnitsAt_1"),
        integer("HI_UnitsAt_2"),
        integer("HI_UnitsAt_3"),
        integer("HI_PercentOf_1"),
        integer("HI_PercentOf_2"),
        integer("HI_PercentOf_3"),
        integer("HI_UnitsAsMrkt"),
        integer("HI_UnitsAsEmp"),
        integer("HI_UnitsTotal"),
        yesNo("PropConvertToIncAvg"),
        text("HUDMissingData", 2),
        yesNo("HUDVerifyRan"),
        yesNo("HasIssues"),
        yesNo("InvalidProjectID"),
        yesNo("MissingHUDEvents"),
        yesNo("NewImportProp"),
        yesNo("XMLImportUsed"),
        text("XMLVendor"),
        text("XMLFileName"),
        date("FileSavedDate"),
        date("ProcessDate"),
        date("FileSubmissionDate"),
        text("RAZFileName"),
    };
    addProvenance(f);
    return f;
}

// Names need not be unique: the editors refuse a second property of one name themselves, while
// the XML import, the state list and the upgrades may legitimately bring two of one name.
db::TableDef propertyTable() {
    // The table is declared with no primary key. Its five non-unique indexes cover lookups by name
    // and ProjectID and the three numbers that hold the keys of Owners, GeneralPartners and
    // MngmntCompany.
    db::TableDef t{"Property", propertyFields(), {}, {}, {}};
    t.indexes = {index("Property", "PropName", {"PropName"}), index("Property", "ProjectID", {"ProjectID"}),
                 index("Property", "PropOwnerNumber", {"PropOwnerNumber"}),
                 index("Property", "PropGpNumber", {"PropGpNumber"}),
                 index("Property", "PropMngmntNumber", {"PropMngmntNumber"})};
    return t;
}

// The three affiliate tables share one shape; their field names differ by prefix, and only the
// general partner and the management company carry the contact person's name in parts.
struct AffiliateNames {
    // table is the table name, key its AutoNumber field, name the affiliate's name field, and
    // prefix the start of every address and contact field name.
    QString table, key, name, prefix;
    // When true, Salutation, FirstName, MiddleName and LastName follow FullName.
    bool contactInParts;
};

// For GeneralPartners the prefix PropGP gives PropGPAdd1, PropGPCity, PropGPFullName and so on.
// The trailing block is written out rather than taken from addProvenance: it holds only
// RecordSource, RecordDate and UpgradedFrom. No primary key, relation or index is declared.
db::TableDef affiliateTable(const AffiliateNames& n) {
    const QString& p = n.prefix;
    std::vector<db::FieldDef> f{
        counter(n.key),       text(n.name, 75),     text(p + "Add1", 75),  text(p + "Add2", 75),
        text(p + "City", 50), text(p + "State", 2), text(p + "Zip", 15),   text(p + "Ph1", 25),
        text(p + "Ph2", 25),  text(p + "Fax", 15),  text(p + "EMail", 50), text(p + "FullName", 50),
    };
    if (n.contactInParts) {
        f.push_back(text(p + "Salutation", 10));
        f.push_back(text(p + "FirstName", 15));
        f.push_back(text(p + "MiddleName", 3));
        f.push_back(text(p + "LastName", 25));
    }
    f.push_back(text("RecordSource", 50));
    f.push_back(date("RecordDate"));
    f.push_back(text("UpgradedFrom", 50));  // the 4.x and 3.5 upgrades stamp copied affiliates
    return db::TableDef{n.table, f, {}, {}, {}};
}

// The primary key PropNumber, SetAsideClass, SetAsideType lets a property list each class-and-type
// pair at most once. Only RecordSource and RecordDate are added as provenance.
db::TableDef additionalSetAsidesTable() {
    std::vector<db::FieldDef> f{
        required(longInt("PropNumber")),
        text("PropName", 100),
        required(text("SetAsideClass", 10)),
        required(text("SetAsideType", 25)),
        longInt("NoOfUnits"),
        text("RecordSource", 50),
        date("RecordDate"),
    };
    return db::TableDef{"AdditionalSetAsides",
                        f,
                        {"PropNumber", "SetAsideClass", "SetAsideType"},
                        {db::RelationDef{"Property", {"PropNumber"}, {"PropNumber"}}},
                        {}};
}

// Keyed on PropNumber and BldgNumber, so a building number need only be unique within its
// property. The relation ties each row to a Property by PropNumber.
db::TableDef buildingsTable() {
    std::vector<db::FieldDef> f{
        required(longInt("PropNumber")),
        text("ProjectID", 50),
        required(text("BldgNumber", 25)),
        text("BldgState", 2),
        text("BldgStreetAddress", 100),
        text("BldgCity", 50),
        text("BldgZip", 15),
        text("BldgCounty"),
        text("CountyName"),
        date("PlacedInService"),
        integer("TotalUnits"),
        longInt("TotalTaxCredit"),
        longInt("TotalUnitsQualTaxCredit"),
        longInt("TotalUnitsQualTaxCreditLastYr"),
        longInt("TotalVacantTaxCreditUnits"),
        longInt("TotalOccupiedTaxCreditUnits"),
        yesNo("MultipleBldgProject"),
        longInt("FederalIncomeDesignation"),
        integer("TaxCreditValue"),
        text("BINFormatStatus", 10),
        text("HUDMissingData", 2),
    };
    addProvenance(f);
    return db::TableDef{"Buildings",
                        f,
                        {"PropNumber", "BldgNumber"},
                        {db::RelationDef{"Property", {"PropNumber"}, {"PropNumber"}}},
                        {}};
}

// The key PropNumber, BldgNumber, UnitID names a unit within its building. The relation uses the
// two-field building key, so units with the same UnitID in different buildings of one property are
// separate rows.
db::TableDef unitsTable() {
    std::vector<db::FieldDef> f{
        required(longInt("PropNumber")),
        text("ProjectID", 50),
        required(text("BldgNumber", 25)),
        text("BldgState", 2),
        required(text("UnitID", 25)),
        longInt("NumOfBedrooms"),
        longInt("SquareFootage"),
        yesNo("isVacant"),
        text("UnitType", 10),
        text("HUDMissingData", 2),
    };
    addProvenance(f);
    return db::TableDef{"Units",
                        f,
                        {"PropNumber", "BldgNumber", "UnitID"},
                        {db::RelationDef{"Buildings", {"PropNumber", "BldgNumber"}, {"PropNumber", "BldgNumber"}}},
                        {}};
}

}  // namespace

// Parents come before children: Property, then the three affiliates, then AdditionalSetAsides and
// Buildings, which relate to Property, and Units, which relates to Buildings. Only Owners is built
// with contactInParts false, so it keeps just FullName for its contact.
std::vector<db::TableDef> propertyTables() {
    return {
        propertyTable(),
        affiliateTable({"Owners", "PropOwnerNumber", "PropLegalOwner", "PropOwner", false}),
        affiliateTable({"GeneralPartners", "PropGpNumber", "PropGeneralPartner", "PropGP", true}),
        affiliateTable({"MngmntCompany", "PropMngmntNumber", "PropMngmntName", "PropMngmnt", true}),
        additionalSetAsidesTable(),
        buildingsTable(),
        unitsTable(),
    };
}

}  // namespace reportschema
