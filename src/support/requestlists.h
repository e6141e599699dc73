#pragma once
// The two request lists of the technical-support window, kept in the support database: properties
// to add to the state's property list (`CAPropsDB`) and properties whose report files of earlier
// years are to be sent (`Historical`). One row per request, found again by its row id.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/db/database.h"

namespace requestlists {

enum class List { Historical, CAProps };

QString tableName(List list);

// The entry fields of a list's panel in the order the add checks them: the field's index among
// the panel boxes, the column it fills and the message when it is empty.
struct EntryField {
    int index;
    QString column;
    QString emptyMessage;
};
const std::vector<EntryField>& entryFields(List list);
// The first field (in the order above) whose text is exactly empty, or nullptr. `texts` holds the
// texts by field index.
const EntryField* firstEmpty(List list, const QStringList& texts);

// The federal set-aside as the list keeps it: exactly "20\50" or "40\60".
bool isSetAside(const QString& text);

// A grid column: the bound column, its heading and whether it is shown.
struct GridColumn {
    QString column;
    QString heading;
    bool visible;
};
// The grid's columns by position; position 4 is the CTCAC# of both, 12 the set-aside of CAProps.
const std::vector<GridColumn>& gridColumns(List list);
inline constexpr int kCTCACColumn = 4;
inline constexpr int kSetAsideColumn = 12;

struct Row {
    std::int64_t id = 0;
    std::vector<QString> cells;  // by grid position
};
std::vector<Row> rows(db::Database& master, List list);
int count(db::Database& master, List list);

bool contains(db::Database& master, List list, const QString& ctcac);
// Adds a request from the entry texts (by field index, as firstEmpty takes them).
void add(db::Database& master, List list, const QStringList& texts);
void remove(db::Database& master, List list, std::int64_t id);
// Saves an edited row: every shown column from `cells` (by grid position).
void update(db::Database& master, List list, const Row& row);
void clear(db::Database& master, List list);

// The row-count caption: "(3) Rows".
QString rowCountText(int rows);

}  // namespace requestlists
