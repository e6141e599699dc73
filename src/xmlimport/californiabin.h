#pragma once
// The set-up dialog's own silent BIN check, for the California edition: only the prefix "CA" is
// accepted, and a BIN that passes is handed back in the form "CA-12-34567". Nothing calls it yet;
// it shows no message. The cleaning is the shared BIN cleaning of common/bin.h.

#include <QString>

// The BIN without its separators and punctuation, whole and in its own letter case, and whether a
// letter A-Z stands among its 3rd to 22nd characters.
struct CleanedBIN {
    QString text;
    bool hasLetters = false;
};
CleanedBIN mCleanBinString(const QString& bin);

// True for a well-formed California BIN: "CA" (any case), then seven characters without a
// letter once cleaned. `formatted` is then the BIN as "&&-&&-&&&&&" in capitals, else empty.
bool mFormatBIN_Silent(const QString& bin, QString& formatted);
