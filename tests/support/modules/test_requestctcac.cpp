// The CTCAC# rule of the request lists: cleaning, the three tests in order, the display form.
#include <gtest/gtest.h>

#include "support/requestctcac.h"

namespace {

// One entry with what check should find: the fault, the cleaned text, and the message shown for a
// failing verdict.
struct CTCACCase {
    const char* entry;
    ctcac::Fault fault;
    const char* cleaned;  // clean(entry).text
    const char* message;  // ctcac::message of the verdict ("" when it passes)
};

// Cleaning upper-cases letters (o to O, é to É), drops spaces, dashes and ñ, and keeps the
// apostrophe; the state code is judged on the entry's first two characters, so " CA2020123" fails
// as ' C' although it cleans to a good number.
TEST(RequestCTCAC, EntriesAreCleanedAndJudgedInOrder) {
    // The empty entry cleans to "CA", only two characters long, yet fails on the prefix, so the
    // prefix is judged before the length.
    const CTCACCase cases[] = {
        {"ca 2020 123", ctcac::Fault::None, "CA2020123", ""},
        {"CA-2020-123", ctcac::Fault::None, "CA2020123", ""},
        {"CA2020123", ctcac::Fault::None, "CA2020123", ""},
        {"CA-2020-12301", ctcac::Fault::Length, "CA202012301",
         "The CTCAC# entered is '11' digits long. It must be '9' digits long."},
        {"", ctcac::Fault::Prefix, "CA", "'' is not the correct State Code."},
        {" CA2020123", ctcac::Fault::Prefix, "CA2020123", "' C' is not the correct State Code."},
        {"TX-2020-123", ctcac::Fault::Prefix, "CA2020123", "'TX' is not the correct State Code."},
        {"CA-2020-12o", ctcac::Fault::Letters, "CA202012O",
         "Letter characters are not allowed in the second part of CTCAC#."},
        {"CA-2020-1\u00F13", ctcac::Fault::Length,
         "CA20201"
         "3",
         "The CTCAC# entered is '8' digits long. It must be '9' digits long."},
        {"CA-2020-1'3", ctcac::Fault::None, "CA20201'3", ""},
        {"CA-2020-1\u00E93", ctcac::Fault::None, "CA20201\u00C93", ""},
        {"CA-1234567890-1234567890-12345", ctcac::Fault::Length, "CA12345678901234567890",
         "The CTCAC# entered is '22' digits long. It must be '9' digits long."},
    };
    for (const CTCACCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const ctcac::Verdict verdict = requestctcac::check(QString::fromUtf8(c.entry));
        EXPECT_EQ(verdict.fault, c.fault);
        EXPECT_EQ(verdict.cleaned.text, QString::fromUtf8(c.cleaned));
        // Passing cases give "" as the message, so the message is compared only when a fault is
        // expected.
        if (c.fault != ctcac::Fault::None) {
            EXPECT_EQ(ctcac::message(verdict), QString::fromUtf8(c.message));
        }
    }
}

TEST(RequestCTCAC, CleaningAlwaysAnswersACaliforniaNumber) {
    EXPECT_EQ(requestctcac::clean(QStringLiteral("tx 2020 123")).text, QStringLiteral("CA2020123"));
    EXPECT_FALSE(requestctcac::clean(QStringLiteral("tx 2020 123")).lettersFound) << "the state code is not scanned";
    EXPECT_TRUE(requestctcac::clean(QStringLiteral("ca 2020 a23")).lettersFound);
    // Every listed punctuation mark is dropped, leaving only the "CA" that cleaning always puts
    // first.
    EXPECT_EQ(requestctcac::clean(QStringLiteral(" &><-_.!@#$%^*()+=\\/?~`|{}[],:;")).text, QStringLiteral("CA"));
    // displayForm upper-cases and puts dashes after the second and sixth characters: "ca2020123"
    // becomes "CA-2020-123".
    EXPECT_EQ(requestctcac::displayForm(QStringLiteral("ca2020123")), QStringLiteral("CA-2020-123"));
}

}  // namespace
