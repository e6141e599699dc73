// The rules behind the state property list window that need no window: a typed number made into
// a search pattern, the BINs an entry proposes, the building count, and the administrator's checks
// of a list entry.
#include <gtest/gtest.h>

#include "propertyeditor/listbins.h"
#include "propertyeditor/listrecord.h"
#include "propertyeditor/statelistquery.h"

// Each case runs the typed text through cleanNumber and then lays the cleaned text into the number
// form, keeping the case of the letters. Marks, blanks and "ñ" are dropped, so "c.a_2010/123ñ"
// cleans to "ca2010123" and is laid as "ca-2010-123". The two dashes appear even when the parts
// are short: "ca20" becomes "ca-20-" and empty text becomes "--". A ten-character entry puts four
// characters in the last part.
TEST(StateListSearchNumber, TheTypedNumberIsCleanedAndLaidIntoTheNumberForm) {
    struct Case {
        const char* typed;
        const char* cleaned;
        const char* laid;
    };
    const Case cases[] = {
        {"CA-2010-123", "CA2010123", "CA-2010-123"},
        {"ca2010123", "ca2010123", "ca-2010-123"},
        {"ca2010", "ca2010", "ca-2010-"},
        {"ca 2010 12", "ca201012", "ca-2010-12"},
        {"ca20", "ca20", "ca-20-"},
        {"c.a_2010/123ñ", "ca2010123", "ca-2010-123"},
        {"ca20101234", "ca20101234", "ca-2010-1234"},
        {"", "", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // fromUtf8 is used so that the "ñ" case reaches cleanNumber as one character.
        const QString cleaned = statelistquery::cleanNumber(QString::fromUtf8(c.typed));
        EXPECT_EQ(cleaned, QLatin1String(c.cleaned));
        // The mask is built from the cleaned text, not the typed text, so the dashes from
        // "CA-2010-123" are removed before the form lays them in again.
        EXPECT_EQ(statelistquery::numberMask(cleaned), QLatin1String(c.laid));
    }
}

// The stem from a project number keeps the state code, the last two digits of the year and the
// last part, so "CA-2010-123" gives "CA10123". The stem from a range keeps its first seven
// characters.
TEST(StateListBINs, AnEntryProposesItsBINsFromItsNumberOrItsRange) {
    EXPECT_EQ(listbins::stemFromProjectNumber(QStringLiteral("CA-2010-123")), "CA10123");
    EXPECT_EQ(listbins::stemFromRange(QStringLiteral("ABCDEFGHIJ")), "ABCDEFG");
    // Each BIN is the stem laid out as two, two and the rest, followed by a two-digit serial that
    // starts at 01.
    EXPECT_EQ(listbins::bins(QStringLiteral("CA10123"), 3), (QStringList{"CA-10-12301", "CA-10-12302", "CA-10-12303"}));
    const QStringList twelve = listbins::bins(QStringLiteral("ABCDEFG"), 12);
    ASSERT_EQ(twelve.size(), 12);
    // The serial is padded to two digits, so the ninth BIN (index 8) ends in "09" and the tenth
    // ends in "10".
    EXPECT_EQ(twelve[8], "AB-CD-EFG09");
    EXPECT_EQ(twelve[9], "AB-CD-EFG10");
    EXPECT_EQ(twelve[11], "AB-CD-EFG12");
    // A count of zero or below proposes no BINs at all rather than failing.
    EXPECT_TRUE(listbins::bins(QStringLiteral("CA10123"), 0).isEmpty());
    EXPECT_TRUE(listbins::bins(QStringLiteral("CA10123"), -2).isEmpty());
    // The two masks together show that the characters fill the places from the right. A short stem
    // ends up at the end behind blanks, and a tenth character widens the first part.
    EXPECT_EQ(listbins::binMask(QStringLiteral("ABC")), "  -  -  ABC") << "places without a character are blank";
    EXPECT_EQ(listbins::binMask(QStringLiteral("CA10123100")), "CA1-01-23100") << "a tenth character stands in front";
}

// Whole numbers count, including zero and negative values, and text counts when it holds a whole
// number, even with blanks around it. A null value, empty text, a decimal, a word and "nan" give
// no count. 40000 is also refused even though it is whole.
TEST(StateListBINs, OnlyAWholeNumberCountsBuildings) {
    struct Case {
        db::Value value;
        std::optional<int> count;
    };
    const Case cases[] = {
        {12, 12},
        {QStringLiteral("7"), 7},
        {QStringLiteral(" 4 "), 4},
        {0, 0},
        {-3, -3},
        {db::Value(), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("12.5"), std::nullopt},
        {QStringLiteral("twelve"), std::nullopt},
        {40000, std::nullopt},
        {QStringLiteral("nan"), std::nullopt},
    };
    for (const Case& c : cases) {
        // The trace shows the value as text, so a failing case can be identified even when the
        // value is null.
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(listbins::buildingCount(c.value), c.count);
    }
}

// The cases are ordered by the check that stops them. On a pass, the message column holds the
// number as it is stored. On a failure, it holds a piece of the message, along with the box that
// gets focus and any text written back into the ID box.
TEST(StateListRecord, TheAdministratorsEntryIsCheckedInOrder) {
    struct Case {
        bool caList;
        listrecord::Fields fields;
        bool ok;
        const char* message;  // part of the message; for a pass, the number as stored
        listrecord::Box focus;
        std::optional<QString> boxText;
    };
    // The helper fills the project ID and name, leaves the five middle fields empty and puts the
    // set-aside last. Its defaults let each case change only the field it is testing.
    const auto ca = [](const char* id, const char* name = "Oak Court", const char* setAside = "20/50") {
        return listrecord::Fields{QString::fromUtf8(id),      QString::fromUtf8(name), {}, {}, {}, {}, {},
                                  QString::fromUtf8(setAside)};
    };
    // A RAZ entry has no set-aside field, so the last field stays empty, and the set-aside check
    // only applies to the California list.
    const auto raz = [](const char* id, const char* name = "Aloha") {
        return listrecord::Fields{QString::fromUtf8(id), QString::fromUtf8(name), {}, {}, {}, {}, {}, {}};
    };
    const Case cases[] = {
        {true, ca("ca 2016.123"), true, "CA-2016-123", listrecord::Box::ProjectID, QStringLiteral("CA-2016-123")},
        {true, ca(""), false, "The 'PROJECT ID' must be set.", listrecord::Box::ProjectID, std::nullopt},
        {true, ca("CX-2016-123"), false, "'CX' is not the correct State Code for the BIN.", listrecord::Box::ProjectID,
         std::nullopt},
        {true, ca(" CA2016123"), false, "' C' is not the correct State Code", listrecord::Box::ProjectID, std::nullopt},
        {true, ca("CA-2016-123", ""), false, "The 'PROPERTY NAME' must be set.", listrecord::Box::Name, std::nullopt},
        {true, ca("CA-2016-123", "Oak", ""), false, "The 'FEDERAL SET_ASIDE' must be set.", listrecord::Box::SetAside,
         std::nullopt},
        {true, ca("CA-2016-12A"), false, "Letter characters are not allowed in the second part of 'ProjectID'.",
         listrecord::Box::ProjectID, QStringLiteral("CA201612A")},
        {true, ca("CA-2016-1234"), false, "The 'ProjectID' entered is '10' digits long. It must be '9' digits long.",
         listrecord::Box::ProjectID, std::nullopt},
        {true, ca("CA-2016-12345678901234567890"), false, "entered is '22' digits long", listrecord::Box::ProjectID,
         std::nullopt},
        {false, raz("hi2010123"), true, "HI-2010-123", listrecord::Box::ProjectID, QStringLiteral("HI-2010-123")},
        {false, raz("rh-2010-123"), true, "RH-2010-123", listrecord::Box::ProjectID, QStringLiteral("RH-2010-123")},
        {false, raz("CA-2010-123"), false, "'CA' is not the correct State Code", listrecord::Box::ProjectID,
         std::nullopt},
        {false, raz(""), false, "'' is not the correct State Code", listrecord::Box::ProjectID, std::nullopt},
        {false, raz("HI-2010-123", ""), false, "The Property Name must be set.", listrecord::Box::Name, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.projectID.toStdString());
        // The first argument chooses the California rules, which check the set-aside and the digit
        // count. The RAZ rules accept other state codes such as "HI" and "RH".
        const listrecord::Verdict verdict = listrecord::check(c.caList, c.fields);
        EXPECT_EQ(verdict.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(verdict.projectIDText, QString::fromUtf8(c.message));
        } else {
            // contains is used, not equality, so each case only pins the part of the message that
            // matters. The full message is printed if the check fails.
            EXPECT_TRUE(verdict.message.contains(QString::fromUtf8(c.message))) << verdict.message.toStdString();
            EXPECT_EQ(verdict.focus, c.focus);
            // Both sides are optionals. A failure either carries no text for the box, or, as in
            // the letter case, carries the number with its marks removed ("CA201612A").
            EXPECT_EQ(verdict.projectIDText, c.boxText);
        }
    }
}
