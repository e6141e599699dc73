#pragma once
// Saving a property from its editor: everything one OK writes, in one transaction, so that a
// failure leaves the report file exactly as it was.

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/db/database.h"
#include "propertyeditor/propertyrecord.h"

// The machine that saves, recorded per property in SysParameters.
struct MachineRecord {
    QString userName;
    QString cpuName;
    QString clientHeight;
    QString clientWidth;
    QString fullHeight;
    QString fullWidth;
    QString numMonitors;
    QString operatingSystem;
    QString version;

    // This machine, from the system and the program-wide screen and version facts.
    static MachineRecord current();
};

struct ElectionChange {
    QString from;  // the stored election ("" for none)
    QString to;
};

struct PropertySave {
    PropertyRecord record;                   // the property's changed fields are written
    bool resetMultipleBldgs = false;         // the property stopped being a multiple-building project
    short buildingsDesignation = 0;          // every building's FederalIncomeDesignation (0: left alone)
    std::optional<ElectionChange> election;  // the certifications follow a changed election
    MachineRecord machine;
    QDateTime savedAt;  // the property's FileSavedDate
};

// Writes the property (adding it when new) with its saved-date stamp, the buildings' designation
// and multiple-building reset, the certifications' designations and the machine record, all or
// nothing. Answers the property's PropNumber.
int saveProperty(db::Database& db, const PropertySave& save);
