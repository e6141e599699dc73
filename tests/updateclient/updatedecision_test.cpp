// Whether an offered update is due, and the one rule both programs read `Number` by.
#include "updateclient/updatedecision.h"

#include <gtest/gtest.h>

#include "common/updatepackage.h"

namespace {

TEST(UpdateDecision, DueOnlyForAHigherWholeNumber) {
    struct Case {
        const char* installed;
        const char* offered;
        bool due;
    };
    const Case cases[] = {
        {"", "1", true},  // no Update.ini, or no Number in it
        {"", "0", false},
        {"12", "12", false},
        {"12", "11", false},
        {"12", "13", true},
        {" 12 ", "13 ", true},   // blanks around the number
        {"5.9", "5.10", false},  // not whole numbers: the Updater would refuse 5.10
        {"5", "6.0", false},
        {"", "a5", false},         // a letter before the digits
        {"", "7a", false},         // a letter after them
        {"7a", "8", true},         // an installed number that is none counts as 0
        {"40000", "40001", true},  // past 16 bits
        {"2147483646", "2147483647", true},
        {"1", "2147483648", false},  // past 32 bits
        {"-3", "-2", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gUpdateIsDue(QString::fromLatin1(c.installed), QString::fromLatin1(c.offered)), c.due)
            << "installed \"" << c.installed << "\", offered \"" << c.offered << '"';
    }
}

TEST(UpdateDecision, NumberIsAWhole32BitNumber) {
    EXPECT_EQ(readUpdateNumber(QStringLiteral("40000")), 40000);
    EXPECT_EQ(readUpdateNumber(QStringLiteral(" 12\t")), 12);
    EXPECT_EQ(readUpdateNumber(QStringLiteral("-2147483648")), std::numeric_limits<qint32>::min());
    for (const char* text : {"", " ", "-", "+5", "1e3", "1,000", "12 13", "0x10", "2147483648", "１２"}) {
        EXPECT_FALSE(readUpdateNumber(QString::fromUtf8(text))) << text;
    }
}

}  // namespace
