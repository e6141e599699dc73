#pragma once
// Building identification numbers (BIN): a state prefix followed by seven characters without
// letters, entered as free text with separators and stray punctuation.

#include <QString>

// A BIN with the separator and punctuation characters taken out: upper-cased character by
// character and cut after its 22nd character. `lettersFound` tells whether a letter A-Z stands
// after its first two characters.
struct StrippedBIN {
    QString text;
    bool lettersFound = false;
};
StrippedBIN gStripBIN(const QString& text);

// The BIN without the separator and punctuation characters, otherwise as typed (letter case and
// length kept).
QString gRemoveBINCharacters(const QString& text);

// True for the accepted state prefixes ("CA", "CT", "HI", "MA", "MD", "WV", "VI"), upper-case.
bool gIsBINStateCode(const QString& prefix);

// Upper-cases each character on its own, so that the text keeps its length ("ß" stays one).
QString gUpperCaseEach(QString text);

// The BIN with the separator and punctuation characters removed, upper-cased: the input's first
// two characters followed by at most 20 characters of what is left after its first two. Sets
// gBINHasLetters when that remainder holds a letter A-Z.
QString gCleanString(const QString& text);

// True when the BIN starts (ignoring case) with one of the accepted state prefixes, has exactly
// 9 characters once cleaned, and holds no letter after the prefix. Shows no message.
bool gFormatBIN_Silent(const QString& bin);
