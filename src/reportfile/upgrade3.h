#pragma once
// Conversion of 3.5.1 to 3.5.3 report files into the current layout, run by the maintenance dialog.

#include <QString>

class MaintenanceView;

// Rebuilds the report file sDBPath/sFilename of version sWhatVersion ("3.5.1", "3.5.2" or
// "3.5.3") on a copy of the template: its properties, buildings and units, its certifications with
// the heads of household that the certifications and the file's import staging name, their race
// rows and other programs, the import log and the affiliates; then derives the qualification
// history of its 2012 certifications. Keeps the old file as a dated backup in DB_BACK and puts the
// upgraded file in its place. Shows its progress through `view`; every failure is told and leaves
// the old file as it was.
void mUpdateDB_3(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view);
