#pragma once
// Conversion of 4.1.1 report files into the current layout, run by the maintenance dialog.

#include <QString>

class MaintenanceView;

// Rebuilds the 4.1.1 report file sDBPath/sFilename on a copy of the template, table by table, keeps
// the old file as a dated backup in DB_BACK and puts the upgraded file in its place. Shows its
// progress through `view`; every failure is told and leaves the old file as it was.
void mUpdateDB_4_1(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view);
