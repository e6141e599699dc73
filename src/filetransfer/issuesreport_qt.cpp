#include "filetransfer/issuesreport_qt.h"

bool gShowPropertyIssuesReport() { return true; }
