// The 4.0.0 upgrade: its frame and the tables above and beside the certifications.
#include "reportfile/upgrade4.h"

#include <map>
#include <optional>

#include "reportfile/upgrade4_steps.h"
#include "reportfile/upgradekeys.h"

namespace upgrade4 {

namespace {

using upgrade::NewRows;
using upgrade::OldRow;

const QString kNone = QStringLiteral("[NONE]");

// Fields that the current layout dropped on purpose: their values are not missed.
const QStringList kObsoletePropertyFields = {QStringLiteral("FiledSavedDate")};

// Opens the old table, adds one new row per old row and hands both to `fill`, which answers whether
// the row is to be saved. The row is saved under the new file's rules: a refused one is left out.
template <class Fill>
void copyTable(upgrade::Run& run, const QString& table, const QString& oldSql, Fill fill) {
    db::Recordset old = run.oldDb.openRecordset(oldSql);
    NewRows rows(run.newDb, table, run.tally);
    const OldRow row(old, table, run.tally);
    for (; !old.eof(); old.moveNext()) {
        rows.addNew();
        if (fill(rows, row)) {
            rows.save();
        } else {
            rows.abandon();
        }
    }
}

// The designation that a property's set-aside election gives its buildings: 50 for "20/50", 60
// for "40/60", none for anything else.
std::optional<int> designationOf(const db::Value& election) {
    const QString text = election.toString().trimmed();
    if (text == QLatin1String("20/50")) {
        return 50;
    }
    if (text == QLatin1String("40/60")) {
        return 60;
    }
    return std::nullopt;
}

// Each old property's election, by property number; the first row of a number counts.
std::map<QString, db::Value> electionsByProperty(db::Database& oldDb) {
    std::map<QString, db::Value> elections;
    const upgrade::Key key = {{"PropNumber", upgrade::KeyKind::Number}};
    db::Recordset properties = oldDb.openRecordset(QStringLiteral("SELECT * FROM [Property]"));
    for (; !properties.eof(); properties.moveNext()) {
        elections.try_emplace(upgrade::keyOf(properties, key),
                              properties.hasField(QStringLiteral("MinSetAsideElection"))
                                  ? properties[QStringLiteral("MinSetAsideElection")]
                                  : db::Value());
    }
    return elections;
}

bool holdsNone(const OldRow& old) {
    for (const QString& field : old.rows().fieldNames()) {
        if (old.rows()[field].toString() == kNone) {
            return true;
        }
    }
    return false;
}

void fill(upgrade::Run& run) {
    copyProperties(run);
    run.view.letEventsRun();
    copyBuildings(run);
    run.view.letEventsRun();
    copyUnits(run);
    run.view.letEventsRun();
    convertCertifications(run);
    run.view.letEventsRun();
    copyImportLog(run);
    for (const char* table : {"MngmntCompany", "Owners", "GeneralPartners"}) {
        run.view.letEventsRun();
        copyAffiliates(run, QString::fromLatin1(table));
    }
    run.view.letEventsRun();
}

}  // namespace

void copyProperties(upgrade::Run& run) {
    copyTable(run, QStringLiteral("Property"), QStringLiteral("SELECT * FROM [Property]"),
              [&](NewRows& rows, const OldRow& old) {
                  rows.copyByName(old, kObsoletePropertyFields);
                  const db::Value election = old[QStringLiteral("MinSetAsideElection")];
                  rows.set(QStringLiteral("AllBldgsHaveEqualFedSetAside"),
                           !election.isNull() && !election.toString().isEmpty());
                  rows.set(QStringLiteral("HUDMissingData"), QString());
                  rows.set(QStringLiteral("UpgradedFrom"), run.version);
                  return true;
              });
}

void copyBuildings(upgrade::Run& run) {
    const std::map<QString, db::Value> elections = electionsByProperty(run.oldDb);
    const upgrade::Key key = {{"PropNumber", upgrade::KeyKind::Number}};
    copyTable(run, QStringLiteral("Buildings"), QStringLiteral("SELECT * FROM [Buildings] "),
              [&](NewRows& rows, const OldRow& old) {
                  rows.copyByName(old);
                  const auto election = elections.find(upgrade::keyOf(old.rows(), key));
                  if (election != elections.end()) {
                      if (const std::optional<int> designation = designationOf(election->second)) {
                          rows.set(QStringLiteral("FederalIncomeDesignation"), *designation);
                      }
                  }
                  rows.set(QStringLiteral("HUDMissingData"), QString());
                  rows.set(QStringLiteral("UpgradedFrom"), run.version);
                  return true;
              });
}

void copyUnits(upgrade::Run& run) {
    copyTable(run, QStringLiteral("Units"), QStringLiteral("SELECT * FROM [Units]"),
              [&](NewRows& rows, const OldRow& old) {
                  rows.copyByName(old, {QStringLiteral("UnitState")});
                  rows.set(QStringLiteral("HUDMissingData"), QString());
                  rows.set(QStringLiteral("UpgradedFrom"), run.version);
                  return true;
              });
}

void copyImportLog(upgrade::Run& run) {
    copyTable(run, QStringLiteral("XMLVerify"), QStringLiteral("SELECT * FROM [XMLVerify]"),
              [](NewRows& rows, const OldRow& old) {
                  rows.copyByName(old);
                  return true;
              });
}

void copyAffiliates(upgrade::Run& run, const QString& table) {
    copyTable(run, table, QStringLiteral("SELECT * FROM [%1]").arg(table), [&](NewRows& rows, const OldRow& old) {
        if (holdsNone(old)) {
            return false;
        }
        rows.copyByName(old);
        rows.set(QStringLiteral("UpgradedFrom"), run.version);
        return true;
    });
}

}  // namespace upgrade4

void mUpdateDB_4(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view) {
    upgrade::Job job;
    job.procedure = QStringLiteral("Sub mUpdateDB_4");
    job.oldTables = {QStringLiteral("Property"),     QStringLiteral("Buildings"),      QStringLiteral("Units"),
                     QStringLiteral("UnitEvents"),   QStringLiteral("Member"),         QStringLiteral("Race"),
                     QStringLiteral("OtherProgram"), QStringLiteral("XMLVerify"),      QStringLiteral("MngmntCompany"),
                     QStringLiteral("Owners"),       QStringLiteral("GeneralPartners")};
    job.fill = upgrade4::fill;
    upgrade::runUpgrade(sDBPath, sFilename, sWhatVersion, job, view);
}
