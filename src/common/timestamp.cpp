/*
 * Formats a date and time as a stamp fit for file names, with dashes instead of colons and a
 * 12-hour clock.
 */
#include "common/timestamp.h"

#include <QLocale>

QString gUpdateTimeStamp(const QDateTime& at) {
    const QTime time = at.time();
    // Hours 0 and 12 become 12 and the others are taken modulo 12: hour 15 gives 3, which is
    // padded to 03 below.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QLocale locale;
    return at.date().toString(QStringLiteral("MM-dd-yy")) + QStringLiteral(", ") +
           QStringLiteral("%1-%2-%3 ")
               .arg(hour12, 2, 10, QLatin1Char('0'))
               .arg(time.minute(), 2, 10, QLatin1Char('0'))
               .arg(time.second(), 2, 10, QLatin1Char('0')) +
           (time.hour() < 12 ? locale.amText() : locale.pmText());
}
