#pragma once
// The Like operator of the report files' queries, with the patterns users type into search boxes:
// "*" any run of characters, "?" any one character, "#" one digit, "[abc]" / "[a-z]" one character
// of a list or range, "[!abc]" one character not in it. Letter case does not count, in any
// alphabet, as in the text comparison of every database. A "[" without its "]" stands for itself.
//
// Registered on every connection as JetLike(text, pattern): Null when either is Null, else -1 for a
// match and 0 otherwise, so that "WHERE JetLike([ProjectCity], ?) <> 0" takes the pattern as a
// bound parameter.

#include <QString>

namespace db {

bool jetLike(const QString& text, const QString& pattern);

}  // namespace db
