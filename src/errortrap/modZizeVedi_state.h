#pragma once
// The error trap's module state: the call trail, the settings read from ErrCfg.ini at start, the
// error record of the last trapped error, and which program carries the trap. One instance per
// process, as the trap is shared by every procedure of the program.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace modZizeVedi {

// The trail holds entries for depths 1 to 1000; entry 0 is the start banner.
inline constexpr int MaxDepth = 1000;
// The error record has slots for level 0 (this program) and levels 1 to 10 (a component's chain).
inline constexpr int MaxLevels = 10;

// Which of the two programs carries the trap: their message tables and log records differ.
enum class Flavour { Main, Updater };

struct TrapProgram {
    QString exeName;  // executable name without extension: trace prefix, log block, rows
    QString version;  // major.minor.revision
    Flavour flavour = Flavour::Main;
};

// Settings from ErrCfg.ini; all off when the file is missing.
struct Settings {
    bool fsCircularLog = false;
    std::filesystem::path fsCircFile;
    int fsCircRecordSize = 0;
    int fsCircMaxRecords = 0;
    QString fsMailAddress;
    bool fsWriteToDisk = false;
    bool fsCaptureToDisk = false;
    std::filesystem::path fsLogFile;
    int fsSilentRun = 0;  // negated digits: "1" gives -1
    int fsDisplayMode = 0;
    int fsIncludeResources = 0;
    int fsIncludeMemory = 0;
    int fsIncludeArguments = 0;
    int fsIncludeUser = 0;
};

// One level of the error record.
struct ErrorLevel {
    QString source;
    QString category;
    QString module;
    QString procedure;
    std::int64_t line = 0;
    std::int64_t number = 0;
    QString description;
    QString helpFile;
    std::int64_t helpContext = 0;
};

struct State {
    int fsInitialized = 0;  // -1 once started
    Settings settings;

    // Call trail.
    int fsLevel = 0;
    std::vector<QString> fsTrail;           // indexes 0 to MaxDepth once started
    std::vector<std::int64_t> fsLevelTime;  // milliseconds; element 0 is the clock at start
    std::int64_t fsTraceCount = 0;
    bool fsBusy = false;  // the error dialog is open
    QString fsTracePrefix;
    QString fsProjectSource;

    // Circular log: the slot written last in this run.
    int fsCircRecord = 0;

    // Error record of the last trapped error.
    std::array<ErrorLevel, MaxLevels + 1> fsErr;
    int fsErrLevelCount = 0;
    QStringList fsTrailSnapshot;  // [0] the depth with a leading blank, then the entries
    std::optional<int> fsDialogAnswer;
};

State& state();

// The program carrying the trap. Defaults to the running executable's name, the application's
// version ("0.0.0" when unset) and the main program's texts.
const TrapProgram& program();
void setProgram(const TrapProgram& program);

// The error dialog. The window lives in the forms library, so it registers itself here
// (gInstallErrorDialog). Without one, the trap shows its message in a plain message box.
void setErrorDialog(std::function<std::optional<int>()> show);
const std::function<std::optional<int>()>& errorDialog();

// The XML vendor recorded with each error row of ErrorLog.dat (the program-wide gXMLVendor).
void setXmlVendorSource(std::function<QString()> source);
QString xmlVendor();

// The help document the error dialog opens (F1); empty gives Guide/CTCAC_Help.pdf in the program folder.
void setHelpDocument(const std::filesystem::path& document);
std::filesystem::path helpDocument();

// Lets window events run while the error dialog is open (the trail's only re-entrancy guard).
void waitWhileBusy();
// A trace sink is on: push and pop lines are produced.
bool anyTraceSink();

// Forgets the start, the settings, the trail and the last error, so that the next push starts
// the trap again from ErrCfg.ini. The program never needs it; tests start each case afresh.
void resetTrap();

}  // namespace modZizeVedi
