// The California rules without a window: the CTCAC# check, the characters a property name may not
// hold, the state list look-up, duplicates and the deletion of a property with what belongs to it.
#include <gtest/gtest.h>

#include "ca_fixture.h"
#include "propertyeditor/castatelist.h"
#include "propertyeditor/ctcacformat.h"
#include "propertyeditor/propertydelete.h"
#include "propertyeditor/propertyduplicates.h"
#include "propertyeditor/propertynamecheck.h"

namespace {

// One row of the table: the typed text, the fault expected from check, the cleaned text expected,
// and either a message fragment or null when the message goes unchecked.
struct FormatCase {
    const char* typed;
    ctcac::Fault fault;
    const char* cleaned;  // what the check's cleaning gives
    const char* message;
};

}  // namespace

// Each table row goes through ctcac::check. The empty input shows that the prefix test runs before
// the length test: it fails as Prefix with '' named, not as Length with 0. The standardForm and
// messageTitle checks after the loop work on cleaned text and verdicts built separately.
TEST(CTCACFormat, TheThreeTestsInTheirOrderAndTheStandardForm) {
    // Cleaning drops separators and a letter such as ñ, but keeps ' and é (upper-cased to É). The
    // count includes the two-letter prefix: "CA-2010-14" cleans to "CA201014", 8 characters, so
    // Length reports '8' against '9'. Cleaned text stops at 22 characters, so
    // "CA1234567890123456789012345" becomes "CA12345678901234567890". The trailing X of the next
    // row is cut off before any letter test and ends as Length. "CA2010'14" counts 9 and passes,
    // so the apostrophe is not a letter.
    const FormatCase cases[] = {
        {"CA-2010-140", ctcac::Fault::None, "CA2010140", "The CTCAC# is correctly formated."},
        {"CA2010140", ctcac::Fault::None, "CA2010140", nullptr},
        {"CA/2010/140", ctcac::Fault::None, "CA2010140", nullptr},
        {"ca 2010 140", ctcac::Fault::None, "ca2010140", nullptr},
        {"CA-2010-14\u00f10", ctcac::Fault::None, "CA2010140", nullptr},
        {"CA-2010'14", ctcac::Fault::None, "CA2010'14", nullptr},
        {"CA-2010-14\u00e9", ctcac::Fault::None, "CA201014\u00c9", nullptr},
        {"CA-2010-14", ctcac::Fault::Length, "CA201014",
         "The CTCAC# entered is '8' digits long. It must be '9' digits long."},
        {"CA-2010-1400", ctcac::Fault::Length, "CA20101400", "'10' digits long"},
        {"CA1234567890123456789012345", ctcac::Fault::Length, "CA12345678901234567890", "'22' digits long"},
        {"CA12345678901234567890X", ctcac::Fault::Length, "CA12345678901234567890", "'22' digits long"},
        {"CA-201O-140", ctcac::Fault::Letters, "CA201O140",
         "Letter characters are not allowed in the second part of CTCAC#."},
        {"TX-2010-140", ctcac::Fault::Prefix, "TX2010140", "'TX' is not the correct State Code."},
        {"tx-2010-140", ctcac::Fault::Prefix, "TX2010140", "'TX' is not"},
        {" CA-2010-140", ctcac::Fault::Prefix, " CCA2010140", "' C' is not"},
        {"", ctcac::Fault::Prefix, "", "'' is not the correct State Code."},
    };
    for (const FormatCase& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        const ctcac::Verdict verdict = ctcac::check(typed);
        EXPECT_EQ(verdict.fault, c.fault) << c.typed;
        // A Prefix verdict's cleaned text is never compared, so the cleaned values in those rows,
        // such as " CCA2010140", are not asserted.
        if (c.fault != ctcac::Fault::Prefix) {
            // The expected text is upper-cased before comparison, so the row "ca2010140" stands
            // for "CA2010140".
            EXPECT_EQ(verdict.cleaned.text, QString::fromUtf8(c.cleaned).toUpper()) << c.typed;
        }
        if (c.message != nullptr) {
            // The message is matched as a substring, so "'10' digits long" checks only the
            // reported count.
            EXPECT_TRUE(ctcac::message(verdict).contains(QString::fromUtf8(c.message))) << c.typed;
        }
    }
    // standardForm puts hyphens after the first two and the next four characters: "CA2010140"
    // gives "CA-2010-140", and "CA2010'14" gives "CA-2010-'14".
    EXPECT_EQ(ctcac::standardForm(ctcac::clean(QStringLiteral("ca 2010 140")).text), "CA-2010-140");
    EXPECT_EQ(ctcac::standardForm(ctcac::clean(QStringLiteral("CA-2010'14")).text), "CA-2010-'14");
    EXPECT_EQ(ctcac::standardForm(ctcac::clean(QString::fromUtf8("CA-2010-14\u00e9")).text),
              QString::fromUtf8("CA-2010-14\u00c9"));
    // The Letters fault carries its own title, "Invalid Character".
    EXPECT_EQ(ctcac::messageTitle(ctcac::check(QStringLiteral("CA-201O-140"))), "Invalid Character");
}

