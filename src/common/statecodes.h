#pragma once
// The fixed list of two-letter state codes the program accepts: the fifty states, the District of
// Columbia, Puerto Rico and the Virgin Islands, and "DL", which older data carry for Delaware.

#include <QStringList>

// The 54 codes, in the order in which they are tested.
const QStringList& veltraneStateCodes();
