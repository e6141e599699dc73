// The property's own rows: its header, its fields, its affiliates and totals, its complete row.
#include "verification/validationchecks.h"

namespace validation {

namespace {

const QString kPropertySection = QStringLiteral("Property Information");
const QString kOwnerSection = QStringLiteral("Owner Information");
const QString kManagementSection = QStringLiteral("Management Information");
const QString kTotalsSection = QStringLiteral("Bldgs/Units & Set Asides");

// Owner, general partner and management company: one pattern.
struct AffiliateGroup {
    db::Value PropertyFacts::*number;
    QHash<qint64, Values> AffiliateFacts::*records;
    const FieldChecks& (*checks)();
    // Refers to one of the section constants above instead of holding its own copy of the text.
    const QString& section;
    QString missingItem;
    Editor editor;
};

// The order of these groups is the order of their rows: owner, general partner, then management
// company. The last two both report under "Management Information" and open the management editor.
const AffiliateGroup kAffiliateGroups[] = {
    {&PropertyFacts::ownerNumber, &AffiliateFacts::owners, &ownerChecks, kOwnerSection,
     QStringLiteral("No Owner Identified"), Editor::Owner},
    {&PropertyFacts::partnerNumber, &AffiliateFacts::partners, &generalPartnerChecks, kManagementSection,
     QStringLiteral("No General Partner Identified"), Editor::Management},
    {&PropertyFacts::companyNumber, &AffiliateFacts::companies, &managementCompanyChecks, kManagementSection,
     QStringLiteral("No Management Company Identified"), Editor::Management},
};

// The place names only the property and the editor. Building, state, unit and certification stay
// empty, so the row leads to the property itself.
Place propertyPlace(const PropertyFacts& property, Editor editor) {
    return {editor, property.propNumber, {}, {}, {}, {}};
}

// A number that links no existing record passes unreported: there is nothing to test.
void checkAffiliate(const AffiliateGroup& group, const PropertyFacts& property, const AffiliateFacts& affiliates,
                    RowList& rows) {
    const QString name = property.name.toString();
    const Place place = propertyPlace(property, group.editor);
    const db::Value& number = property.*group.number;
    // A null, empty-text or zero number counts as no affiliate. It reports the group's missing
    // item and skips the field checks entirely.
    if (linksNoAffiliate(number)) {
        rows.problem(name, group.section, group.missingItem, place);
        return;
    }
    const QHash<qint64, Values>& records = affiliates.*group.records;
    const auto record = records.constFind(number.toLongLong());
    if (record != records.constEnd()) {
        // Each missing value of the linked record becomes a problem row under the group's section,
        // in the order of the group's check table.
        checkFields(group.checks(), *record, name, group.section, place, rows);
    }
}

}  // namespace

// Only null and empty text count as missing. Text of blanks and a numeric zero are present.
bool isMissing(const db::Value& value) {
    return value.isNull() || (value.type() == db::Value::Type::Text && value.toString().isEmpty());
}

// A number of zero links no record as well, so 0 reports the missing affiliate while 7 is looked
// up.
bool linksNoAffiliate(const db::Value& number) { return isMissing(number) || number.toDouble() == 0; }

void checkFields(const FieldChecks& checks, const Values& values, const QString& where, const QString& location,
                 const Place& place, RowList& rows) {
    // Value i is paired with check i, and the loop stops at the shorter of the two. Any surplus
    // checks or values are never tested.
    for (std::size_t i = 0; i < checks.size() && i < values.size(); ++i) {
        if (isMissing(values[i])) {
            rows.problem(where, location, checks[i].item, place);
        }
    }
}

// Rows come in a fixed order: property information, owner, general partner, management company,
// then totals. Each problem among them clears the section flag, so the complete row appears only
// when none was added. Its item begins with a blank, so it is not taken for a problem.
void checkPropertyLevel(const PropertyFacts& property, const AffiliateFacts& affiliates, RowList& rows) {
    const QString name = property.name.toString();
    checkFields(propertyInformationChecks(), property.information, name, kPropertySection,
                propertyPlace(property, Editor::Property), rows);
    for (const AffiliateGroup& group : kAffiliateGroups) {
        checkAffiliate(group, property, affiliates, rows);
    }
    checkFields(projectTotalChecks(), property.totals, name, kTotalsSection, propertyPlace(property, Editor::Totals),
                rows);
    if (rows.sectionComplete()) {
        rows.add(name, {}, QStringLiteral(" Property Information Complete"), propertyPlace(property, Editor::Property));
    }
    // Resets the flag so that the rows that follow begin a fresh section.
    rows.startSection();
}

void checkProperty(const PropertyFacts& property, const AffiliateFacts& affiliates, RowList& rows) {
    // Starts a fresh section so that problems from the previous property cannot clear this
    // property's complete flag.
    rows.startSection();
    // The first column begins with "##", which marks the property header row. Its item begins with
    // "#", so the search for the next problem passes over it.
    rows.add(QStringLiteral("#### START NEW PROPERTY #######"), QStringLiteral("###############"),
             QStringLiteral("#############################"), propertyPlace(property, Editor::None));
    // The item begins with a blank, so this title row is no problem row.
    rows.add(QStringLiteral("PROPERTY INFORMATION"), QStringLiteral("PROPERTY"),
             QStringLiteral(" PROPERTY INFORMATION"), propertyPlace(property, Editor::Property));
    checkPropertyLevel(property, affiliates, rows);
    checkBuildings(property, rows);
    // Two blank rows separate this property from the next.
    rows.addBlank();
    rows.addBlank();
}

}  // namespace validation
