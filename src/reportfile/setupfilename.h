#pragma once
// Report-file names as the set-up dialog handles them: the check of a name for a new file, the
// name taken from what the save dialog returns, and the name an existing file is taken up under
// (the installation's extension, and without the marks that submitting a copy put into its name).

#include <QString>
#include <utility>
#include <vector>

namespace setupname {

// The verdict on a name for a new report file. `ok` false comes with the message to show.
struct NameVerdict {
    bool ok = true;
    QString title;
    QString text;
};

// The characters a report-file name must not hold, in the order they are looked for, with the
// name the message gives each.
struct RefusedCharacter {
    QChar character;
    const char* name;
};
const RefusedCharacter* refusedCharacters(int* count);

// Checks a name (without folder and extension). Refused, in this order: the first character of
// the refused table that the name holds (table order, not name order); a control character (a
// tab or line break, which no file name shows); a name made only of dots. An empty name passes:
// the caller refuses it with its own message.
NameVerdict checkFileName(const QString& name);

// The report-file extension of the installation, with its dot: ".mdb" in monitoring
// installations, ".raz" otherwise.
QString reportExtension(bool isMonitor);

// True when the file name ends in ".raz" or ".mdb", in any letter case.
bool hasReportExtension(const QString& fileName);

// The name of a new report file from the file the save dialog returned: the file name without
// its folder, less a ".raz" or ".mdb" ending in any letter case, with blanks at both ends removed.
QString newFileName(const QString& chosenPath);

// The name an existing report file is taken up under, and whether taking it up renames it.
struct ExistingName {
    QString stem;      // the name without folder and extension: ReportName
    QString fileName;  // stem + the installation's extension: the name it is examined under
    // Each submission mark removed, in order: the name before and after.
    std::vector<std::pair<QString, QString>> shortenings;
    bool renames = false;  // fileName differs from the chosen file's own name
};

// `fileName` is the chosen file's name without folder and must end in ".raz" or ".mdb" (any
// case). The stem loses its extension; outside monitoring installations and when the program
// was not started by the analysis program, it also loses each submission mark it carries.
// The extension becomes the installation's, spelt in small letters.
ExistingName existingFileName(const QString& fileName, bool isMonitor, bool calledFromAnalysis);

}  // namespace setupname
