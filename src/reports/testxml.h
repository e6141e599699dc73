#pragma once
// The test tenant-data document "TEST XML.xml" of the program folder: one tenant record laid out in
// the sections of the tenant data collection form, written from the first property of a report
// file. Nothing reads it; it shows the layout that a tenant-data file takes.

#include <QByteArray>
#include <filesystem>

namespace testxml {

// The document's 119 lines, each ended by CR LF, UTF-8 without byte-order mark. The property's
// name is the tenant number; its name, county and site address fill the development data; every
// other element is empty. No property is error 3021.
QByteArray document(const std::filesystem::path& reportFile);

// Writes the document to `target`, replacing it whole: a failure leaves an earlier one as it was.
void write(const std::filesystem::path& reportFile, const std::filesystem::path& target);

}  // namespace testxml
