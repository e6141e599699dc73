#pragma once
// Building identification numbers (BIN): a state prefix followed by seven characters without
// letters, entered as free text with separators and stray punctuation.

#include <QString>

// The BIN with the separator and punctuation characters removed, upper-cased: the input's first
// two characters followed by at most 20 characters of what is left after its first two. Sets
// gBINHasLetters when that remainder holds a letter A-Z.
QString gCleanString(const QString& text);

// True when the BIN starts (ignoring case) with one of the accepted state prefixes, has exactly
// 9 characters once cleaned, and holds no letter after the prefix. Shows no message.
bool gFormatBIN_Silent(const QString& bin);
