// The numbers of the property editor's boxes: the tax-credit percentage and the leading number.
#include <gtest/gtest.h>

#include "propertyeditor/fieldnumbers.h"
#include "support/qt_print.h"

// Traced: 1 of 3 gives 33.33 and 2 of 3 gives 66.67, rounded to two places; below 1 there is no
// leading zero (1 of 300 gives .33, 0 of 10 gives .00). 0 of 0 gives 0 as a change; any other zero
// total, 00 of 00, or an empty side leaves the text unchanged and empty.
TEST(FieldNumbers, TaxCreditPercentage) {
    struct Case {
        const char* qualified;
        const char* total;
        bool changed;
        const char* text;
    };
    const Case cases[] = {
        {"150", "200", true, "75.00"}, {"1", "3", true, "33.33"}, {"2", "3", true, "66.67"}, {"1", "300", true, ".33"},
        {"0", "10", true, ".00"},      {"0", "0", true, "0"},     {"5", "0", false, ""},     {"00", "00", false, ""},
        {"100", "50", true, "200.00"}, {"", "50", false, ""},     {"5", "", false, ""},
    };
    for (const Case& c : cases) {
        const PercentResult result = taxCreditPercent(QString::fromLatin1(c.qualified), QString::fromLatin1(c.total));
        EXPECT_EQ(result.changed, c.changed) << c.qualified << " of " << c.total;
        EXPECT_EQ(result.text, QString::fromLatin1(c.text)) << c.qualified << " of " << c.total;
    }
}

// The leading number is read after leading spaces, decimals included; text that does not start
// with a number reads 0.
TEST(FieldNumbers, LeadingNumberAndWholeNumbers) {
    EXPECT_EQ(leadingNumber("12abc"), 12);
    EXPECT_EQ(leadingNumber(" 7"), 7);
    EXPECT_EQ(leadingNumber("abc"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber("2.5x"), 2.5);
    EXPECT_EQ(wholeNumberText(87), "87");
    EXPECT_EQ(wholeNumberText(0), "0");
}
