/*
 * Cleans, masks and checks BINs using the helpers of common/bin.h, keeping no state between calls.
 * clean wraps gStripBIN; standardForm adds the hyphens and upper-cases the result; check runs the
 * state-code, letters and length tests; and message and keepQuestion build the texts the windows
 * show from a verdict or a shown BIN.
 */
#include "buildingeditor/binformat.h"

#include "common/bin.h"

namespace binformat {

namespace {

// Counted on the cleaned text, after separators and punctuation are gone.
constexpr int kRequiredLength = 9;

}  // namespace

Cleaned clean(const QString& typed) {
    const StrippedBIN stripped = gStripBIN(typed);
    return Cleaned{stripped.text, stripped.lettersFound};
}

QString standardForm(const QString& cleaned) {
    QString shown = cleaned;
    // The later hyphen goes in first, so the earlier position still counts from the cleaned text:
    // "MD0810101" becomes "MD08-10101", then "MD-08-10101".
    if (shown.size() > 4) {
        shown.insert(4, QLatin1Char('-'));
    }
    if (shown.size() > 2) {
        shown.insert(2, QLatin1Char('-'));
    }
    return gUpperCaseEach(shown);
}

QString rewritten(const QString& typed) { return standardForm(clean(typed).text); }

Verdict check(const QString& typed) {
    Verdict verdict;
    // Taken from the typed text, not the cleaned one, so " MD0810101" gives " M" and fails.
    verdict.stateCode = gUpperCaseEach(typed.left(2));
    verdict.cleaned = clean(typed);
    // Only the first failing test sets the fault; the cleaned text is filled in either way, so the
    // callers can still show or store it.
    if (!gIsBINStateCode(verdict.stateCode)) {
        verdict.fault = Fault::StateCode;
    } else if (verdict.cleaned.lettersFound) {
        verdict.fault = Fault::Letters;
    } else if (verdict.cleaned.text.size() != kRequiredLength) {
        verdict.fault = Fault::Length;
    }
    return verdict;
}

bool passesLettersAndLength(const Cleaned& cleaned) {
    return !cleaned.lettersFound && cleaned.text.size() == kRequiredLength;
}

QString message(const Verdict& verdict) {
    switch (verdict.fault) {
        case Fault::StateCode:
            return QStringLiteral("'") + verdict.stateCode + QStringLiteral("' is not a valid State Code for the BIN.");
        case Fault::Letters:
            return QStringLiteral("Letter characters are not allowed in the second part of the BIN.");
        case Fault::Length:
            // The count is the cleaned length: "MD-08-101" gives 7.
            return QStringLiteral("The BIN entered is '%1' digits long. It must be '9' digits long.")
                .arg(verdict.cleaned.text.size());
        case Fault::None:
            break;
    }
    return QStringLiteral("The BIN is correctly formated.");
}

QString keepQuestion(const QString& shownBIN) {
    return QStringLiteral("The BIN: '") + shownBIN +
           QStringLiteral(
               "' is not correctly formatted to the HUD specification.\r\n\r\n"
               "Do you wish to proceed without providing a correctly formatted BIN?");
}

}  // namespace binformat
