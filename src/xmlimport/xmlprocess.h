#pragma once
// Turning the staged XML data into the report file's buildings, units and certifications.

struct XMLImportSession;

// Processes the staged data into the interim tables against session.ReportFilePath; sets
// session.XMLProcessed when it has finished. Not built yet: processes nothing.
void m1_ProcessXML(XMLImportSession& session);
