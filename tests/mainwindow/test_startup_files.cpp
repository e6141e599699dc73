// A start with a report file that cannot be used: damaged, foreign, incomplete, read-only or of a
// refused generation. Each is told once, by name and never through the error dialog, the home page
// opens without a report file, and the file is byte for byte what it was (an old generation moved
// aside under its new name).

#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <functional>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "platform/datagrid_qt.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

// Statements run with the file's relations switched off, as a tool that changed the file behind
// the program's back would.
void alter(const fs::path& file, const QStringList& statements) {
    db::Database db = db::Database::open(file);
    db.execute("PRAGMA foreign_keys = OFF");
    for (const QString& sql : statements) {
        db.execute(sql);
    }
}

void writeBytes(const fs::path& file, qint64 offset, const QByteArray& bytes) {
    QFile raw(QString::fromStdString(file.string()));
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    raw.seek(offset);
    raw.write(bytes);
}

qint64 rootPageOffset(const fs::path& file, const QString& table) {
    db::Database db = db::Database::open(file, true);
    return (db.scalar("SELECT [rootpage] FROM sqlite_master WHERE [name] = ?", {table}).toLongLong() - 1) *
           db.scalar("PRAGMA page_size").toLongLong();
}

// A file of an old generation: the report tables, with the probe fields of its UnitEvents.
void oldGeneration(const fs::path& file, const QString& unitEventsFields, const QString& version = {}) {
    db::Database db = db::Database::create(file);
    for (const char* table : {"Property", "Buildings", "Units", "Member"}) {
        db.execute(QStringLiteral("CREATE TABLE [%1] ([PropNumber] INTEGER)").arg(table));
    }
    db.execute(QStringLiteral("CREATE TABLE [UnitEvents] ([PropNumber] INTEGER%1)").arg(unitEventsFields));
    if (!version.isEmpty()) {
        db.execute("CREATE TABLE [DB_FileInfo] ([DB_Version] TEXT, [isCA_DB] INTEGER)");
        db.execute("INSERT INTO [DB_FileInfo] VALUES (?, 0)", {version});
    }
}

struct StartCase {
    std::string name;
    std::function<void(HomePageTest&, const fs::path&)> make;  // makes "Oak Court.raz" in the reports folder
    QString title;
    QString text;
    QString afterwards = QStringLiteral("Oak Court.raz");  // the file's name after the start
    bool staysNamed = false;                               // the settings still name it for the next start
};

void fromTemplate(HomePageTest& t, const fs::path&) { t.reportFile("Oak Court"); }

std::function<void(HomePageTest&, const fs::path&)> templateThen(std::function<void(const fs::path&)> spoil) {
    return [spoil](HomePageTest& t, const fs::path& file) {
        fromTemplate(t, file);
        spoil(file);
    };
}

const QString kDamaged = QStringLiteral("' appears to be damaged and cannot be loaded.");
const QString kNotValid = QStringLiteral("' is not a valid Veltrane RAZ Status Report database");

