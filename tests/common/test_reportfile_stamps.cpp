// Certification numbering and the saved-date stamp, on a real SQLite file.
#include "common/eventnumber.h"
#include "common/global_filesaved.h"
#include "common/globals.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "support/scripted_ui.h"
#include "support/fixed_clock.h"
#include "support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace {

// EventNumber is part of the primary key, so two certifications of one unit, date and type differ
// only by their number. Text fields compare without case.
db::Database unitEventsFile(const TempProgramFolder& folder) {
    db::Database file = db::Database::create(folder.file("Events.raz"));
    file.execute(
        "CREATE TABLE [UnitEvents] ([ProjectID] TEXT COLLATE NOCASE, [PropNumber] INTEGER NOT NULL, "
        "[BldgNumber] TEXT COLLATE NOCASE NOT NULL, [BldgState] TEXT COLLATE NOCASE, "
        "[UnitID] TEXT COLLATE NOCASE NOT NULL, [EventDate] TEXT NOT NULL, [EventType] TEXT COLLATE NOCASE NOT NULL, "
        "[EventNumber] INTEGER NOT NULL, [IncAvgNotActive] INTEGER NOT NULL DEFAULT 0, "
        "PRIMARY KEY ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], [EventNumber]))");
    return file;
}

// One certification to insert; inactive fills IncAvgNotActive.
struct Cert {
    const char* unit;
    QDate date;
    const char* type;
    int number;
    bool inactive;
};

// Every row goes to property 7 and building CA1234567, matching the UnitKey the test asks about.
void addCert(db::Database& file, const Cert& cert) {
    file.execute("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [BldgState], [UnitID], [EventDate], "
                 "[EventType], [EventNumber], [IncAvgNotActive]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {7, "CA1234567", "CA", cert.unit, cert.date, cert.type, cert.number, cert.inactive});
}

}  // namespace

// nextEventNumber takes the highest number among the unit's active certifications plus one. It
// then steps past any number that an inactive certification of the same date and type already
// holds, which the primary key would otherwise reject.
TEST(NextEventNumber, HighestActivePlusOneWithoutTakingAnInactiveCertificationsKey) {
    const QDate recert(2025, 6, 1);
    const QDate moveIn(2020, 1, 15);
    struct Case {
        const char* name;
        std::vector<Cert> existing;
        short expected;
    };
    // For example, in "several held in a row" the active 1 gives 2, and the inactive R rows on the
    // recertification date hold 2 and 3, so the answer is 4. In "type compares without case", "r"
    // holds 1, so the answer is 2.
    const std::vector<Case> cases = {
        {"first certification", {}, 1},
        {"after the active ones", {{"101", moveIn, "MI", 1, false}, {"101", recert, "R", 2, false}}, 3},
        {"inactive ones do not count", {{"101", moveIn, "MI", 1, false}, {"101", moveIn, "R", 2, true}}, 2},
        {"only inactive ones: numbering starts again", {{"101", moveIn, "MI", 1, true}}, 1},
        {"an inactive certification of the same date and type holds the next number",
         {{"101", moveIn, "MI", 1, false}, {"101", recert, "R", 2, true}},
         3},
        {"several held in a row",
         {{"101", moveIn, "MI", 1, false}, {"101", recert, "R", 2, true}, {"101", recert, "R", 3, true}},
         4},
        {"the same type on another date does not collide", {{"101", moveIn, "R", 1, true}}, 1},
        {"other units do not count", {{"102", recert, "R", 5, false}, {"102", recert, "R", 1, true}}, 1},
        {"type compares without case", {{"101", recert, "r", 1, true}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder and file, so rows from one case never reach the next.
        const TempProgramFolder folder;
        db::Database file = unitEventsFile(folder);
        for (const Cert& cert : c.existing) {
            addCert(file, cert);
        }
        EXPECT_EQ(nextEventNumber(file, UnitKey{7, "CA1234567", "101"}, recert, "R"), c.expected);
        // Closes the file before the folder holding it goes out of scope.
        file.close();
    }
}

namespace {

// AUTOINCREMENT gives Oak Court number 1 and Maple Row number 2, and FileSavedDate starts NULL.
db::Database propertyFile(const TempProgramFolder& folder) {
    db::Database file = db::Database::create(folder.file("Stamp.raz"));
    file.execute("CREATE TABLE [Property] ([PropNumber] INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "[PropertyName] TEXT COLLATE NOCASE, [FileSavedDate] TEXT)");
    file.execute("INSERT INTO [Property] ([PropertyName]) VALUES ('Oak Court'), ('Maple Row')");
    return file;
}

QString savedDate(db::Database& file, int propNumber) {
    // The unstamped property reads back as an empty string, which the checks compare against.
    return file.scalar("SELECT [FileSavedDate] FROM [Property] WHERE [PropNumber] = ?", {propNumber}).toString();
}

}  // namespace

// gUpdateFileSavedDate opens the file at gDBFullPath itself and writes the clock's time, as
// yyyy-MM-dd HH:mm:ss, to the property numbered gPropNumber.
TEST(UpdateFileSavedDate, StampsTheCurrentPropertyOnly) {
    const TempProgramFolder folder;
    const FixedClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 30, 15)));
    db::Database file = propertyFile(folder);
    // This test keeps its own connection open to read back what the function wrote through its own
    // connection.
    gDBFullPath = paths::fromPath(folder.file("Stamp.raz"));

    gPropNumber = 2;
    gUpdateFileSavedDate();
    EXPECT_EQ(savedDate(file, 2), "2026-03-01 09:30:15");
    EXPECT_EQ(savedDate(file, 1), "");

    gPropNumber = 99;  // matches no property: nothing is written, nothing is shown
    gUpdateFileSavedDate();
    // Counting the stamped rows shows the second call wrote nothing: only property 2 holds a
    // stamp.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM [Property] WHERE [FileSavedDate] IS NOT NULL").toInt(), 1);

    file.close();
    // Resets the globals so later tests start without a report file or a property.
    gDBFullPath.clear();
    gPropNumber = 0;
}

TEST(UpdateFileSavedDate, AMissingReportFileGoesToTheErrorTrapAndIsNotCreated) {
    const TempProgramFolder folder;
    ScriptedUiScope ui;
    // The error must come as an OK message box whose text starts with "An unexpected".
    ui->expectMsgBox(ui::vbOK, "An unexpected");
    gDBFullPath = paths::fromPath(folder.file("Gone.raz"));
    gPropNumber = 1;

    gUpdateFileSavedDate();

    // Opening the path for the update must not leave an empty database behind.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Gone.raz")));
    gDBFullPath.clear();
    gPropNumber = 0;
}
