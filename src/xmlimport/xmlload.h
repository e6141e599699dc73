#pragma once
// Loading a vendor XML file into the staging database XMLImport.dat, and compacting it.

#include <filesystem>

#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlloader.h"

// Loads request.file into the staging database request.staging (see XMLLoader). While it runs,
// gXMLLoadRunning is true, and the load stops at its next check once progress.cancelRequested
// answers true.
XMLLoadOutcome XMLtoAccess(const XMLLoadRequest& request, XMLLoadPrompts& prompts, const XMLLoadProgress& progress);

// Compacts a closed staging database (XMLImport.dat of the program folder unless another is
// named) so that the space of deleted rows is given back. The file is never missing while it is
// compacted: the compacted copy replaces it in one rename. A missing file is left alone; one in
// use gets the "File In Use" message and stays as it was. What an interrupted compaction of an
// earlier version left (the scratch folder XMLHold) is removed.
void mCompactDB(const std::filesystem::path& staging = xmlstaging::defaultStagingFile());
