// The in-place update on report files of every layout: what it adds and rewrites, that a second run
// changes nothing, and that a step stopped by an error is rolled back and finished by the next run.

#include "common/reportschema.h"
#include "common/updatedb.h"
#include "platform/db/database.h"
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

// Every layout ends with every field and table the update knows, as the current layout defines
// them, and a second run leaves schema and rows exactly as the first left them.
TEST_F(InPlaceUpdate, EveryLayoutIsCompletedAndASecondRunChangesNothing) {
    for (Generation generation :
         {Generation::V2_0_0, Generation::V3_5_0, Generation::V3_5_1, Generation::V3_5_2, Generation::V3_5_3,
          Generation::V4_0_0, Generation::V4_1_1, Generation::V5_0_0Early}) {
        SCOPED_TRACE(generationName(generation).toStdString());
        const auto file = buildAndSelect(generationName(generation) + ".raz", legacyLayout(generation));

        gUpdateDB();
        const QString first = dumpReportFile(file);
        gUpdateDB();

        EXPECT_EQ(dumpReportFile(file), first);
        EXPECT_TRUE(ui->prompts().empty());
        for (const auto& [table, fields] : legacyLayout(Generation::V5_0_0Early).missingFields) {
            for (const QString& field : fields) {
                EXPECT_TRUE(fieldNames(file, table).contains(field))
                    << table.toStdString() << "." << field.toStdString();
            }
        }
        EXPECT_FALSE(fieldNames(file, "Property").contains("FiledSavedDate"));
        EXPECT_EQ(fieldNames(file, "Ethnicities"), currentFieldNames("Ethnicities"));
        EXPECT_EQ(fieldNames(file, "Updates"), currentFieldNames("Updates"));
        EXPECT_EQ(
            column(file, "SELECT [Update], [UpdateDate] FROM [Updates] ORDER BY [Update]"),
            (QStringList{"NewRaceDesignations|2017-01-01", "Relationships|2017-01-01", "RHTF to RHRF|2017-01-01"}));
    }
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
    ui->expectMsgBox(ui::vbOK, "An unexpected");

    gUpdateDB();

    EXPECT_EQ(column(file, "SELECT [Code] FROM [Lookups] WHERE [Type] = 'RELATE' ORDER BY [Code]"),
              (QStringList{"99", "H", "S"}));
    EXPECT_EQ(column(file, "SELECT [Update] FROM [Updates]"), QStringList{"RHTF to RHRF"});
    EXPECT_TRUE(fieldNames(file, "Property").contains("HUDVerifyRan"));
    EXPECT_TRUE(fieldNames(file, "Ethnicities").isEmpty());

    execute(file, "DROP TRIGGER [fail_relate]");
    gUpdateDB();

    EXPECT_EQ(dumpReportFile(file), expected);
}

// A failure while the designations are filled takes the new field back out with it, so the next
// run adds and fills it again instead of finding it present and half filled.
TEST_F(InPlaceUpdate, FailedFillingTakesItsFieldBackOut) {
    const auto file = buildAndSelect("Fill.raz", legacyLayout(Generation::V5_0_0Early));
    execute(file,
            "CREATE TRIGGER [fail_designation] BEFORE UPDATE OF [FederalIncomeDesignation] ON [UnitEvents] "
            "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    ui->expectMsgBox(ui::vbOK, "An unexpected");

    gUpdateDB();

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
