#include "reportfile/upgrade4_1.h"

void mUpdateDB_4_1(QString& sDBPath, QString& sFilename, QString& sWhatVersion) {
    (void)sDBPath;
    (void)sFilename;
    (void)sWhatVersion;
}
