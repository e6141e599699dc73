// The in-place update on report files of every layout: what it adds and rewrites, that a second run
// changes nothing, and that a step stopped by an error is rolled back and finished by the next run.

#include <QRegularExpression>
#include <functional>

#include "common/dbversion.h"
#include "common/reportschema.h"
#include "common/updatedb.h"
#include "common/wholefiles.h"
#include "platform/db/database.h"
#include "platform/ini.h"
#include "update_fixture.h"

namespace {

QStringList column(const std::filesystem::path& file, const QString& sql) {
    db::Database db = db::Database::open(file, true);
    QStringList out;
    for (db::Recordset rs = db.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString& field : rs.fieldNames()) {
            values << (rs[field].isNull() ? QStringLiteral("<null>") : rs[field].toString());
        }
        out << values.join("|");
    }
    return out;
}

QStringList fieldNames(const std::filesystem::path& file, const QString& table) {
    db::Database db = db::Database::open(file, true);
    return db.tableExists(table) ? db.fieldNames(table) : QStringList();
}

void execute(const std::filesystem::path& file, const QString& sql) {
    db::Database db = db::Database::open(file);
    db.execute(sql);
}

QStringList currentFieldNames(const QString& table) {
    QStringList names;
    for (const auto& field : reportTable(table).fields) {
        names << field.name;
    }
    return names;
}

class InPlaceUpdate : public ReportFileTest {
protected:
    std::filesystem::path buildAndSelect(const QString& name, const LegacyLayout& layout) {
        const auto file = build(name, layout);
        gUpdateDBFullPath = paths::fromPath(file);
        return file;
    }
};

// Files of older generations are left byte for byte as they were, for their own upgrade to take its
// backup of: the update reads their generation first, without writing.
TEST_F(InPlaceUpdate, OlderGenerationsAreLeftAsTheyWere) {
    for (Generation generation : {Generation::V2_0_0, Generation::V3_5_0, Generation::V3_5_1, Generation::V3_5_2,
                                  Generation::V3_5_3, Generation::V4_0_0, Generation::V4_1_1}) {
        SCOPED_TRACE(generationName(generation).toStdString());
        const QString name = generationName(generation) + ".raz";
        buildAndSelect(name, legacyLayout(generation));
        const QByteArray before = folder.readFile(name);

        EXPECT_TRUE(gUpdateDB());

        EXPECT_TRUE(folder.readFile(name) == before) << "the file was written";
        EXPECT_TRUE(ui->prompts().empty());
    }
}

// A current file made before the update's fields and tables ends with every one of them, as the
// current layout defines them, and a second run leaves schema and rows exactly as the first left them.
TEST_F(InPlaceUpdate, AnEarlyCurrentFileIsCompletedAndASecondRunChangesNothing) {
    const auto file = buildAndSelect("early.raz", legacyLayout(Generation::V5_0_0Early));

    EXPECT_TRUE(gUpdateDB());
    const QString first = dumpReportFile(file);
    EXPECT_TRUE(gUpdateDB());

    EXPECT_EQ(dumpReportFile(file), first);
    EXPECT_TRUE(ui->prompts().empty());
    for (const auto& [table, fields] : legacyLayout(Generation::V5_0_0Early).missingFields) {
        for (const QString& field : fields) {
            EXPECT_TRUE(fieldNames(file, table).contains(field)) << table.toStdString() << "." << field.toStdString();
        }
    }
    EXPECT_FALSE(fieldNames(file, "Property").contains("FiledSavedDate"));
    EXPECT_EQ(fieldNames(file, "Ethnicities"), currentFieldNames("Ethnicities"));
    EXPECT_EQ(fieldNames(file, "Updates"), currentFieldNames("Updates"));
    EXPECT_EQ(column(file, "SELECT [Update], [UpdateDate] FROM [Updates] ORDER BY [Update]"),
              (QStringList{"NewRaceDesignations|2017-01-01", "Relationships|2017-01-01", "RHTF to RHRF|2017-01-01"}));
}

