/*
 * Maps race and ethnicity codes to member-form check boxes through two fixed tables. The
 * old-to-new race spellings are derived from the aliases in the race table, so a spelling is added
 * in one place only.
 */
#include "common/membercodes.h"

namespace membercodes {

namespace {

// Trims the code, then returns the first entry whose code or alias matches without letter case.
// "MISSING" and unknown codes give 0 because no entry holds them. Example: " nh " trims to "NH",
// an alias of box 11.
int boxOf(const std::vector<BoxCode>& boxes, const QString& code) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) {
        return 0;
    }
    for (const BoxCode& entry : boxes) {
        if (entry.code.compare(trimmed, Qt::CaseInsensitive) == 0 ||
            entry.aliases.contains(trimmed, Qt::CaseInsensitive)) {
            return entry.box;
        }
    }
    return 0;
}

}  // namespace

const std::vector<BoxCode>& raceBoxCodes() {
    static const std::vector<BoxCode> boxes{
        {16, QStringLiteral("TDR"), {}},
        {3, QStringLiteral("AI"), {}},
        {2, QStringLiteral("B"), {}},
        {1, QStringLiteral("W"), {}},
        {15, QStringLiteral("O"), {}},
        {4, QStringLiteral("AIND"), {QStringLiteral("A")}},
        {5, QStringLiteral("ACH"), {}},
        {6, QStringLiteral("AF"), {}},
        {7, QStringLiteral("AJ"), {}},
        {8, QStringLiteral("AK"), {}},
        {9, QStringLiteral("AV"), {}},
        {10, QStringLiteral("AO"), {}},
        {11, QStringLiteral("PNH"), {QStringLiteral("NH")}},
        {12, QStringLiteral("PGC"), {}},
        {13, QStringLiteral("PS"), {}},
        {14, QStringLiteral("PO"), {}},
    };
    return boxes;
}

const std::vector<BoxCode>& ethnicityBoxCodes() {
    static const std::vector<BoxCode> boxes{
        {7, QStringLiteral("TDR"), {}}, {1, QStringLiteral("H"), {}}, {2, QStringLiteral("N"), {}},
        {3, QStringLiteral("PR"), {}},  {4, QStringLiteral("C"), {}}, {5, QStringLiteral("MAC"), {}},
        {6, QStringLiteral("O"), {}},
    };
    return boxes;
}

int raceBoxOf(const QString& code) { return boxOf(raceBoxCodes(), code); }

int ethnicityBoxOf(const QString& code) { return boxOf(ethnicityBoxCodes(), code); }

const std::vector<CodeRename>& raceCodeRenames() {
    // Built once on first use: each alias becomes a rename to its entry's code, giving "A"->"AIND"
    // and "NH"->"PNH".
    static const std::vector<CodeRename> renames = [] {
        std::vector<CodeRename> out;
        for (const BoxCode& entry : raceBoxCodes()) {
            for (const QString& alias : entry.aliases) {
                out.push_back({alias, entry.code});
            }
        }
        return out;
    }();
    return renames;
}

// The code is compared untrimmed, so " A" comes back unchanged.
QString currentRaceCode(const QString& code) {
    for (const CodeRename& rename : raceCodeRenames()) {
        if (rename.from.compare(code, Qt::CaseInsensitive) == 0) {
            return rename.to;
        }
    }
    return code;
}

// Only the first character counts: "3-Did not respond" gives "TDR", and an empty text gives "MT".
QString disabledCodeOfDisplay(const QString& display) {
    if (display.startsWith(QLatin1Char('1'))) {
        return QStringLiteral("D");
    }
    if (display.startsWith(QLatin1Char('2'))) {
        return QStringLiteral("ND");
    }
    if (display.startsWith(QLatin1Char('3'))) {
        return QStringLiteral("TDR");
    }
    return QStringLiteral("MT");
}

}  // namespace membercodes
