#pragma once
// DAO-style record set over the rows of one query. Rows are read at open; an updatable record set
// (a SELECT from one table) writes edit/addNew/update/remove through to that table.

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

    Recordset() = default;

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
    void set(const QString& name, const Value& value);  // only between edit/addNew and update
    void update();
    void cancelUpdate();
    void remove();  // deletes the current row; reading it afterwards gives 3167

    // Finds the first row, from the start, where `name` equals `value` (text without case).
    // Returns false, sets noMatch() and keeps the current row when there is none.
    bool findFirst(const QString& name, const Value& value);
    bool noMatch() const { return noMatch_; }

    Bookmark bookmark() const;
    void setBookmark(Bookmark mark);

    // Reads the query again (a grid's refresh); the current row becomes the first.
    void requery();

private:
    friend class Database;
    struct State;
    std::shared_ptr<State> state_;
    bool noMatch_ = false;
};

}  // namespace db
