#pragma once
// Conversion of 4.0.0 report files into the current layout, run by the maintenance dialog.

#include <QString>

class MaintenanceView;

// Rebuilds the 4.0.0 report file sDBPath/sFilename on a copy of the template, converting its
// certifications and households, keeps the old file as a dated backup in DB_BACK and puts the
// upgraded file in its place. Shows its progress through `view`; every failure is told and leaves
// the old file as it was.
void mUpdateDB_4(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view);
