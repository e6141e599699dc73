#pragma once
// Which field of the property, or of a linked affiliate, each box of the property editor shows.
// The boxes form one array (txtProperty, indexes 0 to 67) and the Hawaii boxes another
// (txtBondRhtf, 0 to 8).

#include <QString>
#include <vector>

#include "propertyeditor/affiliatekinds.h"

namespace propertyfields {

inline constexpr int kBoxCount = 68;
inline constexpr int kBondBoxCount = 9;

// Indexes of boxes the editor's rules name.
inline constexpr int kName = 0;
inline constexpr int kProjectID = 67;
inline constexpr int kMailState = 14;
inline constexpr int kTotalBldgs = 49;
inline constexpr int kTotalUnits = 50;
inline constexpr int kTaxCreditUnits = 51;
inline constexpr int kQualifiedUnits = 52;
inline constexpr int kQualifiedLastYear = 53;
inline constexpr int kPercent = 54;
inline constexpr int kBondTotal = 8;

enum class Entry { Text, Digits, Computed };

// A box bound to a field of the Property row.
struct EntryBox {
    int index;
    const char* field;
    int maxLength;
    bool required;  // yellow while empty
    Entry entry;
};

// Every bound box, in the order the editor's first tab shows them.
const std::vector<EntryBox>& entryBoxes();

// A read-only box showing a field of the linked affiliate.
struct DisplayBox {
    int index;
    const char* field;
    bool required;  // yellow while empty
};

// The boxes of one affiliate's frame, in the order they are filled; the representative's boxes
// (general partner and management company) are marked.
struct AffiliateFrame {
    std::vector<DisplayBox> own;             // name, address, city, state, zip, phones, fax; e-mail last
    std::vector<DisplayBox> representative;  // salutation, first, middle, last: Clear keeps them
};
const AffiliateFrame& affiliateFrame(affiliates::Kind kind);

// Whether a box belongs to the required sets (an entry box or a display box).
bool requiredEntry(int index);
bool requiredDisplay(int index);

// The Hawaii boxes' fields, by index.
const char* bondField(int index);

}  // namespace propertyfields
