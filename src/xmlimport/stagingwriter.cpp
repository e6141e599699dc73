/*
 * Turns values given by column name into typed rows and inserts them into the staging tables. On
 * the first use of a table name, StagingWriter::table prepares an insert statement over all its
 * columns and builds a name-to-position map, then caches both in tables_. row hands out a Row that
 * points at that cache entry, and Row::set fills its values. insert passes each value through
 * conformToField, then binds, runs and resets the statement, turning a duplicate key into false. A
 * Row therefore depends on the writer that made it.
 */
#include "xmlimport/stagingwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlvalues.h"

namespace xmlstaging {

namespace {

// Text is parsed by the XML number rules; any other value is taken as its double.
std::optional<double> numberOf(const db::Value& value) {
    if (value.type() == db::Value::Type::Text) {
        return xmlvalues::numericValue(value.toString());
    }
    return value.toDouble();
}

// Text must parse as a whole number within min..max. Other values are rounded with nearbyint (ties
// to even in the default mode) and dropped if out of range. For a Byte column, 255.4 rounds to 255
// and is kept, while 255.6 rounds to 256 and gives Null.
db::Value wholeInRange(const db::Value& value, long long min, long long max) {
    if (value.type() == db::Value::Type::Text) {
        const auto n = xmlvalues::wholeNumber(value.toString(), min, max);
        return n ? db::Value(*n) : db::Value();
    }
    const double rounded = std::nearbyint(value.toDouble());
    if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) {
        return {};
    }
    return db::Value(static_cast<long long>(rounded));
}

// The canonical text of a date, "yyyy-MM-dd".
db::Value dateText(const QDate& date) {
    // A year outside 1..9999 would not print as four digits, so it gives Null instead.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
        return {};
    }
    // Ten characters plus the terminator; fromLatin1 then takes exactly the ten.
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return db::Value(QString::fromLatin1(text, 10));
}

// Non-text values go through toDate. Text already in canonical form passes through unchanged;
// other text is parsed as an XML date and rewritten canonically, or becomes Null if it does not
// parse.
db::Value dateOf(const db::Value& value) {
    if (value.type() != db::Value::Type::Text) {
        return dateText(value.toDate());
    }
    const QString text = value.toString();
    if (xmlvalues::isCanonicalDate(text)) {
        return value;
    }
    const auto date = xmlvalues::xmlDate(text);
    return date ? dateText(*date) : db::Value();
}

// Lists the columns in definition order with one "?" each, so bind positions match def.fields and
// a Row's values. A two-field table yields "INSERT INTO t (a, b) VALUES (?, ?)", with each name
// passed through db::quoteName.
QString insertSql(const db::TableDef& def) {
    QStringList names;
    QStringList marks;
    for (const db::FieldDef& f : def.fields) {
        names << db::quoteName(f.name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(db::quoteName(def.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

}  // namespace

// Null stays Null. Text fields take text up to field.size characters, and longer text becomes Null
// rather than being cut; Memo accepts any length. Byte, Integer and Long get the ranges 0..255,
// short and int; DateTime gets canonical date text; every other type gets a double.
db::Value conformToField(const db::Value& value, const db::FieldDef& field) {
    if (value.isNull()) {
        return {};
    }
    switch (field.type) {
        case db::FieldType::Text:
        case db::FieldType::Memo: {
            const QString text = value.toString();
            return field.type == db::FieldType::Text && text.size() > field.size ? db::Value() : db::Value(text);
        }
        case db::FieldType::Byte:
            return wholeInRange(value, 0, 255);
        case db::FieldType::Integer:
            return wholeInRange(value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
        case db::FieldType::Long:
            return wholeInRange(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        case db::FieldType::DateTime:
            return dateOf(value);
        default: {
            const auto n = numberOf(value);
            return n ? db::Value(*n) : db::Value();
        }
    }
}

StagingWriter::StagingWriter(db::Database& db) : StagingWriter(db, stagingTables()) {}

StagingWriter::StagingWriter(db::Database& db, std::vector<db::TableDef> tables) : db_(db), defs_(std::move(tables)) {}

// Tables are prepared lazily on first use. t.def points into defs_, which never changes after
// construction. std::map keeps element addresses stable on insert, so Rows pointing to an earlier
// Table stay valid as more tables are added.
StagingWriter::Table& StagingWriter::table(const QString& name) {
    auto found = tables_.find(name);
    if (found != tables_.end()) {
        return found->second;
    }
    Table t;
    const auto def = std::find_if(defs_.begin(), defs_.end(), [&](const db::TableDef& d) { return d.name == name; });
    if (def == defs_.end()) {
        throw AppError(err::ItemNotInCollection, name);
    }
    t.def = &*def;
    for (int i = 0; i < static_cast<int>(t.def->fields.size()); ++i) {
        t.index.insert(t.def->fields[static_cast<std::size_t>(i)].name, i);
    }
    // One statement per table, prepared on the writer's connection and reused for every row.
    t.statement = std::make_unique<db::Statement>(db_.connection(), insertSql(*t.def));
    return tables_.emplace(name, std::move(t)).first->second;
}

// The Row keeps pointers into the writer's cache, so it must not outlive the writer.
StagingWriter::Row StagingWriter::row(const QString& name) {
    Table& t = table(name);
    Row r(name, t.def->fields.size());
    r.writerTable_ = &t;
    r.def_ = t.def;
    r.index_ = &t.index;
    return r;
}

// Fast path: when the column is the field right after the last one set, no hash lookup is needed.
// Setting ProjectID and then BIN on building lands on positions 0 and 1 directly; any other name
// is looked up in the index.
StagingWriter::Row& StagingWriter::Row::set(const QString& column, const db::Value& value) {
    std::size_t at = next_;
    if (at >= def_->fields.size() || def_->fields[at].name != column) {
        const auto found = index_->constFind(column);
        if (found == index_->constEnd()) {
            throw AppError(err::ItemNotInCollection, table_ + QLatin1Char('.') + column);
        }
        at = static_cast<std::size_t>(*found);
    }
    values_[at] = value;
    next_ = at + 1;
    return *this;
}

// Values are conformed into the shared params_ buffer. The statement is reset on both success and
// failure so it can take the next row. Only a duplicate-key error becomes false; every other error
// propagates.
bool StagingWriter::insert(const Row& row) {
    Table& t = *row.writerTable_;
    params_.resize(row.values_.size());
    for (std::size_t i = 0; i < params_.size(); ++i) {
        params_[i] = conformToField(row.values_[i], t.def->fields[i]);
    }
    try {
        t.statement->bind(params_);
        t.statement->run();
        t.statement->reset();
        return true;
    } catch (const AppError& e) {
        t.statement->reset();
        if (e.number == err::DuplicateKey) {
            return false;
        }
        throw;
    }
}

}  // namespace xmlstaging
