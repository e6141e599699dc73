#include "filetransfer/transferlogreport_qt.h"

void gShowTransferLogReport(QWidget* /*parent*/) {}
