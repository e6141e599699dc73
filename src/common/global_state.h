#pragma once

#include <QString>

// True when the text is one of the accepted two-letter state codes. Letter case does not matter;
// nothing is trimmed, so a code with a space before or after it is refused.
bool gVerifyState(const QString& state);
