// The text checks every window shares: BIN cleaning and form, state codes, folder paths.
#include "common/bin.h"
#include "common/global_paths.h"
#include "common/global_state.h"
#include "common/globals.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(BINCheck, CleansAndChecksAsTheTableSays) {
    struct Case {
        QString input;
        QString cleaned;
        bool hasLetters;
        bool wellFormed;
    };
    const Case cases[] = {
        {"MD-96-12345", "MD9612345", false, true},
        {"md 96 12345", "MD9612345", false, true},          // prefix case and spaces do not matter
        {"vi.12.34567", "VI1234567", false, true},
        {"CA_12(34)567", "CA1234567", false, true},
        {"NY9612345", "NY9612345", false, false},           // a state, but not an accepted prefix
        {"MD96123X5", "MD96123X5", true, false},            // a letter after the prefix
        {"MD96123x5", "MD96123X5", true, false},
        {"MD961234", "MD961234", false, false},             // 8 characters
        {"MD96123456", "MD96123456", false, false},         // 10 characters
        {"MD'961234", "MD'961234", false, true},            // the apostrophe is kept and counts
        {QString::fromUtf8("MDñ9612345"), "MD9612345", false, true},  // ñ is removed
        {QString::fromUtf8("MDé961234"), QString::fromUtf8("MDÉ961234"), false, true},  // é is kept, no A-Z
        {QString::fromUtf8("MD96ß2345"), QString::fromUtf8("MD96ß2345"), false, true},  // ß stays one character
        {"MD\t9612345", "MD\t9612345", false, false},       // a tab is kept
        {" MD9612345", " M9612345", false, false},          // the result starts with the input's first two
        {"X", "X", false, false},
        {"ab-cd", "ABCD", true, false},
        {"CA-" + QString(25, QLatin1Char('1')), "CA" + QString(20, QLatin1Char('1')), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        gBINHasLetters = !c.hasLetters;
        EXPECT_EQ(gCleanString(c.input), c.cleaned);
        EXPECT_EQ(gBINHasLetters, c.hasLetters);
        EXPECT_EQ(gFormatBIN_Silent(c.input), c.wellFormed);
    }
    for (const char* prefix : {"CA", "CT", "HI", "MA", "MD", "WV", "VI"}) {
        EXPECT_TRUE(gFormatBIN_Silent(QString::fromLatin1(prefix) + "-96-12345")) << prefix;
    }
}

TEST(StateCheck, AcceptsTheFixedCodesInAnyCase) {
    struct Case {
        QString code;
        bool accepted;
    };
    const Case cases[] = {
        {"dc", true}, {"Pr", true}, {"DL", true}, {"DE", true}, {"VI", true}, {"wy", true},
        {"GU", false}, {"DE ", false}, {" CA", false}, {"", false}, {"CAL", false}, {"XX", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gVerifyState(c.code), c.accepted) << '"' << c.code.toStdString() << '"';
    }
}

TEST(ChkBackSlash, AddsOneSeparatorWhereNoneEnds) {
    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {"", ""},
        {"/home/ann/Reports", "/home/ann/Reports/"},
        {"/home/ann/Reports/", "/home/ann/Reports/"},
        {"/", "/"},
        {"Reports\\", "Reports\\/"},  // a backslash is an ordinary character in a Linux name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gChkBackSlash(c.path), c.expected) << c.path.toStdString();
    }
}
