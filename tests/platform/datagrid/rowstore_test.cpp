/*
 * Tests RowStore, a compact row buffer with a fixed number of fields. It is filled from a
 * db::Statement or from value lists, and read or changed by row and field. Values must come back
 * with their type and value unchanged, a change must touch only its own field, and a wide, mostly
 * empty row must cost far less than one db::Value per field.
 */
#include "platform/rowstore.h"

#include "grid_fixture.h"
#include "platform/db/connection.h"

namespace {

using Type = db::Value::Type;

// Every kind of value a report file holds, at the edges of each encoding.
const std::vector<db::Value>& samples() {
    // The samples sit on each side of the 127/-128 and 127/128-character boundaries. They include
    // 2^53 + 1, which a double cannot hold exactly, the smallest long long, fractional reals,
    // empty and one-character text, text with characters beyond U+FFFF, and a 20000-character
    // text.
    static const std::vector<db::Value> values{
        db::Value(),
        db::Value(0),
        db::Value(-1),  // Yes
        db::Value(127),
        db::Value(-128),
        db::Value(128),
        db::Value(-129),
        db::Value(static_cast<long long>(9007199254740993LL)),
        db::Value(std::numeric_limits<long long>::min()),
        db::Value(0.1),
        db::Value(-1234.5678),
        db::Value(QString()),
        db::Value(QStringLiteral("X")),
        db::Value(QStringLiteral("Ma\u00f1ana \u6771\u4eac \U0001F3E0")),
        db::Value(QString(127, QLatin1Char('a'))),
        db::Value(QString(128, QLatin1Char('b'))),
        db::Value(QString(20000, QLatin1Char('c'))),
    };
    return values;
}

// The type is checked separately, so a value that compares equal but comes back as another type
// still fails.
void expectSame(const db::Value& stored, const db::Value& expected, std::size_t index) {
    EXPECT_EQ(stored.type(), expected.type()) << "value " << index;
    EXPECT_EQ(stored, expected) << "value " << index;
}

class RowStoreTest : public GridFixture {};

TEST_F(RowStoreTest, ValuesReadFromTheFileComeBackAsTheyWere) {
    db.execute("CREATE TABLE [Samples] ([N] INTEGER PRIMARY KEY, [V])");
    const auto& values = samples();
    for (std::size_t i = 0; i < values.size(); ++i)
        db.execute("INSERT INTO [Samples] ([N], [V]) VALUES (?, ?)", {static_cast<int>(i), values[i]});

    // V is read before and after N, so each row has a field behind a variable-length value.
    db::Statement statement(db.connection(), "SELECT [V], [N], [V] FROM [Samples] ORDER BY [N]");
    RowStore rows(3);
    while (statement.step()) rows.appendFrom(statement);
    // squeeze runs after the last append and before any read.
    rows.squeeze();
    ASSERT_EQ(rows.rowCount(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int row = static_cast<int>(i);
        expectSame(rows.value(row, 0), values[i], i);
        EXPECT_EQ(rows.value(row, 1).toInt(), row);  // fields after a long one are found too
        expectSame(rows.value(row, 2), values[i], i);
    }
}

TEST_F(RowStoreTest, AChangedValueLeavesTheRestOfTheRowAndTheOtherRows) {
    RowStore rows(3);
    rows.append({1, QStringLiteral("first"), db::Value()});
    rows.append({2, QStringLiteral("second"), 2.5});
    rows.append({3});  // missing fields are Null

    // A 300-character text in the middle of row 0, a Null written over a real and true written at
    // the end must leave every other field and row as it was. true is read back as -1.
    rows.setValue(0, 1, QString(300, QLatin1Char('x')));
    rows.setValue(1, 2, db::Value());
    rows.setValue(0, 2, true);

    EXPECT_EQ(rows.value(0, 0).toInt(), 1);
    EXPECT_EQ(rows.value(0, 1).toString().size(), 300);
    EXPECT_EQ(rows.value(0, 2).toInt(), -1);
    EXPECT_EQ(rows.value(1, 1).toString(), "second");
    EXPECT_TRUE(rows.value(1, 2).isNull());
    EXPECT_EQ(rows.value(2, 0).toInt(), 3);
    EXPECT_TRUE(rows.value(2, 1).isNull());
    EXPECT_EQ(rows.value(2, 2).type(), Type::Null);
}

// The point of the store: a wide row of mostly empty and short fields stays small.
TEST_F(RowStoreTest, AWideRowOfShortFieldsTakesFewBytes) {
    // Each row has 80 fields: every third holds a ten-letter text and the rest are Null. After
    // squeeze, each row must use less than a quarter of the bytes of 80 db::Values.
    RowStore rows(80);
    std::vector<db::Value> row;
    for (int field = 0; field < 80; ++field)
        row.push_back(field % 3 == 0 ? db::Value(QStringLiteral("Sacramento")) : db::Value());
    for (int i = 0; i < 1000; ++i) rows.append(row);
    rows.squeeze();
    EXPECT_LT(rows.byteSize() / 1000, 80 * sizeof(db::Value) / 4);
}

}  // namespace
