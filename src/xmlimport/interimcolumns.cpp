/*
 * Lists the columns a conversion writes to each interim table. The lists are built from shared
 * pieces: the provenance columns end most lists, the member-level key opens the member, program,
 * race and ethnicity lists, and the HUD program columns sit inside the certification list. Each
 * list is a function-local static, built on the first call and returned by reference. writeTables
 * turns every list into a table definition by looking each column up in the interim schema, so
 * every listed name must exist there.
 */
#include "xmlimport/interimcolumns.h"

#include <algorithm>

#include "platform/apperror.h"
#include "xmlimport/interimschema.h"

namespace interimcolumns {

namespace {

// Appended last to every list except the property list, which places these four names among its
// own columns.
const QStringList kProvenance = {"RecordSource", "RecordDate", "XMLVersion", "XMLImportDate"};

// The key of a certification's rows below the certification, as the member-level tables name it.
const QStringList kMemberLevelKey = {"ProjectId",  "PropNumber", "BIN",       "BldgState",
                                     "UnitNumber", "EventDate",  "EventType", "EventNumber"};

// Columns are matched by name with letter case aside, and the list's spelling and order are kept.
// A list's "ProjectID" therefore finds a schema field "ProjectId" and is named "ProjectID" in the
// result.
db::TableDef writeTable(const QString& table, const QStringList& columns) {
    const db::TableDef& full = xmlinterim::interimTable(table);
    db::TableDef t;
    t.name = table;
    for (const QString& column : columns) {
        const auto found = std::find_if(full.fields.begin(), full.fields.end(), [&](const db::FieldDef& f) {
            return f.name.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (found == full.fields.end()) {
            // A column the schema lacks throws ItemNotInCollection naming the table and column, so
            // no partial definition is returned.
            throw AppError(err::ItemNotInCollection, table + QLatin1Char('.') + column);
        }
        db::FieldDef f = *found;
        f.name = column;
        // Every other setting of the schema's field is copied as it stands; only Text becomes
        // Memo.
        if (f.type == db::FieldType::Text) {
            f.type = db::FieldType::Memo;
        }
        t.fields.push_back(f);
    }
    return t;
}

}  // namespace

const QStringList& hudPrograms() {
    // This list is concatenated into unitEvents, so a name added here is also written to the
    // certification table.
    static const QStringList columns = {
        "HUDTaxCredit",
        "HUDHOME",
        "HUDHOMEIncomeStatus",
        "HUDTaxExempt",
        "HUDTaxExemptIncomeStatus",
        "HUDAHDP",
        "HUDAHDPIncomeStatus",
        "HUDCDBG",
        "HUDOtherHUD",
        "HUDNationalHTF",
        "HUDUSDA",
        "HUDOtherStateLocal",
    };
    return columns;
}

const QStringList& property() {
    static const QStringList columns = {
        "PropNumber",     "PropName",     "ProjectID",     "PropSiteState",       "ReportPeriodFrom",
        "ReportPeriodTo", "RecordSource", "RecordDate",    "XMLImportUsed",       "NewImportProp",
        "XMLVendor",      "XMLVersion",   "XMLImportDate", "MinSetAsideElection",
    };
    return columns;
}

const QStringList& buildings() {
    // The building's own ten columns come first, then the four provenance columns.
    static const QStringList columns =
        QStringList{"ProjectID",         "PropNumber", "BldgNumber", "BldgState",
                    "BldgStreetAddress", "BldgCity",   "BldgZip",    "FederalIncomeDesignation",
                    "TaxCreditValue",    "BldgCounty"} +
        kProvenance;
    return columns;
}

const QStringList& units() {
    static const QStringList columns =
        QStringList{"ProjectID", "PropNumber", "BldgNumber", "BldgState", "UnitID", "NumOfBedrooms", "SquareFootage"} +
        kProvenance;
    return columns;
}

const QStringList& unitEvents() {
    static const QStringList columns =
        QStringList{
            "ProjectID",
            "PropNumber",
            "BldgNumber",
            "BldgState",
            "UnitID",
            "EventDate",
            "EventType",
            "EventNumber",
            "IsSelfCertification",
            "UnitType",
            "NumOccupants",
            "AnnualIncome",
            "MostRestrictiveIncomeDesignation",
            "FederalIncomeAveragingDesignation",
            "FederalMaxEligibleIncome",
            "MostRestrictiveMaxLIHTCIncome",
            "TenantRent",
            "FederalMaxEligibleLIHTCRent",
            "MostRestrictiveMaxLIHTCRent",
            "MostRestrictiveRentDesignation",
            "SourcesOfFederalRentAssistance",
            "SourceOfOtherNonFederalRentAssistance",
            "UtilityAllowance",
            "NonOptionalCharges",
            "FederalRentAssistanceAmount",
            "OtherNonFederalRentAssistance",
            "TotalMonthlyRentAssistance",
            "GrossRent",
            "LihtcQualificationDate",
            "HouseholdIncomeAtMostRecentQualificationDate",
            "HouseholdSizeAtMostRecentQualificationDate",
            "EffectiveDateofMostRecentIncomeCertification",
            "HouseholdSizeAtMostRecentIncomeCertification",
            "AllStudentHousehold",
            "StudentUseCode",
        } +
        hudPrograms() + kProvenance;
    return columns;
}

const QStringList& otherPrograms() {
    // Key, then program name and income status, then provenance: 8 + 2 + 4 = 14 columns.
    static const QStringList columns = kMemberLevelKey + QStringList{"NameOfTheProgram", "IncomeStatus"} + kProvenance;
    return columns;
}

const QStringList& members() {
    // 8 key columns, 15 member columns and 4 provenance columns: 27 in all.
    static const QStringList columns =
        kMemberLevelKey +
        QStringList{"MemberID",      "HUD_MemberNumber", "HeadOfHousehold", "Relationship", "FirstName",
                    "MiddleInitial", "LastName",         "DateOfBirth",     "Gender",       "MaritalStatus",
                    "Age",           "AlienRegNbr",      "FullTimeStudent", "Disabled",     "HeadHoushold"} +
        kProvenance;
    return columns;
}

const QStringList& memberCodes(const QString& codeColumn) {
    static const QStringList race = kMemberLevelKey + QStringList{"HUD_MemberNumber", "MemberID", "Race"} + kProvenance;
    static const QStringList ethnicity =
        kMemberLevelKey + QStringList{"HUD_MemberNumber", "MemberID", "Ethnicity"} + kProvenance;
    // Any argument other than exactly "Race" gives the ethnicity list; both lists are built on the
    // first call.
    return codeColumn == QLatin1String("Race") ? race : ethnicity;
}

std::vector<db::TableDef> writeTables() {
    // Built anew on each call; an unknown column in any list throws before a vector is returned.
    return {
        writeTable(QStringLiteral("Property"), property()),
        writeTable(QStringLiteral("Buildings"), buildings()),
        writeTable(QStringLiteral("Units"), units()),
        writeTable(QStringLiteral("XMLUnitEvents"), unitEvents()),
        writeTable(QStringLiteral("XMLOtherProgram"), otherPrograms()),
        writeTable(QStringLiteral("XMLMember"), members()),
        writeTable(QStringLiteral("XMLMember_Race"), memberCodes(QStringLiteral("Race"))),
        writeTable(QStringLiteral("XMLMember_Ethnicities"), memberCodes(QStringLiteral("Ethnicity"))),
    };
}

}  // namespace interimcolumns
