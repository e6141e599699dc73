// The unit grid's own actions: the vacancy tick and the key filter.

#include "report_fixture.h"

#include "mainwindow/unitgrid.h"
#include "platform/clock.h"
#include "support/scripted_ui.h"

namespace {

using namespace unitgrid;

// Two properties are added so a save can be shown to stamp only its own one. gPropNumber is set to
// 1, the first field of unit101. The clock is fixed so the stamped time can be compared exactly.
class VacancyTick : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addProperty(1, "Oak Court");
        addProperty(2, "Elm Row");
        addBuilding(1, "B1");
        addUnit(1, "B1", {"101"});
        gPropNumber = 1;
        appclock::setNow([] { return QDateTime(QDate(2025, 2, 3), QTime(14, 5, 6)); });
    }
    // An empty function restores the real clock, so the fixed time does not leak into other tests.
    void TearDown() override { appclock::setNow({}); }

    // These read the table directly, so each check sees what was written rather than a buffered
    // value.
    bool vacant() { return db.scalar("SELECT [isVacant] FROM [Units] WHERE [UnitID] = '101'").toBool(); }
    db::Value savedDate(int propNumber)
    {
        return db.scalar("SELECT [FileSavedDate] FROM [Property] WHERE [PropNumber] = ?", {propNumber});
    }

    const UnitRef unit101{1, "B1", "101"};
    ScriptedUiScope ui;
};

TEST_F(VacancyTick, NoWritesNothingAndStampsNothing)
{
    // No to the vacancy question is scripted, and its full text and title are checked. Neither the
    // unit nor property 1's saved date may change, and the prompt must be a Yes/No question.
    ui->expectMsgBox(ui::vbNo, "Do you want to set Unit '101' as VACANT on December 31st of the Effective Date Year?",
                     "Verify Action");
    EXPECT_EQ(applyVacancyTick(unit101, true), VacancyOutcome::Declined);
    EXPECT_FALSE(vacant());
    EXPECT_TRUE(savedDate(1).isNull());
    EXPECT_EQ(ui->prompts().back().buttons(), ui::vbYesNo);
    EXPECT_EQ(ui->prompts().back().icon(), ui::vbQuestion);
}

TEST_F(VacancyTick, YesWritesTheUnitAndStampsItsProperty)
{
    ui->expectMsgBox(ui::vbYes, "as VACANT");
    EXPECT_EQ(applyVacancyTick(unit101, true), VacancyOutcome::Saved);
    EXPECT_TRUE(vacant());
    // A Yes writes the unit and stamps property 1 with the fixed time. Property 2 staying Null
    // shows that only the unit's own property is stamped.
    EXPECT_EQ(savedDate(1).toDateTime(), QDateTime(QDate(2025, 2, 3), QTime(14, 5, 6)));
    EXPECT_TRUE(savedDate(2).isNull());

    ui->expectMsgBox(ui::vbNo, "Do you want to set Unit '101' as OCCUPIED");
    // A No to the reverse question leaves the unit vacant.
    EXPECT_EQ(applyVacancyTick(unit101, false), VacancyOutcome::Declined);
    EXPECT_TRUE(vacant());

    ui->expectMsgBox(ui::vbYes, "as OCCUPIED");
    EXPECT_EQ(applyVacancyTick(unit101, false), VacancyOutcome::Saved);
    EXPECT_FALSE(vacant());
}

TEST_F(VacancyTick, NullAsksNothing)
{
    // A Null new value returns NoQuestion and shows no prompt.
    EXPECT_EQ(applyVacancyTick(unit101, db::Value()), VacancyOutcome::NoQuestion);
    EXPECT_TRUE(ui->prompts().empty());
    EXPECT_FALSE(vacant());
}

TEST_F(VacancyTick, AUnitThatIsGoneIsAnErrorNotASave)
{
    try {
        // Unit 999 does not exist, so the write throws RecordDeleted rather than counting as a
        // save.
        writeVacancy(db, {1, "B1", "999"}, true);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::RecordDeleted);
    }
    writeVacancy(db, {1, "b1", "101"}, true);  // keys compare without case, as Jet does
    EXPECT_TRUE(vacant());
}

TEST(UnitGridKeys, OnlyDigitsAndBackspacePass)
{
    // Checks every code from 0 to 127. Only 8 (backspace) and the digits pass.
    for (int key = 0; key < 128; ++key) {
        const bool expected = key == 8 || (key >= '0' && key <= '9');
        EXPECT_EQ(keyAllowed(key), expected) << "key " << key;
    }
}

}  // namespace
