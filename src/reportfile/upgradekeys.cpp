/*
 * Turns a row's key fields into one text, so rows can be matched the way the old database compared
 * them. Each field becomes a part according to its kind. Null becomes a marker of its own, and
 * every part is followed by a separator. groupByKey walks a recordset and collects each row's
 * bookmark under its key text.
 */
#include "reportfile/upgradekeys.h"

#include <QChar>

namespace upgrade {

namespace {

// Both the separator and the Null marker are control characters, which field text is not expected
// to contain. A Null part therefore differs from an empty text, and ("ab", "c") differs from ("a",
// "bc").
const QChar kSeparator(0x1F);
const QString kNull = QStringLiteral("\x1E");

QString part(const db::Value& value, KeyKind kind) {
    if (value.isNull()) {
        return kNull;
    }
    switch (kind) {
        case KeyKind::Number:
            // Seventeen significant digits keep distinct doubles distinct. 12 and 12.0 both give
            // "12".
            return QString::number(value.toDouble(), 'g', 17);
        case KeyKind::Date: {
            const QDate date = value.toDate();
            // A valid date compares by its ISO day. A value that does not parse as a date falls
            // back to its trimmed, case-folded text.
            return date.isValid() ? date.toString(Qt::ISODate) : value.toString().trimmed().toCaseFolded();
        }
        case KeyKind::Text:
            break;
    }
    // Text is case-folded but not trimmed, so "A1" matches "a1" but not "a1 ".
    return value.toString().toCaseFolded();
}

}  // namespace

Key certificationKey() {
    return {{"PropNumber", KeyKind::Number}, {"BldgNumber", KeyKind::Text}, {"UnitID", KeyKind::Text},
            {"EventDate", KeyKind::Date},    {"EventType", KeyKind::Text},  {"EventNumber", KeyKind::Number}};
}

Key certificationKeyMemberLevel() {
    return {{"PropNumber", KeyKind::Number}, {"BIN", KeyKind::Text},       {"UnitNumber", KeyKind::Text},
            {"EventDate", KeyKind::Date},    {"EventType", KeyKind::Text}, {"EventNumber", KeyKind::Number}};
}

Key memberKeyMemberLevel() {
    Key key = certificationKeyMemberLevel();
    key.push_back({"MemberID", KeyKind::Text});
    return key;
}

QString keyOf(const db::Recordset& rows, const Key& key) {
    std::vector<db::Value> values;
    values.reserve(key.size());
    for (const KeyField& field : key) {
        // A field the recordset lacks counts as Null, so its rows still get a key.
        values.push_back(rows.hasField(field.name) ? rows[field.name] : db::Value());
    }
    return keyOfValues(values, key);
}

QString keyOfValues(const std::vector<db::Value>& values, const Key& key) {
    QString text;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Values are matched to key fields by position. Missing trailing values count as Null, and
        // extra values are ignored.
        text += part(i < values.size() ? values[i] : db::Value(), key[i].kind) + kSeparator;
    }
    return text;
}

std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> groupByKey(db::Recordset& rows, const Key& key) {
    std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> groups;
    if (rows.recordCount() == 0) {
        return groups;
    }
    // The scan moves the recordset's cursor and leaves it at the end.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        groups[keyOf(rows, key)].push_back(rows.bookmark());
    }
    return groups;
}

}  // namespace upgrade