// The order of the checks decides which character is named, not its position in the name: "Main &
// 1/2 Street" holds & before /, yet the slash is named. Each message is compared whole, spacing
// included.
TEST(PropertyNameCheck, TheFirstRefusedCharacterInTheOrderIsNamed) {
    const std::pair<const char*, const char*> refused[] = {
        {"Park & Main Apartments", "The AMPERSAND character   &   cannot be part of the file name."},
        {"O'Neil Court", "The APOSTROPHE character   '   cannot be part of the file name."},
        {"Main & 1/2 Street", "The FORWARD SLASH character   /   cannot be part of the file name."},
        {"A > B", "The GREATER THAN character   >   cannot be part of the file name."},
        {"A < B", "The LESS THAN character   <   cannot be part of the file name."},
        {"Back\\Side", "The BACKSLASH character   \\   cannot be part of the file name."},
        {"A | B", "The PIPE character   |    cannot be part of the file name."},
        {"Say \"Hi\"", "The QUOTE character   \"   cannot be part of the file name."},
        {"Tick`s", "The ACCENT character   `   cannot be part of the file name."},
    };
    for (const auto& [name, message] : refused) {
        const std::optional<QString> refusal = propertyname::refusal(QString::fromLatin1(name));
        // ASSERT stops the test here, because dereferencing an empty optional on the next line
        // would be undefined.
        ASSERT_TRUE(refusal) << name;
        EXPECT_EQ(*refusal, QString::fromLatin1(message)) << name;
    }
    // Hyphen, underscore, period, comma, parentheses, brackets, a non-ASCII é and the empty name
    // all pass, and refusal returns an empty optional.
    for (const char* name : {"Oak-Court_East. Phase (II), [North]", "Caf\u00e9 Gardens", ""}) {
        EXPECT_FALSE(propertyname::refusal(QString::fromUtf8(name))) << name;
    }
}

class CAStateList : public CAEditorTest {};

