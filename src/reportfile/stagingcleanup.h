#pragma once
// Emptying the XML import's staging database (XMLImport.dat in the program folder) after an
// import was completed or abandoned, so the next import starts from nothing.

#include <QStringList>
#include <filesystem>

namespace staging {

// The staging database of the program folder.
std::filesystem::path stagingFile();

// Every table the load fills, in the order they are emptied.
const QStringList& stagingTables();

// Empties every staging table that the file holds, in one transaction, letting window events run
// afterwards. A missing staging file has nothing to empty. Errors are raised (AppError).
void emptyStagingTables();

}  // namespace staging
