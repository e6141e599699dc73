// Current report files that cannot be used: damaged, incomplete, foreign-made or read-only. Each
// is told with its name and a message of its own, never through the error dialog, and is left
// exactly as it was, by the version detection and by the in-place update alike.

#include <sys/stat.h>

#include <QFile>
#include <functional>

#include "common/dbversion.h"
#include "common/updatedb.h"
#include "platform/db/database.h"
#include "update_fixture.h"

namespace {

// Runs statements on the file with the database's own relations switched off, as a tool that
// changed the file behind the program's back would.
void alter(const std::filesystem::path& file, const QStringList& statements) {
    // Opened without the second argument, unlike the read in rootPageOffset, since these
    // statements write.
    db::Database db = db::Database::open(file);
    db.execute("PRAGMA foreign_keys = OFF");
    for (const QString& sql : statements) {
        db.execute(sql);
    }
    // Puts the relations back on before the connection goes away, so the statements are the only
    // thing that ran with them off.
    db.execute("PRAGMA foreign_keys = ON");
}

void writeBytes(const std::filesystem::path& file, qint64 offset, const QByteArray& bytes) {
    QFile raw(QString::fromStdString(file.string()));
    // A fatal assertion here returns from writeBytes only; the calling case still goes on with an
    // unchanged file.
    ASSERT_TRUE(raw.open(QIODevice::ReadWrite));
    raw.seek(offset);
    raw.write(bytes);
}

// The first byte of the page that holds the root of `table`'s rows.
qint64 rootPageOffset(const std::filesystem::path& file, const QString& table) {
    db::Database db = db::Database::open(file, true);
    const qint64 page = db.scalar("SELECT [rootpage] FROM sqlite_master WHERE [name] = ?", {table}).toLongLong();
    const qint64 pageSize = db.scalar("PRAGMA page_size").toLongLong();
    // Pages are numbered from 1, so page 1 starts at byte 0; a root page 3 with 4096-byte pages
    // starts at byte 8192.
    return (page - 1) * pageSize;
}

// The layout of a file with nothing to update, which every case but the missing-field ones spoils
// afterwards.
LegacyLayout current() { return legacyLayout(Generation::V5_0_0); }

// Starts from the current layout and appends `field` to the list of missing fields for `table`;
// the map's operator[] makes that list when the table has none yet.
LegacyLayout withoutField(const QString& table, const QString& field) {
    LegacyLayout layout = current();
    layout.missingFields[table] << field;
    return layout;
}

// spoil runs on the built file; title and text are what the single message box must show for it.
struct UnusableCase {
    const char* name;
    LegacyLayout layout;
    std::function<void(const std::filesystem::path&)> spoil;
    QString title;
    QString text;
};

// Used where the layout alone makes the file unusable, so nothing is changed after building.
void nothing(const std::filesystem::path&) {}

const QString kDamaged = "' appears to be damaged and cannot be loaded.";
const QString kNotValid = "' is not a valid Veltrane RAZ Status Report database and cannot be loaded.";
const QString kRefuses = "' does not accept the changes the Veltrane software makes to a report file";

std::vector<UnusableCase> unusableCases() {
    return {
        {"the header's schema format changed", current(),
         [](const auto& f) { writeBytes(f, 44, QByteArray::fromHex("00000009")); }, "Invalid Database", kDamaged},
        {"the header's text encoding changed", current(),
         [](const auto& f) { writeBytes(f, 56, QByteArray::fromHex("00000002")); }, "Invalid Database", kDamaged},
        {"the header's page size changed", current(),
         [](const auto& f) { writeBytes(f, 16, QByteArray::fromHex("0300")); }, "Invalid Database", kNotValid},
        {"a flipped page type in the rows of Property", current(),
         [](const auto& f) { writeBytes(f, rootPageOffset(f, "Property"), QByteArray::fromHex("0e")); },
         "Invalid Database", kDamaged},
        {"a wrong cell count in the rows of Member", current(),
         [](const auto& f) { writeBytes(f, rootPageOffset(f, "Member") + 3, QByteArray::fromHex("7fff")); },
         "Invalid Database", kDamaged},
        {"Property without PropName", withoutField("Property", "PropName"), nothing, "Invalid Database",
         "It lacks Property.PropName"},
        {"Buildings without BldgCity", withoutField("Buildings", "BldgCity"), nothing, "Invalid Database",
         "It lacks Buildings.BldgCity"},
        {"Units without NumOfBedrooms", withoutField("Units", "NumOfBedrooms"), nothing, "Invalid Database",
         "It lacks Units.NumOfBedrooms"},
        {"UnitEvents without UnitType", withoutField("UnitEvents", "UnitType"), nothing, "Invalid Database",
         "It lacks UnitEvents.UnitType"},
        {"a dropped Property table", current(), [](const auto& f) { alter(f, {"DROP TABLE [Property]"}); },
         "Invalid Database", kNotValid},
        {"Property replaced by a view", current(),
         [](const auto& f) {
             // The view keeps the name Property, so a lookup by name still finds it, but it is no
             // table.
             alter(f, {"DROP TABLE [Property]", "CREATE VIEW [Property] AS SELECT 1 AS [PropNumber]"});
         },
         "Invalid Database", kNotValid},
        {"a trigger that refuses the version stamp", current(),
         [](const auto& f) {
             alter(f, {"CREATE TRIGGER [keep] BEFORE UPDATE ON [DB_FileInfo] BEGIN SELECT RAISE(ABORT, 'no'); END"});
         },
         "Invalid Database", kRefuses},
        {"a trigger that refuses the yearly marker", current(),
         [](const auto& f) {
             // Runs in order: the marker is set to 0 while no trigger exists, and only then are
             // inserts into DB_FileInfo refused.
             alter(f, {"UPDATE [DB_FileInfo] SET [isCA_DB] = 0",
                       "CREATE TRIGGER [keep] BEFORE INSERT ON [DB_FileInfo] BEGIN SELECT RAISE(ABORT, 'no'); END"});
         },
         "Invalid Database", kRefuses},
        {"a CHECK on DB_FileInfo", current(),
         [](const auto& f) {
             // The one row holds -1, which passes the CHECK; any write that sets isCA_DB to 0 is
             // refused.
             alter(f, {"DROP TABLE [DB_FileInfo]",
                       "CREATE TABLE [DB_FileInfo] ([DB_Version] TEXT, [isCA_DB] INTEGER, CHECK ([isCA_DB] <> 0))",
                       "INSERT INTO [DB_FileInfo] VALUES ('5.0.0', -1)"});
         },
         "Invalid Database", kRefuses},
        {"a read-only file", current(),
         [](const auto& f) { std::filesystem::permissions(f, std::filesystem::perms(0444)); }, "Access Error",
         "' is read-only and cannot be used."},
    };
}

class UnusableFiles : public ReportFileTest {};

TEST_F(UnusableFiles, AreToldByNameAndLeftAsTheyWere) {
    // Each case reuses the name Bay.raz, so the removal at the end of the loop is what lets the
    // next build start empty.
    for (const UnusableCase& c : unusableCases()) {
        SCOPED_TRACE(c.name);
        // A fresh scripted UI per case keeps the prompt count below to that case alone.
        ScriptedUiScope caseUi;
        modZizeVedi::resetTrap();
        const auto file = build("Bay.raz", c.layout);
        c.spoil(file);
        const QByteArray before = folder.readFile("Bay.raz");
        // Takes the file's mode before either call runs, so the read-only case is checked to keep
        // its 0444 bits and the others their own.
        struct stat st {};
        ::stat(file.c_str(), &st);
        // Both globals are set before either call, because neither function takes the file as an
        // argument.
        gUpdateDBFullPath = paths::fromPath(file);
        gUpgradeFileName = "Bay.raz";
        caseUi->expectMsgBox(ui::vbOK, c.text, c.title);

        // Neither the update nor anything else before the version detection may prompt: the single
        // prompt counted below must come from gDB_GetVersion.
        EXPECT_TRUE(gUpdateDB()) << "the update leaves it to the version detection";
        gDB_GetVersion();

        EXPECT_TRUE(gDBRefused);
        ASSERT_EQ(caseUi->prompts().size(), 1u);
        // Every message begins with the full path in single quotes, which is why the message
        // constants above start with the closing quote.
        EXPECT_TRUE(caseUi->prompts()[0].text.startsWith("'" + paths::fromPath(file) + "'"));
        // Compares the bytes taken after spoiling, so the spoiled file must survive both calls
        // unchanged, header bytes included.
        EXPECT_TRUE(folder.readFile("Bay.raz") == before) << "the file was written";
        struct stat after {};
        ::stat(file.c_str(), &after);
        EXPECT_EQ(after.st_mode, st.st_mode);
        // A journal left beside the file would mean a write was started on it, even if the main
        // file's bytes compare equal.
        EXPECT_FALSE(std::filesystem::exists(folder.file("Bay.raz-journal")));
        // Gives write permission back so the file can be removed and the next case can build
        // Bay.raz anew in the same folder.
        std::filesystem::permissions(file, std::filesystem::perms(0644));
        std::filesystem::remove(file);
    }
}

}  // namespace
