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
    writes_->run(QStringLiteral("DELETE FROM [UnitEvents] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND "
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

// The rows below a certification: the file's rows of the same certification (or, for races and
// ethnicities, of the same member) go the first time one of its rows comes, unless this import has
// just written that certification or member anew and so left none.
void ImportCompletion::writeBelowCertification(const SourceTable& source, const QString& table, bool perMember) {
    const bool members = table == QLatin1String("Member");
    for (int row = 0; row < source.rowCount(); ++row) {
        OutgoingRow r(source, row);
        const db::Value number(
            static_cast<long long>(reportNumberOf(r.get(QStringLiteral("PropNumber")).toLongLong())));
        r.set(QStringLiteral("PropNumber"), number);
        const HouseholdRow household(r, number);
        const db::Value memberID = r.get(QStringLiteral("MemberID"));
        const db::Value hudMemberNumber = r.get(QStringLiteral("HUD_MemberNumber"));
        const QString member =
            completionkeys::member(household.propNumber, household.bin, household.unit, household.date, household.type,
                                   household.number, memberID, hudMemberNumber)
                .value_or(QString());
        const QString key = perMember ? member : household.key();
        const QSet<QString>& fresh = perMember ? freshMembers_ : freshCertifications_;
        if (!fresh.contains(key) && !replaced_.contains(table + key)) {
            db::Params params = household.params();
            QString where = kHouseholdWhere;
            if (perMember) {
                params.push_back(memberID);
                params.push_back(hudMemberNumber);
                where += QStringLiteral(" AND [MemberID] = ? AND [HUD_MemberNumber] = ?");
            }
            writes_->run(QStringLiteral("DELETE FROM [%1] WHERE ").arg(table) + where, params);
            replaced_.insert(table + key);
        }
        if (insertRow(table, r) && members) {
            freshMembers_.insert(member);
        }
    }
}
