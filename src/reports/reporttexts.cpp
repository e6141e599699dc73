/*
 * Formats amounts and dates the way the reports show them and turns a row's field values into
 * report text. The builds call dateValue for each date they read, so it parses the stored form
 * itself before falling back to the general conversion.
 */
#include "reports/reporttexts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace reporttext {

QString money(double amount) {
    // Rounds the absolute value to whole cents so the sign is handled apart: -1234.567 gives
    // 123457 cents.
    const qint64 cents = std::llround(std::fabs(amount) * 100.0);
    QString whole = QString::number(cents / 100);
    // Commas go in from the right every three digits: "1234567" takes one at 4, then at 1, giving
    // "1,234,567"; "123" gets none.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
        whole.insert(at, QLatin1Char(','));
    }
    // An amount that rounds to zero cents shows no minus: -0.004 gives "$0.00".
    const QString sign = amount < 0 && cents != 0 ? QStringLiteral("-") : QString();
    return sign + QLatin1Char('$') + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString shortDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yy")); }

QDate dateValue(const db::Value& value) {
    if (value.type() == db::Value::Type::Text) {
        const QString& text = std::get<QString>(value.storage());
        const auto digit = [&text](int at) { return text.at(at).unicode() - u'0'; };
        const bool stored =
            text.size() >= 10 && text.at(4) == u'-' && text.at(7) == u'-' &&
            std::all_of(text.begin(), text.begin() + 10, [](QChar c) { return c.isDigit() || c == u'-'; });
        if (stored) {
            const QDate date(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3), digit(5) * 10 + digit(6),
                             digit(8) * 10 + digit(9));
            // An impossible date such as 2024-02-30 falls through to the general conversion below.
            if (date.isValid()) {
                return date;
            }
        }
    }
    return value.toDate();
}

QString moneyOf(const db::Value& value) { return value.isNull() ? QString() : money(value.toDouble()); }

QString dateOf(const db::Value& value) {
    return value.isNull() ? QString() : dateValue(value).toString(QStringLiteral("MM/dd/yyyy"));
}

QString textOf(const db::Recordset& rs, const QString& name) { return rs.field(name).toString(); }

QString textOf(const db::Recordset& rs, const char* name) { return rs.field(QLatin1String(name)).toString(); }

QString cityLine(const db::Recordset& rs, const QString& city, const QString& state, const QString& zip) {
    QString line = textOf(rs, city);
    // Trimming drops the joining space when state or zip is empty: "" and "12345" give "12345".
    const QString stateZip = QStringList{textOf(rs, state), textOf(rs, zip)}.join(QLatin1Char(' ')).trimmed();
    if (!line.isEmpty() && !stateZip.isEmpty()) {
        line += QStringLiteral(", ");
    }
    return line + stateZip;
}

}  // namespace reporttext
