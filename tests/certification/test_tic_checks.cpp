// The entry checks before a certification is saved, in both editions, as tables of cases: each
// case changes a complete recertification of the reporting year and names what the checks answer.
#include <functional>

#include "certification/entrychecks.h"
#include "tic_fixture.h"

namespace {

// Every entry the checks read is filled and agrees with the others. The gross rent 750.00 is rent
// plus utility plus charges, the income 30,000.00 is under the 40,000.00 limit, and two member
// rows match two occupants. So the plain case is accepted with no message and no missing data.
// otherProgram[0] is the a. Tax Credit box.
tic::CertificationEntries completeRecertification() {
    tic::CertificationEntries e;
    e.typeText = "Recertification";
    e.typeCode = "R";
    e.eventDate = "6/1/2024";
    e.moveInDate = "01-01-2020";
    e.memberRows = 2;
    e.numOccupants = "2";
    e.totalIncome = "30,000.00";
    e.incomeLimit = "40,000.00";
    e.incomeAtMoveIn = "25,000.00";
    e.hhSizeAtMoveIn = "2";
    e.federalIncomeDesignation = "60";
    e.rent = "700.00";
    e.utility = "50.00";
    e.nonOptional = "0.00";
    e.grossRent = "750.00";
    e.rentLimit = "900.00";
    e.fedRentAssist = "0.00";
    e.otherNonFedRentAssist = "0.00";
    e.rentTotalAssistance = "0.00";
    e.student = 1;
    e.unitType = 0;
    e.otherProgram[0] = true;
    return e;
}

// Defaults let a short case give only name, change and accepted. That expects no message, no
// missing HUD data and no warning asked.
struct CheckCase {
    const char* name;
    std::function<void(tic::CertificationEntries&, tic::CheckContext&)> change;
    bool accepted;
    const char* message = "";  // part of the refusal's text; "" for none
    bool hudDataMissing = false;
    bool askHUDWarning = false;
};

}  // namespace

class TicChecks : public TicTest {
public:
    // Each test starts with one certification of the unit on 2024-06-01, type "R". The fourth
    // argument is its event number, which the RAZ test matches when it deletes event 2.
    void SetUp() override {
        TicTest::SetUp();
        addCertification(kUnit, QDate(2024, 6, 1), "R", 1);
    }

    // Each case starts from fresh entries and a fresh context, so no change carries over to the
    // next. The event date 6/1/2024 falls in the reporting year 2024.
    void run(bool caMode, const std::vector<CheckCase>& cases) {
        for (const CheckCase& c : cases) {
            tic::CertificationEntries entries = completeRecertification();
            tic::CheckContext context;
            context.unit = unitentry::currentUnitKey();
            context.caMode = caMode;
            context.reportingYear = 2024;
            c.change(entries, context);
            const tic::CheckOutcome outcome = tic::checkEntries(db(), entries, context);
            EXPECT_EQ(outcome.accepted, c.accepted) << c.name;
            // Only the first character is tested: an empty message expects no message at all.
            // Otherwise the given text need only be part of the message.
            if (*c.message != 0) {
                EXPECT_TRUE(outcome.message && outcome.message->text.contains(QString::fromUtf8(c.message))) << c.name;
            } else {
                EXPECT_FALSE(outcome.message)
                    << c.name << ": " << (outcome.message ? outcome.message->text.toStdString() : "");
            }
            EXPECT_EQ(outcome.hudDataMissing, c.hudDataMissing) << c.name;
            EXPECT_EQ(outcome.askHUDWarning, c.askHUDWarning) << c.name;
        }
    }
};

namespace {

using E = tic::CertificationEntries;
using C = tic::CheckContext;

// Turns on the HUD warning, under which missing data makes checkEntries ask instead of deciding.
void warningOn(E&, C& c) { c.hudWarningOn = true; }

}  // namespace

