#pragma once
// The CTCAC# rule as the request lists of the technical-support window apply it: the California
// property editor's rule (propertyeditor/ctcacformat.h), with a cleaned number that always starts
// with "CA", since the lists keep only California numbers.

#include <QString>

#include "propertyeditor/ctcacformat.h"

namespace requestctcac {

// The entry without separators and punctuation: "CA" followed by at most 20 characters from its
// third on, upper-cased; `lettersFound` when a letter A-Z stands among them.
ctcac::Cleaned clean(const QString& entry);

// The three tests in order (state code, letters, length), the first failing one deciding; the
// verdict's cleaned text is clean(entry).
ctcac::Verdict check(const QString& entry);

// A cleaned number laid into "&&-&&&&-&&&" and upper-cased ("CA2020123" gives "CA-2020-123").
QString displayForm(const QString& cleaned);

}  // namespace requestctcac
