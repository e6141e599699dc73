// The certification save without the window: what a certification's entries become in its
// UnitEvents row, the rows the save changes beside it, and that a failed save changes nothing.
#include "certification/eventsave.h"
#include "tic_fixture.h"

namespace {

// A 2024 recertification's entries as typed, with amounts in display format. The typed occupant
// count of 9 disagrees with the two member rows on purpose: the save counts the members unless the
// event was upgraded. Option 1 of the student and 140 percent answers is stored as 2.
tic::CertificationEntries savedEntries() {
    tic::CertificationEntries e;
    e.typeText = "Recertification";
    e.typeCode = "R";
    e.eventDate = "06-01-2024";
    e.moveInDate = "01-01-2020";
    e.memberRows = 2;
    e.numOccupants = "9";
    e.totalIncome = "30,000.00";
    e.incomeLimit = "40,000.00";
    e.incomeAtMoveIn = "25,000.00";
    e.hhSizeAtMoveIn = "2";
    e.federalIncomeDesignation = "60";
    e.rent = "1,200.50";
    e.fedRentAssist = "100";
    e.otherNonFedRentAssist = "";
    e.rentTotalAssistance = "100.00";
    e.sourceOfFedRentAssist = "5";
    e.rentDesignation = "60% Rent";
    e.student = 1;
    e.unitType = 0;
    e.otherProgram[0] = true;
    e.otherPrograms[3] = true;
    e.exceeds140 = 1;
    return e;
}

}  // namespace

class TicSave : public TicTest {
public:
    // Three members under one stored 2024 recertification; the third is given relationship L, the
    // live-in caretaker that the occupant count leaves out. The context carries a set-aside of 60
    // and reporting year 2024.
    void SetUp() override {
        TicTest::SetUp();
        stored = addCertification(kUnit, QDate(2024, 6, 1), "R", 1, true, "Ames, Ann");
        addMember(stored, "1111", 1, true, "Ames", "Ann");
        addMember(stored, "2222", 2, false, "Ames", "Bo");
        addMember(stored, "3333", 3, false, "Care", "Cy");
        db().execute("UPDATE [Member] SET [Relationship] = 'L' WHERE [MemberID] = '3333'");
        context.stored = stored;
        context.setAsideElection = 60;
        context.reportingYear = 2024;
    }

    tic::SaveResult save(const tic::CertificationEntries& entries) { return tic::mEventSave(db(), entries, context); }
    // Reads from the key the last save wrote, which differs from stored when the type or date
    // changed.
    db::Value saved(const QString& name) { return field(result.saved, name); }

    unitentry::CertificationKey stored;
    tic::SaveContext context;
    tic::SaveResult result;
};

TEST_F(TicSave, TheEntriesBecomeTheRowsCodes) {
    result = save(savedEntries());
    // The display amount 1,200.50 is stored as the number 1200.5.
    EXPECT_EQ(saved("TenantRent").toDouble(), 1200.5);
    EXPECT_TRUE(saved("OtherNonFederalRentAssistance").isNull()) << "an emptied box stores Null";
    EXPECT_EQ(saved("SourcesOfFederalRentAssistance").toString(), "5");
    EXPECT_EQ(saved("NumOccupants").toInt(), 2) << "members without the live-in caretaker";
    EXPECT_EQ(result.numOccupants, "2");
    // Unit type option 0 is stored as LI; the tax-credit box gives 1, and the HOME and CDBG boxes,
    // left unset, give 2.
    EXPECT_EQ(saved("UnitType").toString(), "LI");
    EXPECT_EQ(saved("HUDTaxCredit").toInt(), 1);
    EXPECT_EQ(saved("HUDHOME").toInt(), 2);
    EXPECT_EQ(saved("HUDUSDA").toInt(), 1);
    EXPECT_EQ(saved("HUDCDBG").toInt(), 2);
    EXPECT_EQ(saved("AllStudentHousehold").toInt(), 2);
    EXPECT_EQ(saved("UnitExceeds140Percent").toInt(), 2);
    EXPECT_EQ(saved("FederalIncomeDesignation").toInt(), 60);
    EXPECT_EQ(saved("FederalRentDesignation").toDouble(), 60.0);
    // No LIHTC date was entered, so the recertification stores Null here.
    EXPECT_TRUE(saved("EffectiveDateofMostRecentIncomeCertification").isNull());
    EXPECT_EQ(saved("RecordSource").toString(), "Original");
    EXPECT_EQ(saved("HUDMissingData").toString(), "");
    // The file stamp comes from the fixture's clock: today at 10:30.
    EXPECT_EQ(value("SELECT [FileSavedDate] FROM [Property]").toDateTime(), QDateTime(kToday, QTime(10, 30)));
}

