#pragma once
// The property issues report: what the last reconciliation recorded in PropsReconcile.dat, written
// as "PropertyIssues.pdf" in the program folder and opened in the desktop's PDF viewer.

// Writes and opens the report. False when it could not be written (the user has been told).
bool gShowPropertyIssuesReport();
