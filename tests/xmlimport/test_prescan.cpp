// What the raw text tells before parsing, and how texts become values.

#include <gtest/gtest.h>

#include "xmlimport/progressbar.h"
#include "xmlimport/xmlprescan.h"
#include "xmlimport/xmlvalues.h"

namespace {

// The second argument decides whether 4.0 race codes count as a marker; without any marker the
// third argument is returned. Later standards win over earlier ones. For example,
// "<IncomeDesignation><Race>AIND</Race>" gives 4.0 with the codes but falls back to 2.0 without
// them.
TEST(PrescanTest, VersionMarkers) {
    struct Case {
        QByteArray text;
        const char* prescan;  // with the 4.0 race codes
        const char* load;     // without them
    };
    const Case cases[] = {
        {"<Race>PO</Race>", "4.0", "1.9"},
        {"<Unit UnitNumber=\"PO1\"/><City>POMONA</City>", "1.9", "1.9"},  // letters in other values are no codes
        {"<IncomeDesignation>50</IncomeDesignation>", "2.0", "2.0"},
        {"<MostRestrictiveIncomeDesignation>", "3.0", "3.0"},
        {"<IncomeDesignation><Race>AIND</Race>", "4.0", "2.0"},
        {"<MostRestrictiveIncomeDesignation> NAHMAStandardVersion=\"5.0\"", "5.0", "5.0"},
        {"NAHMAStandardVersion=\"5.0\" <Race>AK</Race>", "5.0", "5.0"},
        {"TaxCreditValue=\"1\" NAHMAStandardVersion=", "6.0", "6.0"},
        {"IndustryStandardV7.0.xsd TaxCreditValue=", "7.0", "7.0"},
        {"<incomedesignation>", "1.9", "1.9"},  // markers compare with their letter case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(xmlprescan::detectVersion(c.text, true, "1.9"), c.prescan);
        EXPECT_EQ(xmlprescan::detectVersion(c.text, false, "1.9"), c.load);
    }
}

// Only the exact <Adjustment> tag counts, not <Adjustments>. Income averaging needs the value 50
// with no surrounding blanks.
TEST(PrescanTest, AdjustmentAndIncomeAveraging) {
    EXPECT_TRUE(xmlprescan::hasAdjustment("<Event><Adjustment>"));
    EXPECT_FALSE(xmlprescan::hasAdjustment("<Adjustments>"));
    EXPECT_TRUE(
        xmlprescan::usesIncomeAveraging("<FederalIncomeAveragingDesignation>50</FederalIncomeAveragingDesignation>"));
    EXPECT_FALSE(
        xmlprescan::usesIncomeAveraging("<FederalIncomeAveragingDesignation> 50 </FederalIncomeAveragingDesignation>"));
    EXPECT_FALSE(
        xmlprescan::usesIncomeAveraging("<FederalIncomeAveragingDesignation>55</FederalIncomeAveragingDesignation>"));
}

// Bytes are divided by 1,000,000 and cut to three significant digits, keeping every integer digit:
// 1,234,567 gives 1.23, 12,345,678 gives 12.3 and 1,234,567,890 gives 1234. The shown text has two
// decimals and thousands separators, so 1234 becomes "1,234.00 mb".
TEST(PrescanTest, SizeInMegabytes) {
    struct Case {
        qint64 bytes;
        double megabytes;
        const char* shown;
    };
    const Case cases[] = {
        {1234567, 1.23, "1.23 mb"},        {12345678, 12.3, "12.30 mb"}, {123456789, 123, "123.00 mb"},
        {1000000, 1, "1.00 mb"},           {1000001, 1, "1.00 mb"},      {150, 0.00, "0.00 mb"},
        {1234567890, 1234, "1,234.00 mb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_DOUBLE_EQ(xmlprescan::sizeInMegabytes(c.bytes), c.megabytes);
        EXPECT_EQ(xmlprescan::sizeText(xmlprescan::sizeInMegabytes(c.bytes)), c.shown);
    }
}

TEST(ValuesTest, NumbersAndDates) {
    // Blanks, a sign, a leading dot and commas in groups of three are accepted. "1,23", exponents
    // and a doubled sign are not.
    EXPECT_TRUE(xmlvalues::isNumeric(" -1,234.5 "));
    EXPECT_TRUE(xmlvalues::isNumeric(".5"));
    for (const char* text : {"", " ", ".", "1,23", "12abc", "1e5", "123-45-6789", "--1"}) {
        EXPECT_FALSE(xmlvalues::isNumeric(text)) << text;
    }
    // Reads the number at the start after blanks, giving 0 when there is none.
    EXPECT_EQ(xmlvalues::leadingNumber("  12abc"), 12);
    EXPECT_EQ(xmlvalues::leadingNumber("-3.5x"), -3.5);
    EXPECT_EQ(xmlvalues::leadingNumber("abc"), 0);
    // Must fit a signed 16-bit value, so 32768 is refused.
    EXPECT_EQ(xmlvalues::shortNumber("32767"), 32767);
    EXPECT_FALSE(xmlvalues::shortNumber("32768"));
    EXPECT_EQ(xmlvalues::shortNumber("2.5"), 2);  // half to even
    EXPECT_EQ(xmlvalues::xmlDate("2023-03-01T00:00:00-08:00"), QDate(2023, 3, 1));
    // Besides ISO dates with a time and offset, US month/day/year forms are read, and a two-digit
    // year "23" becomes 2023.
    EXPECT_EQ(xmlvalues::xmlDate("3/1/2023 12:00:00 AM"), QDate(2023, 3, 1));
    EXPECT_EQ(xmlvalues::xmlDate("03-01-23"), QDate(2023, 3, 1));
    EXPECT_FALSE(xmlvalues::xmlDate("2023-02-30"));
    EXPECT_FALSE(xmlvalues::xmlDate("soon"));
}

// Accented letters become their base letters and both apostrophe kinds are removed, while "&" and
// ";" are kept.
TEST(ValuesTest, CharacterSubstitutions) {
    EXPECT_EQ(xmlvalues::cleanValue(QString::fromUtf8("Peña O’Brien's ÑÓó & Co; x")),
              QString::fromUtf8("Pena OBriens NOo & Co; x"));
    EXPECT_EQ(xmlvalues::cleanValue("plain"), "plain");
}

TEST(ValuesTest, ProgressBar) {
    QString bar;
    // After 37 ticks the 38th makes the bar 38 long and ends it with kFace. The 39th makes it 39
    // long, and the 40th starts over at a single kBlock.
    for (int i = 0; i < 37; ++i) {
        bar = progressbar::tick(bar);
    }
    bar = progressbar::tick(bar);
    EXPECT_EQ(bar.size(), 38);
    EXPECT_EQ(bar.back(), progressbar::kFace);
    bar = progressbar::tick(bar);
    EXPECT_EQ(bar.size(), 39);
    EXPECT_EQ(progressbar::tick(bar), QString(progressbar::kBlock));  // starts again
    // The full bar is 37 characters long even when given a two-character bar.
    EXPECT_EQ(progressbar::full("ab").size(), 37);
}

}  // namespace
