#pragma once
// What the certification window's entry boxes let a user type or paste: each box follows one rule
// of characters, and some a length. A text a rule refuses never reaches the box, whether it comes
// key by key or pasted whole; what the program itself writes into a box is not held to the rule.
//
// Qt Core only.

#include <QString>

namespace tic {

enum class InputRule {
    Date,          // digits, "-" and "/"
    Count,         // digits
    Amount,        // digits, "," anywhere, one "."
    SignedAmount,  // as Amount, and "-" anywhere
    Percentage,    // digits and "." (any number of them)
};

// Whether every character of `text` is one the rule lets through.
bool fitsInputRule(InputRule rule, const QString& text);

// Whether a change of a box from `current` to `proposed` may stand: a text the rule takes, no
// longer than `maxTyped` characters (0: any length). A change that only takes characters out of
// the text always stands, so that a box holding a stored value the rule would refuse can still be emptied, and a
// longer stored value ("10,000.00" in a box of 8 typed characters) can still be edited down.
bool acceptsInput(InputRule rule, int maxTyped, const QString& current, const QString& proposed);

}  // namespace tic
