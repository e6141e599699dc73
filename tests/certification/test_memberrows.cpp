// A member's race and ethnicity rows against its boxes: what is added, deleted and kept, older
// spellings, codes of no box, and the placeholder.
#include "certification/memberrows.h"
#include "common/membercodes.h"
#include "entry_fixture.h"

using namespace unitentry;

namespace {

// One member, Ann, under a move-in certification; every test writes that member's code rows.
class MemberRows : public EntryTest {
public:
    void SetUp() override {
        EntryTest::SetUp();
        member = addMember(addCertification(kUnit, QDate(2024, 5, 1), "MI", 1), "1234", 1, true, "Ames", "Ann");
    }

    // Checks the listed boxes by index, then writes both race and ethnicity rows in one
    // transaction that it commits.
    void write(const std::vector<int>& races, const std::vector<int>& ethnicities = {}) {
        RaceBoxes raceBoxes{};
        for (int box : races) raceBoxes.at(box) = true;
        EthnicityBoxes ethnicityBoxes{};
        for (int box : ethnicities) ethnicityBoxes.at(box) = true;
        db::Transaction tx(db());
        writeRaceRows(db(), member, raceBoxes);
        writeEthnicityRows(db(), member, ethnicityBoxes);
        tx.commit();
    }

    MemberKey member;
};

struct RaceRowCase {
    const char* what;
    QStringList stored;
    std::vector<int> boxes;
    QStringList expected;
};

// Each case stores some codes, checks some boxes, and lists the codes expected afterwards.
TEST_F(MemberRows, RaceRowsFollowTheBoxes) {
    const std::vector<RaceRowCase> cases{
        {"new boxes add rows", {}, {1, 3}, {"AI", "W"}},
        {"the placeholder goes, Did Not Respond comes", {"MISSING"}, {16}, {"TDR"}},
        {"no box checked clears the known codes", {"MISSING", "W", "B", "TDR"}, {}, {}},
        {"a checked box keeps its row", {"W"}, {1}, {"W"}},
        {"an older spelling is the box's row", {"A", "NH"}, {4, 11}, {"A", "NH"}},
        {"unticking removes the older spelling too", {"A", "NH", "W"}, {1}, {"W"}},
        {"lower case is the same code", {"w"}, {1}, {"w"}},
        {"codes of no box stay", {"X", ""}, {2}, {"", "B", "X"}},
        {"six races", {}, {1, 2, 3, 4, 11, 15}, {"AI", "AIND", "B", "O", "PNH", "W"}},
    };
    // The race table is emptied for each case, so no case sees another case's rows.
    for (const RaceRowCase& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM [Race]");
        for (const QString& code : c.stored) addCode("Race", member, code);
        write(c.boxes);
        // The expected lists are written in sorted order, for example "", "B", "X".
        EXPECT_EQ(codes("Race", member), c.expected);
    }
}

// MISSING and PR are removed, h is kept in its lower case, and C is added for a checked box.
TEST_F(MemberRows, EthnicityRowsFollowTheBoxes) {
    addCode("Ethnicities", member, "MISSING");
    addCode("Ethnicities", member, "h");
    addCode("Ethnicities", member, "PR");
    write({}, {1, 4});
    EXPECT_EQ(codes("Ethnicities", member), QStringList({"C", "h"}));
}

// The existing W row keeps "XML" as its source; the new B row gets "Original" and today's date.
TEST_F(MemberRows, ANewRowIsTheFormsOwnAndAnExistingOneKeepsItsOrigin) {
    addCode("Race", member, "W");
    write({1, 2});
    EXPECT_EQ(value("SELECT [RecordSource] FROM [Race] WHERE [Race] = 'W'").toString(), "XML");
    EXPECT_EQ(value("SELECT [RecordSource] FROM [Race] WHERE [Race] = 'B'").toString(), "Original");
    EXPECT_EQ(value("SELECT [RecordDate] FROM [Race] WHERE [Race] = 'B'").toDate(), kToday);
}

TEST_F(MemberRows, StoredCodesShowInTheirBoxes) {
    struct Case {
        QString code;
        int race;
        int ethnicity;
    };
    // 0 means no box; case is ignored ("nh", "w"); A and AIND share box 4; TDR and O have a race
    // and an ethnicity box; MAC has only an ethnicity box.
    for (const Case& c : std::vector<Case>{{"A", 4, 0},
                                           {"AIND", 4, 0},
                                           {"nh", 11, 0},
                                           {"w", 1, 0},
                                           {"TDR", 16, 7},
                                           {"X", 0, 0},
                                           {"", 0, 0},
                                           {"MISSING", 0, 0},
                                           {"MAC", 0, 5},
                                           {"O", 15, 6}}) {
        EXPECT_EQ(membercodes::raceBoxOf(c.code), c.race) << c.code.toStdString();
        EXPECT_EQ(membercodes::ethnicityBoxOf(c.code), c.ethnicity) << c.code.toStdString();
    }
    // An older spelling maps to its current code, ignoring case: "a" gives AIND, and a current
    // code maps to itself.
    EXPECT_EQ(membercodes::currentRaceCode("a"), "AIND");
    EXPECT_EQ(membercodes::currentRaceCode("B"), "B");
}

}  // namespace
