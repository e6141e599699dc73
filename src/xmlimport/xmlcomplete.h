#pragma once
// Completing an XML import: the processed data written into the report file.

struct XMLImportSession;

// Writes the processed data into session.ReportFilePath; session.ImportCompleted tells whether it
// did so without a database error. Not built yet: writes nothing.
void m6_CompleteImport(XMLImportSession& session);
