/*
 * Checks a California BIN without a message: "CA" prefix, nine cleaned characters, no letter
 * flagged. A passing BIN is rewritten in dashed capitals.
 */
#include "xmlimport/californiabin.h"

#include "common/bin.h"

CleanedBIN mCleanBinString(const QString& bin) { return {gRemoveBINCharacters(bin), gStripBIN(bin).lettersFound}; }

bool mFormatBIN_Silent(const QString& bin, QString& formatted) {
    formatted.clear();
    if (gUpperCaseEach(bin.left(2)) != QLatin1String("CA")) {
        return false;
    }
    const CleanedBIN cleaned = mCleanBinString(bin);
    if (cleaned.hasLetters || cleaned.text.size() != 9) {
        return false;
    }
    const QString upper = gUpperCaseEach(cleaned.text);
    // For example, "ca1234567" becomes "CA-12-34567".
    formatted = upper.left(2) + QLatin1Char('-') + upper.mid(2, 2) + QLatin1Char('-') + upper.mid(4);
    return true;
}
