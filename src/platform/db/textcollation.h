#pragma once
// How text compares in every database: without letter case for every alphabet, as Jet compares
// ("Émile Ñandú" equals "émile ñandú"). The comparison is registered under the name the schema's
// text columns use (NOCASE), replacing SQLite's own, which knows the case of ASCII letters only.
//
// It is a total order consistent with its equality, as unique indexes and ORDER BY need: texts
// sort by their letters with case and accents set aside, so "Álvarez" comes between "Alvarado"
// and "Amado"; texts whose letters agree are then ordered by their case-folded code points, so
// accented and plain letters stay different texts. On ASCII texts it is exactly SQLite's NOCASE,
// so an index of ASCII keys built by either reads the same.

#include <QString>
#include <string_view>

struct sqlite3;

namespace db {

inline constexpr const char* kTextCollation = "NOCASE";

// <0, 0 or >0 as `a` sorts before, with or after `b`; both are UTF-8.
int compareText(std::string_view a, std::string_view b);
int compareText(const QString& a, const QString& b);
// Whether two texts are equal under the collation (what `=` on a text column answers).
bool sameText(const QString& a, const QString& b);

// Registers the collation on a connection; every connection the layer opens has it.
void registerTextCollation(sqlite3* handle);

}  // namespace db
