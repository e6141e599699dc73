/*
 * Wraps the property editor's CTCAC# rule. Cleaning and checking are its own, except that the
 * cleaned text's first two characters become "CA", so a cleaned "XY2020123" turns into
 * "CA2020123".
 */
#include "support/requestctcac.h"

namespace requestctcac {

ctcac::Cleaned clean(const QString& entry) {
    ctcac::Cleaned cleaned = ctcac::clean(entry);
    cleaned.text = QStringLiteral("CA") + cleaned.text.mid(2);
    return cleaned;
}

ctcac::Verdict check(const QString& entry) {
    ctcac::Verdict verdict = ctcac::check(entry);
    verdict.cleaned = clean(entry);
    return verdict;
}

QString displayForm(const QString& cleaned) { return ctcac::standardForm(cleaned); }

}  // namespace requestctcac
