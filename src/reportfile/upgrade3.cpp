#include "reportfile/upgrade3.h"

void mUpdateDB_3(QString& sDBPath, QString& sFilename, QString& sWhatVersion) {
    (void)sDBPath;
    (void)sFilename;
    (void)sWhatVersion;
}
