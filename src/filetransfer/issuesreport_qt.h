#pragma once
// The property issues report: what the last reconciliation recorded in PropsReconcile.dat, written
// as "PropertyIssues.pdf" in the program folder and opened in the desktop's PDF viewer.

// Writes and opens the report. False when it could not be written or no viewer could be started
// (the user has been told, with the report's path).
bool gShowPropertyIssuesReport();
