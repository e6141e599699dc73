#pragma once
// Making a new report file: a copy of the template Quarnelis.dat of the program folder, made so
// that a failure never leaves a half-written or unusable file under the report file's name.

#include <QString>
#include <filesystem>

namespace newreport {

// The template of the program folder.
std::filesystem::path templateFile();

// The folder where the user's report files are kept: "Veltrane Reports" in the documents folder
// of the user's home ($HOME/Documents). Made when missing; "" when it cannot be made.
QString reportsFolder();

// Why a new report file named `fileName` (with extension) cannot be made in `folder`, checked in
// this order; None when it can.
enum class LocationProblem {
    None,
    FolderMissing,  // the folder does not exist (a "/" typed into the name asks for such a folder)
    NameTooLong,    // the name leaves no room within the folder's limit for the database's own files
    ReadOnly,       // nothing can be written into the folder
};
LocationProblem locationProblem(const std::filesystem::path& folder, const QString& fileName);

// The longest file name (in bytes, extension included) a report file may have in `folder`: the
// folder's own limit less the longest name the database gives the files it keeps beside one.
int longestFileName(const std::filesystem::path& folder);

// True when `file` is held open, by another running copy or by this one (its lock is taken).
bool inUseElsewhere(const std::filesystem::path& file);

// Makes `target` a copy of the template: copied beside it under a short temporary name (so that
// any name the folder allows for the report file works), checked to open
// as a current report file, then renamed into place. With `replace` an existing target is
// replaced (the user agreed to lose it); without, an existing target is error 58. On any failure
// the target is as it was and the temporary copy is gone. Errors (AppError): 53 the template is
// missing; 3343 the copy is not a current report file; 58, 61, 75 from the copy and rename.
void createFromTemplate(const std::filesystem::path& target, bool replace);

}  // namespace newreport
