#pragma once
// Which report file the program opens at start-up, kept compact and with a clean name.
//
// The stage runs once per start, before the version detection: it restores a lost location from
// DBPathBUP.ini, asks the first-use questions, looks for the file (taking the file of the same
// name with the other extension when the expected one is missing), offers to locate or create a
// missing one and shortens the name of a copy of a file that was already submitted. It writes
// nothing into the report file: the compaction comes only after the version detection and its
// checks have found the file usable (compactCheckedFile). What needs the main window (the set-up
// dialog, mFileOpen) it asks of its StageHost.
//
// Files are never lost: a compaction replaces the report file only by an atomic rename of the
// finished copy, no rename ever replaces an existing file, and the compaction file that earlier
// versions compacted through (CompactedRADU.raz in the program folder) is put back when an
// interrupted compaction left it as the only copy.

#include <QString>
#include <filesystem>

namespace reportfilestage {

inline const QString kCompactionFileName = QStringLiteral("CompactedRADU.raz");

// The no-file states and the other ways the stage ends.
enum class Outcome {
    FileFound,         // a report file is at gDBFullPath: the version detection follows
    FirstUseDeclined,  // first-use question answered Cancel
    NewFileAbandoned,  // the set-up of a new file was abandoned during the first use
    ReportFileNotSet,  // the file was missing and the set-up dialog ended without one
    Declined,          // the file-kind or the missing-file question answered Cancel
    LeaveLoad,         // mFileOpen "XMLNew" ran: the load ends there
};

class StageHost {
public:
    virtual ~StageHost() = default;
    // The main window's mFileOpen with a mode ("Curr", "XMLNew").
    virtual void fileOpen(const QString& mode) = 0;
    // Shows the set-up dialog modally in gSetupMode; `locate` first captions its browse button
    // "Browse for a &Report File..." and hides its "Add a New Property" button.
    virtual void showSetupDialog(bool locate) = 0;
};

struct StageResult {
    Outcome outcome = Outcome::Declined;
    QString folder;  // the configured folder (DBPath)
    QString name;    // the configured name (FileName), as the file is named on disk now
};

// Runs the stage. Errors it does not handle itself (a rename that the system refuses) leave as
// AppError for the load's handler.
StageResult runReportFileStage(StageHost& host);

// ---- parts ------------------------------------------------------------------------------------

// folder + separator + name + ".raz" (".mdb" in a monitoring installation). An empty folder gives
// a path in the root folder, as the settings' "no file" has always meant.
QString reportFilePath(const QString& folder, const QString& name, bool monitor);

// "NOTSET" in any letter case: the settings name no report file.
bool isNotSet(const QString& fileName);

// When the backup names a report file, copies its DBPath and FileName into Quarnelis.ini and
// answers true; false when the backup names none or Quarnelis.ini cannot take the name.
bool restoreLocationFromBackup();

// Copies folder and name into DBPathBUP.ini. An empty value is never written: the backup keeps
// the last location that named something.
void backupLocation(const QString& folder, const QString& name);

// A compaction file left by an interrupted compaction. It takes the place of the report file
// folder/name (".raz", ".mdb" in a monitoring installation) only when it is a whole report file
// and the report file is gone under both extensions (answer true); in every other case it is
// removed, so that it never stands in for a file it was not made from. Nothing is done when no
// name is set.
bool recoverCompactionLeftover(const QString& folder, const QString& name);

// Compacts the report file once the version detection has found it usable (platform compaction:
// a checked compact copy beside it, then an atomic rename over it, keeping the file's permission
// bits), when it has room to reclaim: at least a tenth of its pages free. A file with less is left
// untouched. A file that cannot be found, read or replaced, or that another copy holds, is left as
// it was and the start goes on with it; any other failure also leaves the file as it was and
// raises its AppError for the load's handler.
void compactCheckedFile(const std::filesystem::path& reportFile);

// Whether compactCheckedFile would compact the file: at least a tenth of its pages are free, or
// its header does not say and it cannot be read.
bool hasRoomToReclaim(const std::filesystem::path& reportFile);

// The name less everything from `marker` on, trimmed; "" when the marker is absent (exact case)
// or nothing would be left.
QString shortenedName(const QString& name, const QString& marker);

// The file-name maintenance for a submitted copy: for each marker ("{[", "and others", "{Sent-")
// in the name, renames folder/name.raz to the shortened name, writes FileName (and its backup),
// sets gDBFullPath and gFileName, and tells the user. A taken new name gets the "File Already
// Exists" message and ends the maintenance with the old name. Returns the name on disk now.
QString maintainFileName(const QString& folder, const QString& name);

}  // namespace reportfilestage
