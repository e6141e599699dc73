/*
 * Supports the building editor tests with a fresh copy of the report template for each test, plus
 * helpers that fill it and inspect it. SetUp clears the shared globals, fixes the clock, copies
 * the template under program.path(), adds one property and makes it current; TearDown clears the
 * globals again and passes the clock an empty function. The insert helpers write rows under a
 * property number that addProperty returned, and childrenOf counts what lies under a building, so
 * a test can check that a building's child rows follow it. leaveBox and typeKeys drive widgets
 * through sent events instead of real input.
 */
#include "building_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <ostream>

#include "common/globals.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/report_template.h"

namespace {

// Clears each global the building code reads, so a value set by one test never reaches the next;
// SetUp and TearDown both call it.
void resetBuildingState() {
    gDBFullPath.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
    gMinSetAsideElection = 0;
    gHawaiiBondRHTF = false;
    gMultiBldgProject = false;
    gBldgNumber.clear();
    gBldgState = db::Value();
    gBldgStreetAddress = db::Value();
    gTotalUnits = 0;
    gAddEditMode.clear();
    gDataChanged = false;
    gValidationOpen = false;
}

}  // namespace

// googletest uses this overload to print a Children value in its failure messages.
void PrintTo(const BuildingTest::Children& c, std::ostream* os) {
    *os << "{units " << c.units << ", certifications " << c.certifications << ", members " << c.members << ", races "
        << c.races << ", ethnicities " << c.ethnicities << ", programs " << c.programs << "}";
}

void leaveBox(QLineEdit* box) {
    // Sends a focus-out event straight to the box, so its leave handling runs without focus having
    // to move.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &focusOut);
}

void typeKeys(QWidget* target, const QString& keys) {
    for (QChar c : keys) {
        // A letter is sent as its upper-case code, which matches Qt's key codes, while the event
        // text keeps the case as typed; only key presses are sent, never releases.
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

QColor background(const QLineEdit* box) { return box->palette().color(QPalette::Base); }

void BuildingTest::SetUp() {
    resetBuildingState();
    // A fixed clock makes every time the code under test stamps predictable.
    appclock::setNow([] { return QDateTime(QDate(2025, 2, 14), QTime(10, 30)); });
    file = program.path() / "Oak Court.raz";
    // copy_file with no options throws when the target file already exists.
    std::filesystem::copy_file(templateReportFile(), file);
    gDBFullPath = paths::fromPath(file);
    propNumber = addProperty(QStringLiteral("Oak Court"), QStringLiteral("MD"));
    makeCurrent(propNumber);
}

void BuildingTest::TearDown() {
    resetBuildingState();
    appclock::setNow({});
}

db::Value BuildingTest::scalar(const QString& sql, const db::Params& params) {
    // Opens the file anew on each call, so no connection is held between a test's checks.
    return db::Database::open(file).scalar(sql, params);
}

void BuildingTest::execute(const QString& sql, const db::Params& params) {
    db::Database::open(file).execute(sql, params);
}

int BuildingTest::addProperty(const QString& name, const QString& state, bool bondRHTF) {
    db::Database db = db::Database::open(file);
    // The project ID is "P-" followed by the first three characters of the name, so "Oak Court"
    // gives "P-Oak"; an empty state is stored as null.
    db.execute(
        "INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], [HI_BOND_RHTF], [HUDVerifyRan]) "
        "VALUES (?, ?, ?, ?, -1)",
        {name, QStringLiteral("P-") + name.left(3), state.isEmpty() ? db::Value() : db::Value(state), bondRHTF});
    // The property number is the row ID that the insert produced.
    return static_cast<int>(db.lastInsertId());
}

void BuildingTest::makeCurrent(int number) {
    gPropNumber = number;
    // Loads the property's name, project ID, state and bond flag into the globals the building
    // code reads, one query per column.
    const db::Value name = scalar("SELECT [PropName] FROM [Property] WHERE [PropNumber] = ?", {number});
    gPropertyName = name.toString();
    gProjectID = scalar("SELECT [ProjectID] FROM [Property] WHERE [PropNumber] = ?", {number}).toString();
    gState = scalar("SELECT [PropSiteState] FROM [Property] WHERE [PropNumber] = ?", {number}).toString();
    gHawaiiBondRHTF = scalar("SELECT [HI_BOND_RHTF] FROM [Property] WHERE [PropNumber] = ?", {number}).toBool();
}

void BuildingTest::addBuilding(int prop, const QString& bin, const QString& address) {
    // Every building gets the same state, city, ZIP, 10 total units and income designation 60;
    // only the property, BIN and address vary.
    execute(
        "INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState], [BldgStreetAddress], [BldgCity], "
        "[BldgZip], [TotalUnits], [FederalIncomeDesignation]) VALUES (?, ?, 'MD', ?, 'Baltimore', '21201', 10, 60)",
        {prop, bin, address});
}

void BuildingTest::addHousehold(int prop, const QString& bin, const QString& unitID) {
    db::Database db = db::Database::open(file);
    db.execute("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID]) VALUES (?, ?, ?)", {prop, bin, unitID});
    // One certification per household, and its six key values become the leading parameters of
    // every child row below.
    const db::Params event = {prop, bin, unitID, QStringLiteral("2024-03-01"), QStringLiteral("MI"), 1};
    db.execute(
        "INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
        "[EventNumber]) VALUES (?, ?, ?, ?, ?, ?)",
        event);
    const QString memberColumns = "[PropNumber], [BIN], [UnitNumber], [EventDate], [EventType], [EventNumber]";
    db::Params member = event;
    // The member extends the certification key with member ID "M1" and HUD member number 1.
    member.push_back(QStringLiteral("M1"));
    member.push_back(1);
    db.execute(
        "INSERT INTO [Member] (" + memberColumns + ", [MemberID], [HUD_MemberNumber]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        member);
    db::Params race = member;
    race.push_back(QStringLiteral("1"));
    db.execute("INSERT INTO [Race] (" + memberColumns +
                   ", [MemberID], [HUD_MemberNumber], [Race]) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               race);
    // Ethnicity is bound with the race parameters, so both codes are "1".
    db.execute("INSERT INTO [Ethnicities] (" + memberColumns +
                   ", [MemberID], [HUD_MemberNumber], [Ethnicity]) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               race);
    db::Params program = event;
    // The other-program row hangs off the certification, not off the member.
    program.push_back(QStringLiteral("HOME"));
    db.execute("INSERT INTO [OtherProgram] (" + memberColumns + ", [NameOfTheProgram]) VALUES (?, ?, ?, ?, ?, ?, ?)",
               program);
}

BuildingTest::Children BuildingTest::childrenOf(int prop, const QString& bin) {
    // Compared exactly: a child left under the old letter case does not count as following.
    auto count = [&](const QString& table, const QString& binField) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [PropNumber] = ? AND [%2] = ? COLLATE BINARY")
                          .arg(table, binField),
                      {prop, bin})
            .toLongLong();
    };
    // The counts follow the field order of Children: units, certifications, members, races,
    // ethnicities, programs.
    return Children{count("Units", "BldgNumber"), count("UnitEvents", "BldgNumber"), count("Member", "BIN"),
                    count("Race", "BIN"),         count("Ethnicities", "BIN"),       count("OtherProgram", "BIN")};
}
