// Classification of error numbers, category names and the numbered texts.
#include "errortrap/modZizeVedi_messages.h"
#include "trap_fixture.h"

namespace {

class Messages : public TrapTest {};

// Each number goes through gClassifyError and then gErrorCategory, and the name is compared
// exactly, so trailing blanks such as those in "Network " and "User defined " belong to the
// expected text.
TEST_F(Messages, ClassificationTakesTheFirstClauseThatHoldsTheNumber) {
    struct Case {
        std::int64_t number;
        const char* category;
    };
    // Neighbouring pairs such as 46 and 47, 51 and 52, 76 and 77, 3462 to 3464 and 32767 and 32768
    // fix where one category ends and the next begins. Both a small and a very large negative
    // number land in "Remote OLE Automation". Numbers that no other category holds, such as 0, 2,
    // 77 or 35619, come back as "User defined ".
    const Case cases[] = {
        {70, "Network "},
        {75, "File System (disk, directory or file) access"},
        {337, "Form, control, property or object value"},
        {3024, "Data Access"},
        {3457, "Replication"},
        {1000, "User defined "},
        {-5, "Remote OLE Automation"},
        {-2147221499, "Remote OLE Automation"},
        {0, "User defined "},
        {2, "User defined "},
        {3, "General run-time"},
        {46, "General run-time"},
        {47, "File System (disk, directory or file) access"},
        {51, "General run-time"},
        {52, "File System (disk, directory or file) access"},
        {76, "File System (disk, directory or file) access"},
        {77, "User defined "},
        {91, "Non-initialzed object or variant"},
        {440, "Object Linking and Embedding"},
        {457, "ODBC"},
        {708, "File System (disk, directory or file) access"},
        {709, "Design-time"},
        {785, "Design-time"},
        {3045, "ODBC Network"},
        {3462, "Data Access"},
        {3463, "Replication"},
        {3464, "User defined "},
        {3608, "Data Access"},
        {30000, "Grid control"},
        {31999, "Custom Control or user defined"},
        {32001, "Grid control"},
        {32751, "Common Dialog"},
        {32767, "Custom Control or user defined"},
        {32768, "User defined "},
        {35618, "Windows 95 Custom Control"},
        {35619, "User defined "},
        {40059, "Remote Data Object (RDO)"},
        {40516, "Remote Data Control (RDC)"},
    };
    for (const Case& c : cases) {
        // Streaming the number names the failing case in the assertion message.
        EXPECT_EQ(gErrorCategory(gClassifyError(c.number)), QString::fromLatin1(c.category)) << c.number;
    }
}

TEST_F(Messages, CategoriesWithoutANameAreUnknown) {
    // 156 sits beside 56, which has a name, so a category is named only when it matches exactly.
    // 0, 1, 16 and 61 fall through as well.
    for (int category : {0, 1, 16, 56 + 100, 61}) {
        EXPECT_EQ(gErrorCategory(category), QStringLiteral("Unknown Error Class")) << category;
    }
    EXPECT_EQ(gErrorCategory(56), QStringLiteral("Object"));
}

// setProgram with Flavour::Updater switches gErrorMessage to the updater's texts for the rest of
// the test. The labels differ between the two only in punctuation and padding, while 69 and 70
// match the title and version given to setProgram.
TEST_F(Messages, TextsOfTheTwoPrograms) {
    struct Case {
        int number;
        const char* main;
        const char* updater;
    };
    // 20 and 31 carry the fixture's fixed clock. 71, 2 and 1000 are empty in both, and 72 is empty
    // only for the updater.
    const Case cases[] = {
        {19, "Module: ", "Module    "},
        {30, "Procedure: ", "Procedure"},
        {35, "Line Number:", "Line Number "},
        {36, "Error No: ", "Error No. "},
        {37, "Description: ", "Description "},
        {38, "Category: ", "Category "},
        {61, "Source: ", "Source "},
        {16, " error", " error"},
        {34, "Program Error Intercepted", "Program Error Intercepted"},
        {20, "03-07-2024 14:05:09 - Start Program Error Logging", "03-07-2024 14:05:09 - Start Program Error Logging"},
        {31, "03-07-2024 14:05:09 - Stop Error Logging", "03-07-2024 14:05:09 - Stop Error Logging"},
        {69, "Dovrekin", "Updater"},
        {70, "5.0.0", "1.0.3"},
        {71, "", ""},
        {72, "DBPath: ", ""},
        {2, "", ""},
        {1000, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gErrorMessage(c.number), QString::fromLatin1(c.main)) << c.number;
    }
    modZizeVedi::setProgram({QStringLiteral("Updater"), QStringLiteral("1.0.3"), modZizeVedi::Flavour::Updater});
    for (const Case& c : cases) {
        EXPECT_EQ(gErrorMessage(c.number), QString::fromLatin1(c.updater)) << c.number;
    }
    // 67 is in neither list and gives an empty string under the updater too.
    EXPECT_EQ(gErrorMessage(67), QString());
}

// Each reading of this clock is one second later; the second reading is past midnight.
TEST_F(Messages, StampsAtMidnightPairTheDateWithItsOwnTime) {
    // readings counts the calls, so each clock reading is one second later than the one before.
    int readings = 0;
    appclock::setNow([&readings] { return QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59)).addSecs(readings++); });
    // Each stamp takes its date and its time from a single reading. Reading them separately could
    // straddle midnight and pair the old date with 00:00:00.
    EXPECT_EQ(gErrorMessage(20), QStringLiteral("03-07-2024 23:59:59 - Start Program Error Logging"));
    EXPECT_EQ(gErrorMessage(31), QStringLiteral("03-08-2024 00:00:00 - Stop Error Logging"));
    // Resetting the counter makes fsSTART's first reading the last second before midnight again.
    readings = 0;
    fsSTART();
    // fsSTART puts its start line first in fsTrail, ending with the date and time from one reading
    // in angle brackets.
    EXPECT_TRUE(st().fsTrail[0].endsWith(QStringLiteral(" <03-07-2024, 23:59:59>"))) << st().fsTrail[0].toStdString();
}

TEST_F(Messages, InternalErrorBoxNamesTheTrapProcedure) {
    // The expected text gives the procedure name, the error number with its standard description,
    // and the module name. The title marks the internal handler.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("fsERROR() generated error 9, 'Subscript out of range', inside ZIZEVEDI"),
                     QStringLiteral("ZizeVedi - Internal Error Handler"));
    // pfErr reports an error raised inside the trap's own procedure, here error 9 in fsERROR().
    pfErr(9, QStringLiteral("fsERROR()"));
    ASSERT_EQ(ui->prompts().size(), 1u);
    // Exactly one box is shown, and it carries the critical icon.
    EXPECT_EQ(ui->prompts()[0].icon(), ui::vbCritical);
}

}  // namespace
