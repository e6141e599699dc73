/*
 * Each part is appended followed by a 0x1f separator, so the parts "ab" and "c" give a different
 * key from "a" and "bc". Any Null part marks the whole key, and key() then returns nothing.
 */
#include "xmlimport/matchkey.h"

#include <cmath>

QDate storedDay(const db::Value& v) {
    if (v.type() == db::Value::Type::Text) {
        const QString text = v.toString();
        // The quick path needs dashes at positions 4 and 7 and either exactly ten characters or a
        // space after them. Any other text, or an invalid day, goes to toDate.
        if (text.size() >= 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-') &&
            (text.size() == 10 || text[10] == QLatin1Char(' '))) {
            const QDate day(QStringView(text).left(4).toInt(), QStringView(text).mid(5, 2).toInt(),
                            QStringView(text).mid(8, 2).toInt());
            if (day.isValid()) {
                return day;
            }
        }
    }
    return v.toDate();
}

MatchKey& MatchKey::part(const db::Value& v, const QString& text) {
    null_ = null_ || v.isNull();
    key_ += text;
    key_ += QChar(0x1f);
    return *this;
}

MatchKey& MatchKey::text(const db::Value& v) { return part(v, v.toString().toCaseFolded()); }

MatchKey& MatchKey::date(const db::Value& v) { return part(v, storedDay(v).toString(Qt::ISODate)); }

MatchKey& MatchKey::number(const db::Value& v) {
    const double d = v.toDouble();
    // Integers, and whole doubles below 1e15, are written as integers, so 3 and 3.0 both give "3".
    // Other numbers are written with 17 significant digits.
    const bool whole = v.type() == db::Value::Type::Integer || (std::abs(d) < 1e15 && d == std::floor(d));
    return part(v, whole ? QString::number(v.toLongLong()) : QString::number(d, 'g', 17));
}

std::optional<QString> MatchKey::key() const {
    if (null_) {
        return std::nullopt;
    }
    return key_;
}
