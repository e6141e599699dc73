// The certification phase of the completion: the import record is appended; each imported
// certification replaces the report file's certification of the same key, and with it its
// household and other programs (the report file's relations delete them along); members, their
// races and ethnicities and the other programs follow. Household members and programs of a
// certification the import does not replace are replaced as a whole per certification, races and
// ethnicities per member, so the household in the file is the imported one.
//
// Every certification is written with the designations of the import and, when it belongs to the
// import's property, of its set-aside election (setasiderules.h).
#include "common/globals.h"
#include "platform/db/database.h"
#include "xmlimport/matchkey.h"
#include "xmlimport/xmlcompletion.h"

namespace completionkeys {

std::optional<QString> certification(const db::Value& propNumber, const db::Value& bin, const db::Value& unit,
                                     const db::Value& date, const db::Value& type, const db::Value& number) {
    return MatchKey().number(propNumber).text(bin).text(unit).date(date).text(type).number(number).key();
}

std::optional<QString> member(const db::Value& propNumber, const db::Value& bin, const db::Value& unit,
                              const db::Value& date, const db::Value& type, const db::Value& number,
                              const db::Value& memberID, const db::Value& hudMemberNumber) {
    return MatchKey()
        .number(propNumber)
        .text(bin)
        .text(unit)
        .date(date)
        .text(type)
        .number(number)
        .text(memberID)
        .number(hudMemberNumber)
        .key();
}

}  // namespace completionkeys

namespace {

// The key of a certification's rows as the member-level tables name it, with its PropNumber in the
// report file.
struct HouseholdRow {
    db::Value propNumber;
    db::Value bin;
    db::Value unit;
    db::Value date;
    db::Value type;
    db::Value number;

    HouseholdRow(const OutgoingRow& row, const db::Value& reportNumber)
        : propNumber(reportNumber),
          bin(row.get(QStringLiteral("BIN"))),
          unit(row.get(QStringLiteral("UnitNumber"))),
          date(row.get(QStringLiteral("EventDate"))),
          type(row.get(QStringLiteral("EventType"))),
          number(row.get(QStringLiteral("EventNumber"))) {}

    QString key() const {
        return completionkeys::certification(propNumber, bin, unit, date, type, number).value_or(QString());
    }
    db::Params params() const { return {propNumber, bin, unit, date, type, number}; }
};

const QString kHouseholdWhere = QStringLiteral(
    "[PropNumber] = ? AND [BIN] = ? AND [UnitNumber] = ? AND [EventDate] = ? AND [EventType] = ? AND "
    "[EventNumber] = ?");

setaside::Designations designationsOf(const OutgoingRow& row) {
    return {row.get(QStringLiteral("FederalIncomeDesignation")),
            row.get(QStringLiteral("FederalRentDesignation")),
            row.get(QStringLiteral("MostRestrictiveIncomeDesignation")),
            row.get(QStringLiteral("MostRestrictiveRentDesignation")),
            row.get(QStringLiteral("FederalIncomeAveragingDesignation")),
            row.get(QStringLiteral("OriginalSetAside"))};
}

void setDesignations(OutgoingRow& row, const setaside::Designations& d) {
    row.set(QStringLiteral("FederalIncomeDesignation"), d.federalIncome);
    row.set(QStringLiteral("FederalRentDesignation"), d.federalRent);
    row.set(QStringLiteral("MostRestrictiveIncomeDesignation"), d.mostRestrictiveIncome);
    row.set(QStringLiteral("MostRestrictiveRentDesignation"), d.mostRestrictiveRent);
    row.set(QStringLiteral("OriginalSetAside"), d.originalSetAside);
}

}  // namespace

void ImportCompletion::writeImportRecords() {
    for (int row = 0; row < importRecords_->rowCount(); ++row) {
        OutgoingRow record(*importRecords_, row);
        const db::Value number = record.get(QStringLiteral("RAZPropNumber"));
        if (!number.isNull()) {
            record.set(QStringLiteral("RAZPropNumber"), static_cast<long long>(reportNumberOf(number.toLongLong())));
        }
        insertRow(QStringLiteral("XMLVerify"), record);
    }
}

void ImportCompletion::writeCertifications() {
    for (int row = 0; row < events_->rowCount(); ++row) {
        writeCertification(row);
    }
}

