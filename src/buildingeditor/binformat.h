#pragma once
// The BIN rule of the building windows: a BIN as typed is cleaned of separators and punctuation,
// checked (state code, no letters after it, nine characters) and written in its standard form
// "MD-08-10101". The windows show the messages and colour the box; this only decides.

#include <QString>

namespace binformat {

// The typed BIN with the separators and punctuation removed, upper-cased and cut after its 22nd
// character; `lettersFound` when a letter A-Z stands after the first two characters.
struct Cleaned {
    QString text;
    bool lettersFound = false;
};
Cleaned clean(const QString& typed);

// The cleaned BIN with the two hyphens of "ST-YY-NNNNN" inserted where it has the characters for
// them: "MD0810101" gives "MD-08-10101", "MD08101" gives "MD-08-101", "MD" stays "MD". Cleaning
// the result gives the same characters back.
QString standardForm(const QString& cleaned);

// The cleaned and masked text a box shows after a rewrite.
QString rewritten(const QString& typed);

enum class Fault { None, StateCode, Letters, Length };

// The verdict of the full check, whose tests run in this order and of which the first failing
// one decides: the state code (the first two characters as typed, upper-cased, so a leading
// blank fails), the letters after it, the cleaned length.
struct Verdict {
    Fault fault = Fault::None;
    QString stateCode;  // the first two characters as typed, upper-cased
    Cleaned cleaned;
    bool ok() const { return fault == Fault::None; }
};
Verdict check(const QString& typed);

// The check without the state code: no letters after the first two characters, nine characters.
bool passesLettersAndLength(const Cleaned& cleaned);

// The message the loud check shows for a fault (title kMessageTitle), or for None the success
// message (title kSuccessTitle).
QString message(const Verdict& verdict);
inline const QString kMessageTitle = QStringLiteral("Invalid BIN Format");
inline const QString kSuccessTitle = QStringLiteral("No Errors Found");

// The question OK asks before it keeps a badly formatted BIN.
QString keepQuestion(const QString& shownBIN);

}  // namespace binformat
