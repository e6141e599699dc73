/*
 * Runs a data control's query into a compact row store and keeps a lower-case field index and a
 * current row over it, telling listeners before and after each change. refresh and reread both go
 * through readRows and then takeRows, which swaps rows and fields together and clamps the current
 * row; close empties them the same way. A find compares text without case, and takes a byte-wise
 * comparison in place when both the key and the stored text are ASCII. Each notification walks a
 * copy of the listener list.
 */
#include "platform/datacontrol.h"

#include <algorithm>

namespace {

bool isNumber(const db::Value& v) { return v.type() == db::Value::Type::Integer || v.type() == db::Value::Type::Real; }

// Jet's comparison in a find: text without case, numbers by value, Null matches nothing.
bool sameValue(const db::Value& a, const db::Value& b) {
    // Null on either side never matches, not even Null against Null.
    if (a.isNull() || b.isNull()) return false;
    // Integer 3 and real 3.0 match because both become doubles; a number against text falls
    // through to comparing their text forms.
    if (isNumber(a) && isNumber(b)) return a.toDouble() == b.toDouble();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

bool isAscii(QByteArrayView text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text a find looks for when it is plain ASCII (most keys are): rows are then compared in
// place, without decoding each one.
std::optional<QByteArray> asciiKey(const db::Value& value) {
    // Only a Text key gets the fast path; a number key goes through sameValue for every row.
    if (value.type() != db::Value::Type::Text) return std::nullopt;
    QByteArray key = value.toString().toUtf8();
    // Non-ASCII text gives no key, since a byte-wise case-insensitive compare folds only ASCII
    // letters.
    return isAscii(key) ? std::optional<QByteArray>(std::move(key)) : std::nullopt;
}

}  // namespace

DataControl::~DataControl() {
    // Walks a copy, as notify does, so a listener that removes itself cannot break the loop.
    const auto listeners = listeners_;
    for (auto* listener : listeners) listener->dataControlDestroyed();
}

void DataControl::setDatabaseName(const QString& path) {
    // A new path, or a switch away from a borrowed database, closes and empties the rows; setting
    // the same own path again keeps them.
    if (path != path_ || !ownDatabase_) {
        close();
        path_ = path;
        ownDatabase_ = true;
    }
}

QString DataControl::databaseName() const {
    if (ownDatabase_) return path_;
    return db_.isOpen() ? QString::fromStdString(db_.path().string()) : QString();
}

void DataControl::setDatabase(db::Database database) {
    close();
    db_ = std::move(database);
    ownDatabase_ = false;
    path_.clear();
}

template <typename F>
void DataControl::notify(F f) {
    const auto listeners = listeners_;  // a listener may remove itself
    for (auto* listener : listeners) f(*listener);
}

db::Database& DataControl::database() {
    // Opened on first use, and only for a control that owns its path; a borrowed database that is
    // closed is not reopened and falls to 3024 below.
    if (!db_.isOpen() && ownDatabase_) db_ = db::Database::open(path_.toStdString());
    if (!db_.isOpen()) throw AppError(err::DbFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path_));
    return db_;
}

// Reads straight from the statement into the compact rows: no record set, no second copy.
RowStore DataControl::readRows(QStringList& fields) {
    db::Statement statement(database().connection(), source_.sql);
    const int width = statement.columnCount();
    // No result columns means the statement returns no rows, so it is refused before any parameter
    // is bound.
    if (width == 0) throw AppError(err::InvalidOperation, QStringLiteral("Invalid operation."));
    statement.bind(source_.params);
    for (int i = 0; i < width; ++i) fields << statement.columnName(i);
    RowStore rows(width);
    while (statement.step()) rows.appendFrom(statement);
    rows.squeeze();
    return rows;
}

void DataControl::takeRows(RowStore rows, QStringList fields, int current) {
    // Listeners hear this before any member changes, so a model can let go of the old rows first.
    notify([](DataControlListener& l) { l.rowsAboutToReset(); });
    rows_ = std::move(rows);
    fields_ = std::move(fields);
    fieldIndex_.clear();
    for (int i = 0; i < fields_.size(); ++i) fieldIndex_.insert(fields_[i].toLower(), i);
    // Clamped into the new rows: asking for row 7 of 5 rows gives 4; no rows gives -1.
    current_ = rows_.isEmpty() ? -1 : std::clamp(current, 0, rowCount() - 1);
    notify([](DataControlListener& l) { l.rowsReset(); });
}

void DataControl::refresh() {
    QStringList fields;
    RowStore rows = readRows(fields);
    // Set only after reading succeeded, so a failed query leaves the earlier rows and flag as they
    // were.
    haveRows_ = true;
    takeRows(std::move(rows), std::move(fields), 0);
}

void DataControl::reread() {
    const int keep = current_;
    QStringList fields;
    RowStore rows = readRows(fields);
    haveRows_ = true;
    // A previous -1 (no rows) becomes 0; a previous row past the new end is clamped in takeRows.
    takeRows(std::move(rows), std::move(fields), std::max(keep, 0));
}

void DataControl::close() {
    haveRows_ = false;
    // A borrowed database stays open; only one opened from the path is dropped.
    if (ownDatabase_) db_ = db::Database();
    // Listeners are told only when there was something to clear.
    if (!rows_.isEmpty() || !fields_.isEmpty()) takeRows(RowStore(), {}, -1);
}

int DataControl::fieldIndex(const QString& name) const { return fieldIndex_.value(name.toLower(), -1); }

db::Value DataControl::value(int row, const QString& field) const {
    const int index = fieldIndex(field);
    if (index < 0) throw AppError(err::ItemNotInCollection);
    return value(row, index);
}

db::Value DataControl::value(int row, int fieldIndex) const {
    if (row < 0 || row >= rowCount()) throw AppError(err::NoCurrentRecord);
    if (fieldIndex < 0 || fieldIndex >= fields_.size()) throw AppError(err::ItemNotInCollection);
    return rows_.value(row, fieldIndex);
}

void DataControl::setValue(int row, const QString& field, const db::Value& value) {
    const int index = fieldIndex(field);
    if (index < 0) throw AppError(err::ItemNotInCollection);
    if (row < 0 || row >= rowCount()) throw AppError(err::NoCurrentRecord);
    rows_.setValue(row, index, value);
    notify([row](DataControlListener& l) { l.rowChanged(row); });
}

int DataControl::requireCurrent() const {
    if (current_ < 0) throw AppError(err::NoCurrentRecord);
    return current_;
}

void DataControl::setCurrentRow(int row) {
    if (row < 0 || row >= rowCount()) throw AppError(err::NoCurrentRecord);
    // Setting the row that is already current tells no one.
    if (row == current_) return;
    current_ = row;
    notify([row](DataControlListener& l) { l.currentRowChanged(row); });
}

void DataControl::moveFirst() {
    // With no rows these do nothing instead of raising 3021.
    if (!rows_.isEmpty()) setCurrentRow(0);
}

void DataControl::moveLast() {
    if (!rows_.isEmpty()) setCurrentRow(rowCount() - 1);
}

int DataControl::findFirst(const QString& field, const db::Value& value) {
    const int index = fieldIndex(field);
    if (index < 0) throw AppError(err::ItemNotInCollection);
    const std::optional<QByteArray> ascii = asciiKey(value);
    for (int row = 0; row < rowCount(); ++row) {
        if (matches(row, index, value, ascii)) {
            setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

bool DataControl::matches(int row, int field, const db::Value& value, const std::optional<QByteArray>& ascii) const {
    if (ascii) {
        if (const auto stored = rows_.text(row, field); stored && isAscii(*stored)) {
            // Both sides are ASCII here, so a length-aware case-insensitive byte compare gives the
            // same answer without decoding the stored value.
            return qstrnicmp(stored->data(), stored->size(), ascii->constData(), ascii->size()) == 0;
        }
    }
    // A non-text stored value, or stored text with non-ASCII bytes, takes the general comparison.
    return sameValue(rows_.value(row, field), value);
}

void DataControl::addListener(DataControlListener* listener) {
    // Adding the same listener twice keeps one entry, so it is told once per change.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void DataControl::removeListener(DataControlListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}