// These refusals hold in both editions, so the same table runs with caMode false and then true. A
// type of blanks counts as a type, an empty move-in date passes while an unreadable one is
// refused, and one member row is enough.
TEST_F(TicChecks, BothEditionsRefuseWhatCannotBeSaved) {
    const std::vector<CheckCase> cases{
        {"complete", [](E&, C&) {}, true},
        {"no type", [](E& e, C&) { e.typeText.clear(); }, false, "Please enter a 'CERTIFICATION TYPE'."},
        {"a type of blanks is a type", [](E& e, C&) { e.typeText = " "; }, true},
        {"no effective date", [](E& e, C&) { e.eventDate.clear(); }, false, "Please enter an 'EFFECTIVE DATE'."},
        {"no date", [](E& e, C&) { e.eventDate = "abc"; }, false, "Please enter a valid 'EFFECTIVE DATE'"},
        {"before 1980", [](E& e, C&) { e.eventDate = "12/31/1979"; }, false, "(after 1980)."},
        {"1 January 1980", [](E& e, C&) { e.eventDate = "1/1/1980"; }, true},
        {"move-in no date", [](E& e, C&) { e.moveInDate = "x"; }, false, "Please enter a valid 'MOVE-IN DATE'"},
        {"no move-in date", [](E& e, C&) { e.moveInDate.clear(); }, true},
        {"self-certification date no date",
         [](E& e, C&) {
             e.typeText = "SELF";
             e.lihtcCertDate = "abc";
         },
         false, "Please enter a valid 'EFFECTIVE DATE of INCOME CERTIFICATION'"},
        {"self-certification date before 1980",
         [](E& e, C&) {
             e.typeText = "THIF";
             e.lihtcCertDate = "5/5/1975";
         },
         false, "'EFFECTIVE DATE of INCOME CERTIFICATION' (after 1980)."},
        {"no household", [](E& e, C&) { e.memberRows = 0; }, false, "A 'HEAD OF HOUSEHOLD' must entered."},
        {"household whatever its head", [](E& e, C&) { e.memberRows = 1; }, true},
        {"tax credit without restriction", [](E& e, C&) { e.federalIncomeDesignation.clear(); }, false,
         "Please enter a 'FEDERAL INCOME RESTRICTION'."},
        {"restriction not offered",
         [](E& e, C&) {
             // A designation that is empty but not offered is accepted and reported as missing HUD
             // data instead of refused.
             e.federalIncomeDesignation.clear();
             e.federalIncomeDesignationVisible = false;
         },
         true, "", true},
        {"market rate needs no restriction",
         [](E& e, C&) {
             e.unitType = 1;
             e.federalIncomeDesignation.clear();
         },
         true, "", false},
    };
    run(false, cases);
    run(true, cases);
}

// checkEntries hands back the entries it saves. Dates are rewritten month first with two-digit day
// and month, e.g. "3/5/2024" as "03-05-2024". A unitType of 2 replaces the designation "60" with
// "99".
TEST_F(TicChecks, TheChecksRewriteTheDatesAndGiveAMarketRateUnit99) {
    tic::CertificationEntries entries = completeRecertification();
    entries.eventDate = "3/5/2024";
    entries.moveInDate = "1-2-2020";
    entries.unitType = 2;
    tic::CheckContext context;
    context.unit = unitentry::currentUnitKey();
    context.reportingYear = 2024;
    const tic::CheckOutcome outcome = tic::checkEntries(db(), entries, context);
    EXPECT_EQ(outcome.entries.eventDate, "03-05-2024");
    EXPECT_EQ(outcome.entries.moveInDate, "01-02-2020");
    EXPECT_EQ(outcome.entries.federalIncomeDesignation, "99");
}

