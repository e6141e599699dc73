#pragma once
// Makes the report-file windows reachable from the shared procedures that cannot link them.

// Installs the maintenance dialog as the one the version detection shows. Call once at start-up.
void registerReportFileForms();
