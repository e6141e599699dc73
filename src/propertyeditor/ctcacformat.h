#pragma once
// The CTCAC# rule of the California edition: "CA" followed, once separators and stray punctuation
// are removed, by exactly seven characters none of which is a letter A-Z, written "CA-YYYY-PPP".
// The property window shows the messages and colours the box; this only decides.

#include <QString>

namespace ctcac {

// The typed number without its separators and punctuation: its first two characters upper-cased,
// then at most 20 further characters, upper-cased; `lettersFound` when a letter A-Z stands among
// those further characters.
struct Cleaned {
    QString text;
    bool lettersFound = false;
};
Cleaned clean(const QString& typed);

enum class Fault { None, Prefix, Letters, Length };

// The verdict of the check, whose tests run in this order and of which the first failing one
// decides: the prefix (the first two characters as typed, so a leading blank fails), the letters
// after it, the cleaned length.
struct Verdict {
    Fault fault = Fault::None;
    QString prefix;  // the first two characters as typed, upper-cased
    Cleaned cleaned;
    bool ok() const { return fault == Fault::None; }
};
Verdict check(const QString& typed);

// The cleaned number laid into "&&-&&&&-&&&" and upper-cased: "CA2010140" gives "CA-2010-140".
// A shorter text takes the hyphens it reaches.
QString standardForm(const QString& cleaned);

// The message of the loud check for a verdict (title `messageTitle`).
QString message(const Verdict& verdict);
QString messageTitle(const Verdict& verdict);

// The question the save asks before it keeps a badly formatted number.
QString keepQuestion(const QString& typed);

}  // namespace ctcac
