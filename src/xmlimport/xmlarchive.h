#pragma once
// The archive of imported vendor files: Uploaded/XMLFiles of the program folder holds a copy of
// each imported XML file, one per property name, state and XML version, until the report file is
// sent with them.

#include <QString>
#include <filesystem>

namespace xmlarchive {

// Uploaded/XMLFiles of the program folder.
std::filesystem::path archiveFolder();

// "<property> [<state>] (XML) [<version>].xml" ("Oak Court [OH] (XML) [4.0].xml"), made a plain
// file name: characters that no file name on Windows or Linux may hold (separators, control
// characters, : * ? " < > |) become "_", leading dots and blanks go, and the property name is
// shortened so that the name takes at most 200 bytes.
QString archiveName(const QString& propertyName, const QString& state, const QString& xmlVersion);

// A copy of the vendor file made in the archive folder under a temporary name, which takes its
// archive name only when place() is called; otherwise it is removed when the object goes.
class PendingArchive {
public:
    // Makes the folders and the copy (readable by its owner only: it holds tenants' personal
    // data). AppError on failure: 53 the source is missing, 75 and 61 from the folders and the copy.
    PendingArchive(const std::filesystem::path& source, const std::filesystem::path& folder, const QString& name);
    ~PendingArchive();
    PendingArchive(const PendingArchive&) = delete;
    PendingArchive& operator=(const PendingArchive&) = delete;

    // Renames the copy over an earlier archive copy of the same name, in one step. AppError 75.
    void place();
    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path temporary_;
    std::filesystem::path target_;
    bool placed_ = false;
};

}  // namespace xmlarchive
