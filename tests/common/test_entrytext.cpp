// Amounts, numbers and dates as the editors show and read them, whatever the system's locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "common/entrytext.h"

namespace {

// One row of the amount table, read through every reader in entrytext.
struct AmountCase {
    const char* text;
    // What entrytext::number should read: the value as typed, unrounded, or nullopt when the text
    // is no number.
    std::optional<double> number;
    // What entrytext::amount should read: the number rounded to cents, so "99.995" gives 100.0 and
    // "-0.004" gives 0.0.
    std::optional<double> amount;
    const char* shown;  // reformatAmount
};

// Commas are dropped wherever they stand ("1,2,00" reads 1200), and a leading "$" and surrounding
// spaces are ignored. Half a cent rounds away from zero ("-0.005" gives -0.01), and exponents and
// "inf" are refused.
const AmountCase kAmounts[] = {
    {"", std::nullopt, std::nullopt, ""},
    {"1234.5", 1234.5, 1234.5, "1,234.50"},
    {"1,234.50", 1234.5, 1234.5, "1,234.50"},
    {"1,2,00", 1200, 1200, "1,200.00"},
    {"99.999", 99.999, 100.0, "100.00"},
    {"99.995", 99.995, 100.0, "100.00"},
    {"1.005", 1.005, 1.01, "1.01"},
    {"-0.005", -0.005, -0.01, "-0.01"},
    {"-0.004", -0.004, 0.0, "0.00"},
    {"-50", -50, -50, "-50.00"},
    {"0", 0, 0, "0.00"},
    {"0.0", 0, 0, "0.00"},
    {".5", 0.5, 0.5, "0.50"},
    {"7.", 7, 7, "7.00"},
    {" 12 ", 12, 12, "12.00"},
    {"$1,000", 1000, 1000, "1,000.00"},
    {"12345678", 12345678, 12345678, "12,345,678.00"},
    {"1234567890123.456", 1234567890123.456, 1234567890123.46, "1,234,567,890,123.46"},
    // Texts that are no number stay as they are and read as nothing.
    {".", std::nullopt, std::nullopt, "."},
    {",", std::nullopt, std::nullopt, ","},
    {"-", std::nullopt, std::nullopt, "-"},
    {"12-3", std::nullopt, std::nullopt, "12-3"},
    {"1.2.3", std::nullopt, std::nullopt, "1.2.3"},
    {"1e5", std::nullopt, std::nullopt, "1e5"},
    {"inf", std::nullopt, std::nullopt, "inf"},
    {"abc", std::nullopt, std::nullopt, "abc"},
};

}  // namespace

TEST(EntryText, AmountsReadAndShownAsTheBoxesShowThem) {
    for (const AmountCase& c : kAmounts) {
        // All rows run in one test, so the trace labels a failure with its text.
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(entrytext::number(text).has_value(), c.number.has_value());
        if (c.number) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, so large values like
            // 1234567890123.456 need not match bit for bit.
            EXPECT_DOUBLE_EQ(*entrytext::number(text), *c.number);
        }
        EXPECT_EQ(entrytext::amount(text).has_value(), c.amount.has_value());
        if (c.amount) {
            EXPECT_DOUBLE_EQ(*entrytext::amount(text), *c.amount);
        }
        // A text that reads as nothing, such as "" or "abc", must give 0.0.
        EXPECT_DOUBLE_EQ(entrytext::amountOrZero(text), c.amount.value_or(0.0));
        // A text that is no number comes back unchanged, for example "12-3", rather than being
        // cleared.
        EXPECT_EQ(entrytext::reformatAmount(text), QString::fromLatin1(c.shown));
    }
}

// amountText rounds a computed double to cents and groups thousands. For example, 0.1 + 0.2 is a
// hair above 0.3 yet shows "0.30", and 999999.995 rounds up to "1,000,000.00".
TEST(EntryText, ComputedAmountsShowRoundedToCents) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {
        {0.0, "0.00"},
        {0.1 + 0.2, "0.30"},
        {1259.5, "1,259.50"},
        {-25.0, "-25.00"},
        {14000.0, "14,000.00"},
        {10000 * 1.4, "14,000.00"},
        {999999.995, "1,000,000.00"},
        {1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        // Streaming the value names the failing case.
        EXPECT_EQ(entrytext::amountText(c.value), QString::fromLatin1(c.shown)) << c.value;
    }
}

TEST(EntryText, TheSystemLocaleChangesNoText) {
    // The default locale is saved and then restored after the checks. Failed EXPECTs do not return
    // early, so the restore always runs.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "1.234,50" there
    EXPECT_EQ(entrytext::amountText(1234.5), "1,234.50");
    EXPECT_EQ(entrytext::reformatAmount("1234,5"), "12,345.00") << "a comma is a thousands separator";
    EXPECT_EQ(entrytext::dateText(QDate(2025, 3, 7)), "03-07-2025");
    // The slashed date is read month first, giving "03-07-2025" rather than the German day-first
    // order.
    EXPECT_EQ(entrytext::reformatDate("3/7/2025"), "03-07-2025");
    QLocale::setDefault(before);
}

// Dates show as MM-dd-yyyy, a null QDate shows empty, and the short form uses a two-digit year.
TEST(EntryText, DatesShownAndReshown) {
    EXPECT_EQ(entrytext::dateText(QDate(2025, 3, 7)), "03-07-2025");
    EXPECT_EQ(entrytext::dateText(QDate()), "");
    EXPECT_EQ(entrytext::shortDateText(QDate(1980, 1, 2)), "01-02-80");
    // reformatDate pads month and day and uses dashes. "02-30-2024", which is no real date, and
    // "1/-/" come back exactly as typed.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"", ""},
                 {"1/2/2024", "01-02-2024"},
                 {"12-31-2024", "12-31-2024"},
                 {"02-30-2024", "02-30-2024"},
                 {"1/-/", "1/-/"}};
    for (const auto& c : cases) {
        EXPECT_EQ(entrytext::reformatDate(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
    }
}
