// The set-aside election: what the editor offers, how a saved text reads, and what a change of
// election does to the property's certifications.
#include "editor_fixture.h"
#include "propertyeditor/setaside.h"

namespace {

// The four designation columns of one certification, kept as database values so that NULL can be
// told apart from an empty text.
struct Designations {
    db::Value income;
    db::Value rent;
    db::Value averaging;
    db::Value original;
};

}  // namespace

class SetAside : public PropertyEditorTest {
protected:
    // Reads the first UnitEvents row for the unit; the fields come back in the order of the
    // SELECT.
    Designations certificationOf(const QString& unitID) {
        db::Database db = db::Database::open(file);
        db::Recordset rs =
            db.openRecordset(QStringLiteral("SELECT [FederalIncomeDesignation], [FederalRentDesignation], "
                                            "[FederalIncomeAveragingDesignation], [OriginalSetAside] FROM [UnitEvents] "
                                            "WHERE [UnitID] = ?"),
                             {unitID});
        return {rs.field(0), rs.field(1), rs.field(2), rs.field(3)};
    }
};

// Code 50 or 60 offers the two fixed elections, 99 only Average Income and 0 all three; with the
// second argument true all three are offered whatever the code. The conversion is offered for 60,
// not for 99, and a saved text reads back unchanged.
TEST(SetAsideRules, OfferedElectionsFollowTheCodeAndAnAddOffersAll) {
    const QStringList all{"20/50", "40/60", "Average Income"};
    EXPECT_EQ(setaside::offeredElections(50, false), QStringList({"20/50", "40/60"}));
    EXPECT_EQ(setaside::offeredElections(60, false), QStringList({"20/50", "40/60"}));
    EXPECT_EQ(setaside::offeredElections(99, false), QStringList({"Average Income"}));
    EXPECT_EQ(setaside::offeredElections(0, false), all);
    EXPECT_EQ(setaside::offeredElections(99, true), all);
    EXPECT_TRUE(setaside::offersConversion(60));
    EXPECT_FALSE(setaside::offersConversion(99));
    EXPECT_EQ(setaside::savedElection("20/50"), "20/50");
    EXPECT_EQ(setaside::savedElection("Average Income"), "Average Income");
    EXPECT_EQ(setaside::savedElection(""), "");
    EXPECT_EQ(setaside::storedCode("40/60"), 60);
    EXPECT_EQ(setaside::storedCode("40/60 "), 0) << "the stored text is compared exactly";
}

// Each case: the stored and the new election, a certification before, and its designations after.
TEST_F(SetAside, ACertificationFollowsTheChangeOfElection) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        db::Value original;
        int averaging;
        int mostRestrictive;
        int income;
        Designations after;
    };
    const db::Value null;
    // Traced: a switch to averaging without an averaging designation writes the most restrictive
    // 30 to income, rent and averaging alike, and with one it writes that 70. Back to a fixed
    // election, income and rent take its code (40/60 gives 60) and the averaging designation
    // stays, while an original of Average Income is kept. A NULL original leaves a switch to
    // averaging with nothing changed but what was there.
    const Case cases[] = {
        {"fixed to fixed", "20/50", "40/60", "20/50", 0, 0, 50, {60, 60, 0, "40/60"}},
        {"none to fixed", "", "20/50", null, 0, 0, 60, {50, 50, 0, "20/50"}},
        {"to averaging, with an averaging designation",
         "20/50",
         "Average Income",
         "20/50",
         70,
         40,
         50,
         {70, 70, 70, "20/50"}},
        {"to averaging, without one: the most restrictive",
         "40/60",
         "Average Income",
         "40/60",
         0,
         30,
         60,
         {30, 30, 30, "40/60"}},
        {"to averaging, no original set-aside: untouched",
         "40/60",
         "Average Income",
         null,
         70,
         30,
         60,
         {60, 60, 70, null}},
        {"averaging back to fixed", "Average Income", "40/60", "20/50", 70, 30, 70, {60, 60, 70, "40/60"}},
        {"averaging back keeps an averaging original",
         "Average Income",
         "20/50",
         "Average Income",
         70,
         30,
         70,
         {50, 50, 70, "Average Income"}},
        {"unchanged election: nothing", "20/50", "20/50", "40/60", 0, 0, 60, {60, 60, 0, "40/60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM [Property]"));
        const int prop = property(QStringLiteral("Oak"), QString::fromLatin1(c.from));
        // The active certification for unit 101, built from the case.
        certification(prop, QStringLiteral("101"), c.original, c.averaging, c.mostRestrictive, false, c.income);
        certification(prop, QStringLiteral("102"), "20/50", 0, 40, true, 60);  // not active: never touched
        {
            // The block closes its connection before the designations are read through another
            // one.
            db::Database db = db::Database::open(file);
            setaside::convertCertifications(db, prop, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        }
        const Designations after = certificationOf(QStringLiteral("101"));
        EXPECT_EQ(after.income.toString(), c.after.income.toString());
        EXPECT_EQ(after.rent.toString(), c.after.rent.toString());
        EXPECT_EQ(after.averaging.toString(), c.after.averaging.toString());
        EXPECT_EQ(after.original.isNull(), c.after.original.isNull());
        EXPECT_EQ(after.original.toString(), c.after.original.toString());
        const Designations inactive = certificationOf(QStringLiteral("102"));
        EXPECT_EQ(inactive.income.toInt(), 60);
        EXPECT_EQ(inactive.original.toString(), "20/50");
    }
}

// Back from averaging, the original set-aside changes only when some active certification had an
// averaging designation.
TEST_F(SetAside, BackFromAveragingWithoutAnyAveragingDesignationKeepsTheOriginals) {
    // The active certification has no averaging designation, so the return to 40/60 sets income
    // and rent to 60 and leaves its original at 20/50.
    const int prop = property(QStringLiteral("Oak"), QStringLiteral("Average Income"));
    certification(prop, QStringLiteral("101"), "20/50", 0, 30, false, 30);
    {
        db::Database db = db::Database::open(file);
        setaside::convertCertifications(db, prop, QStringLiteral("Average Income"), QStringLiteral("40/60"));
    }
    const Designations after = certificationOf(QStringLiteral("101"));
    EXPECT_EQ(after.income.toInt(), 60);
    EXPECT_EQ(after.rent.toInt(), 60);
    EXPECT_EQ(after.original.toString(), "20/50");
}
