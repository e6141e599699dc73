/*
 * Applies the CTCAC# rule. clean strips the typed text, and check runs the prefix, letter and
 * length tests in that order. standardForm, message and messageTitle turn the result into what the
 * property window shows.
 */
#include "propertyeditor/ctcacformat.h"

#include "common/bin.h"

namespace ctcac {

namespace {

constexpr int kRequiredLength = 9;

}  // namespace

// The building numbers are cleaned of the same characters; what differs is the prefix rule.
Cleaned clean(const QString& typed) {
    const StrippedBIN stripped = gStripBIN(typed);
    // The first two characters come from the typed text, upper-cased, and replace the first two
    // characters of the stripped text. So the prefix is judged as typed, while the rest is the
    // stripped text.
    return Cleaned{gUpperCaseEach(typed.left(2)) + stripped.text.mid(2), stripped.lettersFound};
}

Verdict check(const QString& typed) {
    Verdict verdict;
    verdict.prefix = gUpperCaseEach(typed.left(2));
    verdict.cleaned = clean(typed);
    // The first failing test decides. A wrong prefix is reported even when letters or the length
    // are also wrong.
    if (verdict.prefix != QLatin1String("CA")) {
        verdict.fault = Fault::Prefix;
    } else if (verdict.cleaned.lettersFound) {
        verdict.fault = Fault::Letters;
    } else if (verdict.cleaned.text.size() != kRequiredLength) {
        verdict.fault = Fault::Length;
    }
    return verdict;
}

QString standardForm(const QString& cleaned) {
    QString shown = cleaned;
    // The later hyphen goes in first so that the insert at position 2 does not shift it.
    // "CA2010140" becomes "CA2010-140", then "CA-2010-140". "CA20" only reaches the second step
    // and gives "CA-20".
    if (shown.size() > 6) {
        shown.insert(6, QLatin1Char('-'));
    }
    if (shown.size() > 2) {
        shown.insert(2, QLatin1Char('-'));
    }
    return gUpperCaseEach(shown);
}

QString message(const Verdict& verdict) {
    switch (verdict.fault) {
        case Fault::Prefix:
            return QStringLiteral("'") + verdict.prefix + QStringLiteral("' is not the correct State Code.");
        case Fault::Letters:
            return QStringLiteral("Letter characters are not allowed in the second part of CTCAC#.");
        case Fault::Length:
            return QStringLiteral("The CTCAC# entered is '%1' digits long. It must be '9' digits long.")
                .arg(verdict.cleaned.text.size());
        case Fault::None:
            break;
    }
    // Fault::None leaves the switch and gets the success text.
    return QStringLiteral("The CTCAC# is correctly formated.");
}

QString messageTitle(const Verdict& verdict) {
    switch (verdict.fault) {
        case Fault::Letters:
            return QStringLiteral("Invalid Character");
        case Fault::None:
            return QStringLiteral("No Errors Found");
        // Prefix and Length faults share this title.
        default:
            return QStringLiteral("Invalid Entry");
    }
}

QString keepQuestion(const QString& typed) {
    return QStringLiteral("The CTCAC#: '") + typed +
           QStringLiteral(
               "' is not correctly formatted to the CTCAC/HUD specification.\r\n\r\n"
               "Do you wish to proceed without providing a correctly formatted CTCAC#?");
}

}  // namespace ctcac