TEST_F(TicSave, EachTypeWritesItsOwnFields) {
    struct Case {
        const char* name;
        const char* typeText;
        const char* typeCode;
        short election;
        const char* field;
        db::Value expected;
    };
    // Worked: a move-in stores its income of 30,000.00 and, with the count upgraded, its typed 9.
    // A recertification keeps 25,000.00 from move-in. Election 99 copies designation 60 into the
    // averaging field. Election 0 stores 0. A move out under 60 leaves the reset Null.
    const Case cases[] = {
        {"a move-in's qualification income is its income now", "Move In", "MI", 60,
         "HouseholdIncomeAtMostRecentQualificationDate", 30000.0},
        {"a move-in's qualification size is the count it was saved with", "Move In", "MI", 60,
         "HouseholdSizeAtMostRecentQualificationDate", 9},
        {"a recertification keeps its own qualification figures", "Recertification", "R", 60,
         "HouseholdIncomeAtMostRecentQualificationDate", 25000.0},
        {"a self-certification keeps its LIHTC date", "SELF", "SELF", 60,
         "EffectiveDateofMostRecentIncomeCertification", db::Value(QDate(2023, 2, 1))},
        {"a THIF keeps its household size", "THIF", "THIF", 60, "HouseholdSizeAtMostRecentIncomeCertification", 3},
        {"income averaging takes the certification's designation", "Recertification", "R", 99,
         "FederalIncomeAveragingDesignation", 60.0},
        {"no election stores 0", "Recertification", "R", 0, "FederalIncomeDesignation", 0},
        {"a move out under income averaging is 99", "Move Out", "MO", 99, "FederalIncomeDesignation", 99},
        {"a move out under 40/60 keeps its designation", "Move Out", "MO", 60, "FederalIncomeDesignation", db::Value()},
        {"only a recertification answers the 140 percent test", "Initial", "IC", 60, "UnitExceeds140Percent",
         db::Value()},
    };
    for (const Case& c : cases) {
        // Restores type R and clears two fields before each case, so one case's save cannot supply
        // the next case's expected value.
        db().execute(
            "UPDATE [UnitEvents] SET [EventType] = 'R', [FederalIncomeDesignation] = NULL, "
            "[UnitExceeds140Percent] = NULL");
        tic::CertificationEntries e = savedEntries();
        e.typeText = c.typeText;
        e.typeCode = c.typeCode;
        e.lihtcCertDate = "2/1/2023";
        e.hholdSizeAtCert = "3";
        context.setAsideElection = c.election;
        context.upgraded = true;  // the typed count stands
        result = save(e);
        EXPECT_EQ(saved(c.field), c.expected) << c.name;
        // The next pass resets the row's type to R, so the stored key's type is reset to match.
        context.stored.eventType = "R";
    }
}

TEST_F(TicSave, TheRentDesignationIsTheNumberItsCaptionBeginsWith) {
    // A leading space is skipped; a caption that does not begin with a number stores Null.
    const struct {
        const char* caption;
        db::Value expected;
    } cases[] = {
        {"60% Rent", 60.0}, {" 50", 50.0}, {"", db::Value()}, {"none", db::Value()}, {"-", db::Value()},
    };
    for (const auto& c : cases) {
        tic::CertificationEntries e = savedEntries();
        e.rentDesignation = c.caption;
        result = save(e);
        EXPECT_EQ(saved("FederalRentDesignation"), c.expected) << "'" << c.caption << "': an empty one is none, not 0";
    }
}

TEST_F(TicSave, TheHUDMarkGoesToTaxCreditCertificationsOfTheReportingYearLackingData) {
    struct Case {
        const char* name;
        bool hudDataMissing;
        bool memberLacks;
        const char* eventDate;
        int unitType;
        bool hawaii;
        bool hiBond;
        const char* typeText;
        const char* mark;
    };
    // Each case varies a marked 2024 tax-credit recertification. Only missing data, the reporting
    // year, unit type 0, no Hawaii bond in Hawaii and a type that is not leaving give X.
    const Case cases[] = {
        {"data missing", true, false, "06-01-2024", 0, false, false, "Recertification", "X"},
        {"a member lacks data", false, true, "06-01-2024", 0, false, false, "Recertification", "X"},
        {"nothing missing", false, false, "06-01-2024", 0, false, false, "Recertification", ""},
        {"another year", true, true, "06-01-2023", 0, false, false, "Recertification", ""},
        {"no tax credit", true, true, "06-01-2024", 1, false, false, "Recertification", ""},
        {"a Hawaii bond", true, false, "06-01-2024", 0, true, true, "Recertification", ""},
        {"a bond box outside Hawaii is no exemption", true, false, "06-01-2024", 0, false, true, "Recertification",
         "X"},
        {"leaving", true, true, "06-01-2024", 0, false, false, "Transfer Out", ""},
    };
    for (const Case& c : cases) {
        tic::CertificationEntries e = savedEntries();
        e.eventDate = c.eventDate;
        e.unitType = c.unitType;
        e.hiBond = c.hiBond;
        e.typeText = c.typeText;
        // Copied, so the fixture's context stays as SetUp left it.
        tic::SaveContext ctx = context;
        ctx.hudDataMissing = c.hudDataMissing;
        ctx.memberLacksHudData = c.memberLacks;
        ctx.hawaii = c.hawaii;
        EXPECT_EQ(tic::hudMissingMark(e, ctx), c.mark) << c.name;
    }
}

