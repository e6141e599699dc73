// Record set position, navigation and reading.

#include "platform/db/recordset.h"

#include "platform/db/errors.h"
#include "platform/db/recordset_state.h"
#include "platform/db/textcollation.h"

namespace db {

namespace {

// FindFirst's comparison: text as the database compares it, numbers by value, Null only with Null.
bool matches(const Value& field, const Value& wanted) {
    // Null equals only Null, so looking for Null finds the first row whose field is Null, and Null
    // never matches a value.
    if (wanted.isNull() || field.isNull()) return wanted.isNull() && field.isNull();
    bool fieldText = field.type() == Value::Type::Text;
    bool wantedText = wanted.type() == Value::Type::Text;
    // Two texts go through sameText, the database's text comparison, so case is ignored as the
    // header says.
    if (fieldText && wantedText) return sameText(field.toString(), wanted.toString());
    // When exactly one side is text, that text must parse as a number after trimming, or there is
    // no match. For example, field " 12 " matches wanted 12, while "12a" never reaches the numeric
    // comparison below.
    const Value& text = fieldText ? field : wanted;
    if (fieldText || wantedText) {
        bool ok = false;
        text.toString().trimmed().toDouble(&ok);
        if (!ok) return false;
    }
    // Numbers compare by value, so the integer 3 matches the real 3.0.
    return field.toDouble() == wanted.toDouble();
}

}  // namespace

long Recordset::State::liveCount() const {
    return static_cast<long>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return !r.deleted; }));
}

long Recordset::State::nextLive(long from) const {
    // Clamping to 0 lets from = -1 start the scan at row 0, which is how moveFirst and findFirst
    // ask for the first live row.
    for (long i = std::max(from + 1, 0L); i < size(); ++i) {
        if (!rows[static_cast<size_t>(i)].deleted) return i;
    }
    return size();
}

long Recordset::State::prevLive(long from) const {
    // Clamping to size()-1 lets from = size() start at the last row, which is how moveLast asks
    // for the last live row.
    for (long i = std::min(from - 1, size() - 1); i >= 0; --i) {
        if (!rows[static_cast<size_t>(i)].deleted) return i;
    }
    return -1;
}

Recordset::State::Row& Recordset::State::currentRow() {
    if (!atRow()) recordsetFail(err::NoCurrentRecord);
    Row& row = rows[static_cast<size_t>(pos)];
    if (row.deleted) recordsetFail(err::RecordDeleted);
    return row;
}

void Recordset::State::dropEdit() {
    mode = EditMode::None;
    buffer.clear();
    changed.clear();
}

// --- Recordset -------------------------------------------------------------------------------

bool Recordset::eof() const {
    auto& s = stateOf(state_);
    // The second half makes a set whose rows are all deleted both eof and bof wherever pos sits.
    // For example, with 3 rows all deleted and pos -1, eof and bof are both true.
    return s.pos >= s.size() || (s.pos < 0 && s.liveCount() == 0);
}

bool Recordset::bof() const {
    auto& s = stateOf(state_);
    return s.pos < 0 || (s.pos >= s.size() && s.liveCount() == 0);
}

long Recordset::recordCount() const { return stateOf(state_).liveCount(); }

long Recordset::absolutePosition() const {
    auto& s = stateOf(state_);
    // Counts the live rows before pos. For example, with rows [live, deleted, live] and pos 2, the
    // result is 1. A deleted current row gives -1, like no row.
    if (!s.atRow() || s.rows[static_cast<size_t>(s.pos)].deleted) return -1;
    return static_cast<long>(
        std::count_if(s.rows.begin(), s.rows.begin() + s.pos, [](const auto& r) { return !r.deleted; }));
}

bool Recordset::isUpdatable() const { return !stateOf(state_).table.isEmpty(); }

Recordset::EditMode Recordset::editMode() const { return stateOf(state_).mode; }

