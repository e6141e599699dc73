/*
 * Writes a test tenant-data XML document from the first Property row of a report file. A fixed
 * table gives each line's indentation, kind and element name, and for a few elements the Property
 * field that fills it. document renders the declaration, the root start tag, every table line in
 * order and the root end tag, joins them with CR LF and encodes UTF-8. write builds the whole
 * document first and then hands the bytes to paths::writeFileAtomic.
 */
#include "reports/testxml.h"

#include <QString>

#include "platform/db/database.h"
#include "platform/paths.h"

namespace testxml {

namespace {

// Open and Close put a start or end tag alone on its line; Value puts start tag, text and end tag
// on one line.
enum class Kind { Open, Close, Value };

struct Line {
    // The number of tab characters that start the line.
    int tabs;
    Kind kind;
    // Used for both the start and the end tag.
    const char* element;
    const char* field = nullptr;  // the Property field whose value the element holds
};

// The tenant record, line by line after the declaration and the root's start tag.
constexpr Line kLines[] = {
    {0, Kind::Open, "Tenant"},
    {1, Kind::Value, "TenantNumber", "PropName"},
    {2, Kind::Value, "InitialCertification"},
    {2, Kind::Value, "Recertification"},
    {2, Kind::Value, "Other"},
    {2, Kind::Value, "OtherDescription"},
    {2, Kind::Value, "EffectiveDate"},
    {2, Kind::Value, "MoveInDate"},
    {2, Kind::Open, "DevelopmentData"},
    {3, Kind::Value, "PropertyName", "PropName"},
    {3, Kind::Value, "County", "PropCountyName"},
    {3, Kind::Value, "BIN"},
    {3, Kind::Open, "Address"},
    {4, Kind::Value, "Street", "PropSiteAdd1"},
    {4, Kind::Value, "City", "PropSiteCity"},
    {4, Kind::Value, "State", "PropSiteState"},
    {4, Kind::Value, "PostalCode", "PropSiteZip"},
    {3, Kind::Close, "Address"},
    {3, Kind::Value, "UnitNumber"},
    {3, Kind::Value, "Bedrooms"},
    {2, Kind::Close, "DevelopmentData"},
    {2, Kind::Value, "IsVacant"},
    {2, Kind::Open, "HouseholdComposition"},
    {3, Kind::Value, "HHMbr"},
    {3, Kind::Value, "LastName"},
    {3, Kind::Value, "FirstName"},
    {3, Kind::Value, "MiddleInitial"},
    {3, Kind::Value, "RelationshipToHeadOfHousehold"},
    {3, Kind::Value, "DOB"},
    {3, Kind::Value, "IsStudent"},
    {3, Kind::Value, "Last4DigitsOfSocialSecurityNo"},
    {3, Kind::Value, "Race"},
    {3, Kind::Value, "Ethnicity"},
    {3, Kind::Value, "IsDisabled"},
    {2, Kind::Close, "HouseholdComposition"},
    {2, Kind::Open, "GrossAnnualIncome_UseAnnualAmounts"},
    {3, Kind::Open, "GHHMbr"},
    {4, Kind::Value, "GHHMbr_Number"},
    {4, Kind::Value, "A_EmploymentOrWages"},
    {4, Kind::Value, "B_SocSecurity_Pensions"},
    {4, Kind::Value, "C_PublicAssistance"},
    {4, Kind::Value, "D_OtherIncome"},
    {3, Kind::Close, "GHHMbr"},
    {3, Kind::Open, "GrossTotals"},
    {4, Kind::Value, "A_Totals"},
    {4, Kind::Value, "B_Totals"},
    {4, Kind::Value, "C_Totals"},
    {4, Kind::Value, "D_Totals"},
    {4, Kind::Value, "E_TotalIncome_Add_AtoD"},
    {3, Kind::Close, "GrossTotals"},
    {2, Kind::Close, "GrossAnnualIncome_UseAnnualAmounts"},
    {2, Kind::Open, "IncomeFromAssets"},
    {3, Kind::Open, "IHHMbr"},
    {4, Kind::Value, "IHHMbr_Number"},
    {4, Kind::Value, "F_TypeOfAsset"},
    {4, Kind::Value, "C_I"},
    {4, Kind::Value, "H_CashValueOfAsset"},
    {4, Kind::Value, "I_AnnualIncomeFromAsset"},
    {3, Kind::Close, "IHHMbr"},
    {3, Kind::Open, "FromAssetsTotals"},
    {4, Kind::Value, "Column_H_Total"},
    {4, Kind::Value, "Column_I_Total"},
    {4, Kind::Value, "J_ImputedIncome"},
    {4, Kind::Value, "K_TotalIncomeFromAssets"},
    {4, Kind::Value, "L_TotalAnnualHouseholdIncomeFromAllSources_EplusK"},
    {3, Kind::Close, "FromAssetsTotals"},
    {3, Kind::Value, "EffectiveDateofIncomeCertification"},
    {3, Kind::Value, "HouseholdSizeAtCertification"},
    {2, Kind::Close, "IncomeFromAssets"},
    {2, Kind::Open, "DeterminationOfIncomeEligibility"},
    {3, Kind::Value, "TotalAnnualHouseholdIncomeFromAllSources_FromItem_L"},
    {3, Kind::Value, "CurrentIncomeLimitPerFamilySize"},
    {3, Kind::Value, "HouseholdIncomeAtMoveIn"},
    {3, Kind::Value, "HouseholdSizeAtMoveIn"},
    {3, Kind::Value, "PercentATHouseholdMeetsIncomeRestriction"},
    {3, Kind::Open, "RecertificationOnly"},
    {4, Kind::Value, "CurrentIncomeLimitWith140Percent"},
    {4, Kind::Value, "DoesHouseholdIncomeExceeds140PercentAtRecertification"},
    {3, Kind::Close, "RecertificationOnly"},
    {2, Kind::Close, "DeterminationOfIncomeEligibility"},
    {2, Kind::Open, "Rent"},
    {3, Kind::Value, "TenantPaidRent"},
    {3, Kind::Value, "RentAssistance"},
    {3, Kind::Value, "UtilityAllowance"},
    {3, Kind::Value, "OtherNonOptionalCharges"},
    {3, Kind::Value, "GrossRentForUnit"},
    {3, Kind::Value, "PercentATUnitMeetsRentRestriction"},
    {3, Kind::Value, "MaximumRentLimitForThisUnit"},
    {2, Kind::Close, "Rent"},
    {2, Kind::Open, "StudentStatus"},
    {3, Kind::Open, "Occupants"},
    {4, Kind::Value, "FullTimeStudents"},
    {4, Kind::Value, "StudentExplanation"},
    {3, Kind::Close, "Occupants"},
    {2, Kind::Close, "StudentStatus"},
    {2, Kind::Open, "ProgramType"},
    {3, Kind::Value, "TaxCredit"},
    {3, Kind::Value, "HOME"},
    {3, Kind::Open, "HOMEIncomeStatus"},
    {4, Kind::Value, "PercentageLessThanEqualToAMGI"},
    {3, Kind::Close, "HOMEIncomeStatus"},
    {3, Kind::Value, "TaxExempt"},
    {3, Kind::Open, "TaxExemptIncomeStatus"},
    {4, Kind::Value, "PercentageLessThanEqualToAMGI"},
    {3, Kind::Close, "TaxExemptIncomeStatus"},
    {3, Kind::Value, "AHDP"},
    {3, Kind::Open, "AHDPIncomeStatus"},
    {4, Kind::Value, "AHDPPercentageLessThanEqualToAMGI"},
    {3, Kind::Close, "AHDPIncomeStatus"},
    {3, Kind::Value, "OtherProgram"},
    {3, Kind::Open, "OtherProgramDetail"},
    {4, Kind::Value, "NameOfTheProgram"},
    {4, Kind::Value, "IncomeStatus"},
    {3, Kind::Close, "OtherProgramDetail"},
    {2, Kind::Close, "ProgramType"},
    {0, Kind::Close, "Tenant"},
};

// '&' is replaced first so the ampersands added by the later replacements are not escaped again:
// "a<b&c" gives "a&lt;b&amp;c". Quotes stay as they are, which element text allows.
QString escaped(const QString& text) {
    return QString(text)
        .replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

// A Value line with a field takes the field's text: {4, Value, "City", "PropSiteCity"} with city
// "Springfield" gives four tabs then "<City>Springfield</City>".
QString lineText(const Line& line, const db::Recordset& property) {
    const QString tabs(line.tabs, QLatin1Char('\t'));
    const QString name = QLatin1String(line.element);
    // Open and Close lines return here; Value leaves the switch to build its element with content.
    switch (line.kind) {
        case Kind::Open:
            return tabs + QLatin1Char('<') + name + QLatin1Char('>');
        case Kind::Close:
            return tabs + QStringLiteral("</") + name + QLatin1Char('>');
        case Kind::Value:
            break;
    }
    // A Value line without a field yields an empty pair such as "<BIN></BIN>", not a self-closing
    // tag.
    const QString value = line.field ? escaped(property.field(QLatin1String(line.field)).toString()) : QString();
    return tabs + QLatin1Char('<') + name + QLatin1Char('>') + value + QStringLiteral("</") + name + QLatin1Char('>');
}

}  // namespace

QByteArray document(const std::filesystem::path& reportFile) {
    db::Database source = db::Database::open(reportFile, true);
    // The query has no ORDER BY, so which property is first is left to the database.
    const db::Recordset property = source.openRecordset(QStringLiteral("SELECT * FROM [Property]"));
    // The error is raised before any output exists, so write leaves the target untouched.
    if (property.eof()) {
        throw AppError(err::NoCurrentRecord, QStringLiteral("The report file holds no property"));
    }
    // The root element is not in the table, so its two lines come first and the Tenant lines
    // follow it.
    QStringList lines{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<TenantDataCollectionForm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:noNamespaceSchemaLocation=\"NLIHTCTenantDataCollectionForm.xsd\">")};
    for (const Line& line : kLines) {
        lines << lineText(line, property);
    }
    lines << QStringLiteral("</TenantDataCollectionForm>");
    // join puts CR LF between lines and the appended one ends the last line.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

void write(const std::filesystem::path& reportFile, const std::filesystem::path& target) {
    // document runs in full before the write starts, so any error it raises leaves the target as
    // it was.
    paths::writeFileAtomic(target, document(reportFile));
}

}  // namespace testxml