// The update remembers the file it has finished and does not look at it again while it stands so; a
// file changed since by any hand, or remembered by a program of another layout, is updated again.
TEST_F(InPlaceUpdate, AFileChangedSinceTheUpdateIsUpdatedAgain) {
    const auto file = buildAndSelect("Again.raz", legacyLayout(Generation::V5_0_0Early));
    ASSERT_TRUE(gUpdateDB());
    ASSERT_TRUE(fieldNames(file, "Property").contains("InvalidProjectID"));

    execute(file, "ALTER TABLE [Property] DROP COLUMN [InvalidProjectID]");
    EXPECT_TRUE(gUpdateDB());
    EXPECT_TRUE(fieldNames(file, "Property").contains("InvalidProjectID"));

    execute(file, "ALTER TABLE [Property] DROP COLUMN [InvalidProjectID]");
    wholefiles::rememberUpdated(file);
    const auto checks = folder.file("ReportFileChecks.ini");
    QString entry = ini::read("Checks", "LastUpdated", {}, checks);
    ASSERT_TRUE(entry.contains(QRegularExpression("\\|program \\w+\\|")));
    entry.replace(QRegularExpression("\\|program \\w+\\|"), "|program 0123456789abcdef|");
    ASSERT_TRUE(ini::write("Checks", "LastUpdated", entry, checks));
    EXPECT_TRUE(gUpdateDB());
    EXPECT_TRUE(fieldNames(file, "Property").contains("InvalidProjectID"));
    EXPECT_TRUE(ui->prompts().empty());
}

TEST_F(InPlaceUpdate, CurrentFileIsLeftAsItIs) {
    const auto file = buildAndSelect("Now.raz", legacyLayout(Generation::V5_0_0));
    const QString before = dumpReportFile(file);

    gUpdateDB();

    EXPECT_EQ(dumpReportFile(file), before);
}

TEST_F(InPlaceUpdate, DataIsMigrated) {
    const auto file = buildAndSelect("Kona.raz", legacyLayout(Generation::V5_0_0Early));

    gUpdateDB();

    EXPECT_EQ(column(file,
                     "SELECT [PropNumber], [HUDVerifyRan], [HI_BOND_RHTF], [HasIssues], [OriginalSetAside] "
                     "FROM [Property] ORDER BY [PropNumber]"),
              (QStringList{"1|-1|0|0|20/50", "2|-1|0|0|Average Income"}));
    // The "20/50" property's certification takes its designation; under income averaging it stays.
    EXPECT_EQ(column(file,
                     "SELECT [PropNumber], [FederalIncomeDesignation], [OriginalSetAside], [IncAvgNotActive], "
                     "[HI_Bond] FROM [UnitEvents] ORDER BY [PropNumber]"),
              (QStringList{"1|50|20/50|0|0", "2|60|Average Income|0|0"}));
    EXPECT_EQ(column(file, "SELECT [Code] || '=' || [Display] FROM [Lookups] WHERE [Type] = 'RELATE' ORDER BY rowid"),
              (QStringList{"C=Child/Dependent", "F=Foster Child/Adult", "H=Head of Household", "K=Co-Head",
                           "L=Live-In caretaker", "N=None of the above", "O=Other Family Member", "S=Spouse",
                           "U=Unborn Child/Anticipated Adoption or Foster"}));
    EXPECT_EQ(column(file, "SELECT [MemberID], [Race] FROM [Race] ORDER BY [MemberID], [Race]"),
              (QStringList{"1001|AIND", "1001|W", "2001|PNH"}));
    EXPECT_EQ(column(file, "SELECT [NameOfTheProgram] FROM [OtherProgram]"), QStringList{"RHRF"});
    // One ethnicity row per member that has one, with the member's own provenance.
    EXPECT_EQ(column(file,
                     "SELECT [MemberID], [Ethnicity], [RecordSource], [XMLVersion] FROM [Ethnicities] "
                     "ORDER BY [MemberID]"),
              (QStringList{"1001|N|Original|<null>", "2001|H|<null>|4.0"}));
    for (const char* table : {"Property", "Buildings", "Units", "UnitEvents", "Race", "OtherProgram"}) {
        EXPECT_EQ(column(file, QString("SELECT COUNT(*) FROM [%1] WHERE [XMLVersion] = '3.1\\4.0'").arg(table)),
                  QStringList{"0"})
            << table;
    }
}

// Every certification of a Hawaii bond/RHRF-only property becomes a low-income unit, also one set
// aside by income averaging; other properties' certifications keep their type.
TEST_F(InPlaceUpdate, HawaiiBondCertificationsBecomeLowIncome) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
    layout.missingFields["Property"].removeAll("HI_BOND_RHTF");
    layout.missingFields["UnitEvents"].removeAll("IncAvgNotActive");
    const auto file = buildAndSelect("Hilo.raz", layout);
    execute(file, "UPDATE [Property] SET [HI_BOND_RHTF] = -1 WHERE [PropNumber] = 1");
    execute(file, "UPDATE [UnitEvents] SET [IncAvgNotActive] = -1 WHERE [PropNumber] = 1");

    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT [PropNumber], [UnitType] FROM [UnitEvents] ORDER BY [PropNumber]"),
              (QStringList{"1|LI", "2|MKT"}));
}

