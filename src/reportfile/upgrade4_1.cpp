#include "reportfile/upgrade4_1.h"

#include <functional>
#include <vector>

#include "reportfile/upgrademembers.h"
#include "reportfile/upgraderows.h"
#include "reportfile/upgraderun.h"

namespace {

using upgrade::NewRows;
using upgrade::OldRow;

// One table of the copy: where its old rows come from, the fields left at the template's default,
// and what is set besides the copied fields.
struct TableCopy {
    QString table;
    QString from;   // the FROM clause of the old rows, which also counts them
    QString order;  // an ORDER BY, or ""
    db::Params params;
    QStringList skip;
    std::function<void(NewRows&, const OldRow&)> extra;
};

void emptyHudMark(NewRows& rows, const OldRow&) { rows.set(QStringLiteral("HUDMissingData"), QString()); }

void certificationExtras(NewRows& rows, const OldRow& old) {
    emptyHudMark(rows, old);
    rows.set(QStringLiteral("HUDTaxCredit"), old[QStringLiteral("UnitType")].toString() == QLatin1String("LI") ? 1 : 2);
    const db::Value designation = old[QStringLiteral("FederalIncomeDesignation")];
    if (!designation.isNull()) {
        rows.set(QStringLiteral("FederalRentDesignation"), designation);
    }
}

// The current layout allows no Null member identifier; the clean-up would make it "NONE" anyway.
void memberIdentifier(NewRows& rows, const OldRow& old) {
    rows.set(QStringLiteral("MemberID"), upgrade::memberIdToWrite(old[QStringLiteral("MemberID")]));
}

void memberExtras(NewRows& rows, const OldRow& old) {
    memberIdentifier(rows, old);
    emptyHudMark(rows, old);
}

// The affiliates whose name is the placeholder "[NONE]", or none at all, stay behind.
TableCopy affiliates(const char* table, const char* nameField) {
    return {QString::fromLatin1(table),
            QStringLiteral("FROM [%1] WHERE [%2] <> ?").arg(QLatin1String(table), QLatin1String(nameField)),
            QString(),
            {QStringLiteral("[NONE]")},
            {},
            {}};
}

std::vector<TableCopy> copies() {
    return {
        {QStringLiteral("Property"),
         QStringLiteral("FROM [Property]"),
         QString(),
         {},
         // The submission marks keep the template's defaults; the misspelled field has no place.
         {QStringLiteral("ProcessDate"), QStringLiteral("FileSubmissionDate"), QStringLiteral("RAZFileName"),
          QStringLiteral("FiledSavedDate")},
         emptyHudMark},
        {QStringLiteral("Buildings"), QStringLiteral("FROM [Buildings]"), QString(), {}, {}, emptyHudMark},
        {QStringLiteral("Units"), QStringLiteral("FROM [Units]"), QString(), {}, {}, emptyHudMark},
        // The latest certification first: of two with one key, the later one stays.
        {QStringLiteral("UnitEvents"),
         QStringLiteral("FROM [UnitEvents]"),
         QStringLiteral(" ORDER BY [EventDate] DESC"),
         {},
         {},
         certificationExtras},
        {QStringLiteral("Member"), QStringLiteral("FROM [Member]"), QString(), {}, {}, memberExtras},
        {QStringLiteral("Race"), QStringLiteral("FROM [Race]"), QString(), {}, {}, memberIdentifier},
        {QStringLiteral("OtherProgram"), QStringLiteral("FROM [OtherProgram]"), QString(), {}, {}, {}},
        affiliates("MngmntCompany", "PropMngmntName"),
        affiliates("Owners", "PropLegalOwner"),
        affiliates("GeneralPartners", "PropGeneralPartner"),
        {QStringLiteral("XMLVerify"), QStringLiteral("FROM [XMLVerify]"), QString(), {}, {}, {}},
    };
}

void copyTable(upgrade::Run& run, const TableCopy& copy, qint64& done, qint64 total) {
    db::Recordset old = run.oldDb.openRecordset(QStringLiteral("SELECT * ") + copy.from + copy.order, copy.params);
    NewRows rows(run.newDb, copy.table, run.tally);
    const OldRow row(old, copy.table, run.tally);
    for (; !old.eof(); old.moveNext()) {
        rows.addNew();
        rows.copyByName(row, copy.skip);
        if (copy.extra) {
            copy.extra(rows, row);
        }
        rows.save();
        run.view.advance(++done, total);
    }
}

void fill(upgrade::Run& run) {
    const std::vector<TableCopy> tables = copies();
    qint64 total = 0;
    for (const TableCopy& copy : tables) {
        total += upgrade::countRows(run.oldDb, copy.from, copy.params);
    }
    qint64 done = 0;
    for (const TableCopy& copy : tables) {
        copyTable(run, copy, done, total);
    }
}

}  // namespace

void mUpdateDB_4_1(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view) {
    upgrade::Job job;
    job.procedure = QStringLiteral("Sub mUpdateDB_4_1");
    for (const TableCopy& copy : copies()) {
        job.oldTables << copy.table;
    }
    job.tellsMissingFields = true;
    job.fill = fill;
    upgrade::runUpgrade(sDBPath, sFilename, sWhatVersion, job, view);
}
