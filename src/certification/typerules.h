#pragma once
// What the certification type decides on the certification form: which notices cover fields the
// type does not need, and the 140 percent answer of a recertification.
//
// Qt Core only.

#include <QString>

namespace tic {

struct TypeNotices {
    bool selfCertification = false;  // "THIF" or "SELF": the LIHTC certification dates instead of Parts V and VIII
    bool moveInNotRequired = false;  // "Move In" or "Initial": no income and size at move-in
};
TypeNotices typeNotices(const QString& typeText);

// The 140 percent test: the limit times 1.4 ("##,##0.00"; "" without a limit), and whether the
// annual income lies above it: option 0 "Yes" (code "1"), 1 "No" ("2"), none ("3") without both.
struct Test140 {
    QString limitText;
    int option = -1;
    QString code;
};
Test140 test140(const QString& incomeLimit, const QString& totalIncome);

}  // namespace tic