// A file that an earlier, interrupted update left with part of a group gets the rest.
TEST_F(InPlaceUpdate, HalfDoneGroupsAreCompleted) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
    layout.missingFields["Property"].removeAll("HI_BOND_RHTF");
    layout.missingFields["UnitEvents"].removeAll("IncAvgNotActive");
    const auto file = buildAndSelect("Half.raz", layout);

    gUpdateDB();

    for (const char* field : {"HI_UnitsTotal", "HI_PercentOf_3"}) {
        EXPECT_TRUE(fieldNames(file, "Property").contains(field)) << field;
    }
    EXPECT_TRUE(fieldNames(file, "UnitEvents").contains("FederalIncomeAveragingDesignation"));
}

// A field that an older file holds in other letters is the same column to the database: it is
// kept, and the update goes on to its end instead of failing to add it again.
TEST_F(InPlaceUpdate, AFieldInOtherLettersCountsAsPresent) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
    layout.extraFields["Property"] << "hasissues";
    const auto file = buildAndSelect("Case.raz", layout);

    gUpdateDB();

    EXPECT_TRUE(ui->prompts().empty());
    const QStringList fields = fieldNames(file, "Property");
    EXPECT_TRUE(fields.contains("hasissues"));
    EXPECT_FALSE(fields.contains("HasIssues"));
    EXPECT_TRUE(fields.contains("InvalidProjectID"));
    EXPECT_EQ(fieldNames(file, "Ethnicities"), currentFieldNames("Ethnicities")) << "the later steps ran too";
}

// An error inside a step undoes that step only; the steps before it stay done, the ones after it
// wait, and the next run finishes the file exactly as an undisturbed run would have.
TEST_F(InPlaceUpdate, FailedStepIsRolledBackAndFinishedByTheNextRun) {
    const auto reference = buildAndSelect("Clean.raz", legacyLayout(Generation::V5_0_0Early));
    gUpdateDB();
    const QString expected = dumpReportFile(reference);

    const auto file = buildAndSelect("Clean.raz.work", legacyLayout(Generation::V5_0_0Early));
    execute(file,
            "CREATE TRIGGER [fail_relate] BEFORE INSERT ON [Lookups] WHEN NEW.[Code] = 'S' "
            "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    ui->expectMsgBox(ui::vbOK, "The update stopped at its step \"Relationships\": ", "Report File Not Updated");

    EXPECT_FALSE(gUpdateDB());

    EXPECT_EQ(column(file, "SELECT [Code] FROM [Lookups] WHERE [Type] = 'RELATE' ORDER BY [Code]"),
              (QStringList{"99", "H", "S"}));
    EXPECT_EQ(column(file, "SELECT [Update] FROM [Updates]"), QStringList{"RHTF to RHRF"});
    EXPECT_TRUE(fieldNames(file, "Property").contains("HUDVerifyRan"));
    EXPECT_TRUE(fieldNames(file, "Ethnicities").isEmpty());

    execute(file, "DROP TRIGGER [fail_relate]");
    EXPECT_TRUE(gUpdateDB());

    EXPECT_EQ(dumpReportFile(file), expected);
}

// A failure while the designations are filled takes the new field back out with it, so the next
// run adds and fills it again instead of finding it present and half filled.
TEST_F(InPlaceUpdate, FailedFillingTakesItsFieldBackOut) {
    const auto file = buildAndSelect("Fill.raz", legacyLayout(Generation::V5_0_0Early));
    execute(file,
            "CREATE TRIGGER [fail_designation] BEFORE UPDATE OF [FederalIncomeDesignation] ON [UnitEvents] "
            "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    ui->expectMsgBox(ui::vbOK, "stopped at its step \"OriginalSetAside of Property\"", "Report File Not Updated");

    EXPECT_FALSE(gUpdateDB());

    EXPECT_FALSE(fieldNames(file, "Property").contains("OriginalSetAside"));
    EXPECT_TRUE(fieldNames(file, "Property").contains("SetToIncAvg"));

    execute(file, "DROP TRIGGER [fail_designation]");
    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT [OriginalSetAside] FROM [Property] ORDER BY [PropNumber]"),
              (QStringList{"20/50", "Average Income"}));
    EXPECT_EQ(column(file, "SELECT [FederalIncomeDesignation] FROM [UnitEvents] ORDER BY [PropNumber]"),
              (QStringList{"50", "60"}));
}