// The added event of 2024-09-01 is later in the same year, so this 6/1 certification is not the
// HUD event and its cleared rent and income go unreported.
TEST_F(TicChecks, RAZEditionFindsMissingHUDData) {
    run(false, {
                   {"a later certification of the year is the HUD event",
                    [this](E& e, C&) {
                        addCertification(kUnit, QDate(2024, 9, 1), "IR", 2);
                        e.rent.clear();
                        e.totalIncome.clear();
                    },
                    true},
               });
    // Deleting event 2 makes the 6/1 certification the year's HUD event again for the cases that
    // follow.
    db().execute("DELETE FROM [UnitEvents] WHERE [EventNumber] = 2");
    // The cases show a move-in's own figures serve as the move-in qualification, and an interim is
    // checked only for income (its income limit, not its rent). A fedRentAssist of "0" needs no
    // source but "0.0" does, and a source of "0" counts as none. The warning is asked only with
    // the warning on, an event in the reporting year and the tax credit box checked. A member
    // lacking data asks without marking the entries missing, and a move out reports and asks
    // nothing.
    run(false, {
                   {"missing rent", [](E& e, C&) { e.rent.clear(); }, true, "", true},
                   {"missing income", [](E& e, C&) { e.totalIncome.clear(); }, true, "", true},
                   {"missing income at move-in", [](E& e, C&) { e.incomeAtMoveIn.clear(); }, true, "", true},
                   {"a move-in's qualification figures are the save's",
                    [](E& e, C&) {
                        e.typeText = "Move In";
                        e.incomeAtMoveIn.clear();
                        e.hhSizeAtMoveIn.clear();
                    },
                    true, "", false},
                   {"the warning asks", [](E& e, C& c) { e.rent.clear(), warningOn(e, c); }, true, "", true, true},
                   {"no warning outside the reporting year",
                    [](E& e, C& c) {
                        e.rent.clear();
                        e.eventDate = "6/1/2025";
                        warningOn(e, c);
                    },
                    true, "", true, false},
                   {"no warning without a. Tax Credit, and nothing asked is accepted",
                    [](E& e, C& c) {
                        e.rent.clear();
                        e.otherProgram[0] = false;
                        warningOn(e, c);
                    },
                    true, "", true, false},
                   {"a member lacking data asks too", [](E& e, C& c) { warningOn(e, c), c.memberLacksHudData = true; },
                    true, "", false, true},
                   {"an interim is checked for income only",
                    [](E& e, C&) {
                        e.typeText = "Interim";
                        e.rent.clear();
                    },
                    true, "", false},
                   {"an interim without income",
                    [](E& e, C&) {
                        e.typeText = "Interim";
                        e.incomeLimit.clear();
                    },
                    true, "", true},
                   {"assistance of 0 needs no source", [](E& e, C&) { e.fedRentAssist = "0"; }, true, "", false},
                   {"assistance of 0.0 needs one", [](E& e, C&) { e.fedRentAssist = "0.0"; }, true, "", true},
                   {"a source of 0 is none",
                    [](E& e, C&) {
                        e.fedRentAssist = "25.00";
                        e.sourceDescription = "0";
                    },
                    true, "", true},
                   {"no student answer", [](E& e, C&) { e.student = tic::kNone; }, true, "", true},
                   {"students without explanation", [](E& e, C&) { e.student = 0; }, true, "", true},
                   {"HOME without status", [](E& e, C&) { e.otherProgram[1] = true; }, true, "", true},
                   {"self-certification without its date",
                    [](E& e, C&) {
                        e.typeText = "SELF";
                        e.hholdSizeAtCert = "2";
                    },
                    true, "", true},
                   {"a move out of the reporting year is accepted without the warning",
                    [](E& e, C& c) {
                        e.typeText = "Move Out";
                        e.rent.clear();
                        warningOn(e, c);
                        c.memberLacksHudData = true;
                    },
                    true, "", false, false},
                   {"the market rate status alone counts for the tax credit",
                    [](E& e, C&) {
                        e.otherProgram[0] = false;
                        e.unitType = 0;
                        e.rent.clear();
                    },
                    true, "", true},
               });
}