TEST_F(TicSave, HawaiisBondFlagFollowsTaxExemptOnlyInHawaii) {
    tic::CertificationEntries e = savedEntries();
    // The program box alone is not enough; HI_Bond follows it only when the context says Hawaii.
    e.otherProgram[2] = true;
    result = save(e);
    EXPECT_FALSE(saved("HI_Bond").toBool()) << "tax-exempt bonds elsewhere are no Hawaii bond";
    context.hawaii = true;
    result = save(e);
    EXPECT_TRUE(saved("HI_Bond").toBool());
}

TEST_F(TicSave, AMoveOutMarksTheUnitVacantAndDroppedProgramsGo) {
    // An OtherProgram row keyed to the stored certification, which the save removes when
    // deleteOtherPrograms is set.
    db().execute(
        "INSERT INTO [OtherProgram] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], "
        "[EventNumber], [NameOfTheProgram]) VALUES (?, ?, ?, ?, 'R', 1, 'RHRF')",
        {prop, kBin, kUnit, db::Value(QDate(2024, 6, 1))});
    context.deleteOtherPrograms = true;
    result = save(savedEntries());
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OtherProgram]"), 0);
    EXPECT_FALSE(value("SELECT [isVacant] FROM [Units]").toBool()) << "a recertification leaves the vacancy";

    // The row and the context switch to MO together, so the stored key matches the row.
    db().execute("UPDATE [UnitEvents] SET [EventType] = 'MO'");
    context.stored.eventType = "MO";
    tic::CertificationEntries e = savedEntries();
    e.typeText = "Move Out";
    e.typeCode = "MO";
    result = save(e);
    EXPECT_TRUE(value("SELECT [isVacant] FROM [Units]").toBool());
}

// A changed type or date changes the certification's key; its household goes with it.
TEST_F(TicSave, ANewTypeAndDateTakeTheHouseholdAlong) {
    tic::CertificationEntries e = savedEntries();
    e.typeText = "Interim";
    e.typeCode = "IR";
    // A date typed without leading zeros is read as well: 7/15/2024 becomes 2024-07-15. The event
    // number stays 1, and all three members move to the new key.
    e.eventDate = "7/15/2024";
    result = save(e);
    EXPECT_EQ(result.saved.eventType, "IR");
    EXPECT_EQ(result.saved.eventDate, QDate(2024, 7, 15));
    EXPECT_EQ(result.saved.eventNumber, 1);
    EXPECT_EQ(members(result.saved), 3);
    EXPECT_EQ(members(stored), 0);
}

TEST_F(TicSave, AFailedSaveChangesNothing) {
    db().execute("UPDATE [UnitEvents] SET [EventType] = 'MO'");
    db().execute(
        "INSERT INTO [OtherProgram] ([PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], "
        "[EventNumber], [NameOfTheProgram]) VALUES (?, ?, ?, ?, 'MO', 1, 'RHRF')",
        {prop, kBin, kUnit, db::Value(QDate(2024, 6, 1))});
    context.stored.eventType = "MO";
    context.deleteOtherPrograms = true;
    // The trigger refuses every UnitEvents update, so the save's update of its row fails.
    db().execute("CREATE TRIGGER [inject] BEFORE UPDATE ON [UnitEvents] BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // A dump taken beforehand lets the check cover every table: the vacancy, the file stamp and
    // the program rows must all be as they were.
    const QString before = dump();
    const long long programs = count("SELECT COUNT(*) FROM [OtherProgram]");
    EXPECT_THROW(save(savedEntries()), AppError);
    EXPECT_EQ(dump(), before) << "no vacancy, no stamp, no row";
    EXPECT_EQ(count("SELECT COUNT(*) FROM [OtherProgram]"), programs) << "the programs stay";
}
