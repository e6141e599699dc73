// The BIN rule of the building windows: cleaning, the three tests in their order, the standard
// form and the messages.
#include <gtest/gtest.h>

#include "buildingeditor/binformat.h"
#include "support/qt_print.h"

namespace {

using binformat::Fault;

// Each row gives the text as typed, the fault `check` reports, the cleaned text and a piece of its
// message. The rows show the order of the tests: the state code is judged on the typed text, so "
// MD-08-10101" fails on ' M' although cleaning drops the space; letters come next, then the
// cleaned length.
TEST(BINFormat, EveryCaseIsJudgedByItsFirstFailingTest) {
    struct Case {
        QString typed;
        Fault fault;
        QString cleaned;
        QString message;  // a part of the loud check's message
    };
    // "MD" plus these 23 digits cleans to "MD" plus 20 digits, 22 characters, so the length
    // message reports '22' and anything past the 22nd character is dropped.
    const QString twentyThreeDigits(23, QLatin1Char('1'));
    const Case cases[] = {
        // every accepted state code, in either letter case
        {"CA-10-14001", Fault::None, "CA1014001", "correctly formated"},
        {"ct-10-14001", Fault::None, "CT1014001", "correctly formated"},
        {"HI-10-14001", Fault::None, "HI1014001", "correctly formated"},
        {"Ma-10-14001", Fault::None, "MA1014001", "correctly formated"},
        {"MD-08-10101", Fault::None, "MD0810101", "correctly formated"},
        {"wv-08-10101", Fault::None, "WV0810101", "correctly formated"},
        {"VI-08-10101", Fault::None, "VI0810101", "correctly formated"},
        // separators and punctuation
        {"MD0810101", Fault::None, "MD0810101", ""},
        {"md 08 10101", Fault::None, "MD0810101", ""},
        {"MD/08/10101", Fault::None, "MD0810101", ""},
        {"MD.08.10101", Fault::None, "MD0810101", ""},
        {"MD(08)_10101!", Fault::None, "MD0810101", ""},
        {QString::fromUtf8("MD-08-10101ñ"), Fault::None, "MD0810101", ""},
        {QString::fromUtf8("MD-08-1010é"), Fault::None, QString::fromUtf8("MD081010É"), ""},  // é stays and counts
        {"MD-08-1010'", Fault::None, "MD081010'", ""},                                        // so does an apostrophe
        // the state code is tested on the text as typed
        {"AS-08-10101", Fault::StateCode, "AS0810101", "'AS' is not a valid State Code for the BIN."},
        {"tx-08-10101", Fault::StateCode, "TX0810101", "'TX' is not a valid State Code"},
        {" MD-08-10101", Fault::StateCode, "MD0810101", "' M' is not a valid State Code"},
        {"-MD0810101", Fault::StateCode, "MD0810101", "'-M'"},
        {"", Fault::StateCode, "", "'' is not a valid State Code"},
        // letters after the state code
        {"MD-08-1O101", Fault::Letters, "MD081O101",
         "Letter characters are not allowed in the second part of the BIN."},
        {"MD-08-1o101", Fault::Letters, "MD081O101", "Letter characters"},
        // the cleaned length
        {"MD-08-1010", Fault::Length, "MD081010", "The BIN entered is '8' digits long. It must be '9' digits long."},
        {"MD-08-101011", Fault::Length, "MD08101011", "'10' digits long"},
        {"MD" + twentyThreeDigits, Fault::Length, "MD" + twentyThreeDigits.left(20), "'22' digits long"},
        // a letter beyond the 22nd character is never seen
        {"MD" + QString(20, QLatin1Char('1')) + "X", Fault::Length, "MD" + QString(20, QLatin1Char('1')), "'22'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const binformat::Verdict verdict = binformat::check(c.typed);
        EXPECT_EQ(verdict.fault, c.fault);
        EXPECT_EQ(verdict.cleaned.text, c.cleaned);
        // `QString::contains` of an empty string is true, so rows with an empty message check only
        // the fault and the cleaned text.
        EXPECT_TRUE(binformat::message(verdict).contains(c.message)) << binformat::message(verdict).toStdString();
    }
}

// `rewritten` upper-cases the cleaned text and puts a hyphen after its 2nd and 4th characters when
// more follow: "MD0" gives "MD-0", "CA" stays "CA", and extra digits stay at the end.
TEST(BINFormat, TheStandardFormAddsOnlyTheTwoHyphens) {
    struct Case {
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {"MD0810101", "MD-08-10101"},
        {"md-08-10101", "MD-08-10101"},
        {"MD-08-10101", "MD-08-10101"},
        {"MD081010", "MD-08-1010"},
        {"MD08", "MD-08"},
        {"MD0", "MD-0"},
        {"CA", "CA"},
        {"", ""},
        {"MD08101011", "MD-08-101011"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(binformat::rewritten(c.typed), c.shown) << c.typed.toStdString();
        // Cleaning what the mask made gives the same characters back.
        EXPECT_EQ(binformat::clean(binformat::rewritten(c.typed)).text, binformat::clean(c.typed).text);
    }
}

// The state code is skipped here: "XX" and the leading space of " MD" pass. A letter after the
// state code fails, as do 8 characters and the 2 characters of "CA".
TEST(BINFormat, TheCheckWithoutStateCodeLooksAtLettersAndLengthOnly) {
    EXPECT_TRUE(binformat::passesLettersAndLength(binformat::clean("XX-08-10101")));
    EXPECT_TRUE(binformat::passesLettersAndLength(binformat::clean(" MD-08-10101")));
    EXPECT_FALSE(binformat::passesLettersAndLength(binformat::clean("MD-08-1O101")));
    EXPECT_FALSE(binformat::passesLettersAndLength(binformat::clean("MD-08-1010")));
    EXPECT_FALSE(binformat::passesLettersAndLength(binformat::clean("CA")));
}

TEST(BINFormat, TheKeepQuestionQuotesTheBINAsShown) {
    // The BIN is quoted as passed, and the two sentences are split by two CRLF pairs.
    EXPECT_EQ(binformat::keepQuestion("XX-08-10101"),
              "The BIN: 'XX-08-10101' is not correctly formatted to the HUD specification.\r\n\r\n"
              "Do you wish to proceed without providing a correctly formatted BIN?");
}

}  // namespace
