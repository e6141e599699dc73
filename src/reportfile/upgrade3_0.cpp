#include "reportfile/upgrade3_0.h"

void mUpdateDB_3_0(QString& sDBPath, QString& sFilename, QString& sWhatVersion) {
    (void)sDBPath;
    (void)sFilename;
    (void)sWhatVersion;
}
