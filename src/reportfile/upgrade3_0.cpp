// The 3.5.0 upgrade. A 3.5.0 file is walked property by property, building by building and unit by
// unit; each unit's certifications follow it, each with the head of household its row names.
#include "reportfile/upgrade3_0.h"

#include "common/globals.h"
#include "reportfile/upgrade3_steps.h"
#include "reportfile/upgradehistory.h"

namespace upgrade30 {

namespace {

using upgrade3::EventKey;
using upgrade3::NewRows;
using upgrade3::OldRow;

// Certifications are the UnitEvents rows whose EventType differs from this text. Under SQL's
// comparison rules, rows with a Null EventType are left out as well.
const QString kStatusChange = QStringLiteral("Status Change");

// The first two fields of a 3.5.0 building or unit row are its property's, which the walk takes
// from the property it has just written.
QStringList leadingFields(const OldRow& old) { return old.rows().fieldNames().mid(0, 2); }

// A bedroom count that is not a number (an empty text included) is none.
db::Value bedroomsOf(const db::Value& count) {
    // A Null count is passed through unchanged.
    if (count.isNull()) {
        return count;
    }
    bool ok = false;
    // Example: "3" or " 2 " parse, and the original value is kept as it was, untrimmed; "two" or
    // "" do not parse and become a Null value.
    count.toString().trimmed().toDouble(&ok);
    return ok ? count : db::Value();
}

// Walks the old file from the top down: each property, then its buildings, then each building's
// units and each unit's certifications. Every child row takes the ProjectID and PropNumber that
// the new property was saved with. Certifications are read once in the constructor and grouped by
// unit, so each unit finds its own by key instead of running a query.
class Walk {
public:
    // Members are initialised in declaration order, and certifications_ is declared before
    // certificationKey_, certificationsByUnit_ and total_, which are all built from it here.
    explicit Walk(upgrade::Run& run)
        : run_(run),
          certifications_(run.oldDb.openRecordset(QStringLiteral("SELECT * FROM [UnitEvents] WHERE [EventType] <> ?"),
                                                  {kStatusChange})),
          certificationKey_(unitKeyOf(certifications_)),
          certificationsByUnit_(upgrade::groupByKey(certifications_, certificationKey_)),
          total_(certifications_.recordCount()),
          properties_(run.newDb, QStringLiteral("Property"), run.tally),
          buildings_(run.newDb, QStringLiteral("Buildings"), run.tally),
          units_(run.newDb, QStringLiteral("Units"), run.tally),
          events_(run.newDb, QStringLiteral("UnitEvents"), run.tally),
          members_(run.newDb, QStringLiteral("Member"), run.tally),
          races_(run.newDb, QStringLiteral("Race"), run.tally) {}

    void run() {
        db::Recordset properties = run_.oldDb.openRecordset(QStringLiteral("SELECT * FROM [Property]"));
        const OldRow old(properties, QStringLiteral("Property"), run_.tally);
        for (; !properties.eof(); properties.moveNext()) {
            properties_.addNew();
            properties_.copyByName(old, upgrade::kObsoletePropertyFields);
            properties_.set(QStringLiteral("UpgradedFrom"), run_.version);
            // A property that fails to save is skipped together with all its buildings, units and
            // certifications.
            if (!properties_.save()) {
                continue;
            }
            // The children carry the values as saved in the new row, not the old row's values.
            projectId_ = properties_.saved(QStringLiteral("ProjectID"));
            propNumber_ = properties_.saved(QStringLiteral("PropNumber"));
            gPropNumber = propNumber_.toInt();
            // Buildings are looked up in the old file by the old PropNumber, since the new one can
            // differ.
            walkBuildings(old[QStringLiteral("PropNumber")]);
        }
    }

private:
    // Certifications belong to the unit of their property, building and unit number; a file whose
    // certifications name no property can only tell them by building and unit.
    static upgrade::Key unitKeyOf(const db::Recordset& certifications) {
        // Example: with a PropNumber field the key has three parts (Number, Text, Text); without
        // it, two. convertCertifications checks for size 3 to build values in the same shape.
        upgrade::Key key;
        if (certifications.hasField(QStringLiteral("PropNumber"))) {
            key.push_back({QStringLiteral("PropNumber"), upgrade::KeyKind::Number});
        }
        key.push_back({QStringLiteral("BldgNumber"), upgrade::KeyKind::Text});
        key.push_back({QStringLiteral("UnitID"), upgrade::KeyKind::Text});
        return key;
    }

    void startPlaceRow(NewRows& rows, const OldRow& old, const QStringList& skip) {
        rows.addNew();
        rows.set(QStringLiteral("ProjectID"), projectId_);
        rows.set(QStringLiteral("PropNumber"), propNumber_);
        // The first two old fields and `skip` are kept out of the by-name copy: the first two are
        // replaced by the new property's values set just above, and the fields in `skip` are set
        // by the caller.
        rows.copyByName(old, leadingFields(old) + skip);
        rows.set(QStringLiteral("UpgradedFrom"), run_.version);
    }

    void walkBuildings(const db::Value& oldPropNumber) {
        db::Recordset buildings = run_.oldDb.openRecordset(
            QStringLiteral("SELECT * FROM [Buildings] WHERE [PropNumber] = ?"), {oldPropNumber});
        const OldRow old(buildings, QStringLiteral("Buildings"), run_.tally);
        for (; !buildings.eof(); buildings.moveNext()) {
            startPlaceRow(buildings_, old, {});
            buildings_.save();
            walkUnits(oldPropNumber, old[QStringLiteral("BldgNumber")]);
            run_.view.addMark();
        }
    }

