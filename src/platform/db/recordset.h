#pragma once
// DAO-style record set over the rows of one query. Rows are read at open; an updatable record set
// (a plain SELECT whose fields come from one table: no DISTINCT, GROUP BY or UNION) writes
// edit/addNew/update/remove through to that table, finding its rows by their SQLite row id.
//
// DAO's behaviour is kept: an empty set is both eof and bof; moving past the end sets eof and
// moving again is 3021; MoveFirst/MoveLast on an empty set is 3021; a deleted row stays current
// until the next move and reads as 3167; moves skip deleted rows; a move or find during
// edit/addNew drops the pending changes; after update of an addNew the current row is the one
// before addNew (lastModified() is the new one). Copies of a Recordset share one position.
// Calls on a record set that is not open are error 91.

#include "platform/db/value.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace db {

class Connection;

class Recordset {
public:
    using Bookmark = long;

    enum class EditMode { None, Edit, Add };  // DAO's dbEditNone, dbEditInProgress, dbEditAdd

    Recordset() = default;
    bool isOpen() const { return state_ != nullptr; }
    void close() { state_.reset(); }
    // Not updatable (a join, an aggregate, a read-only file): edit/addNew/remove give 3027.
    bool isUpdatable() const;

    bool eof() const;  // past the last row (also true when empty)
    bool bof() const;  // before the first row (also true when empty)
    long recordCount() const;
    long absolutePosition() const;  // -1 when there is no current row

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // The current row's field; unknown name: 3265; no current row: 3021.
    Value operator[](const QString& name) const { return field(name); }
    Value field(const QString& name) const;
    Value field(int index) const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;

    // Editing. addNew makes the new row's AutoNumber readable at once, before update, as DAO does.
    void edit();
    void addNew();
    // Only between edit/addNew and update (else 3020). The value is converted to the field's type
    // as Jet does: Yes/No to -1/0, a date text to its canonical form, a number text to a number,
    // "" to Null for numbers and dates; what cannot be converted is 3421. A field that is not a
    // column of the table (an expression) is 3164.
    void set(const QString& name, const Value& value);
    // Writes the changed fields only, then reads the row back (defaults, rounding, cascades).
    // On failure (3022 duplicate key, 3201 related record missing, ...) the edit stays pending.
    void update();
    void cancelUpdate();  // 3020 when nothing is pending
    void remove();        // deletes the current row; reading it afterwards gives 3167
    EditMode editMode() const;

    // Finds the first row, from the start, where `name` equals `value` (text without case).
    // Returns false, sets noMatch() and keeps the current row when there is none.
    bool findFirst(const QString& name, const Value& value);
    bool noMatch() const { return noMatch_; }

    Bookmark bookmark() const;        // 3021 without a current row
    void setBookmark(Bookmark mark);  // 3159 for a mark of no row, 3167 for a deleted one
    Bookmark lastModified() const;    // the row last written by update(); 3021 before any

    // Reads the query again (a grid's refresh); the current row becomes the first.
    void requery();

    struct State;  // defined inside the layer (recordset_state.h)

private:
    friend class Database;
    std::shared_ptr<State> state_;
    bool noMatch_ = false;
};

}  // namespace db