TEST_F(CAStateList, ANumberIsListedInAnyLetterCaseAndAMissingListIsNamed) {
    // No list has been written yet, so the answer is Unavailable and the problem text names the
    // missing CAProps.dat.
    const castatelist::Lookup missing = castatelist::lookUp(QStringLiteral("CA-2010-140"));
    EXPECT_EQ(missing.answer, castatelist::Answer::Unavailable);
    EXPECT_TRUE(missing.problem.contains(QStringLiteral("CAProps.dat"))) << missing.problem.toStdString();

    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court Apartments")},
               {QStringLiteral("CA-2011-001"), QString()}});
    // The list holds "CA-2010-140" and is searched with "ca-2010-140", so the match ignores letter
    // case.
    const castatelist::Lookup listed = castatelist::lookUp(QStringLiteral("ca-2010-140"));
    EXPECT_EQ(listed.answer, castatelist::Answer::Listed);
    EXPECT_EQ(listed.projectName, "Oak Court Apartments");
    // A listed number with an empty project name comes back with an empty name, not as NotListed.
    EXPECT_EQ(castatelist::lookUp(QStringLiteral("CA-2011-001")).projectName, "");
    // A number missing from a readable list is NotListed, which is kept apart from Unavailable for
    // an unreadable or missing list.
    EXPECT_EQ(castatelist::lookUp(QStringLiteral("CA-2099-999")).answer, castatelist::Answer::NotListed);

    // Overwrites the list with bytes that are no database, to reach the "cannot be read" path.
    folder.writeFile(QStringLiteral("CAProps.dat"), "not a database at all");
    const castatelist::Lookup damaged = castatelist::lookUp(QStringLiteral("CA-2010-140"));
    EXPECT_EQ(damaged.answer, castatelist::Answer::Unavailable);
    EXPECT_TRUE(damaged.problem.contains(QStringLiteral("cannot be read")));
    EXPECT_EQ(folder.readFile(QStringLiteral("CAProps.dat")), "not a database at all") << "the list is only read";
}

class CAStore : public CAEditorTest {};

TEST_F(CAStore, DuplicatesLeaveTheirOwnPropertyOut) {
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    property(QStringLiteral("Birch Row"), QStringLiteral("CA-2011-002"));
    db::Database db = db::Database::open(file);
    // The third argument is a property to leave out: with oak it finds no other holder of
    // ca-2010-140, and with 0 it finds Oak Court.
    EXPECT_FALSE(propertyduplicates::nameWithProjectID(db, QStringLiteral("ca-2010-140"), oak));
    EXPECT_EQ(propertyduplicates::nameWithProjectID(db, QStringLiteral("ca-2010-140"), 0).value_or(""), "Oak Court");
    EXPECT_EQ(propertyduplicates::nameWithProjectID(db, QStringLiteral("CA-2011-002"), oak).value_or(""), "Birch Row");
    EXPECT_FALSE(propertyduplicates::projectIDWithName(db, QStringLiteral("OAK COURT"), oak));
    // The name search ignores case and the surrounding spaces: " birch row " finds Birch Row,
    // while "OAK COURT" is left out because it is oak itself.
    EXPECT_EQ(propertyduplicates::projectIDWithName(db, QStringLiteral(" birch row "), oak).value_or(""),
              "CA-2011-002");
}

TEST_F(CAStore, APropertyGoesWithEverythingBelowItAndOthersStay) {
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    const int birch = property(QStringLiteral("Birch Row"), QStringLiteral("CA-2011-002"));
    certification(oak, QStringLiteral("101"), QStringLiteral("20/50"), 0, 50);
    certification(birch, QStringLiteral("201"), QStringLiteral("20/50"), 0, 50);
    // Only oak gets a SysParameters row, so that table is checked for oak alone below.
    execute(QStringLiteral("INSERT INTO [SysParameters] ([PropNumber], [UserName]) VALUES (?, 'x')"), {oak});
    const int ownerKey = owner(QStringLiteral("Shared Owner"));
    // Every property is given the same owner, which must survive the deletion.
    execute(QStringLiteral("UPDATE [Property] SET [PropOwnerNumber] = ?"), {ownerKey});
    {
        db::Database db = db::Database::open(file);
        // The block ends this handle's life before count() opens the file again for the checks.
        propertydelete::deletePropertyWithDependents(db, oak);
    }
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "SysParameters"}) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ?").arg(table), {oak}), 0)
            << table;
        if (QLatin1String(table) != QLatin1String("SysParameters")) {
            // Birch keeps exactly one row in each of its tables, the single building, unit and
            // event its certification made.
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ?").arg(table), {birch}), 1)
                << table;
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM [Owners]"), 1) << "an affiliate may serve other properties";
}
