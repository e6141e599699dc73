#pragma once
// Completing an XML import: the processed data of the interim database written into the report
// file, with the set-aside election and income averaging of the import, and a copy of the vendor
// file kept in the archive of imported files (see xmlcompletion.h for the run).

struct XMLImportSession;

// Writes the import into session.ReportFilePath, all of it or (after a failure, which is told)
// nothing. "Verify XML Import" is asked before anything is written; No writes nothing and sets
// session.ImportDeclined. session.ImportCompleted tells whether the import was written. Program-wide
// values set afterwards: gMinSetAsideElection or gXMLImportDone, gPropNumber.
void m6_CompleteImport(XMLImportSession& session);
