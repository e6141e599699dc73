#pragma once
// Conversion of 4.1.1 report files into the current layout, run by the maintenance dialog.

#include <QString>

// Rebuilds the report file sDBPath/sFilename of version sWhatVersion in the current layout and puts
// it in place of the old file. Not written yet: the file is left as it is, so the version detection
// finds it still old and refuses it.
void mUpdateDB_4_1(QString& sDBPath, QString& sFilename, QString& sWhatVersion);
