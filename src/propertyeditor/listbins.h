#pragma once
// The buildings (BINs) a state list entry proposes for a new property: BIN n is a seven-character
// stem followed by n, with two digits from 01 to 09 and plainly from 10 on, shown with the BIN
// mask "@@-@@-@@@@@" (CA-10-12301).

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/value.h"

namespace listbins {

// The text laid into "@@-@@-@@@@@" from its right end: its last five characters after the second
// dash, the two before them between the dashes, the two before those first; a place left without
// a character shows a blank, and characters beyond the ninth stand in front.
QString binMask(const QString& text);

// The stem taken from the entry's number: "CA" and the number's characters from the fifth on,
// without dashes (CA-2010-123 gives CA10123).
QString stemFromProjectNumber(const QString& ctcacNumber);
// The stem taken from the entry's BIN range: its first seven characters.
QString stemFromRange(const QString& binRange);

// The BINs 1 to `count` of a stem, masked; none for a count below 1.
QStringList bins(const QString& stem, int count);

// The entry's number of buildings as a whole number; nothing when it has none or it is no whole
// number of at most 32767.
std::optional<int> buildingCount(const db::Value& numBuildings);

}  // namespace listbins