void Recordset::moveFirst() {
    auto& s = stateOf(state_);
    // The pending edit is dropped before the empty check, so it is lost even when the move then
    // fails.
    s.dropEdit();
    if (s.liveCount() == 0) recordsetFail(err::NoCurrentRecord);
    s.pos = s.nextLive(-1);
}

void Recordset::moveLast() {
    auto& s = stateOf(state_);
    s.dropEdit();
    if (s.liveCount() == 0) recordsetFail(err::NoCurrentRecord);
    s.pos = s.prevLive(s.size());
}

void Recordset::moveNext() {
    // eof() goes through stateOf, so a set that was never opened fails there, and state_ is
    // non-null from then on.
    if (eof()) recordsetFail(err::NoCurrentRecord);
    auto& s = *state_;
    s.dropEdit();
    // Starting from a deleted current row still lands on the next live row. From the last live row
    // it gives size(), which leaves eof true.
    s.pos = s.nextLive(s.pos);
}

void Recordset::movePrevious() {
    if (bof()) recordsetFail(err::NoCurrentRecord);
    auto& s = *state_;
    s.dropEdit();
    s.pos = s.prevLive(s.pos);
}

Value Recordset::field(const QString& name) const { return field(stateOf(state_).columnIndex(name)); }

Value Recordset::field(int index) const {
    auto& s = stateOf(state_);
    if (index < 0 || index >= static_cast<int>(s.columns.size())) recordsetFail(err::ItemNotInCollection);
    // While editing or adding, reads come from the buffer, so set values and addNew's AutoNumber
    // show before update. No current row is needed then.
    if (s.mode != EditMode::None) return s.buffer[static_cast<size_t>(index)];
    return s.currentRow().values[static_cast<size_t>(index)];
}

QStringList Recordset::fieldNames() const {
    QStringList names;
    for (const auto& c : stateOf(state_).columns) names << c.name;
    return names;
}

bool Recordset::hasField(const QString& name) const {
    try {
        // Any AppError counts as absent, including the not-open error, so an unopened set answers
        // false instead of raising.
        stateOf(state_).columnIndex(name);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

bool Recordset::findFirst(const QString& name, const Value& value) {
    auto& s = stateOf(state_);
    // The name is looked up before the edit is dropped, so an unknown name fails and leaves a
    // pending edit in place.
    int index = s.columnIndex(name);
    s.dropEdit();
    // Always searches from the first live row, whatever the current position is.
    for (long i = s.nextLive(-1); i < s.size(); i = s.nextLive(i)) {
        if (matches(s.rows[static_cast<size_t>(i)].values[static_cast<size_t>(index)], value)) {
            s.pos = i;
            noMatch_ = false;
            return true;
        }
    }
    noMatch_ = true;
    return false;
}

Recordset::Bookmark Recordset::bookmark() const {
    auto& s = stateOf(state_);
    // Called only for its check: it raises when there is no current row or the current row is
    // deleted.
    s.currentRow();
    // A bookmark is the index into rows. Deleted rows stay in the vector and new rows are
    // appended, so an index keeps naming the same row until requery rebuilds rows.
    return s.pos;
}

void Recordset::setBookmark(Bookmark mark) {
    auto& s = stateOf(state_);
    if (mark < 0 || mark >= s.size()) recordsetFail(err::InvalidBookmark);
    if (s.rows[static_cast<size_t>(mark)].deleted) recordsetFail(err::RecordDeleted);
    s.dropEdit();
    s.pos = mark;
}

Recordset::Bookmark Recordset::lastModified() const {
    auto& s = stateOf(state_);
    if (s.lastModified < 0) recordsetFail(err::NoCurrentRecord);
    return s.lastModified;
}

void Recordset::requery() {
    auto& s = stateOf(state_);
    // load drops any pending edit, rebuilds the rows, moves to row 0 and clears lastModified.
    s.load();
    noMatch_ = false;
}

}  // namespace db
