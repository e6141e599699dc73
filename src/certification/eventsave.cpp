/*
 * Turns the certification window's entries into the fields of its UnitEvents row and writes them.
 * Small helpers turn typed text into typed values (numbers, dates, Null for empty boxes) and
 * options into stored codes. savedFields builds the list in a fixed order: bound boxes, then
 * program flags, student answers and designations; later setField calls overwrite values already
 * in the list. mEventSave recounts occupants unless the file was upgraded and adds the missing-HUD
 * mark and the record stamp. Then, in one transaction, it marks a move-out's unit vacant, drops
 * other programs when asked, updates the row and stamps the property before committing.
 */
#include "certification/eventsave.h"

#include <QRegularExpression>

#include "certification/householdrows.h"
#include "certification/rowfields.h"
#include "certification/ticlist.h"
#include "common/global_dates.h"
#include "common/numbertext.h"
#include "platform/apperror.h"
#include "platform/clock.h"

namespace tic {

namespace {

using unitentry::Field;
using unitentry::Fields;

// A typed number: the number when the text reads as one, else Null: a lone "," or "." that the
// boxes let through is no number, and a numeric field never takes text.
db::Value number(const QString& text) {
    // amountValue does the conversion; any text it rejects gives Null rather than 0 or the text
    // itself.
    if (const std::optional<double> value = amountValue(text)) {
        return *value;
    }
    return {};
}

// An empty box stores Null, and a date parseTypedDate reads stores that date; any other text is
// passed on unchanged, as text.
db::Value date(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    if (const std::optional<QDate> day = parseTypedDate(text)) {
        return db::Value(*day);
    }
    return text;
}

db::Value textOrNull(const QString& text) { return text.isEmpty() ? db::Value() : db::Value(text); }

// The rent designation the caption begins with; none (Null) when it begins with no number, so an
// empty designation is stored as none rather than as 0.
db::Value rentDesignationOf(const QString& caption) {
    // Optional spaces, an optional sign, an optional point, then a digit: " 60%" and ".5" pass,
    // while "Market" and "" give Null; only a caption that passes reaches leadingNumber.
    static const QRegularExpression startsWithNumber(QStringLiteral("^\\s*[+-]?\\.?\\d"));
    if (!startsWithNumber.match(caption).hasMatch()) {
        return {};
    }
    return leadingNumber(caption);
}

// Checkbox flags are stored as 1 for checked and 2 for unchecked, not as a boolean.
int marked(bool checked) { return checked ? 1 : 2; }

// Option 0 stores 1, option 1 stores 2, and any other index stores 3.
int answer(int option) { return option == 0 ? 1 : option == 1 ? 2 : 3; }

bool isType(const CertificationEntries& e, const char* text) { return e.typeText == QLatin1String(text); }

// Options 0, 1 and 2 give LI, MKT and EMP; any other index gives an empty string.
QString unitTypeCode(int option) {
    switch (option) {
        case 0:
            return QStringLiteral("LI");
        case 1:
            return QStringLiteral("MKT");
        case 2:
            return QStringLiteral("EMP");
        default:
            return {};
    }
}

// The fields the window's boxes are bound to; an emptied box stores Null.
Fields boundFields(const CertificationEntries& e, bool self) {
    // For a type other than SELF or THIF, the LIHTC certification date and household size are
    // written as Null, so an earlier value is cleared.
    return {
        {QStringLiteral("EventType"), e.typeCode},
        {QStringLiteral("EventDate"), date(e.eventDate)},
        {QStringLiteral("LihtcQualificationDate"), date(e.moveInDate)},
        {QStringLiteral("EffectiveDateofMostRecentIncomeCertification"), self ? date(e.lihtcCertDate) : db::Value()},
        {QStringLiteral("HouseholdSizeAtMostRecentIncomeCertification"),
         self ? number(e.hholdSizeAtCert) : db::Value()},
        {QStringLiteral("AnnualIncome"), number(e.totalIncome)},
        {QStringLiteral("FederalMaxEligibleIncome"), number(e.incomeLimit)},
        {QStringLiteral("MostRestrictiveIncomeDesignation"), number(e.fedIncomeSkew)},
        {QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate"), number(e.incomeAtMoveIn)},
        {QStringLiteral("HouseholdSizeAtMostRecentQualificationDate"), number(e.hhSizeAtMoveIn)},
        {QStringLiteral("TenantRent"), number(e.rent)},
        {QStringLiteral("UtilityAllowance"), number(e.utility)},
        {QStringLiteral("NonOptionalCharges"), number(e.nonOptional)},
        {QStringLiteral("GrossRent"), number(e.grossRent)},
        {QStringLiteral("FederalMaxEligibleLIHTCRent"), number(e.rentLimit)},
        {QStringLiteral("MostRestrictiveRentDesignation"), number(e.fedRentSkew)},
        {QStringLiteral("FederalRentAssistanceAmount"), number(e.fedRentAssist)},
        {QStringLiteral("OtherNonFederalRentAssistance"), number(e.otherNonFedRentAssist)},
        {QStringLiteral("TotalMonthlyRentAssistance"), number(e.rentTotalAssistance)},
        {QStringLiteral("SourcesOfFederalRentAssistance"), textOrNull(e.sourceOfFedRentAssist)},
        {QStringLiteral("HI_RHTF"), e.hiRHTF},
    };
}

// The set-aside designations: the property's election, or under income averaging the one chosen
// for this certification; a household leaving under income averaging gets 99.
void addDesignations(Fields& fields, const CertificationEntries& e, short election) {
    // With election 60 on a move-in, FederalIncomeDesignation gets 60 and
    // FederalIncomeAveragingDesignation stays out of the list; only under averaging (99) does the
    // designation come from the box.
    const db::Value rentDesignation = rentDesignationOf(e.rentDesignation);
    const bool averaging = election == 99;
    // A leaving household without averaging gets no designation field at all, not even the rent
    // designation.
    if (isLeavingType(e.typeText)) {
        if (averaging) {
            fields.push_back({QStringLiteral("FederalIncomeDesignation"), 99});
            fields.push_back({QStringLiteral("FederalIncomeAveragingDesignation"), 99});
            fields.push_back({QStringLiteral("FederalRentDesignation"), rentDesignation});
        }
        return;
    }
    if (averaging) {
        fields.push_back({QStringLiteral("FederalIncomeDesignation"), number(e.federalIncomeDesignation)});
        fields.push_back({QStringLiteral("FederalIncomeAveragingDesignation"), number(e.federalIncomeDesignation)});
    } else {
        fields.push_back({QStringLiteral("FederalIncomeDesignation"), static_cast<int>(election)});
    }
    fields.push_back({QStringLiteral("FederalRentDesignation"), rentDesignation});
}

// In the California edition a status left over from "Tax Credit" goes with the box; Market Rate and
// Employee, which only imports set there, stay.
int unitTypeOption(const CertificationEntries& e, bool caMode) {
    // Outside the California edition the chosen option stands; in it, a checked box a forces
    // option 0, and option 0 without that box becomes kNone.
    if (!caMode) {
        return e.unitType;
    }
    if (e.otherProgram[0]) {
        return 0;
    }
    return e.unitType == 0 ? kNone : e.unitType;
}

void addPrograms(Fields& fields, const CertificationEntries& e, bool hawaii, bool caMode) {
    // The tax-credit flag follows countsForTaxCredit, so outside California it tracks whether the
    // unit type is option 0.
    const bool taxCredit = countsForTaxCredit(e, caMode);
    // The five names line up by index with otherPrograms[0] to [4]; the loop below relies on that
    // order.
    const QStringList newPrograms{QStringLiteral("HUDCDBG"), QStringLiteral("HUDOtherHUD"),
                                  QStringLiteral("HUDNationalHTF"), QStringLiteral("HUDUSDA"),
                                  QStringLiteral("HUDOtherStateLocal")};
    fields.push_back({QStringLiteral("UnitType"), unitTypeCode(unitTypeOption(e, caMode))});
    fields.push_back({QStringLiteral("HUDTaxCredit"), marked(taxCredit)});
    fields.push_back({QStringLiteral("HUDHOME"), marked(e.otherProgram[1])});
    fields.push_back({QStringLiteral("HUDTaxExempt"), marked(e.otherProgram[2])});
    // Tax-exempt bonds are Hawaii's BOND program only in Hawaii.
    fields.push_back({QStringLiteral("HI_Bond"), hawaii && e.otherProgram[2]});
    fields.push_back({QStringLiteral("HUDAHDP"), marked(e.otherProgram[3])});
    fields.push_back({QStringLiteral("HUDHOMEIncomeStatus"), e.homeIncomeStatus});
    fields.push_back({QStringLiteral("HUDTaxExemptIncomeStatus"), e.taxExemptIncomeStatus});
    fields.push_back({QStringLiteral("HUDAHDPIncomeStatus"), e.ahdpIncomeStatus});
    for (int i = 0; i < 5; ++i) {
        fields.push_back({newPrograms[i], marked(e.otherPrograms[i])});
    }
}

// unitWhere fills params with the unit's key, and the statement sets isVacant to -1 on the rows it
// selects.
void markUnitVacant(db::Database& db, const unitentry::UnitKey& unit) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    db.execute(QStringLiteral("UPDATE [Units] SET [isVacant] = -1 WHERE ") + where, params);
}

// Deletes the OtherProgram rows that memberLevelCertificationWhere selects for the stored key, the
// certification's type and date as the file held them before this save.
void deleteOtherPrograms(db::Database& db, const unitentry::CertificationKey& key) {
    db::Params params;
    const QString where = unitentry::memberLevelCertificationWhere(key, params);
    db.execute(QStringLiteral("DELETE FROM [OtherProgram] WHERE ") + where, params);
}

// Sets a field the list holds already, or adds it.
void setField(Fields& fields, const QString& name, const db::Value& value) {
    // Only the first field of that name changes, and it keeps its place in the list.
    for (Field& field : fields) {
        if (field.name == name) {
            field.value = value;
            return;
        }
    }
    fields.push_back({name, value});
}

// The saved date comes from the same clock as RecordDate.
void stampProperty(db::Database& db, int propNumber) {
    db.execute(QStringLiteral("UPDATE [Property] SET [FileSavedDate] = ? WHERE [PropNumber] = ?"),
               {appclock::now(), propNumber});
}

}  // namespace

bool countsForTaxCredit(const CertificationEntries& entries, bool caMode) {
    // In the California edition box a (otherProgram[0]) decides; elsewhere unit type option 0
    // does.
    return caMode ? entries.otherProgram[0] : entries.unitType == 0;
}

bool isSelfCertificationType(const QString& typeText) {
    return typeText == QLatin1String("SELF") || typeText == QLatin1String("THIF");
}

QString hudMissingMark(const CertificationEntries& e, const SaveContext& context) {
    // Example: an event date in 2023 with reporting year 2023, tax credit, not leaving, no Hawaii
    // bond or RHTF, and a member lacking HUD data gives "X". A date in 2022, or an unreadable
    // date, gives an empty mark.
    const std::optional<QDate> effective = parseTypedDate(e.eventDate);
    const bool reportingYear = effective && effective->year() == context.reportingYear;
    const bool taxCredit = countsForTaxCredit(e, context.caMode);
    const bool hawaiiExempt = context.hawaii && (e.hiBond || e.hiRHTF);
    if (!reportingYear || !taxCredit || hawaiiExempt || isLeavingType(e.typeText)) {
        return {};
    }
    return context.hudDataMissing || context.memberLacksHudData ? QStringLiteral("X") : QString();
}

Fields savedFields(const CertificationEntries& e, const SaveContext& context) {
    // Later setField calls replace values in place, so the fixed order of the list holds.
    Fields fields = boundFields(e, isSelfCertificationType(e.typeText));
    fields.push_back({QStringLiteral("NumOccupants"), number(e.numOccupants)});
    if (isType(e, "Initial") || isType(e, "Move In")) {
        // The qualification figures of a move-in are the household's figures now.
        setField(fields, QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate"), number(e.totalIncome));
        setField(fields, QStringLiteral("HouseholdSizeAtMostRecentQualificationDate"), number(e.numOccupants));
    }
    addPrograms(fields, e, context.hawaii, context.caMode);
    fields.push_back({QStringLiteral("AllStudentHousehold"), answer(e.student)});
    fields.push_back({QStringLiteral("StudentUseCode"), textOrNull(e.studentUseCode)});
    // Only a recertification writes the 140 percent answer; other types leave the field out.
    if (isType(e, "Recertification")) {
        fields.push_back({QStringLiteral("UnitExceeds140Percent"), answer(e.exceeds140)});
    }
    addDesignations(fields, e, context.setAsideElection);
    if (context.deleteOtherPrograms) {
        // The flags that follow the list of other programs: none is listed now, RHRF neither.
        setField(fields, QStringLiteral("HUDOtherPrograms"), 0);
        setField(fields, QStringLiteral("HI_RHTF"), false);
    }
    return fields;
}

SaveResult mEventSave(db::Database& db, const CertificationEntries& entries, const SaveContext& context) {
    // Works on a copy, so the recount can replace numOccupants while entries keeps the count the
    // window showed.
    CertificationEntries e = entries;
    SaveResult result;
    db::Transaction tx(db);
    if (!context.upgraded) {
        // The occupancy becomes the count countOccupants gives for the stored certification,
        // written as text so savedFields converts it like a typed entry.
        e.numOccupants = QString::number(countOccupants(db, context.stored));
    }
    // The household's size at a move-in is the count the window showed, before this recount.
    Fields fields = savedFields(e, context);
    // savedFields wrote the recount here; this puts back the window's count. With a window count
    // of 3 and a recount of 2, the qualification size is 3 and NumOccupants is 2.
    if (isType(e, "Initial") || isType(e, "Move In")) {
        setField(fields, QStringLiteral("HouseholdSizeAtMostRecentQualificationDate"), number(entries.numOccupants));
    }
    fields.push_back({QStringLiteral("HUDMissingData"), hudMissingMark(e, context)});
    fields.push_back({QStringLiteral("RecordSource"), QStringLiteral("Original")});
    fields.push_back({QStringLiteral("RecordDate"), db::Value(appclock::now())});

    // The test uses the type the file held before this save, not the type now chosen.
    if (context.stored.eventType == QLatin1String("MO")) {
        markUnitVacant(db, context.stored.unit);
    }
    if (context.deleteOtherPrograms) {
        deleteOtherPrograms(db, context.stored);
    }
    db::Params whereParams;
    // The row is found by the stored key, so a new type or date in this save changes the existing
    // row's key fields.
    const QString where = unitentry::certificationWhere(context.stored, whereParams);
    if (unitentry::updateRows(db, QStringLiteral("UnitEvents"), fields, where, whereParams) == 0) {
        // With no matching row the error leaves the transaction uncommitted, so the vacancy and
        // deletions above are not kept.
        throw AppError(err::NoCurrentRecord);
    }
    stampProperty(db, context.stored.unit.propNumber);
    tx.commit();

    // The returned key is the stored one with the new type code and date, so the caller can find
    // the row again.
    result.saved = context.stored;
    result.saved.eventType = e.typeCode;
    result.saved.eventDate = date(e.eventDate).toDate();
    result.numOccupants = e.numOccupants;
    result.leaving = isLeavingType(e.typeText);
    return result;
}

}  // namespace tic
