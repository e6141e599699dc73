#include "xmlimport/matchkey.h"

MatchKey& MatchKey::part(const db::Value& v, const QString& text) {
    null_ = null_ || v.isNull();
    key_ += text;
    key_ += QChar(0x1f);
    return *this;
}

MatchKey& MatchKey::text(const db::Value& v) { return part(v, v.toString().toCaseFolded()); }

MatchKey& MatchKey::date(const db::Value& v) { return part(v, v.toDate().toString(Qt::ISODate)); }

MatchKey& MatchKey::number(const db::Value& v) { return part(v, QString::number(v.toDouble(), 'g', 17)); }

std::optional<QString> MatchKey::key() const {
    if (null_) {
        return std::nullopt;
    }
    return key_;
}
