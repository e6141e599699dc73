#pragma once
// Loading a vendor XML file into the staging database XMLImport.dat, and compacting it.

struct XMLImportSession;

// Loads session.XMLFileName into the staging tables. Sets gXMLLoadError while it runs and stops
// at its next checkpoint when gXMLReload is set. Not built yet: loads nothing.
void XMLtoAccess(XMLImportSession& session);

// Compacts the staging database XMLImport.dat of the program folder; a missing file is left alone.
void mCompactDB();