// Where the California edition differs: a move-in of 1900 is refused while the RAZ run at the end
// accepts it. Without the tax credit box, cleared rent is not missing. "0" assistance needs a
// source and "0" is a source. A move out still carries a member's missing data into the warning.
// The Hawaii flag adds no program rule, so no household is refused as in the common checks.
TEST_F(TicChecks, CaliforniaEditionDiffersWhereItsRulesSay) {
    run(true, {
                  {"move-in before 1980", [](E& e, C&) { e.moveInDate = "6/1/1900"; }, false,
                   "Please enter a valid 'MOVE-IN DATE'."},
                  {"tax credit status without the program box looks at no field",
                   [](E& e, C&) {
                       e.otherProgram[0] = false;
                       e.rent.clear();
                   },
                   true, "", false},
                  {"assistance of 0 without a source", [](E& e, C&) { e.fedRentAssist = "0"; }, true, "", true},
                  {"a source of 0 is a source",
                   [](E& e, C&) {
                       e.fedRentAssist = "25.00";
                       e.sourceDescription = "0";
                   },
                   true, "", false},
                  {"a move out keeps a member's missing data for the warning",
                   [](E& e, C& c) {
                       e.typeText = "Move Out";
                       warningOn(e, c);
                       c.memberLacksHudData = true;
                   },
                   true, "", false, true},
                  {"no Hawaii program rule",
                   [](E& e, C& c) {
                       c.hawaiiBondRHTF = true;
                       e.memberRows = 0;
                   },
                   false, "A 'HEAD OF HOUSEHOLD' must entered."},
              });
    run(false, {{"move-in of 1900 in the RAZ edition", [](E& e, C&) { e.moveInDate = "6/1/1900"; }, true}});
}

// bond sets the Hawaii bond or trust fund flag. With no household and no rent, the outcome turns
// only on the program boxes. With neither program the save is refused, and tax exempt needs its
// income status before it is accepted. Box 4 without a status is accepted, and even with the
// warning on nothing is asked or reported missing.
TEST_F(TicChecks, ABondOrTrustFundPropertyNamesItsProgram) {
    auto bond = [](E& e, C& c) {
        c.hawaiiBondRHTF = true;
        e.memberRows = 0;  // not asked for
        e.rent.clear();    // nothing counts as missing
    };
    run(false, {
                   {"neither program", bond, false, "Rental Housing Revolving Fund (RHRF) only property."},
                   {"tax exempt without status",
                    [bond](E& e, C& c) {
                        bond(e, c);
                        e.otherProgram[2] = true;
                    },
                    false, "c. Tax Exempt has been checked but the Income Status"},
                   {"tax exempt below 80 percent",
                    [bond](E& e, C& c) {
                        bond(e, c);
                        e.otherProgram[2] = true;
                        e.taxExempt = 2;
                    },
                    true},
                   {"other programs without status",
                    [bond](E& e, C& c) {
                        bond(e, c);
                        e.otherProgram[4] = true;
                        warningOn(e, c);
                    },
                    true},
               });
}

// takeHUDWarningAnswer applies the reply to an outcome that asked. "No" refuses the save and
// clears the missing flag, "Yes" keeps both, and an empty reply leaves the save accepted. When
// nothing was asked, a "No" changes nothing.
TEST_F(TicChecks, OnlyThisWarningsNoRefuses) {
    tic::CheckOutcome asked;
    asked.accepted = true;
    asked.askHUDWarning = true;
    asked.hudDataMissing = true;
    tic::CheckOutcome no = asked;
    tic::takeHUDWarningAnswer(no, "No");
    EXPECT_FALSE(no.accepted);
    EXPECT_FALSE(no.hudDataMissing);
    tic::CheckOutcome yes = asked;
    tic::takeHUDWarningAnswer(yes, "Yes");
    EXPECT_TRUE(yes.accepted);
    EXPECT_TRUE(yes.hudDataMissing);
    tic::CheckOutcome unanswered = asked;
    tic::takeHUDWarningAnswer(unanswered, "");
    EXPECT_TRUE(unanswered.accepted);
    tic::CheckOutcome notAsked = asked;
    notAsked.askHUDWarning = false;
    tic::takeHUDWarningAnswer(notAsked, "No");
    EXPECT_TRUE(notAsked.accepted) << "a No of an earlier warning is no answer to this save";
}
