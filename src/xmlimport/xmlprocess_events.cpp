// Every staged certification becomes one XMLUnitEvents row with the report file's codes: the
// vendor's rent-assistance and student codes translated, missing amounts as 0, the total rent
// assistance and the gross rent computed, and "MKT" as the unit type of a certification outside
// the tax-credit program. Its other programs and household follow; a certification whose key the
// interim table already holds is dropped with them.
#include "common/globals.h"
#include "common/vendorcodes.h"
#include "xmlimport/interimcolumns.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlprocessor.h"

namespace {

// The longest program name the report file keeps.
constexpr int kProgramNameWidth = 25;
// The income status the load gives a program whose status the file left empty.
constexpr int kNoIncomeStatus = 9;

// An amount of the file, with no value (or an empty text) read as 0.
double amountOrZero(const db::Value& v) { return v.isNull() ? 0.0 : v.toDouble(); }

db::Value zeroWhenMissing(const db::Value& v) { return v.isNull() ? db::Value(0.0) : v; }

// A sum of amounts as the certification keeps it: never below 0.
double positiveOrZero(double sum) { return sum > 0 ? sum : 0.0; }

}  // namespace

void XMLProcessor::translateCertifications() {
    db::Recordset buildings =
        staging_.openRecordset(QStringLiteral("SELECT [ProjectID], [BIN] FROM [building] ORDER BY [BIN]"));
    for (; !buildings.eof(); buildings.moveNext()) {
        const db::Value projectID = buildings[QStringLiteral("ProjectID")];
        const db::Value bin = buildings[QStringLiteral("BIN")];
        db::Recordset units = staging_.openRecordset(
            QStringLiteral("SELECT [UnitNumber] FROM [unit] WHERE [ProjectID] = ? AND [BIN] = ? ORDER BY [UnitNumber]"),
            {projectID, bin});
        for (; !units.eof(); units.moveNext()) {
            translateUnit(projectID, bin, units[QStringLiteral("UnitNumber")]);
        }
    }
}

void XMLProcessor::translateUnit(const db::Value& projectID, const db::Value& bin, const db::Value& unitNumber) {
    db::Recordset events = staging_.openRecordset(
        QStringLiteral("SELECT * FROM [event] WHERE [ProjectID] = ? AND [BIN] = ? AND [UnitNumber] = ? "
                       "ORDER BY [EventNumber]"),
        {projectID, bin, unitNumber});
    for (; !events.eof(); events.moveNext()) {
        translateCertification(events);
        letEventsRun();
    }
}

// The row first, then its other programs and household; what they tell the row (whether it has
// other programs, the head of household's name) is written into it at the end of its turn.
void XMLProcessor::translateCertification(const db::Recordset& event) {
    if (!addEventRow(event)) {
        return;  // its key repeats a stored certification's
    }
    const std::int64_t row = interim_.lastInsertId();
    const Certification c{
        event[QStringLiteral("ProjectID")],  event[QStringLiteral("BIN")],
        event[QStringLiteral("UnitNumber")], xmlprocessing::canonicalDate(event[QStringLiteral("EventDate")]),
        event[QStringLiteral("EventType")],  event[QStringLiteral("EventNumber")]};
    bool hasPrograms = false;
    db::Value hudOtherPrograms;
    QString headName;
    const bool complete = translateOtherPrograms(c, &hasPrograms);
    if (complete) {
        hudOtherPrograms = hasPrograms ? 1 : 0;
        translateMembers(c, &headName);
    }
    interim_.execute(
        QStringLiteral("UPDATE [XMLUnitEvents] SET [HUDOtherPrograms] = ?, [HeadHoushold] = ? WHERE rowid = ?"),
        {hudOtherPrograms, headName.isNull() ? db::Value() : db::Value(headName), static_cast<long long>(row)});
    if (complete) {
        endCertificationTurn();
    }
}

