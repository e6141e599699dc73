#pragma once
// Undoing what an XML import wrote into an existing report file when the user abandons it: the
// properties the import created go, with every row below them; the properties the file held
// before the import are never touched.

#include <QtGlobal>
#include <filesystem>
#include <vector>

namespace xmlimportcancel {

// The PropNumber of every property the report file holds now, taken before an import writes.
std::vector<qint64> propertiesBefore(const std::filesystem::path& reportFile);

// Deletes, in one transaction, each property that the import marked as its own (NewImportProp)
// and that is not among `before`; the cascading relations take its buildings, units,
// certifications, members and their rows with it. Returns the number of properties removed.
// On any error nothing is removed and the error is raised.
int removeImportedProperties(const std::filesystem::path& reportFile, std::vector<qint64> before);

}  // namespace xmlimportcancel
