/*
 * Derives, from the certification type's text, which notices apply, and computes the 140 percent
 * test from amount texts as the boxes hold them, reading them with amountValue and writing with
 * shownAmount.
 */
#include "certification/typerules.h"

#include <cmath>

#include "certification/ticlist.h"

namespace tic {

TypeNotices typeNotices(const QString& typeText) {
    TypeNotices notices;
    notices.selfCertification = typeText == QLatin1String("THIF") || typeText == QLatin1String("SELF");
    notices.moveInNotRequired = typeText == QLatin1String("Move In") || typeText == QLatin1String("Initial");
    return notices;
}

Test140 test140(const QString& incomeLimit, const QString& totalIncome) {
    Test140 test;
    const std::optional<double> limit = amountValue(incomeLimit);
    if (limit) {
        // Multiplying by 140, rounding, then dividing by 100 keeps cents: a limit of 25,000 gives
        // 3500000, then 35000, shown as "35,000.00".
        test.limitText = shownAmount(QString::number(std::round(*limit * 140.0) / 100.0, 'f', 2));
    }
    const std::optional<double> income = amountValue(totalIncome);
    if (limit && income) {
        // The comparison takes the amount as shown, rounded to cents.
        const double threshold = *amountValue(test.limitText);
        // Only an income strictly above the threshold is "Yes"; an income equal to it gives option
        // 1, code "2".
        test.option = threshold < *income ? 0 : 1;
        test.code = test.option == 0 ? QStringLiteral("1") : QStringLiteral("2");
    } else {
        test.code = QStringLiteral("3");
    }
    return test;
}

}  // namespace tic
