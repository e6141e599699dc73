#include "common/setasideelection.h"

#include <QString>

short setAsideElectionCode(const db::Value& minSetAsideElection) {
    const QString text = minSetAsideElection.toString().trimmed();
    if (text == QLatin1String("20/50") || text == QLatin1String("50")) {
        return 50;
    }
    if (text == QLatin1String("40/60") || text == QLatin1String("60")) {
        return 60;
    }
    if (text.compare(QLatin1String("Average Income"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("Inc Avg"), Qt::CaseInsensitive) == 0 || text == QLatin1String("99")) {
        return 99;
    }
    return 0;
}

bool hasSetAsideElection(short code) { return code == 50 || code == 60 || code == 99; }