TEST_F(InPlaceUpdate, RegisteredMigrationsAreNotRepeated) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
    layout.missingTables.removeAll("Updates");
    layout.registerRows = QStringList{"Relationships", "NewRaceDesignations"};
    const auto file = buildAndSelect("Done.raz", layout);

    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT [Code] FROM [Lookups] WHERE [Type] = 'RELATE' ORDER BY [Code]"),
              (QStringList{"99", "H", "S"}));
    EXPECT_EQ(column(file, "SELECT [Race] FROM [Race] ORDER BY [Race]"), (QStringList{"A", "NH", "W"}));
    // The misspelled field goes only with the race migration's own run.
    EXPECT_TRUE(fieldNames(file, "Property").contains("FiledSavedDate"));
    EXPECT_EQ(column(file, "SELECT [NameOfTheProgram] FROM [OtherProgram]"), QStringList{"RHRF"});
}

// A member holding both the old and the new code keeps one row of the new code.
TEST_F(InPlaceUpdate, RaceRewriteNeverDuplicatesAMembersCode) {
    const auto file = buildAndSelect("Twice.raz", legacyLayout(Generation::V5_0_0Early));
    execute(file,
            "INSERT INTO [Race] ([PropNumber], [BIN], [BldgState], [UnitNumber], [EventDate], [EventType], "
            "[EventNumber], [MemberID], [HUD_MemberNumber], [Race]) SELECT [PropNumber], [BIN], [BldgState], "
            "[UnitNumber], [EventDate], [EventType], [EventNumber], [MemberID], [HUD_MemberNumber], 'PNH' "
            "FROM [Race] WHERE [Race] = 'NH'");

    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT [MemberID], [Race] FROM [Race] WHERE [MemberID] = '2001'"), QStringList{"2001|PNH"});
}

// The old codes are matched as the database matches text, without letter case.
TEST_F(InPlaceUpdate, RaceCodesInOtherLettersAreRewrittenToo) {
    const auto file = buildAndSelect("Lower.raz", legacyLayout(Generation::V5_0_0Early));
    execute(file, "UPDATE [Race] SET [Race] = lower([Race]) WHERE [Race] IN ('A', 'NH')");

    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT [MemberID], [Race] FROM [Race] ORDER BY [MemberID], [Race]"),
              (QStringList{"1001|AIND", "1001|W", "2001|PNH"}));
}

// An Ethnicities table from an early version keeps its rows and loses only QBooksCode.
TEST_F(InPlaceUpdate, ExistingEthnicitiesAreNotRefilled) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
    layout.missingTables.removeAll("Ethnicities");
    layout.extraFields["Ethnicities"] = QStringList{"QBooksCode"};
    const auto file = buildAndSelect("Early.raz", layout);

    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT COUNT(*) FROM [Ethnicities]"), QStringList{"0"});
    EXPECT_EQ(fieldNames(file, "Ethnicities"), currentFieldNames("Ethnicities"));
}

// How the update ends: a file it cannot open or lock is left untouched for the version detection
// to tell about, an error in a step (an unknown field's too) is told with the step and refuses the
// file, and a current file that lacks a field the update does not add is not touched at all.
TEST_F(InPlaceUpdate, EachWayTheUpdateEnds) {
    struct EndCase {
        const char* name;
        QString file;                // the file to update, in the folder; "" for no path at all
        std::function<void()> make;  // makes it
        bool finished;
        QString message;  // "" when none
    };
    const std::vector<EndCase> cases = {
        {"no path (52)", "", [] {}, true, ""},
        {"a missing file (3024)", "Gone.raz", [] {}, true, ""},
        {"a lock file that cannot be made (3050)", "Locked.raz",
         [this] {
             build("Locked.raz", legacyLayout(Generation::V5_0_0Early));
             std::filesystem::create_directory(folder.file("Locked.raz.ldb"));
         },
         true, ""},
        {"an unknown field in a step (3061)", "Unknown.raz",
         [this] {
             execute(build("Unknown.raz", legacyLayout(Generation::V5_0_0Early)),
                     "CREATE TRIGGER [stale] AFTER INSERT ON [Lookups] BEGIN UPDATE [Lookups] SET [NoSuchField] = 1; "
                     "END");
         },
         false, "The update stopped at its step \"Relationships\": Too few parameters."},
        {"a field the update does not add", "NoType.raz",
         [this] {
             LegacyLayout layout = legacyLayout(Generation::V5_0_0Early);
             layout.missingFields["UnitEvents"] << "UnitType";
             build("NoType.raz", layout);
         },
         true, ""},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUiScope caseUi;
        c.make();
        gUpdateDBFullPath = c.file.isEmpty() ? QString() : paths::fromPath(folder.file(c.file));
        const QByteArray before = c.file.isEmpty() ? QByteArray() : folder.readFile(c.file);
        if (!c.message.isEmpty()) {
            caseUi->expectMsgBox(ui::vbOK, c.message, "Report File Not Updated");
        }

        EXPECT_EQ(gUpdateDB(), c.finished);

        ASSERT_EQ(caseUi->prompts().size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(caseUi->prompts()[0].text.contains("(Error 3061, gUpdateDB)"));
        }
        if (c.finished && !c.file.isEmpty()) {
            EXPECT_TRUE(folder.readFile(c.file) == before) << "the file was written";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("Gone.raz")));
}

