/*
 * Turns message numbers into texts for the error trap and sorts error numbers into categories.
 * gErrorMessage first tries the texts built from the running program and the clock. Then, for the
 * updater, it tries the updater's own labels, then the fixed table, and it answers an empty string
 * for a number none of them knows. gClassifyError walks an ordered range table in which the first
 * match wins, and gErrorCategory names that category. pfErr reports a failure inside the trap
 * itself in a message box.
 */
#include "errortrap/modZizeVedi_messages.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "errortrap/modZizeVedi_state.h"
#include "platform/apperror.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"
#include "platform/ui.h"

namespace modZizeVedi {

// Month, day and four-digit year joined by dashes; the time below uses a 24-hour clock.
QString dateText(const QDateTime& at) { return at.toString(QStringLiteral("MM-dd-yyyy")); }

QString timeText(const QDateTime& at) { return at.toString(QStringLiteral("HH:mm:ss")); }

QString trapTitle() { return QStringLiteral("Halden ZizeVedi"); }

}  // namespace modZizeVedi

namespace {

using modZizeVedi::Flavour;

// Built once, on first use; numbers missing here, such as 20 or 62, come from computedMessage or
// answer empty.
const std::map<int, const char*>& fixedMessages() {
    static const std::map<int, const char*> table = {
        {1, "] END PROGRAM "},
        {16, " error"},
        {17, " <unavailable: line numbers not used>"},
        {18, "<< ERROR >>"},
        {19, "Module: "},
        {21, "The error handler was not initialized before a call to 'fsPOP()' was made."},
        {22, "The program is too deeply nested. The error handler can only handle 1000 levels of recursion."},
        {23, "generated error"},
        {24, " - Internal Error Handler"},
        {25, "An internal error "},
        {26, " has occured in module ZIZEVEDI, proceure pfErr(), line "},
        {27, "Error Information"},
        {28, "Call Tree & Arguments"},
        {29, "System State Information"},
        {30, "Procedure: "},
        {32, "ZizeVedi(tm) : Program START"},
        {33, "START PROGRAM"},
        {34, "Program Error Intercepted"},
        {35, "Line Number:"},
        {36, "Error No: "},
        {37, "Description: "},
        {38, "Category: "},
        {39, " bytes"},
        {40, "YES"},
        {41, "NO"},
        {42, "&Continue"},
        {43, "&Go to"},
        {44, "&Break to"},
        {48, "Procedure is unbalanced or contains calls to unbalanced routines. "},
        {49, "'fsPOP()' was called without 'fsPUSH()'. "},
        {50, "Choose OK to stop the program here for debugging."},
        {51, "Choose CANCEL to continue with program."},
        {52,
         "Windows is in 'Standard' mode. Microsecond timer resolution only available under Windows 'Enhanced' "
         "mode. Using millisecond timer resolution."},
        {53, "ZizeVedi 053"},
        {55, "&More"},
        {58, "trappable errors"},
        {61, "Source: "},
    };
    return table;
}

// The updater's labels.
const std::map<int, const char*>& updaterMessages() {
    // Consulted only when the program's flavour is the updater; it replaces just these seven
    // labels and leaves every other number to the fixed table.
    static const std::map<int, const char*> table = {
        {19, "Module    "},   {30, "Procedure"}, {35, "Line Number "}, {36, "Error No. "},
        {37, "Description "}, {38, "Category "}, {61, "Source "},
    };
    return table;
}

// Reads the clock once, so the date and the time describe the same moment.
QString stampText() {
    const QDateTime now = appclock::now();
    return modZizeVedi::dateText(now) + QLatin1Char(' ') + modZizeVedi::timeText(now);
}

QString programFolderText() { return paths::fromPath(paths::programFolder()); }

// Texts built from the running program and the clock.
std::optional<QString> computedMessage(int number, Flavour flavour) {
    const auto& program = modZizeVedi::program();
    // For the updater, 67 and 72 answer an empty string rather than nullopt, and such an answer
    // still ends the lookup in gErrorMessage.
    switch (number) {
        case 20:
            return stampText() + QStringLiteral(" - Start Program Error Logging");
        case 31:
            return stampText() + QStringLiteral(" - Stop Error Logging");
        case 62:
            return programFolderText() + QLatin1Char('/') + program.exeName + QStringLiteral(" ver ") + program.version;
        case 67:
            if (flavour == Flavour::Updater) return QString();
            return QStringLiteral("User: ") + sysinfo::userName();
        case 68:
            return programFolderText();
        case 69:
            return program.exeName;
        case 70:
            return program.version;
        case 72:
            if (flavour == Flavour::Updater) return QString();
            return QStringLiteral("DBPath: ");
        // Any other number goes on to the tables in gErrorMessage.
        default:
            return std::nullopt;
    }
}

// A closed range: both ends count, so {70, 70} holds exactly 70.
struct Clause {
    std::int64_t from;
    std::int64_t to;
};

// The classification table: the first clause that holds the number decides.
const std::vector<std::pair<int, std::vector<Clause>>>& classification() {
    // Order decides where ranges overlap. 3460 lies in category 63's {3455, 3461} and in 54's
    // {3000, 3463}, and it answers 63 because 63 comes first. 3462 matches only 54, and 708
    // answers 3 rather than 12.
    static const std::vector<std::pair<int, std::vector<Clause>>> table = {
        {64, {{35600, 35618}}},
        {65, {{40000, 40059}}},
        {66, {{40500, 40516}}},
        {63, {{3452, 3453}, {3455, 3461}, {3463, 3463}, {3465, 3465}, {3472, 3472}, {3485, 3492},
              {3499, 3499}, {3510, 3510}, {3515, 3515}, {3520, 3520}, {3532, 3533}, {3545, 3546},
              {3548, 3550}, {3552, 3553}, {3559, 3561}, {3566, 3566}, {3569, 3569}, {3572, 3572},
              {3574, 3577}, {3584, 3584}, {3592, 3595}, {3605, 3605}, {3607, 3607}, {3626, 3626}}},
        {2, {{3, 46}, {50, 51}, {454, 455}}},
        {59,
         {{3006, 3006},
          {3008, 3009},
          {3045, 3046},
          {3050, 3052},
          {3186, 3189},
          {3196, 3197},
          {3211, 3212},
          {3218, 3218},
          {3225, 3225},
          {3260, 3261}}},
        {60, {{70, 70}}},
        {3,
         {{47, 49},
          {52, 76},
          {452, 453},
          {708, 708},
          {712, 713},
          {716, 716},
          {719, 719},
          {722, 722},
          {725, 725},
          {730, 731}}},
        {4, {{91, 95}}},
        {5, {{280, 298}}},
        {6, {{260, 260}, {320, 394}}},
        {7, {{400, 404}, {426, 426}}},
        {8, {{420, 425}}},
        {13, {{429, 430}, {432, 432}, {438, 438}, {440, 440}, {442, 443}, {445, 451}, {458, 458}}},
        {9, {{460, 461}, {520, 521}}},
        {10, {{480, 481}, {485, 485}}},
        {11, {{482, 484}}},
        {46, {{457, 457}, {600, 646}}},
        {54, {{2420, 2448}, {3000, 3463}, {3608, 3622}}},
        {12, {{708, 785}}},
        {45, {{30000, 30019}, {32001, 32015}}},
        {57, {{31003, 31004}, {31006, 31009}, {31017, 31019}, {31021, 31024}, {31026, 31029}, {31031, 31039}}},
        {47, {{20476, 20478}, {24574, 24574}, {28660, 28671}, {32751, 32766}}},
        {14, {{31999, 32767}}},
    };
    return table;
}

}  // namespace