const StartCase kStartCases[] = {
    {"NotADatabase", [](HomePageTest& t, const fs::path&) { t.program.writeFile("Reports/Oak Court.raz", "letter"); },
     "Invalid Database", kNotValid},
    {"AForeignDatabase",
     [](HomePageTest&, const fs::path& f) { db::Database::create(f).execute("CREATE TABLE [Notes] ([Text] TEXT)"); },
     "Invalid Database", kNotValid},
    {"AnEmptyDatabase", [](HomePageTest&, const fs::path& f) { db::Database::create(f); }, "Invalid Database",
     kNotValid},
    {"OnlyAUnitEventsTable",
     [](HomePageTest&, const fs::path& f) { db::Database::create(f).execute("CREATE TABLE [UnitEvents] ([A] TEXT)"); },
     "Invalid Database", kNotValid},
    {"SchemaFormatChanged", templateThen([](const fs::path& f) { writeBytes(f, 44, QByteArray::fromHex("00000009")); }),
     "Invalid Database", kDamaged},
    {"FlippedPageType",
     templateThen([](const fs::path& f) { writeBytes(f, rootPageOffset(f, "Lookups"), QByteArray::fromHex("0e")); }),
     "Invalid Database", kDamaged},
    {"PropertyDropped", templateThen([](const fs::path& f) { alter(f, {"DROP TABLE [Property]"}); }),
     "Invalid Database", kNotValid},
    {"PropertyAView", templateThen([](const fs::path& f) {
         alter(f, {"DROP TABLE [Property]", "CREATE VIEW [Property] AS SELECT 1 AS [PropNumber]"});
     }),
     "Invalid Database", kNotValid},
    {"PropertyWithoutPropName", templateThen([](const fs::path& f) {
         alter(f, {"DROP INDEX [Property_PropName]", "ALTER TABLE [Property] DROP COLUMN [PropName]"});
     }),
     "Invalid Database", "It lacks Property.PropName"},
    {"BuildingsWithoutBldgCity",
     templateThen([](const fs::path& f) { alter(f, {"ALTER TABLE [Buildings] DROP COLUMN [BldgCity]"}); }),
     "Invalid Database", "It lacks Buildings.BldgCity"},
    {"UnitsWithoutNumOfBedrooms",
     templateThen([](const fs::path& f) { alter(f, {"ALTER TABLE [Units] DROP COLUMN [NumOfBedrooms]"}); }),
     "Invalid Database", "It lacks Units.NumOfBedrooms"},
    {"ATriggerOnDBFileInfo", templateThen([](const fs::path& f) {
         alter(f, {"CREATE TRIGGER [keep] BEFORE INSERT ON [DB_FileInfo] BEGIN SELECT RAISE(ABORT, 'no'); END"});
     }),
     "Invalid Database", "' does not accept the changes"},
    {"ACheckOnDBFileInfo", templateThen([](const fs::path& f) {
         alter(f, {"DROP TABLE [DB_FileInfo]",
                   "CREATE TABLE [DB_FileInfo] ([DB_Version] TEXT, [isCA_DB] INTEGER, CHECK ([isCA_DB] = 0))",
                   "INSERT INTO [DB_FileInfo] VALUES ('5.0.0', 0)"});
     }),
     "Invalid Database", "' does not accept the changes"},
    {"ReadOnly", templateThen([](const fs::path& f) { fs::permissions(f, fs::perms(0444)); }), "Access Error",
     "' is read-only and cannot be used.", "Oak Court.raz", true},
    {"Generation200", [](HomePageTest&, const fs::path& f) { oldGeneration(f, ""); }, "Invalid File", "prior to 2009",
     "Oak Court 2_0_0.mdb"},
    {"Generation350", [](HomePageTest&, const fs::path& f) { oldGeneration(f, ", [RD] TEXT"); }, "Invalid File",
     "prior to 2012", "Oak Court 3_5_0.mdb"},
    {"Generation411NotYetUpgraded", [](HomePageTest&, const fs::path& f) { oldGeneration(f, "", "4.1.1"); },
     "Invalid File", "Could not be updated from version 4.1.1"},
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class UnusableAtStart : public HomePageTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(UnusableAtStart, IsToldByNameAndLeftAsItWas) {
    const StartCase& c = GetParam();
    const fs::path file = reportsFolder() / "Oak Court.raz";
    c.make(*this, file);
    const QByteArray before = program.readFile("Reports/Oak Court.raz");
    settingsNameFile("Oak Court");
    ui->expectMsgBox(ui::vbOK, c.text, c.title);

    start();

    EXPECT_EQ(messageTitles(), QStringList{c.title}) << "told once, not through the error dialog";
    EXPECT_TRUE(ui->prompts().at(0).text.contains("Oak Court"));
    EXPECT_EQ(window().grdProperty->rows(), 0);
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
    EXPECT_FALSE(window().mnuFileTransferToVeltrane->isEnabled());
    EXPECT_TRUE(window().datProperty.databaseName().isEmpty());
    EXPECT_TRUE(program.readFile("Reports/" + c.afterwards) == before) << "the file was written";
    EXPECT_EQ(readSetting("Parameters", "FileName"), c.staysNamed ? "Oak Court" : "");
    if (c.afterwards != "Oak Court.raz") {
        EXPECT_FALSE(fs::exists(file));
    }
    fs::permissions(reportsFolder() / paths::toPath(c.afterwards), fs::perms(0644));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableAtStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return info.param.name; });

// A good file with room to reclaim is compacted once the checks have passed, and keeps its
// permission bits.
TEST_F(HomePageTest, AUsableFileIsCompactedAfterItsChecks) {
    const auto file = reportFile("Oak Court");
    {
        ReportRows rows(file);
        rows.leaveFreePages();
        rows.property("Kept Apartments", "20/50");
    }
    fs::permissions(file, fs::perms(0640));
    const auto sizeBefore = fs::file_size(file);
    settingsNameFile("Oak Court");

    start();

    EXPECT_EQ(window().grdProperty->rows(), 1);
    EXPECT_LT(fs::file_size(file), sizeBefore);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
}

// A header whose page count a tool left stale (its "valid for" number differs from the change
// counter) does not decide: SQLite is asked, and the free room is still reclaimed.
TEST_F(HomePageTest, AFileWithAStaleHeaderCountIsStillCompacted) {
    const auto file = reportFile("Oak Court");
    {
        ReportRows rows(file);
        rows.leaveFreePages();
        rows.property("Kept Apartments", "20/50");
    }
    writeBytes(file, 28, QByteArray::fromHex("7fffffff"));  // a page count no one should believe
    writeBytes(file, 92, QByteArray::fromHex("7fffffff"));
    const auto sizeBefore = fs::file_size(file);
    settingsNameFile("Oak Court");

    start();

    EXPECT_EQ(window().grdProperty->rows(), 1);
    EXPECT_LT(fs::file_size(file), sizeBefore);
}

// A file with little free room is not copied at every start: the same file, untouched.
TEST_F(HomePageTest, AFileWithLittleRoomToReclaimIsNotCompacted) {
    const auto file = reportFile("Oak Court");
    {
        ReportRows rows(file);
        const int gone = rows.property("Gone Apartments");
        rows.property("Kept Apartments", "20/50");
        rows.set("DELETE FROM [Property] WHERE [PropNumber] = ?", {gone});
    }
    settingsNameFile("Oak Court");
    const auto inode = [&file] {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_ino;
    };
    const auto before = inode();

    start();

    EXPECT_EQ(window().grdProperty->rows(), 1);
    EXPECT_EQ(inode(), before) << "the file was replaced by a compacted copy";
}

}  // namespace
