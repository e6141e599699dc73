// The certification pass of a HUD report build: one UnitEvents row per certification of the HUD
// year, followed by the certification's members.
#include <QHash>
#include <cmath>
#include <functional>

#include "reports/fieldreader.h"
#include "reports/hudcodes.h"
#include "reports/hudreport_passes.h"
#include "reports/reporttexts.h"

namespace hudreport::detail {

namespace {

using Row = reportdb::RowWriter::Row;

// Reads the current certification's fields by name.
struct Cert {
    reportdb::FieldReader fields;
    // The reader follows the recordset's current row, so the single Cert in copyCertifications
    // reads each certification as the loop moves on.
    db::Value operator[](const char* name) const { return fields[name]; }
    QString type() const { return fields["EventType"].toString(); }
};

bool isOne(const db::Value& value) { return !value.isNull() && value.toDouble() == 1.0; }

db::Value asMoney(const db::Value& v) { return reporttext::money(v.toDouble()); }
db::Value asDate(const db::Value& v) { return reporttext::shortDate(reporttext::dateValue(v)); }
db::Value asIs(const db::Value& v) { return v; }

// A missing value shows "X" in an occupied unit and nothing in a vacant one; a present value is
// written in its column's form.
db::Value orMissing(const db::Value& value, bool vacant, db::Value (*form)(const db::Value&),
                    bool zeroIsMissing = false) {
    // With zeroIsMissing set, a stored 0 counts as absent too. For example, 0 in an occupied unit
    // gives "X" rather than a formatted 0 amount.
    if (value.isNull() || (zeroIsMissing && value.toDouble() == 0.0)) {
        return vacant ? db::Value() : db::Value(QStringLiteral("X"));
    }
    return form(value);
}

db::Value yesNo(const db::Value& flag) { return isOne(flag) ? QStringLiteral("Yes") : QStringLiteral("No"); }

// A source code of federal rent assistance, 1 to 8; 0 for anything else.
int sourceCode(const db::Value& code) {
    bool number = false;
    const double n = code.toString().trimmed().toDouble(&number);
    // The code is read as trimmed text. For example, " 3 " gives 3, while "3.5", "9", "0" and
    // "abc" give 0, which the caller treats as no known code.
    return number && n >= 1 && n <= 8 && n == std::floor(n) ? static_cast<int>(n) : 0;
}

// The source of federal rent assistance. A paid amount without a source shows "X" (a source left
// as empty text only in an occupied unit); a known code shows its words whatever the amount; an
// unknown code under a paid amount shows as it is stored.
db::Value rentAssistanceSource(const Cert& c, bool vacant) {
    const db::Value code = c["SourcesOfFederalRentAssistance"];
    // A known code returns its words before the amount is read, so it shows even when nothing is
    // paid.
    if (const int known = sourceCode(code)) {
        return hudcodes::rentAssistanceSource(known);
    }
    const db::Value amount = c["FederalRentAssistanceAmount"];
    // A null, zero or negative amount leaves the column empty, whatever unknown code is stored.
    if (amount.isNull() || amount.toDouble() <= 0) {
        return {};
    }
    if (code.isNull() || (code.toString().isEmpty() && !vacant)) {
        return QStringLiteral("X");
    }
    // Reached only with a paid amount and a non-null code. Empty text, which only a vacant unit
    // gets this far with, stays empty. Any other unknown code, such as "12", is written unchanged.
    return code.toString().isEmpty() ? db::Value() : code;
}

void identityColumns(Row& row, const Cert& c) {
    // Key and count columns are copied as stored; only EventDate is reformatted.
    for (const char* name : {"ProjectID", "PropNumber", "BldgNumber", "BldgState", "UnitID"}) {
        row.set(name, c[name]);
    }
    row.set("EventDate", asDate(c["EventDate"]));
    for (const char* name : {"EventType", "EventNumber", "NumOccupants", "HUDMissingData"}) {
        row.set(name, c[name]);
    }
    const QString eventName = hudcodes::eventName(c.type());
    // A type code with no words leaves EventName unset rather than empty.
    if (!eventName.isEmpty()) {
        row.set("EventName", eventName);
    }
}

void rentColumns(Row& row, const Cert& c, bool vacant) {
    // Each of these columns gets "X" when absent in an occupied unit, and nothing in a vacant one.
    row.set("LihtcQualificationDate", orMissing(c["LihtcQualificationDate"], vacant, asDate));
    row.set("FederalIncomeDesignation", orMissing(c["FederalIncomeDesignation"], vacant, asIs));
    for (const char* name :
         {"FederalMaxEligibleLIHTCRent", "TenantRent", "UtilityAllowance", "NonOptionalCharges", "GrossRent",
          "FederalRentAssistanceAmount", "OtherNonFederalRentAssistance", "TotalMonthlyRentAssistance"}) {
        row.set(name, orMissing(c[name], vacant, asMoney));
    }
    row.set("SourcesOfFederalRentAssistance", rentAssistanceSource(c, vacant));
}

// A self-certification names its household's most recent income certification; "X" when it does
// not, also in a vacant unit.
void selfCertificationColumns(Row& row, const Cert& c) {
    const db::Value date = c["EffectiveDateofMostRecentIncomeCertification"];
    // The date is tested for null, the size for empty text. Both give "X" without regard to
    // vacancy.
    row.set("EffectiveDateofMostRecentIncomeCertification",
            date.isNull() ? db::Value(QStringLiteral("X")) : asDate(date));
    const db::Value size = c["HouseholdSizeAtMostRecentIncomeCertification"];
    row.set("HouseholdSizeAtMostRecentIncomeCertification",
            size.toString().isEmpty() ? db::Value(QStringLiteral("X")) : size);
}

// Income and household at qualification: a move-in, transfer-in or initial certification qualifies
// the household itself; a recertification carries the figures of the qualification.
void incomeColumns(Row& row, const Cert& c, bool vacant) {
    const QString type = c.type();
    const bool qualifies = type == QLatin1String("MI") || type == QLatin1String("IC") || type == QLatin1String("TI");
    // Any type other than MI, IC, TI or R, such as SELF, leaves all four income columns unset.
    if (!qualifies && type != QLatin1String("R")) {
        return;
    }
    row.set("AnnualIncome", orMissing(c["AnnualIncome"], vacant, asMoney));
    // A FederalMaxEligibleIncome of 0 is treated as missing, unlike AnnualIncome.
    row.set("FederalMaxEligibleIncome", orMissing(c["FederalMaxEligibleIncome"], vacant, asMoney, true));
    row.set(
        "HouseholdIncomeAtMostRecentQualificationDate",
        orMissing(qualifies ? c["AnnualIncome"] : c["HouseholdIncomeAtMostRecentQualificationDate"], vacant, asMoney));
    row.set("HouseholdSizeAtMostRecentQualificationDate",
            orMissing(qualifies ? c["NumOccupants"] : c["HouseholdSizeAtMostRecentQualificationDate"], vacant, asIs));
}

void studentColumns(Row& row, const Cert& c, bool vacant) {
    const db::Value answer = c["AllStudentHousehold"];
    // Without an answer, both student columns stay unset. Codes other than 1, 2 and 3 also leave
    // them unset.
    if (answer.isNull()) {
        return;
    }
    switch (answer.toInt()) {
        case 1: {
            row.set("AllStudentHousehold", QStringLiteral("Yes"));
            const db::Value code = c["StudentUseCode"];
            // StudentUseCode is written only for an all-student household. An empty code gives "X"
            // even in a vacant unit.
            row.set("StudentUseCode", code.toString().isEmpty() ? db::Value(QStringLiteral("X")) : code);
            break;
        }
        case 2:
            row.set("AllStudentHousehold", QStringLiteral("No"));
            break;
        case 3:
            row.set("AllStudentHousehold", missingMark(vacant));
            break;
        default:
            break;
    }
}

void programColumns(Row& row, const Cert& c, bool vacant) {
    // The tax credit flag has no income status, so it stands apart from the table below.
    row.set("HUDTaxCredit", yesNo(c["HUDTaxCredit"]));
    const struct {
        const char* flag;
        const char* status;
        const char* program;
    } programs[] = {{"HUDHOME", "HUDHOMEIncomeStatus", "HOME"},
                    {"HUDTaxExempt", "HUDTaxExemptIncomeStatus", "TaxExempt"},
                    {"HUDAHDP", "HUDAHDPIncomeStatus", "AHDP"}};
    // Every program's flag is written as "Yes" or "No". Its status is looked at only when the flag
    // is 1.
    for (const auto& p : programs) {
        row.set(p.flag, yesNo(c[p.flag]));
        if (!isOne(c[p.flag])) {
            continue;
        }
        const db::Value status = c[p.status];
        // A null or zero status gets the missing mark. A status code without words leaves the
        // column unset.
        if (status.isNull() || status.toDouble() == 0.0) {
            row.set(p.status, missingMark(vacant));
        } else if (const QString text = hudcodes::incomeStatus(QLatin1String(p.program), status.toInt());
                   !text.isEmpty()) {
            row.set(p.status, text);
        }
    }
}

struct OtherProgram {
    QString name;
    QString incomeStatus;
};
using OtherPrograms = QHash<std::int64_t, std::vector<OtherProgram>>;

// "Yes" with the names of the programs whose income status is missing ("No Missing Data" when
// none is), "None" without programs, and the missing mark when a program has no name.
void otherProgramColumns(Row& row, const Cert& c, const std::vector<OtherProgram>* programs, bool vacant) {
    // "None" covers both a flag other than 1 and a flag with no program rows.
    // HUDOtherProgramsMissing is then left unset.
    if (!isOne(c["HUDOtherPrograms"]) || programs == nullptr || programs->empty()) {
        row.set("HUDOtherPrograms", QStringLiteral("None"));
        return;
    }
    QString shown = QStringLiteral("Yes");
    QStringList missing;
    // The loop goes on past a nameless program, so other programs with empty statuses are still
    // listed. For example, {"", "1"} and {"A", ""} give the missing mark and "A".
    for (const OtherProgram& program : *programs) {
        if (program.name.isEmpty()) {
            shown = missingMark(vacant);
        } else if (program.incomeStatus.isEmpty()) {
            missing << program.name;
        }
    }
    row.set("HUDOtherPrograms", shown);
    row.set("HUDOtherProgramsMissing",
            missing.isEmpty() ? QStringLiteral("No Missing Data") : missing.join(QStringLiteral(", ")));
}

void fundingColumns(Row& row, const Cert& c) {
    // A null flag counts as "No", like any value other than 1.
    for (const char* name : {"HUDCDBG", "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA", "HUDOtherStateLocal"}) {
        row.set(name, yesNo(c[name]));
    }
}

// The other programs of every selected certification that has some, by the certification's row id,
// in the order of their names.
OtherPrograms readOtherPrograms(const Pass& pass, const Selection& selection) {
    // Uses the certification selection plus the flag, and keys by the same e.rowid that
    // copyCertifications reads as CertRow, so the lookups match. Ordering by name gives the
    // missing list its alphabetical order.
    db::Recordset rows = pass.source.openRecordset(
        QStringLiteral("SELECT e.rowid AS [CertRow], o.[NameOfTheProgram], o.[IncomeStatus] FROM [OtherProgram] o "
                       "JOIN [UnitEvents] e ON ") +
            certificationJoin(QStringLiteral("o")) + QStringLiteral(" WHERE ") + selection.where +
            QStringLiteral(" AND e.[HUDOtherPrograms] = 1 ORDER BY o.[NameOfTheProgram]"),
        selection.params);
    OtherPrograms programs;
    const reportdb::FieldReader row(rows);
    for (; !rows.eof(); rows.moveNext()) {
        programs[row["CertRow"].toLongLong()].push_back(
            {row["NameOfTheProgram"].toString(), row["IncomeStatus"].toString()});
    }
    return programs;
}

}  // namespace

QString certificationJoin(const QString& alias) {
    // Ties the table under `alias` to UnitEvents, which must be aliased e, by the six
    // certification key columns. BIN and UnitNumber there pair with BldgNumber and UnitID.
    return QStringLiteral(
               "%1.[PropNumber] = e.[PropNumber] AND %1.[BIN] = e.[BldgNumber] AND %1.[UnitNumber] = e.[UnitID] AND "
               "%1.[EventDate] = e.[EventDate] AND %1.[EventType] = e.[EventType] AND %1.[EventNumber] = "
               "e.[EventNumber]")
        .arg(alias);
}

Selection certificationSelection(const Pass& pass) {
    Selection s;
    // Both date bounds are inclusive. Rows with IncAvgNotActive set are left out.
    s.where = QStringLiteral("e.[EventDate] >= ? AND e.[EventDate] <= ? AND e.[IncAvgNotActive] = 0");
    // Parameters are pushed in the order their placeholders are appended: the two dates, then the
    // property, then "X".
    s.params = {pass.first, pass.last};
    if (!pass.request.allProperties) {
        s.where += QStringLiteral(" AND e.[PropNumber] = ?");
        s.params.push_back(pass.request.propNumber);
    }
    if (pass.request.build == Build::MissingData) {
        s.where += QStringLiteral(" AND e.[HUDMissingData] = ?");
        s.params.push_back(QStringLiteral("X"));
    }
    return s;
}

void copyCertifications(const Pass& pass) {
    const Selection selection = certificationSelection(pass);
    // The LEFT JOIN keeps a certification whose unit is absent, with UnitFound false, so the loop
    // can stop the build on it instead of dropping it.
    db::Recordset certs = pass.source.openRecordset(
        QStringLiteral("SELECT e.*, e.rowid AS [CertRow], u.[isVacant] AS [UnitIsVacant], "
                       "u.[UnitID] IS NOT NULL AS [UnitFound] FROM [UnitEvents] e LEFT JOIN [Units] u "
                       "ON u.[PropNumber] = e.[PropNumber] AND u.[BldgNumber] = e.[BldgNumber] AND "
                       "u.[UnitID] = e.[UnitID] WHERE ") +
            selection.where + QStringLiteral(" ORDER BY e.[EventDate] DESC, e.[UnitID]"),
        selection.params);
    // With no certifications, the other-program and member queries and the writer are never
    // opened.
    if (certs.eof()) {
        return;
    }
    const OtherPrograms programs = readOtherPrograms(pass, selection);
    MemberRows members(pass);
    reportdb::RowWriter writer(pass.target,
                               reportdb::table(database(pass.request.build), QStringLiteral("UnitEvents")));
    // One reader is made for the recordset and used for every row of the loop.
    const Cert c{reportdb::FieldReader(certs)};
    for (; !certs.eof(); certs.moveNext()) {
        if (!c["UnitFound"].toBool()) {
            throw AppError(err::NoCurrentRecord, QStringLiteral("Unit %1 of building %2 is not in the report file")
                                                     .arg(c["UnitID"].toString(), c["BldgNumber"].toString()));
        }
        const bool vacant = c["UnitIsVacant"].toBool();
        const std::int64_t certRow = c["CertRow"].toLongLong();
        Row row = writer.row();
        identityColumns(row, c);
        rentColumns(row, c, vacant);
        // Only SELF certifications get the most-recent-certification columns.
        if (c.type() == QLatin1String("SELF")) {
            selfCertificationColumns(row, c);
        }
        incomeColumns(row, c, vacant);
        studentColumns(row, c, vacant);
        programColumns(row, c, vacant);
        const auto found = programs.constFind(certRow);
        otherProgramColumns(row, c, found == programs.constEnd() ? nullptr : &*found, vacant);
        fundingColumns(row, c);
        if (!writer.add(row)) {
            throw AppError(err::DuplicateKey, QStringLiteral("The certification %1 %2 of unit %3 could not be added")
                                                  .arg(c.type(), c["EventDate"].toString(), c["UnitID"].toString()));
        }
        // Members are written right after their certification's row, which must already have been
        // added. A certification with no members writes none.
        members.write(certRow, vacant);
    }
}

}  // namespace hudreport::detail
