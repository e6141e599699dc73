// The rows below a property: each building, each of its units, each unit's certifications.
#include "verification/validationchecks.h"

namespace validation {

namespace {

// The leading dashes of the titles grow with each level down: building, then unit, then the unit
// events.
const QString kBuildingTitle = QStringLiteral("---BUILDING INFORMATION");
const QString kBuildingHeading = QStringLiteral("BUILDINGS");
const QString kUnitTitle = QStringLiteral("------UNIT INFORMATION");
const QString kUnitHeading = QStringLiteral("UNIT ID");
const QString kSectionComplete = QStringLiteral(" Information Complete");
const QString kBuildingSection = QStringLiteral("Building Information");
const QString kNone = QStringLiteral("None");

// Certification fields by type: the move-in group (MI, TI, IC on a low-income unit) and the
// recertification group (R on any unit, IR on a low-income unit) differ only in the date's name.
struct CertificationCheck {
    // A pointer to member, so one table can name any CertificationFacts field and
    // checkCertificationGroup can read it as c.*field.
    db::Value CertificationFacts::*field;
    QString item;  // empty: the income item, which names the certification's type
};

// The order of each table is the order of its problem rows.
const CertificationCheck kMoveInChecks[] = {
    {&CertificationFacts::numOccupants, QStringLiteral("Family Size")},
    {&CertificationFacts::tenantRent, QStringLiteral("Tenant Rent")},
    {&CertificationFacts::utilityAllowance, QStringLiteral("Utility Allowance")},
    {&CertificationFacts::eventDate, QStringLiteral("Move IN Date")},
    {&CertificationFacts::annualIncome, {}},
};

const CertificationCheck kRecertificationChecks[] = {
    {&CertificationFacts::numOccupants, QStringLiteral("Family Size")},
    {&CertificationFacts::tenantRent, QStringLiteral("Tenant Rent")},
    {&CertificationFacts::utilityAllowance, QStringLiteral("Utility Allowance")},
    {&CertificationFacts::eventDate, QStringLiteral("Annual Certification Date")},
    {&CertificationFacts::annualIncome, {}},
};

// Type codes compare exactly, letter case included.
QString eventName(const QString& type) {
    if (type == QLatin1String("MI")) return QStringLiteral("Move In");
    if (type == QLatin1String("TI")) return QStringLiteral("Transfer In");
    if (type == QLatin1String("IC")) return QStringLiteral("Initial Certification");
    if (type == QLatin1String("R")) return QStringLiteral("Recertification");
    if (type == QLatin1String("IR")) return QStringLiteral("Interim Certification");
    return {};
}

// Only a Null head of household gets "No Tenant Listed"; the empty text shows as empty.
QString tenantText(const CertificationFacts& c) {
    return c.headHousehold.isNull() ? QStringLiteral("No Tenant Listed") : c.headHousehold.toString();
}

template <std::size_t N>
void checkCertificationGroup(const CertificationCheck (&checks)[N], const CertificationFacts& c, const Place& place,
                             RowList& rows) {
    // Built once per certification from its type: an R certification gives "Gross Annual Income at
    // 'Recertification' event ", and an unknown type leaves the quotes empty.
    const QString incomeItem =
        QStringLiteral("Gross Annual Income at '") + eventName(c.eventType.toString()) + QStringLiteral("' event ");
    for (const CertificationCheck& check : checks) {
        if (isMissing(c.*check.field)) {
            rows.problem({}, tenantText(c), check.item.isEmpty() ? incomeItem : check.item, place);
        }
    }
}

void checkCertification(const CertificationFacts& c, const Place& place, RowList& rows) {
    const QString type = c.eventType.toString();
    const bool lowIncome = c.unitType.toString() == QLatin1String("LI");
    // A Status Change is checked only for its Unit Type.
    if (type != QLatin1String("Status Change")) {
        if (isMissing(c.headHousehold)) {
            rows.problem({}, tenantText(c), QStringLiteral("Tenant Name"), place);
        }
        // Which group applies, traced: MI on an LI unit takes the move-in table, and R takes the
        // recertification table whatever the unit type. MI or IR on a unit that is not LI matches
        // no branch, so only Tenant Name and Unit Type are checked.
        const bool moveIn = type == QLatin1String("MI") || type == QLatin1String("TI") || type == QLatin1String("IC");
        if (moveIn && lowIncome) {
            checkCertificationGroup(kMoveInChecks, c, place, rows);
        } else if (type == QLatin1String("R") || (type == QLatin1String("IR") && lowIncome)) {
            checkCertificationGroup(kRecertificationChecks, c, place, rows);
        } else if (type == QLatin1String("MO") && isMissing(c.eventDate)) {
            rows.problem({}, tenantText(c), QStringLiteral("Move OUT Date"), place);
        }
    }
    if (isMissing(c.unitType)) {
        rows.problem({}, tenantText(c), QStringLiteral("Unit Type"), place);
    }
}

// Every certification of the unit, of any year and set aside by income averaging or not; one
// complete row for all of them.
void checkCertifications(const UnitFacts& unit, const Place& place, RowList& rows) {
    rows.add(QStringLiteral("----------UNIT EVENTS"), QStringLiteral("TENANT"),
             QStringLiteral(" UNIT EVENT INFORMATION"), place);
    if (unit.certifications.empty()) {
        rows.problem({}, kNone, QStringLiteral("No Units Events Identified"), place);
    }
    for (const CertificationFacts& certification : unit.certifications) {
        // The copy keeps the unit's place unchanged for the next certification; each row then
        // carries its own certification's date, type and number.
        Place itsPlace = place;
        itsPlace.certification = CertificationSpot{certification.eventDate.toDate(), certification.eventType.toString(),
                                                   certification.eventNumber.toInt()};
        checkCertification(certification, itsPlace, rows);
    }
    if (rows.sectionComplete()) {
        rows.add({}, {}, QStringLiteral(" Event Information Complete"), place);
    }
    rows.startSection();
}

// Taken by value, so setting the editor and unit ID here leaves the building's place as it was for
// its next unit.
void checkUnit(const UnitFacts& unit, const QString& bin, Place place, RowList& rows) {
    place.editor = Editor::Unit;
    place.unitID = unit.unitID.toString();
    // A deeper indent than the building's, so the unit's rows line up under it.
    const QString where = QStringLiteral("        BIN: ") + bin;
    rows.addBlank();
    rows.add(kUnitTitle, kUnitHeading, QStringLiteral(" UNIT INFORMATION"), place);
    // unit.checked lines up with unitChecks(), as checkFields needs.
    checkFields(unitChecks(), unit.checked, where, place.unitID, place, rows);
    if (rows.sectionComplete()) {
        rows.add(where, place.unitID, kSectionComplete, place);
    }
    rows.startSection();
    // The certification rows open the certifications editor at this unit.
    place.editor = Editor::Certifications;
    checkCertifications(unit, place, rows);
}

void checkBuilding(const PropertyFacts& property, const BuildingFacts& building, RowList& rows) {
    const QString bin = building.bin.toString();
    // The two parts left empty are filled lower down, in copies, by checkUnit and
    // checkCertifications.
    Place place{Editor::Building, property.propNumber, bin, building.bldgState.toString(), {}, {}};
    const QString where = QStringLiteral("    BIN: ") + bin;
    rows.addBlank();
    rows.add(kBuildingTitle, kBuildingHeading, QStringLiteral(" BUILDING INFORMATION"), place);
    checkFields(buildingChecks(), building.checked, where, kBuildingSection, place, rows);
    if (rows.sectionComplete()) {
        rows.add(where, kBuildingSection, kSectionComplete, place);
    }
    rows.startSection();
    // A building without units gets a unit header with no third text and a single "No Units
    // Identified" row at the unit indent, whose place opens the new-unit editor; no unit or
    // certification rows follow.
    if (building.units.empty()) {
        place.editor = Editor::NewUnit;
        rows.addBlank();
        rows.add(kUnitTitle, kUnitHeading, {}, place);
        rows.problemLeavingComplete(QStringLiteral("        BIN: ") + bin, kNone, QStringLiteral("No Units Identified"),
                                    place);
        return;
    }
    for (const UnitFacts& unit : building.units) {
        checkUnit(unit, bin, place, rows);
    }
}

}  // namespace

void checkBuildings(const PropertyFacts& property, RowList& rows) {
    // Likewise, a property without buildings gets one "No Buildings Identified" row that names the
    // property and opens the new-building editor, with nothing below it.
    if (property.buildings.empty()) {
        const Place place{Editor::NewBuilding, property.propNumber, {}, {}, {}, {}};
        rows.addBlank();
        rows.add(kBuildingTitle, kBuildingHeading, {}, place);
        rows.problemLeavingComplete(QStringLiteral("    Prop: ") + property.name.toString(), kNone,
                                    QStringLiteral("No Buildings Identified"), place);
        return;
    }
    // Buildings come in the order PropertyFacts holds them, and each is followed by all its units
    // before the next building.
    for (const BuildingFacts& building : property.buildings) {
        checkBuilding(property, building, rows);
    }
}

}  // namespace validation