    void walkUnits(const db::Value& oldPropNumber, const db::Value& bldgNumber) {
        db::Recordset units = run_.oldDb.openRecordset(
            QStringLiteral("SELECT * FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ?"),
            {oldPropNumber, bldgNumber});
        const OldRow old(units, QStringLiteral("Units"), run_.tally);
        for (; !units.eof(); units.moveNext()) {
            // NumOfBedrooms is skipped in the copy so that it can be set from bedroomsOf instead.
            startPlaceRow(units_, old, {QStringLiteral("NumOfBedrooms")});
            units_.set(QStringLiteral("NumOfBedrooms"), bedroomsOf(old[QStringLiteral("NumOfBedrooms")]));
            // Certifications are written only under a unit that was saved.
            if (units_.save()) {
                convertCertifications(oldPropNumber, old);
            }
            run_.view.addMark();
        }
    }

    void convertCertifications(const db::Value& oldPropNumber, const OldRow& unit) {
        std::vector<db::Value> key;
        // The values are pushed in the same order as certificationKey_'s parts, so the lookup key
        // matches the one groupByKey built.
        if (certificationKey_.size() == 3) {
            key.push_back(oldPropNumber);
        }
        key.push_back(unit[QStringLiteral("BldgNumber")]);
        key.push_back(unit[QStringLiteral("UnitID")]);
        const auto found = certificationsByUnit_.find(upgrade::keyOfValues(key, certificationKey_));
        if (found == certificationsByUnit_.end()) {
            return;
        }
        // OldRow reads whichever row certifications_ is on, and setBookmark moves it there, so one
        // OldRow serves each grouped row in turn.
        const OldRow old(certifications_, QStringLiteral("UnitEvents"), run_.tally);
        for (const db::Recordset::Bookmark row : found->second) {
            certifications_.setBookmark(row);
            events_.addNew();
            fillCertification(old);
            // A certification that fails to save gets no head of household and is not counted in
            // the progress.
            if (!events_.save()) {
                continue;
            }
            upgrade3::writeDefaultHead(members_, races_, old, EventKey::ofCertification(old, projectId_, propNumber_),
                                       run_.version, {QStringLiteral("MT"), true});
            // done_ counts only saved certifications against total_, which counts every
            // certification read, so the progress can end below total_ when some fail or belong to
            // no written unit.
            run_.view.advance(++done_, total_);
        }
    }

    void fillCertification(const OldRow& old) {
        events_.set(QStringLiteral("ProjectID"), projectId_);
        events_.set(QStringLiteral("PropNumber"), propNumber_);
        // These fields are copied one by one under the same names, not by a by-name copy, so any
        // other old field stays out of the new row.
        for (const char* field :
             {"BldgNumber", "BldgState", "UnitID", "EventDate", "EventType", "EventNumber", "TenantRent",
              "UtilityAllowance", "GrossRent", "NumOccupants", "AnnualIncome", "HeadHoushold"}) {
            events_.set(QString::fromLatin1(field), old[QString::fromLatin1(field)]);
        }
        const db::Value unitType = old[QStringLiteral("UnitType")];
        if (!unitType.isNull() && unitType.toString() != QLatin1String("???")) {
            events_.set(QStringLiteral("UnitType"), unitType);
        }
        // MoveInDate and IncomeAtMoveIn are carried over into renamed fields.
        events_.set(QStringLiteral("LihtcQualificationDate"), old[QStringLiteral("MoveInDate")]);
        events_.set(QStringLiteral("HouseholdIncomeAtMostRecentQualificationDate"),
                    old[QStringLiteral("IncomeAtMoveIn")]);
        upgrade3::fillPrograms(events_, old);
        events_.set(QStringLiteral("UpgradedFrom"), run_.version);
        events_.set(QStringLiteral("RecordDate"), old[QStringLiteral("RecordDate")]);
        events_.set(QStringLiteral("RecordSource"), old[QStringLiteral("RecordSource")]);
    }

    upgrade::Run& run_;
    db::Recordset certifications_;
    upgrade::Key certificationKey_;
    std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> certificationsByUnit_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    db::Value projectId_;
    db::Value propNumber_;
    NewRows properties_;
    NewRows buildings_;
    NewRows units_;
    NewRows events_;
    NewRows members_;
    NewRows races_;
};

// The walk writes everything down to certifications. Then the import log and affiliates are
// copied, and the history is derived last, from the rows now in newDb.
void fill(upgrade::Run& run) {
    Walk(run).run();
    run.view.letEventsRun();
    upgrade3::copyImportLogAndAffiliates(run);
    mDeriveHistory(run.newDb, run.view);
}

// Handed to the job as missingFileText, with the old file's name put into the message.
QString missingFileText(const QString& oldFile) {
    return QStringLiteral("The file '") + oldFile +
           QStringLiteral(
               "' cannot be found so setup cannot upgrade it. If you continue to have problems, please "
               "contact technical support.");
}

}  // namespace

}  // namespace upgrade30

// Unlike mUpdateDB_3, the job is set not to announce and supplies its own missing-file text. A
// failed upgrade sets gDBRefused; a successful one leaves it as it was.
bool mUpdateDB_3_0(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view) {
    upgrade::Job job;
    job.procedure = QStringLiteral("Function mUpdateDB_3_0");
    job.oldTables = {QStringLiteral("Property"), QStringLiteral("Buildings"), QStringLiteral("Units"),
                     QStringLiteral("UnitEvents")};
    job.announces = false;
    job.cleansMemberIds = false;
    job.missingFileText = upgrade30::missingFileText;
    job.fill = upgrade30::fill;
    const bool upgraded = upgrade::runUpgrade(sDBPath, sFilename, sWhatVersion, job, view);
    if (!upgraded) {
        gDBRefused = true;
    }
    return upgraded;
}
