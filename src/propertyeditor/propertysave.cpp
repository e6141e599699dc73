/*
 * saveProperty runs every write of one OK inside a db::Transaction. The Property row comes first
 * because its PropNumber, new from the insert or the record's own, keys the rest. Then come the
 * Buildings updates, the set-aside conversion of the certifications for a property already stored,
 * and the SysParameters row of the saving machine. commit runs only after the last step, so an
 * exception from any step leaves the transaction uncommitted.
 */
#include "propertyeditor/propertysave.h"

#include "common/globals.h"
#include "platform/sysinfo.h"
#include "propertyeditor/rowwrite.h"
#include "propertyeditor/setaside.h"

namespace {

int writeProperty(db::Database& db, const PropertySave& save) {
    // A local copy, so the stamp set below stays out of the caller's record.
    PropertyRecord record = save.record;
    record.set(QStringLiteral("FileSavedDate"), save.savedAt);
    rowwrite::Fields fields;
    for (const QString& field : record.changedFields()) {
        fields.emplace_back(field, record.value(field));
    }
    // A new record is inserted and the key the insert produced is answered; an existing one is
    // updated by PropNumber, which raises the record-deleted error if the row is gone.
    if (record.isNew()) {
        return rowwrite::insertRow(db, QStringLiteral("Property"), fields);
    }
    rowwrite::updateRow(db, QStringLiteral("Property"), QStringLiteral("PropNumber"), record.propNumber(), fields);
    return record.propNumber();
}

void writeBuildings(db::Database& db, int propNumber, const PropertySave& save) {
    if (save.resetMultipleBldgs) {
        db.execute(QStringLiteral("UPDATE [Buildings] SET [MultipleBldgProject] = 0 WHERE [PropNumber] = ?"),
                   {propNumber});
    }
    // Zero leaves every building's designation as it is.
    if (save.buildingsDesignation != 0) {
        db.execute(QStringLiteral("UPDATE [Buildings] SET [FederalIncomeDesignation] = ? WHERE [PropNumber] = ?"),
                   {static_cast<int>(save.buildingsDesignation), propNumber});
    }
}

void writeMachine(db::Database& db, int propNumber, const MachineRecord& m) {
    const db::Params values{m.userName,  m.cpuName,     m.clientHeight,    m.clientWidth, m.fullHeight,
                            m.fullWidth, m.numMonitors, m.operatingSystem, m.version,     propNumber};
    // Update first; when the property has no SysParameters row yet, zero rows change and the same
    // values are inserted. PropNumber sits last in values, so one list fits the ? marks of both
    // statements.
    const int written = db.execute(
        QStringLiteral("UPDATE [SysParameters] SET [UserName] = ?, [CPUName] = ?, "
                       "[ScreenResolutionClientHeight] = ?, [ScreenResolutionClientWidth] = ?, "
                       "[ScreenResolutionFullHeight] = ?, [ScreenResolutionFullWidth] = ?, [NumMonitors] = ?, "
                       "[OperatingSystem] = ?, [RAZVersion] = ? WHERE [PropNumber] = ?"),
        values);
    if (written == 0) {
        db.execute(QStringLiteral("INSERT INTO [SysParameters] ([UserName], [CPUName], [ScreenResolutionClientHeight], "
                                  "[ScreenResolutionClientWidth], [ScreenResolutionFullHeight], "
                                  "[ScreenResolutionFullWidth], [NumMonitors], [OperatingSystem], [RAZVersion], "
                                  "[PropNumber]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   values);
    }
}

}  // namespace

MachineRecord MachineRecord::current() {
    // The system's names are cut to the 25 characters the record always kept.
    return MachineRecord{sysinfo::userName().left(25),
                         sysinfo::computerName().left(25),
                         gScreenClientHeight,
                         gScreenClientWidth,
                         gScreenFullHeight,
                         gScreenFullWidth,
                         gNumMonitors,
                         gOperatingSystem,
                         gRAZVersion};
}

int saveProperty(db::Database& db, const PropertySave& save) {
    db::Transaction job(db);
    const int propNumber = writeProperty(db, save);
    writeBuildings(db, propNumber, save);
    // A property being added skips the conversion even when an election change is given.
    if (save.election && !save.record.isNew()) {
        setaside::convertCertifications(db, propNumber, save.election->from, save.election->to);
    }
    writeMachine(db, propNumber, save.machine);
    job.commit();
    return propNumber;
}