void ImportCompletion::writeCertification(int row) {
    OutgoingRow c(*events_, row);
    const db::Value interimNumber = c.get(QStringLiteral("PropNumber"));
    const std::int64_t number = reportNumberOf(interimNumber.toLongLong());
    const db::Value reportNumber(static_cast<long long>(number));
    c.set(QStringLiteral("PropNumber"), reportNumber);
    const db::Value bin = c.get(QStringLiteral("BldgNumber"));
    const db::Value unit = c.get(QStringLiteral("UnitID"));
    const db::Value date = c.get(QStringLiteral("EventDate"));
    const db::Value type = c.get(QStringLiteral("EventType"));
    const db::Value eventNumber = c.get(QStringLiteral("EventNumber"));
    report_.execute(QStringLiteral("DELETE FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND "
                                   "[UnitID] = ? AND [EventDate] = ? AND [EventType] = ? AND [EventNumber] = ?"),
                    {reportNumber, bin, unit, date, type, eventNumber});
    setaside::Designations d = designationsOf(c);
    setaside::applyImportValues(d, importElection_);
    if (number == importProperty_ && !c.get(QStringLiteral("IncAvgNotActive")).toBool()) {
        setaside::applySetAside(d, setAside_);
    }
    setDesignations(c, d);
    const auto interimKey = completionkeys::certification(interimNumber, bin, unit, date, type, eventNumber);
    c.set(QStringLiteral("HI_RHTF"), interimKey.has_value() && withRHRF_.contains(*interimKey));
    if (insertRow(QStringLiteral("UnitEvents"), c)) {
        freshCertifications_.insert(
            completionkeys::certification(reportNumber, bin, unit, date, type, eventNumber).value_or(QString()));
    }
}

void ImportCompletion::writeMembers() {
    for (int row = 0; row < members_->rowCount(); ++row) {
        OutgoingRow m(*members_, row);
        const db::Value number(
            static_cast<long long>(reportNumberOf(m.get(QStringLiteral("PropNumber")).toLongLong())));
        m.set(QStringLiteral("PropNumber"), number);
        const HouseholdRow household(m, number);
        const QString key = household.key();
        if (!freshCertifications_.contains(key) && !replaced_.contains(QStringLiteral("Member") + key)) {
            report_.execute(QStringLiteral("DELETE FROM [Member] WHERE ") + kHouseholdWhere, household.params());
            replaced_.insert(QStringLiteral("Member") + key);
        }
        if (insertRow(QStringLiteral("Member"), m)) {
            freshMembers_.insert(completionkeys::member(household.propNumber, household.bin, household.unit,
                                                        household.date, household.type, household.number,
                                                        m.get(QStringLiteral("MemberID")),
                                                        m.get(QStringLiteral("HUD_MemberNumber")))
                                     .value_or(QString()));
        }
    }
}

void ImportCompletion::writeMemberCodes(const SourceTable& source, const QString& table) {
    for (int row = 0; row < source.rowCount(); ++row) {
        OutgoingRow code(source, row);
        const db::Value number(
            static_cast<long long>(reportNumberOf(code.get(QStringLiteral("PropNumber")).toLongLong())));
        code.set(QStringLiteral("PropNumber"), number);
        const HouseholdRow household(code, number);
        const db::Value memberID = code.get(QStringLiteral("MemberID"));
        const db::Value hudMemberNumber = code.get(QStringLiteral("HUD_MemberNumber"));
        const QString key = completionkeys::member(household.propNumber, household.bin, household.unit, household.date,
                                                   household.type, household.number, memberID, hudMemberNumber)
                                .value_or(QString());
        if (!freshMembers_.contains(key) && !replaced_.contains(table + key)) {
            db::Params params = household.params();
            params.push_back(memberID);
            params.push_back(hudMemberNumber);
            report_.execute(QStringLiteral("DELETE FROM [%1] WHERE ").arg(table) + kHouseholdWhere +
                                QStringLiteral(" AND [MemberID] = ? AND [HUD_MemberNumber] = ?"),
                            params);
            replaced_.insert(table + key);
        }
        insertRow(table, code);
    }
}

void ImportCompletion::writePrograms() {
    for (int row = 0; row < programs_->rowCount(); ++row) {
        OutgoingRow program(*programs_, row);
        const db::Value number(
            static_cast<long long>(reportNumberOf(program.get(QStringLiteral("PropNumber")).toLongLong())));
        program.set(QStringLiteral("PropNumber"), number);
        const HouseholdRow household(program, number);
        const QString key = household.key();
        if (!freshCertifications_.contains(key) && !replaced_.contains(QStringLiteral("OtherProgram") + key)) {
            report_.execute(QStringLiteral("DELETE FROM [OtherProgram] WHERE ") + kHouseholdWhere, household.params());
            replaced_.insert(QStringLiteral("OtherProgram") + key);
        }
        insertRow(QStringLiteral("OtherProgram"), program);
    }
}
