#include "reports/reporttexts.h"

#include <cmath>

namespace reporttext {

QString money(double amount) {
    const qint64 cents = std::llround(std::fabs(amount) * 100.0);
    QString whole = QString::number(cents / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
        whole.insert(at, QLatin1Char(','));
    }
    const QString sign = amount < 0 && cents != 0 ? QStringLiteral("-") : QString();
    return sign + QLatin1Char('$') + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString shortDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yy")); }

QString moneyOf(const db::Value& value) { return value.isNull() ? QString() : money(value.toDouble()); }

QString dateOf(const db::Value& value) {
    return value.isNull() ? QString() : value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
}

QString textOf(const db::Recordset& rs, const QString& name) { return rs.field(name).toString(); }

QString textOf(const db::Recordset& rs, const char* name) { return rs.field(QLatin1String(name)).toString(); }

}  // namespace reporttext
