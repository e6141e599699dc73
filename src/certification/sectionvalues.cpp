/*
 * Maps a stored UnitEvents row to the values of the certification form's unbound controls. Fields
 * are fetched by name through the RowField callback. Numbers are read from their text form, and
 * the three programs with income statuses go through the sectionrules code tables. The assistance
 * source description comes from rentrules.
 */
#include "certification/sectionvalues.h"

#include "certification/rentrules.h"
#include "certification/sectionrules.h"

namespace tic {

namespace {

// The value is compared through its text read as a double, so 1, "1" and "1.0" all count. Null,
// non-numeric text and any other number count as false.
bool isOne(const db::Value& value) { return !value.isNull() && value.toString().toDouble() == 1.0; }

int whole(const db::Value& value) {
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    // Non-numbers and fractions give 0. For example, "60" gives 60, while "62.5" gives 0.
    return ok && number == static_cast<int>(number) ? static_cast<int>(number) : 0;
}

StoredProgram storedProgram(const RowField& field, const QString& program, StatusProgram statuses) {
    StoredProgram stored;
    stored.marked = isOne(field(program));
    if (stored.marked) {
        // The status field name is the program's field plus "IncomeStatus", as in
        // "HUDHOMEIncomeStatus". It is read only when the program is marked.
        stored.option = incomeStatusOption(statuses, field(program + QStringLiteral("IncomeStatus")));
        if (stored.option != kNone) {
            // The status is rebuilt from the option, so a stored code the program does not offer
            // leaves status Null.
            stored.status = incomeStatusCode(statuses, stored.option);
        }
    }
    return stored;
}

int unitTypeOption(const QString& unitType) {
    if (unitType == QLatin1String("LI")) {
        return 0;
    }
    if (unitType == QLatin1String("MKT")) {
        return 1;
    }
    return unitType == QLatin1String("EMP") ? 2 : kNone;
}

int restrictionBox(int designation) {
    if (designation == 60) {
        return 0;
    }
    return designation == 50 ? 1 : kNone;
}

}  // namespace

QString storedNumberText(const db::Value& value) {
    if (value.isNull()) {
        return {};
    }
    const double number = value.toDouble();
    // Whole numbers print without a decimal part. For example, 60.0 shows "60" and 62.5 shows
    // "62.5".
    return number == static_cast<double>(static_cast<long long>(number))
               ? QString::number(static_cast<long long>(number))
               : QString::number(number);
}

StoredSections storedSections(const RowField& field, short election) {
    StoredSections s;
    s.unitType = unitTypeOption(field(QStringLiteral("UnitType")).toString());
    s.unitTypeKnown = s.unitType != kNone;

    const db::Value designation = field(QStringLiteral("FederalIncomeDesignation"));
    s.fedRentRestriction = storedNumberText(designation);
    s.rentDesignation = storedNumberText(field(QStringLiteral("FederalRentDesignation")));
    // Without a stored designation, the election decides: 60 gives box 0, 50 gives box 1, and 99
    // gives kNone. A stored 62.5 reads as whole 0 and so gives kNone.
    s.incomeRestriction = restrictionBox(designation.isNull() ? election : whole(designation));
    s.sourceDescription =
        sourceDescription(field(QStringLiteral("SourcesOfFederalRentAssistance")).toString().trimmed());

    const int student = whole(field(QStringLiteral("AllStudentHousehold")));
    // Stored 1 maps to option 0 (Yes), 2 to option 1 (No), and anything else to kNone.
    s.student = student == 1 ? 0 : student == 2 ? 1 : kNone;
    const QString useCode = field(QStringLiteral("StudentUseCode")).toString().trimmed();
    // A single character '1'..'5' becomes option 0..4; for example, "3" gives 2. Any other code
    // leaves both the explanation and the label unset.
    const int explanation = useCode.size() == 1 ? useCode.at(0).unicode() - u'1' : kNone;
    if (explanation >= 0 && explanation <= 4) {
        s.explanation = explanation;
        s.studentUseCode = useCode;
    }

    s.taxCredit = isOne(field(QStringLiteral("HUDTaxCredit")));
    s.home = storedProgram(field, QStringLiteral("HUDHOME"), StatusProgram::HOME);
    s.taxExempt = storedProgram(field, QStringLiteral("HUDTaxExempt"), StatusProgram::TaxExempt);
    s.ahdp = storedProgram(field, QStringLiteral("HUDAHDP"), StatusProgram::AHDP);
    // These field names are in the same order as furtherPrograms: CDBG, Other HUD, National HTF,
    // USDA, State/Local.
    const std::array<const char*, 5> further{"HUDCDBG", "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA",
                                             "HUDOtherStateLocal"};
    for (std::size_t i = 0; i < further.size(); ++i) {
        s.furtherPrograms[i] = isOne(field(QLatin1String(further[i])));
    }
    return s;
}

}  // namespace tic