bool XMLProcessor::addEventRow(const db::Recordset& event) {
    const auto staged = [&event](const char* column) { return event[QString::fromLatin1(column)]; };
    auto row = writer_->row(QStringLiteral("XMLUnitEvents"));
    row.set(QStringLiteral("ProjectID"), importProjectID_)
        .set(QStringLiteral("PropNumber"), gPropNumber)
        .set(QStringLiteral("BldgNumber"), staged("BIN"))
        .set(QStringLiteral("BldgState"), request_.propState)
        .set(QStringLiteral("UnitID"), staged("UnitNumber"))
        .set(QStringLiteral("EventDate"), xmlprocessing::canonicalDate(staged("EventDate")))
        .set(QStringLiteral("EventType"), staged("EventType"))
        .set(QStringLiteral("EventNumber"), staged("EventNumber"));
    // Values the certification keeps as the file gives them.
    static const QStringList copied = QStringList{"IsSelfCertification",
                                                  "NumOccupants",
                                                  "AnnualIncome",
                                                  "MostRestrictiveIncomeDesignation",
                                                  "FederalIncomeAveragingDesignation",
                                                  "MostRestrictiveMaxLIHTCIncome",
                                                  "TenantRent",
                                                  "FederalMaxEligibleLIHTCRent",
                                                  "MostRestrictiveMaxLIHTCRent",
                                                  "MostRestrictiveRentDesignation",
                                                  "SourceOfOtherNonFederalRentAssistance",
                                                  "LihtcQualificationDate",
                                                  "HouseholdIncomeAtMostRecentQualificationDate",
                                                  "HouseholdSizeAtMostRecentQualificationDate",
                                                  "EffectiveDateofMostRecentIncomeCertification",
                                                  "HouseholdSizeAtMostRecentIncomeCertification"} +
                                      interimcolumns::hudPrograms();
    for (const QString& column : copied) {
        row.set(column, event[column]);
    }
    const db::Value maxIncome = staged("FederalMaxEligibleIncome");
    row.set(QStringLiteral("FederalMaxEligibleIncome"),
            !maxIncome.isNull() && maxIncome.toDouble() == 0 ? db::Value() : maxIncome);

    // Amounts: no value counts as 0, and a source of federal assistance without an amount is none.
    const db::Value federal = zeroWhenMissing(staged("FederalRentAssistanceAmount"));
    const db::Value other = zeroWhenMissing(staged("OtherNonFederalRentAssistance"));
    row.set(QStringLiteral("UtilityAllowance"), zeroWhenMissing(staged("UtilityAllowance")))
        .set(QStringLiteral("NonOptionalCharges"), zeroWhenMissing(staged("NonOptionalCharges")))
        .set(QStringLiteral("FederalRentAssistanceAmount"), federal)
        .set(QStringLiteral("OtherNonFederalRentAssistance"), other);
    const auto source = vendorcodes::rentAssistanceSource(staged("SourcesOfFederalRentAssistance"));
    if (amountOrZero(federal) == 0) {
        row.set(QStringLiteral("SourcesOfFederalRentAssistance"), QString());
    } else if (source) {
        row.set(QStringLiteral("SourcesOfFederalRentAssistance"), *source);
    }
    row.set(QStringLiteral("TotalMonthlyRentAssistance"), positiveOrZero(amountOrZero(federal) + amountOrZero(other)))
        .set(QStringLiteral("GrossRent"),
             positiveOrZero(amountOrZero(staged("TenantRent")) + amountOrZero(staged("UtilityAllowance")) +
                            amountOrZero(staged("NonOptionalCharges"))));

    if (const auto allStudents = vendorcodes::allStudentHousehold(staged("AllStudentHousehold"))) {
        row.set(QStringLiteral("AllStudentHousehold"), *allStudents);
    }
    row.set(QStringLiteral("StudentUseCode"), vendorcodes::studentUseCode(staged("StudentUseCode")));

    // Outside the tax-credit program the unit counts as a market-rate unit.
    const db::Value taxCredit = staged("HUDTaxCredit");
    const bool market = !taxCredit.isNull() && taxCredit.toDouble() != 1;
    row.set(QStringLiteral("UnitType"), market ? db::Value(QStringLiteral("MKT")) : staged("UnitType"));

    setImportProvenance(row);
    return writer_->insert(row);
}

// False when a program row repeated a stored key: the certification's turn ends there.
bool XMLProcessor::translateOtherPrograms(const Certification& c, bool* hasPrograms) {
    db::Recordset programs = staging_.openRecordset(
        QStringLiteral("SELECT * FROM [other_program_type] WHERE [ProjectID] = ? AND [BIN] = ? AND [UnitNumber] = ? "
                       "AND [EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?"),
        {c.projectID, c.bin, c.unitNumber, c.eventDate, c.eventType, c.eventNumber});
    *hasPrograms = !programs.eof();
    for (; !programs.eof(); programs.moveNext()) {
        const db::Value status = programs[QStringLiteral("IncomeStatus")];
        auto row = writer_->row(QStringLiteral("XMLOtherProgram"));
        setMemberLevelKey(row, c);
        row.set(QStringLiteral("NameOfTheProgram"),
                programs[QStringLiteral("NameOfTheProgram")].toString().left(kProgramNameWidth))
            .set(QStringLiteral("IncomeStatus"), status.toInt() == kNoIncomeStatus ? db::Value() : status);
        setImportProvenance(row);
        if (!writer_->insert(row)) {
            return false;
        }
    }
    return true;
}

void XMLProcessor::endCertificationTurn() {
    ++transEventCount_;
    if (progress_.tick) {
        progress_.tick();
    }
    if (progress_.eventsProcessed) {
        progress_.eventsProcessed(transEventCount_);
    }
}
