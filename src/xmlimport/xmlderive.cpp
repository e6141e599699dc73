// The frames of the derivation and the conversion on the interim database, and the derivation's
// loader and writer around the rules of hudderivation.h: the certifications are read once, grouped
// by unit, derived in memory, and only the rows whose derived fields changed are written back.
#include "xmlimport/xmlderive.h"

#include <QHash>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "xmlimport/completemessages.h"
#include "xmlimport/hudderivation.h"
#include "xmlimport/interimconversion.h"
#include "xmlimport/matchkey.h"

namespace {

const QString kDeriveModule = QStringLiteral("frmSetupReport.frm");

// A unit as the interim tables name it, compared as the database compares texts.
QString unitKey(const db::Value& bin, const db::Value& unitID) {
    return bin.toString().toCaseFolded() + QChar(0x1f) + unitID.toString().toCaseFolded();
}

const QString kDerivedColumns = QStringLiteral(
    "[UnitExceeds140Percent], [LihtcQualificationDate], [HouseholdIncomeAtMostRecentQualificationDate], "
    "[HouseholdSizeAtMostRecentQualificationDate], [EffectiveDateofMostRecentIncomeCertification], "
    "[HouseholdSizeAtMostRecentIncomeCertification]");

hudderive::Derived readDerived(const db::Recordset& rs, int first) {
    return {rs.field(first),     rs.field(first + 1), rs.field(first + 2),
            rs.field(first + 3), rs.field(first + 4), rs.field(first + 5)};
}

// Every interim certification, by unit, each as it is stored.
struct DerivationInput {
    QHash<QString, std::vector<hudderive::Certification>> byUnit;
    QHash<std::int64_t, hudderive::Derived> stored;  // by row
};

DerivationInput readCertifications(db::Database& interim) {
    DerivationInput in;
    db::Recordset rs = interim.openRecordset(
        QStringLiteral("SELECT rowid, [BldgNumber], [UnitID], [EventType], [EventDate], [HeadHoushold], "
                       "[AnnualIncome], [NumOccupants], [FederalMaxEligibleIncome], [IsSelfCertification], ") +
        kDerivedColumns + QStringLiteral(" FROM [XMLUnitEvents] ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        hudderive::Certification c;
        c.row = rs.field(0).toLongLong();
        c.type = rs.field(3).toString();
        c.date = storedDay(rs.field(4));
        c.head = rs.field(5);
        c.annualIncome = rs.field(6);
        c.occupants = rs.field(7);
        c.maxIncome = rs.field(8);
        c.selfCertification = rs.field(9);
        c.derived = readDerived(rs, 10);
        in.stored.insert(c.row, c.derived);
        // The load's placeholder for a date the file leaves out goes: the rules derive the date,
        // or it stays missing (and the HUD verification says so) instead of reading 1/1/1900.
        c.derived.qualificationDate = hudderive::withoutMissingDatePlaceholder(c.derived.qualificationDate);
        c.derived.mostRecentDate = hudderive::withoutMissingDatePlaceholder(c.derived.mostRecentDate);
        in.byUnit[unitKey(rs.field(1), rs.field(2))].push_back(std::move(c));
    }
    return in;
}

// The units of the interim Units table in stored order (a unit listed twice comes twice).
QStringList readUnits(db::Database& interim) {
    QStringList units;
    db::Recordset rs =
        interim.openRecordset(QStringLiteral("SELECT [BldgNumber], [UnitID] FROM [Units] ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        units << unitKey(rs.field(0), rs.field(1));
    }
    return units;
}

void writeChanged(db::Database& interim, const DerivationInput& in) {
    const QString sql = QStringLiteral(
        "UPDATE [XMLUnitEvents] SET [UnitExceeds140Percent] = ?, [LihtcQualificationDate] = ?, "
        "[HouseholdIncomeAtMostRecentQualificationDate] = ?, [HouseholdSizeAtMostRecentQualificationDate] = ?, "
        "[EffectiveDateofMostRecentIncomeCertification] = ?, [HouseholdSizeAtMostRecentIncomeCertification] = ? "
        "WHERE rowid = ?");
    for (const auto& unit : in.byUnit) {
        for (const hudderive::Certification& c : unit) {
            const hudderive::Derived& d = c.derived;
            if (d == in.stored.value(c.row)) {
                continue;
            }
            interim.execute(sql, {d.exceeds140, d.qualificationDate, d.incomeAtQualification, d.sizeAtQualification,
                                  d.mostRecentDate, d.sizeAtMostRecent, static_cast<long long>(c.row)});
        }
    }
}

void deriveAll(db::Database& interim, const std::function<void()>& advance) {
    DerivationInput in = readCertifications(interim);
    const hudderive::Period period{gXMLReportingStartDate, gXMLReportingEndDate};
    for (auto& unit : in.byUnit) {
        hudderive::apply140PercentRule(unit, period);
    }
    if (!hudderive::onlyThe140PercentRule(gXMLVersion)) {
        const QStringList units = readUnits(interim);
        using Pass = void (*)(std::vector<hudderive::Certification>&, const hudderive::Period&);
        for (Pass pass : {Pass(&hudderive::deriveQualification), Pass(&hudderive::deriveMostRecentCertification)}) {
            for (const QString& unit : units) {
                const auto found = in.byUnit.find(unit);
                if (found != in.byUnit.end()) {
                    pass(*found, period);
                }
                if (advance) {
                    advance();
                }
            }
        }
    }
    writeChanged(interim, in);
}

// A damaged or locked interim database is told; every other error goes to the trap. Either way
// the step failed.
bool interimStepFailed(FsTrap& trap, const AppError& e, db::Database& interim, const QString& line) {
    const QString file = paths::fromPath(interim.isOpen() ? interim.path() : std::filesystem::path());
    switch (e.number) {
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            ui::msgBox(completemsg::interimCorruptedText(file, line), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Access Error"));
            break;
        case err::OpenedExclusively:
        case err::FileInUse:
        case err::CurrentlyLocked:
            ui::msgBox(completemsg::interimInUseText(
                           file, e.description.isEmpty() ? standardMessage(e.number) : e.description),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File In Use"));
            break;
        default:
            trap.error(e);
            break;
    }
    return false;
}

// Runs one step in a transaction of its own.
template <class Step>
bool runInterimStep(const QString& procedure, const QString& line, db::Database& interim, Step step) {
    FS_TRAP(kDeriveModule, procedure);
    ui::BusyCursor busy;
    try {
        db::Transaction job(interim);
        step();
        job.commit();
        return true;
    } catch (const AppError& e) {
        return interimStepFailed(fsTrap, e, interim, line);
    } catch (...) {
        return interimStepFailed(fsTrap, fsCaught(), interim, line);
    }
}

}  // namespace

bool m3_HUDDeriveData(db::Database& interim, const std::function<void()>& advance) {
    return runInterimStep(QStringLiteral("Sub m3_HUDDeriveData"), QStringLiteral("Line 5"), interim,
                          [&] { deriveAll(interim, advance); });
}

bool m4_ProcessXMLto_RAZ(db::Database& interim) {
    return runInterimStep(QStringLiteral("Sub m4_ProcessXMLto_RAZ"), QStringLiteral("Line 2"), interim,
                          [&] { InterimConversion(interim).run(); });
}

bool m2_ConvertSELF(db::Database& interim) {
    return runInterimStep(QStringLiteral("Sub m2_ConvertSELF"), QStringLiteral("Line 10"), interim, [&] {
        if (gCAMode) {
            InterimConversion(interim).markSelfCertifications();
        }
    });
}
