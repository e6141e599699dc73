/*
 * Checks that db::Value converts the way VB does: null reads as empty text, 0 and false, and true
 * reads as -1. Dates have one stored text form, and other date texts and day serial numbers also
 * read back as dates. Table cases pass each value through toString, toLongLong and toBool, or
 * through toDate and toDateTime, and SCOPED_TRACE names the case that fails.
 */
#include "platform/db/value.h"

#include "dbtest.h"

using db::Value;
using dbtest::errorOf;

TEST(DbValue, ConversionsReadNullAsEmptyAndFollowVb) {
    struct Case {
        Value value;
        QString text;
        long long number;
        bool truth;
    };
    // Truth comes from the value itself and not from the rounded number: 2.5 rounds to 2 yet is
    // true, and 1/3 gives 0 yet is true. -0.0 prints as "0" and is false. Text converts by its
    // meaning: "yes" and "True" give -1, " 42 " gives 42 despite its blanks, and "abc" gives 0 and
    // false.
    const Case cases[] = {
        {Value(), "", 0, false},
        {Value(true), "-1", -1, true},
        {Value(false), "0", 0, false},
        {Value(2.5), "2.5", 2, true},  // banker's rounding, as CLng
        {Value(3.5), "3.5", 4, true},
        {Value(1.0 / 3.0), "0.333333333333333", 0, true},
        {Value(-0.0), "0", 0, false},
        {Value("True"), "True", -1, true},
        {Value("yes"), "yes", -1, true},
        {Value("-1"), "-1", -1, true},
        {Value("False"), "False", 0, false},
        {Value(" 42 "), " 42 ", 42, true},
        {Value("abc"), "abc", 0, false},
        {Value(""), "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.value.toString(), c.text);
        EXPECT_EQ(c.value.toLongLong(), c.number);
        EXPECT_EQ(c.value.toBool(), c.truth);
    }
}

// A QDateTime at midnight prints like a bare QDate, and invalid dates become null instead of text.
// "2/9/2024" reads month first, giving 9 February, while "2024-02-30" gives an invalid date.
TEST(DbValue, DatesTakeOneCanonicalText) {
    EXPECT_EQ(Value(QDate(2024, 2, 29)).toString(), "2024-02-29");
    EXPECT_EQ(Value(QDateTime(QDate(2024, 2, 29), QTime(0, 0))).toString(), "2024-02-29");
    EXPECT_EQ(Value(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))).toString(), "2024-02-29 13:05:09");
    EXPECT_TRUE(Value(QDate()).isNull());
    EXPECT_TRUE(Value(QDateTime()).isNull());

    EXPECT_EQ(Value("2024-02-29").toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(Value("2024-02-29 13:05:09").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
    EXPECT_EQ(Value("2/9/2024").toDate(), QDate(2024, 2, 9));
    EXPECT_EQ(Value(45351).toDate(), QDate(2024, 2, 29));  // a date serial number
    EXPECT_FALSE(Value("2024-02-30").toDate().isValid());
    EXPECT_FALSE(Value().toDate().isValid());
}

// The stored forms and the others read alike through toDate() and toDateTime().
TEST(DbValue, DateTextsAndSerialsReadAsTheirDay) {
    struct Case {
        Value value;
        QDate date;
        QTime time;  // invalid: the value is no date
    };
    // Only the listed shapes read as dates. Slashes in year-first order, eight undivided digits,
    // hour 24, 29 February 2023 and month 13 all give an invalid date and time. The fraction of a
    // serial is the time of day, so .5 is noon.
    const Case cases[] = {
        {"2024-02-29", {2024, 2, 29}, {0, 0}},
        {" 2024-02-29 ", {2024, 2, 29}, {0, 0}},
        {"2024-02-29 13:05:09", {2024, 2, 29}, {13, 5, 9}},
        {"2024-02-29T13:05:09", {2024, 2, 29}, {13, 5, 9}},
        {"2024-02-29 13:05", {2024, 2, 29}, {13, 5}},
        {"12/31/2023 11:59:59 PM", {2023, 12, 31}, {23, 59, 59}},
        {"2023-02-29", {}, {}},
        {"2024-13-01", {}, {}},
        {"2024-02-29 24:00:00", {}, {}},
        {"2024-02-2x", {}, {}},
        {"2024/02/29", {}, {}},
        {"20240229", {}, {}},
        {45351.5, {2024, 2, 29}, {12, 0}},
        {45351.999999999, {2024, 3, 1}, {0, 0}},  // a time that rounds up to midnight
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(c.value.toDate(), c.date);
        EXPECT_EQ(c.value.toDateTime(), c.time.isValid() ? QDateTime(c.date, c.time) : QDateTime());
    }
}

TEST(DbValue, StrictStringRefusesNull) {
    // Unlike toString, which gives "" for both, strictString raises err::InvalidUseOfNull on null
    // but returns empty text for an empty string.
    EXPECT_EQ(errorOf([] { Value().strictString(); }), err::InvalidUseOfNull);
    EXPECT_EQ(Value("").strictString(), "");
}

// A bool variant reads as -1, an int variant keeps Value::Type::Integer, a double comes back equal
// after a round trip, and an invalid QVariant is null.
TEST(DbValue, VariantsRoundTrip) {
    EXPECT_FALSE(Value().toVariant().isValid());
    EXPECT_EQ(Value::fromVariant(QVariant(true)).toLongLong(), -1);
    EXPECT_EQ(Value::fromVariant(QVariant(QDate(2023, 1, 2))).toString(), "2023-01-02");
    EXPECT_EQ(Value::fromVariant(QVariant(7)).type(), Value::Type::Integer);
    EXPECT_EQ(Value::fromVariant(Value(1.25).toVariant()), Value(1.25));
    EXPECT_TRUE(Value::fromVariant(QVariant()).isNull());
}