QString gErrorMessage(int number) {
    const Flavour flavour = modZizeVedi::program().flavour;
    // Computed texts win over both tables, so 20 and 31 always carry the current time stamp.
    if (auto text = computedMessage(number, flavour)) {
        return *text;
    }
    // For the same number an updater label replaces the fixed one, for example "Module    "
    // instead of "Module: ".
    if (flavour == Flavour::Updater) {
        const auto& updater = updaterMessages();
        if (auto it = updater.find(number); it != updater.end()) {
            return QString::fromLatin1(it->second);
        }
    }
    const auto& table = fixedMessages();
    const auto it = table.find(number);
    // An unknown number yields an empty string, not an error.
    return it == table.end() ? QString() : QString::fromLatin1(it->second);
}

int gClassifyError(std::int64_t errorNumber) {
    // Scans the categories in table order and returns the first one with a clause that covers the
    // number.
    for (const auto& [category, clauses] : classification()) {
        if (std::any_of(clauses.begin(), clauses.end(),
                        [errorNumber](const Clause& c) { return errorNumber >= c.from && errorNumber <= c.to; })) {
            return category;
        }
    }
    // When no clause matches, a negative number gives 62 and every other number gives 15: -5
    // answers 62, and 100 answers 15.
    return errorNumber < 0 ? 62 : 15;
}

QString gErrorCategory(int category) {
    static const std::map<int, const char*> names = {
        {2, "General run-time"},
        {3, "File System (disk, directory or file) access"},
        {4, "Non-initialzed object or variant"},
        {5, "Dynamic Data Exchange protocol"},
        {6, "Form, control, property or object value"},
        {7, "Form or MDI child form"},
        {8, "Object reference"},
        {9, "Clipboard access or format"},
        {10, "Picturebox or image control"},
        {11, "Printer access"},
        {12, "Design-time"},
        {13, "Object Linking and Embedding"},
        {14, "Custom Control or user defined"},
        {15, "User defined "},
        {45, "Grid control"},
        {46, "ODBC"},
        {47, "Common Dialog"},
        {54, "Data Access"},
        {56, "Object"},
        {57, "OLE Container Control"},
        {59, "ODBC Network"},
        {60, "Network "},
        {62, "Remote OLE Automation"},
        {63, "Replication"},
        {64, "Windows 95 Custom Control"},
        {65, "Remote Data Object (RDO)"},
        {66, "Remote Data Control (RDC)"},
    };
    // Numbers without a name here, such as 1 or 16, give "Unknown Error Class".
    const auto it = names.find(category);
    return it == names.end() ? QStringLiteral("Unknown Error Class") : QString::fromLatin1(it->second);
}

void pfErr(int errorNumber, const QString& where) {
    // Without a window backend there is nowhere to show the message, so the call does nothing.
    if (!ui::hasBackend()) {
        return;
    }
    try {
        // Joins the caller's location, fixed message 23, the number and its standardMessage text
        // into one line.
        const QString text = where + QLatin1Char(' ') + gErrorMessage(23) + QLatin1Char(' ') +
                             QString::number(errorNumber) + QStringLiteral(", '") + standardMessage(errorNumber) +
                             QStringLiteral("', inside ZIZEVEDI\r\n");
        ui::msgBox(text, ui::vbOKOnly | ui::vbCritical, QStringLiteral("ZizeVedi") + gErrorMessage(24));
    } catch (...) {
        // If building or showing the full message threw, a shorter text from fixed messages 25 and
        // 26 is tried instead, and a failure of that one is swallowed too.
        try {
            ui::msgBox(gErrorMessage(25) + QString::number(errorNumber) + gErrorMessage(26) + QStringLiteral("1"),
                       ui::vbOKOnly);
        } catch (...) {
            // Nothing is left to tell the user with.
        }
    }
}
