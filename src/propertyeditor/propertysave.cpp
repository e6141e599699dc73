#include "propertyeditor/propertysave.h"

#include "common/globals.h"
#include "platform/sysinfo.h"
#include "propertyeditor/setaside.h"

namespace {

QString bracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

int insertProperty(db::Database& db, const PropertyRecord& record, const QStringList& fields) {
    QStringList names;
    QStringList marks;
    db::Params params;
    for (const QString& field : fields) {
        names << bracket(field);
        marks << QStringLiteral("?");
        params.push_back(record.value(field));
    }
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO [Property] DEFAULT VALUES")
                                        : QStringLiteral("INSERT INTO [Property] (%1) VALUES (%2)")
                                              .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    db.execute(sql, params);
    return static_cast<int>(db.lastInsertId());
}

void updateProperty(db::Database& db, const PropertyRecord& record, const QStringList& fields) {
    if (fields.isEmpty()) {
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Property] WHERE [PropNumber] = ?"), {record.propNumber()})
                .toLongLong() == 0) {
            throw AppError(err::RecordDeleted, standardMessage(err::RecordDeleted), QStringLiteral("Dovrekin"));
        }
        return;
    }
    QStringList sets;
    db::Params params;
    for (const QString& field : fields) {
        sets << bracket(field) + QStringLiteral(" = ?");
        params.push_back(record.value(field));
    }
    params.push_back(record.propNumber());
    const int written = db.execute(
        QStringLiteral("UPDATE [Property] SET %1 WHERE [PropNumber] = ?").arg(sets.join(QStringLiteral(", "))), params);
    if (written == 0) {
        // Deleted meanwhile: the edits would otherwise vanish without a word.
        throw AppError(err::RecordDeleted, standardMessage(err::RecordDeleted), QStringLiteral("Dovrekin"));
    }
}

int writeProperty(db::Database& db, const PropertySave& save) {
    PropertyRecord record = save.record;
    record.set(QStringLiteral("FileSavedDate"), save.savedAt);
    const QStringList fields = record.changedFields();
    if (record.isNew()) {
        return insertProperty(db, record, fields);
    }
    updateProperty(db, record, fields);
    return record.propNumber();
}

void writeBuildings(db::Database& db, int propNumber, const PropertySave& save) {
    if (save.resetMultipleBldgs) {
        db.execute(QStringLiteral("UPDATE [Buildings] SET [MultipleBldgProject] = 0 WHERE [PropNumber] = ?"),
                   {propNumber});
    }
    if (save.buildingsDesignation != 0) {
        db.execute(QStringLiteral("UPDATE [Buildings] SET [FederalIncomeDesignation] = ? WHERE [PropNumber] = ?"),
                   {static_cast<int>(save.buildingsDesignation), propNumber});
    }
}

void writeMachine(db::Database& db, int propNumber, const MachineRecord& m) {
    const db::Params values{m.userName,   m.cpuName,   m.clientHeight,    m.clientWidth, m.fullHeight,
                            m.fullWidth,  m.numMonitors, m.operatingSystem, m.version,     propNumber};
    const int written =
        db.execute(QStringLiteral("UPDATE [SysParameters] SET [UserName] = ?, [CPUName] = ?, "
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
    return MachineRecord{sysinfo::userName().left(25), sysinfo::computerName().left(25),
                         gScreenClientHeight,          gScreenClientWidth,
                         gScreenFullHeight,            gScreenFullWidth,
                         gNumMonitors,                 gOperatingSystem,
                         gRAZVersion};
}

int saveProperty(db::Database& db, const PropertySave& save) {
    db::Transaction job(db);
    const int propNumber = writeProperty(db, save);
    writeBuildings(db, propNumber, save);
    if (save.election && !save.record.isNew()) {
        setaside::convertCertifications(db, propNumber, save.election->from, save.election->to);
    }
    writeMachine(db, propNumber, save.machine);
    job.commit();
    return propNumber;
}