TEST_F(InPlaceUpdate, FilesThatAreNoReportFilesAreLeftAlone) {
    gUpdateDBFullPath.clear();
    gUpdateDB();

    gUpdateDBFullPath = paths::fromPath(folder.file("Missing.raz"));
    gUpdateDB();
    EXPECT_FALSE(std::filesystem::exists(folder.file("Missing.raz")));

    const auto text = folder.writeFile("Text.raz", "just text");
    gUpdateDBFullPath = paths::fromPath(text);
    gUpdateDB();
    EXPECT_EQ(folder.readFile("Text.raz"), QByteArray("just text"));

    const auto damaged = folder.file("Damaged.raz");
    damageReportFile(damaged);
    const QByteArray before = folder.readFile("Damaged.raz");
    gUpdateDBFullPath = paths::fromPath(damaged);
    gUpdateDB();
    EXPECT_EQ(folder.readFile("Damaged.raz"), before);

    EXPECT_TRUE(ui->prompts().empty());
}

QStringList ethnicityRelationFields(const std::filesystem::path& file) {
    return column(file, "SELECT [from] || '=' || [to] FROM pragma_foreign_key_list('Ethnicities') ORDER BY [seq]");
}

// The Ethnicities table the update makes rests on the ten-field member key, as a new file's does.
TEST_F(InPlaceUpdate, TheUpdatesEthnicitiesRestOnTheMemberKeyOfNewFiles) {
    const auto updated = buildAndSelect("Early.raz", legacyLayout(Generation::V5_0_0Early));
    EXPECT_TRUE(gUpdateDB());
    const auto made = build("New.raz", legacyLayout(Generation::V5_0_0));

    const QStringList tenFields = {"ProjectId=ProjectId",
                                   "PropNumber=PropNumber",
                                   "BIN=BIN",
                                   "BldgState=BldgState",
                                   "UnitNumber=UnitNumber",
                                   "EventDate=EventDate",
                                   "EventType=EventType",
                                   "EventNumber=EventNumber",
                                   "MemberID=MemberID",
                                   "HUD_MemberNumber=HUD_MemberNumber"};
    EXPECT_EQ(ethnicityRelationFields(updated), tenFields);
    EXPECT_EQ(ethnicityRelationFields(made), tenFields);
}

// Current files made while the member key had eight fields keep that stricter key: they are taken
// up as they are, and deleting a member still takes its rows with it.
TEST_F(InPlaceUpdate, FilesWithTheEightFieldMemberKeyKeepWorking) {
    LegacyLayout layout = legacyLayout(Generation::V5_0_0);
    layout.eightFieldMemberKey = true;
    const auto file = buildAndSelect("Eight.raz", layout);
    const QByteArray before = folder.readFile("Eight.raz");

    EXPECT_TRUE(gUpdateDB());
    EXPECT_TRUE(folder.readFile("Eight.raz") == before) << "an up-to-date file was written";
    gUpgradeFileName = "Eight.raz";
    gDB_GetVersion();
    EXPECT_FALSE(gDBRefused);

    execute(file, "DELETE FROM [Member] WHERE [MemberID] = '1001'");
    EXPECT_EQ(column(file, "SELECT COUNT(*) FROM [Race] WHERE [MemberID] = '1001'"), QStringList{"0"});
    EXPECT_EQ(column(file, "SELECT COUNT(*) FROM [Ethnicities] WHERE [MemberID] = '1001'"), QStringList{"0"});
}

TEST_F(InPlaceUpdate, CountyMsaRowsAreAddedOnce) {
    const auto file = build("County.raz", legacyLayout(Generation::V5_0_0));
    db::Database db = db::Database::open(file);

    EXPECT_EQ(gAddCountyMSARows(db), 1);
    EXPECT_EQ(gAddCountyMSARows(db), 0);
    db.close();

    EXPECT_EQ(column(file, "SELECT [StateAbbrv], [MSACode], [DisplayedName] FROM [cd_County]"),
              QStringList{"HI|3320|Urban Honolulu (MSA)"});
}

}  // namespace
