/*
 * Checks a box's proposed text character by character against its rule. A change that only removes
 * characters is let through whatever the rule or length. Otherwise the text may not grow past the
 * typed-length limit.
 */
#include "certification/inputrules.h"

#include <algorithm>

namespace tic {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits pass under every rule; each rule adds its own other characters.
bool allowedCharacter(InputRule rule, QChar c) {
    if (isDigit(c)) {
        return true;
    }
    switch (rule) {
        case InputRule::Date:
            return c == u'-' || c == u'/';
        case InputRule::Count:
            return false;
        case InputRule::Amount:
            return c == u',' || c == u'.';
        case InputRule::SignedAmount:
            return c == u',' || c == u'.' || c == u'-';
        case InputRule::Percentage:
            return c == u'.';
    }
    // Reached only for a value outside the enumerators.
    return false;
}

// Whether `proposed` is `current` with one stretch of characters taken out.
bool isDeletion(const QString& current, const QString& proposed) {
    // Counts the shared prefix, then requires the rest of proposed to equal current's tail.
    // Example: "12a34" to "1234" gives same 2, rest 2, and "34" equals "34", so it is a deletion.
    if (proposed.size() >= current.size()) {
        return false;
    }
    int same = 0;
    while (same < proposed.size() && proposed.at(same) == current.at(same)) {
        ++same;
    }
    const int rest = static_cast<int>(proposed.size()) - same;
    return proposed.mid(same) == current.right(rest);
}

}  // namespace

bool fitsInputRule(InputRule rule, const QString& text) {
    if (!std::all_of(text.begin(), text.end(), [rule](QChar c) { return allowedCharacter(rule, c); })) {
        return false;
    }
    const bool onePoint = rule == InputRule::Amount || rule == InputRule::SignedAmount;
    // Percentage may hold several points; only the two amount rules are held to one.
    return !onePoint || text.count(QLatin1Char('.')) <= 1;
}

bool acceptsInput(InputRule rule, int maxTyped, const QString& current, const QString& proposed) {
    if (isDeletion(current, proposed)) {
        return true;
    }
    // Refuses only a text that is both over the limit and longer than before. With a limit of 8,
    // changing one character of "10,000.00" keeps nine characters and still passes.
    if (maxTyped > 0 && proposed.size() > maxTyped && proposed.size() > current.size()) {
        return false;
    }
    return fitsInputRule(rule, proposed);
}

}  // namespace tic
