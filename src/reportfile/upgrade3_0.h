#pragma once
// Conversion of 3.5.0 report files into the current layout, run by the maintenance dialog.

#include <QString>

class MaintenanceView;

// Rebuilds the 3.5.0 report file sDBPath/sFilename on a copy of the template, walking its
// properties, their buildings and their units, each unit's certifications with the head of
// household each names; copies the import log and the affiliates and derives the qualification
// history of the 2012 certifications. Keeps the old file as a dated backup in DB_BACK and puts the
// upgraded file in its place. True when it did; false, with gDBRefused set, when the old file was
// left as it was (every failure is told). Shows its progress through `view`.
bool mUpdateDB_3_0(QString& sDBPath, QString& sFilename, QString& sWhatVersion, MaintenanceView& view);
