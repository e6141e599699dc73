#pragma once
// Reading just enough of an SQL text, outside its quoted names, strings and comments.

#include <QString>
#include <optional>

namespace db {

// Where ", rowid" can go into a query so that its rows can be found again: the offset of the FROM
// of a plain single SELECT; none for DISTINCT, GROUP BY, HAVING, UNION and the like.
std::optional<qsizetype> rowidInsertPoint(const QString& sql);

// Jet's Left(...) and Right(...) as [Left](...) and [Right](...): LEFT and RIGHT are join keywords
// to SQLite, which takes them as function names only when quoted.
QString quoteKeywordFunctions(const QString& sql);

}  // namespace db
