#include "propertyeditor/binguidereport_qt.h"

// Waits for the report engine.
void gShowBINGuideReport(QWidget* /*parent*/) {}
