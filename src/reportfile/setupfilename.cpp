/*
 * Checks a name for a new report file against kRefused, then for control characters, then for a
 * name made only of dots, stopping at the first problem. It also makes the file names the set-up
 * dialog takes up. existingFileName removes the extension, then in turn each submission mark of
 * kMarks, then adds the installation's extension. newFileName takes a file name from a chosen
 * path.
 */
#include "reportfile/setupfilename.h"

#include <QFileInfo>
#include <QStringList>
#include <array>

namespace setupname {

namespace {

// The table order is the order of the checks, which refusedCharacters hands out as it stands. The
// names are shown in messages exactly as spelt here.
const std::array<RefusedCharacter, 24> kRefused = {{
    {QLatin1Char('\\'), "BACKSLASH"},
    {QLatin1Char('/'), "FORWARD SLASH"},
    {QLatin1Char('?'), "QUESTION MARK"},
    {QLatin1Char('>'), "GREATER THAN"},
    {QLatin1Char('<'), "LESS THAN"},
    {QLatin1Char('^'), "CAROT"},
    {QLatin1Char('!'), "EXCLAMATION POINT"},
    {QLatin1Char('~'), "TILDE"},
    {QLatin1Char('`'), "ACCENT"},
    {QLatin1Char('{'), "LEFT CURLY BRACKET"},
    {QLatin1Char('}'), "RIGHT CURLY BRACKET"},
    {QLatin1Char(':'), "COLAN"},
    {QLatin1Char(';'), "SEMI COLAN"},
    {QLatin1Char('='), "EQUALS SIGN"},
    {QLatin1Char('+'), "PLUS SIGN"},
    {QLatin1Char('*'), "ASTERIC"},
    {QLatin1Char('&'), "AMPERSAND"},
    {QLatin1Char('@'), "AT SIGN"},
    {QLatin1Char('%'), "PERCENT"},
    {QLatin1Char('#'), "POUND/NUMBER"},
    {QLatin1Char('$'), "DOLLAR"},
    {QLatin1Char('"'), "QUOTE"},
    {QLatin1Char('\''), "APOSTROPHE"},
    {QLatin1Char('|'), "PIPE"},
}};

const QString kInvalidCharacterTitle = QStringLiteral("Invalid Character");

// For '*' this reads "The ASTERIC character   *   cannot be part of the file name.", with three
// blanks on each side of the character.
QString refusedText(const RefusedCharacter& refused) {
    // The vertical bar is hard to see between blanks: it gets one more after it.
    const QString after = refused.character == QLatin1Char('|') ? QStringLiteral("    ") : QStringLiteral("   ");
    return QStringLiteral("The ") + QLatin1String(refused.name) + QStringLiteral(" character   ") + refused.character +
           after + QStringLiteral("cannot be part of the file name.");
}

bool holdsControlCharacter(const QString& name) {
    for (const QChar c : name) {
        // Other_Control is the Unicode control category, covering tab, line feed and carriage
        // return.
        if (c.category() == QChar::Other_Control) {
            return true;
        }
    }
    return false;
}

bool onlyDots(const QString& name) {
    // An empty or all-blank name is not "only dots", so it passes on to the caller's own check.
    if (name.trimmed().isEmpty()) {
        return false;
    }
    for (const QChar c : name) {
        // Dots mixed with blanks, such as ". .", are refused, while "..a" passes.
        if (c != QLatin1Char('.') && !c.isSpace()) {
            return false;
        }
    }
    return true;
}

QString stripReportExtension(const QString& fileName) {
    // 4 is the length of ".raz" and of ".mdb", with the dot.
    return hasReportExtension(fileName) ? fileName.left(fileName.size() - 4) : fileName;
}

struct Mark {
    QString text;
    bool dropCharacterBefore;  // the blank (or whatever stands there) before the mark goes too
};

// The marks are tried in this order. Only the first occurrence of each is cut, and everything
// after it goes.
const std::array<Mark, 3> kMarks = {{
    {QStringLiteral("{["), true},
    {QStringLiteral("and others"), true},
    {QStringLiteral("{Sent-"), false},
}};

}  // namespace

// Passes out the table's size through count, 24, with a pointer to its first entry.
const RefusedCharacter* refusedCharacters(int* count) {
    *count = static_cast<int>(kRefused.size());
    return kRefused.data();
}

NameVerdict checkFileName(const QString& name) {
    for (const RefusedCharacter& refused : kRefused) {
        // The first hit in table order decides. For "a*b/c" the message names the FORWARD SLASH,
        // which comes before '*' in the table.
        if (name.contains(refused.character)) {
            return {false, kInvalidCharacterTitle, refusedText(refused)};
        }
    }
    if (holdsControlCharacter(name)) {
        return {false, kInvalidCharacterTitle,
                QStringLiteral("The file name holds a control character (such as a tab or a line break), which "
                               "cannot be part of the file name.")};
    }
    if (onlyDots(name)) {
        return {false, QStringLiteral("Invalid File Name"),
                QStringLiteral("A file name cannot be made of dots only. Please enter a name that identifies the "
                               "property.")};
    }
    // The default verdict is ok, with no title or text.
    return {};
}

QString reportExtension(bool isMonitor) { return isMonitor ? QStringLiteral(".mdb") : QStringLiteral(".raz"); }

bool hasReportExtension(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".raz"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
}

QString newFileName(const QString& chosenPath) {
    // "/x/ Oak Court .RAZ" gives " Oak Court .RAZ", then " Oak Court ", then "Oak Court".
    return stripReportExtension(QFileInfo(chosenPath).fileName()).trimmed();
}

ExistingName existingFileName(const QString& fileName, bool isMonitor, bool calledFromAnalysis) {
    ExistingName result;
    result.stem = stripReportExtension(fileName);
    if (!isMonitor && !calledFromAnalysis) {
        // Each mark is looked for in the name as the marks before it left it.
        for (const Mark& mark : kMarks) {
            // The marks are matched with letter case as written.
            const qsizetype at = result.stem.indexOf(mark.text, 0, Qt::CaseSensitive);
            if (at < 0) {
                continue;
            }
            // For "Oak {[2]" the mark is at 4, so 3 characters are kept, giving "Oak". A mark at 0
            // keeps nothing and is skipped below.
            const qsizetype keep = mark.dropCharacterBefore ? std::max<qsizetype>(at - 1, 0) : at;
            const QString shorter = result.stem.left(keep).trimmed();
            if (shorter.isEmpty()) {
                continue;  // a file needs a name: one made only of a mark keeps it
            }
            result.shortenings.push_back({result.stem, shorter});
            result.stem = shorter;
        }
    }
    // The extension is always the installation's in small letters, whatever the chosen file had.
    result.fileName = result.stem + reportExtension(isMonitor);
    // "Oak.RAZ" renames to "Oak.raz" even without a mark, since the comparison is case-sensitive.
    result.renames = result.fileName != fileName;
    return result;
}

}  // namespace setupname
