#pragma once
// Indexes on text are ordered by the text collation (textcollation.h). A file whose indexes were
// built under SQLite's ASCII-only NOCASE (by an earlier version of the program, or another tool)
// holds accented keys in an order the collation does not expect, so lookups through them could
// miss rows and unique keys could let duplicates in. Such indexes are rebuilt when the file is
// opened for writing, once: the file is then marked in its header (application id) as ordered by
// this collation. A file without accented keys needs no rebuild and is not written to.

namespace db {

class Connection;

// The header's application id of a file whose text indexes follow the collation.
inline constexpr int kTextOrderMark = 0x44564B55;

// The statement that marks a new or freshly rebuilt file.
const char* textOrderMarkSql();

// Rebuilds the text indexes of an unmarked file that hold accented keys, then marks it. An index
// that cannot be rebuilt (two keys that only the collation finds equal) is left as it was, and the
// file unmarked, so that nothing is lost.
void alignTextIndexes(Connection& conn);

}  // namespace db
