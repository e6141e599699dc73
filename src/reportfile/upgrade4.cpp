#include "reportfile/upgrade4.h"

void mUpdateDB_4(QString& sDBPath, QString& sFilename, QString& sWhatVersion) {
    (void)sDBPath;
    (void)sFilename;
    (void)sWhatVersion;
}
