// Excel 97-2003 sheets read through FreeXL: cells by type, sheets by name.
#include <gtest/gtest.h>

#include "platform/xlsreader.h"
#include "support/temp_program_folder.h"
#include "support/xls_builder.h"

namespace {

// The reader is asked for "data", and the sheet "Data" is found, so sheet names match whatever
// their letter case. 12.0 comes back as an Integer value and 2.5 as a double. An empty cell comes
// back null, and the one-cell last row is padded to two cells.
TEST(XlsReader, CellsComeAsNullNumbersOrTexts) {
    const TempProgramFolder folder;
    XlsWorkbook()
        .addSheet("Notes", {{"not this one"}})
        .addSheet("Data", {{"Name", "Count"}, {QString::fromUtf8("Ünit 4"), 12.0}, {{}, 2.5}, {"short"}})
        .write(folder.file("book.xls"));
    const xls::Sheet sheet = xls::readSheet(folder.file("book.xls"), "data");
    ASSERT_EQ(sheet.result, xls::ReadResult::Read);
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[1][0].toString(), QString::fromUtf8("Ünit 4"));
    EXPECT_EQ(sheet.rows[1][1].type(), db::Value::Type::Integer);
    EXPECT_EQ(sheet.rows[1][1].toInt(), 12);
    EXPECT_TRUE(sheet.rows[2][0].isNull());
    EXPECT_DOUBLE_EQ(sheet.rows[2][1].toDouble(), 2.5);
    ASSERT_EQ(sheet.rows[3].size(), 2u) << "every row is as wide as the sheet";
    EXPECT_TRUE(sheet.rows[3][1].isNull());
    // A name no sheet bears is reported as NoSuchSheet rather than as an empty sheet.
    EXPECT_EQ(xls::readSheet(folder.file("book.xls"), "Sheet1").result, xls::ReadResult::NoSuchSheet);
}

}  // namespace
