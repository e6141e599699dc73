// The files of an upgrade: the backup of the untouched old file, the atomic replacement, and the
// old file left as it was whenever the upgrade cannot finish.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDateTime>

#include "common/announce_hook.h"
#include "common/dbversion.h"
#include "common/globals.h"
#include "old_report_files.h"
#include "platform/db/lockfile.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"
#include "reportfile/upgradefiles.h"
#include "support/file_size_cap.h"
#include "support/fixed_clock.h"
#include "upgrade_fixture.h"

namespace {

const QDateTime kAfternoon(QDate(2025, 3, 7), QTime(14, 15, 9));

class UpgradeFiles : public UpgradeTest {
protected:
    // Upgrades a 4.1.1 file as far as the messages go, expecting the notice and the summaries.
    void upgradeWhole(const char* name, const char* baseName) {
        expectNotice(baseName);
        ui->expectMsgBox(ui::vbOK, "There appears to be a problem", "Access Error");
        ui->expectMsgBox(ui::vbOK, "could not be carried over", "Routine File Maintenance");
        upgrade411(name);
        ui->verifyAllUsed();
    }

    QByteArray archived(const QString& name) const {
        QByteArray found;
        zipfiles::forEachEntry(bytes(backupArchive()), [&](const zipfiles::Entry& entry) {
            if (entry.name == name) {
                found = entry.data;
            }
            return true;
        });
        return found;
    }

    std::filesystem::path oak = file("Oak.raz");
};

TEST_F(UpgradeFiles, TheBackupIsTheUntouchedOldFileUnderItsDatedName) {
    FixedClock clock(kAfternoon);
    buildVersion411(oak);
    const QByteArray original = bytes(oak);
    upgradeWhole("Oak.raz", "Oak");

    EXPECT_EQ(archiveEntries(), QStringList({"Oak[03-07-25  02-15-09 PM].raz"}));
    EXPECT_EQ(archived("Oak[03-07-25  02-15-09 PM].raz"), original);
    EXPECT_FALSE(std::filesystem::exists(folder.file("TempUpgradeDB.dat")));
    // Only the upgraded file is left beside the reports, under the old name.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(reports())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>({"Oak.raz"}));
}

// A second look at the upgraded file finds it current: no maintenance dialog, no refusal.
TEST_F(UpgradeFiles, TheUpgradedFileOpensWithoutAnotherUpgrade) {
    buildVersion411(oak);
    upgradeWhole("Oak.raz", "Oak");
    expectTakenUpWithoutUpgrade("Oak.raz");
}

TEST_F(UpgradeFiles, TwoUpgradesWithinOneSecondKeepBothBackups) {
    FixedClock clock(kAfternoon);
    buildVersion411(oak);
    const QByteArray first = bytes(oak);
    upgradeWhole("Oak.raz", "Oak");
    std::filesystem::remove(oak);
    buildVersion411(oak);
    db::Database(db::Database::open(oak))
        .execute("UPDATE [Property] SET [PropName] = 'Kona Court II' WHERE [PropNumber] = 1");
    const QByteArray second = bytes(oak);
    upgradeWhole("Oak.raz", "Oak");

    EXPECT_EQ(archiveEntries(), QStringList({"Oak[03-07-25  02-15-09 PM].raz", "Oak[03-07-25  02-15-09 PM] (2).raz"}));
    EXPECT_EQ(archived("Oak[03-07-25  02-15-09 PM].raz"), first);
    EXPECT_EQ(archived("Oak[03-07-25  02-15-09 PM] (2).raz"), second);
}

// A file of another extension keeps it; its backup is named ".raz" like every backup.
TEST_F(UpgradeFiles, AnMdbFileKeepsItsName) {
    FixedClock clock(kAfternoon);
    const std::filesystem::path rents = file("Rents.mdb");
    buildVersion411(rents);
    upgradeWhole("Rents.mdb", "Rents");
    EXPECT_EQ(archiveEntries(), QStringList({"Rents[03-07-25  02-15-09 PM].raz"}));
    EXPECT_EQ(value(rents, "SELECT [DB_Version] FROM [DB_FileInfo]").toString(), "5.0.0");
}

TEST_F(UpgradeFiles, AFailedReplacementLeavesTheOldFile) {
    buildVersion411(oak);
    const QByteArray original = bytes(oak);
    upgradefiles::setReplaceOperation([](const std::filesystem::path&, const std::filesystem::path& to) {
        throw AppError(err::PathFileAccess, paths::fromPath(to));
    });
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "The updated report file could not take the place of", "Report File Not Updated");
    upgrade411("Oak.raz");
    ui->verifyAllUsed();

    EXPECT_EQ(bytes(oak), original);
    EXPECT_TRUE(ui->messageTexts().last().contains(QString::fromStdString(backupArchive().string())));
    EXPECT_EQ(archiveEntries().size(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.file("TempUpgradeDB.dat")));
}

// An archive that cannot be written: the skipped file is told and the backup is a plain copy.
TEST_F(UpgradeFiles, WhenZippingFailsTheBackupIsAPlainCopy) {
    FixedClock clock(kAfternoon);
    buildVersion411(oak);
    const QByteArray original = bytes(oak);
    std::filesystem::create_directories(backupArchive());
    upgradeWhole("Oak.raz", "Oak");

    ASSERT_EQ(view.skipped.size(), 1);
    EXPECT_TRUE(view.skipped.first().endsWith("Oak.raz:4")) << view.skipped.first().toStdString();
    EXPECT_EQ(bytes(folder.file("DB_BACK/Oak[03-07-25  02-15-09 PM].raz")), original);
    EXPECT_EQ(value(oak, "SELECT [DB_Version] FROM [DB_FileInfo]").toString(), "5.0.0");
}

// Holds the lock file of a report file as another running copy that writes to it does.
class OtherCopyWriting {
public:
    explicit OtherCopyWriting(const std::filesystem::path& file) : path_(db::LockFile::pathFor(file)) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherCopyWriting() {
        ::unlink(path_.c_str());
        ::close(fd_);
    }
    OtherCopyWriting(const OtherCopyWriting&) = delete;
    OtherCopyWriting& operator=(const OtherCopyWriting&) = delete;

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Files the upgrade cannot take: each is told (a locked one by the version check that follows)
// and stays byte for byte as it was, with no backup made.
TEST_F(UpgradeFiles, AFileThatCannotBeUpgradedIsLeftAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* text;  // "" when the upgrade itself says nothing
        const char* title;
    };
    const std::vector<Case> cases = {
        {"missing table",
         [](const std::filesystem::path& f) { db::Database::open(f).execute("DROP TABLE [OtherProgram]"); },
         "lacks the table 'OtherProgram'", "Invalid Database"},
        {"read-only",
         [](const std::filesystem::path& f) { std::filesystem::permissions(f, std::filesystem::perms::owner_read); },
         "", "Access Error"},
        {"held by another copy", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(oak);
        buildVersion411(oak);
        if (c.spoil) {
            c.spoil(oak);
        }
        const QByteArray original = bytes(oak);
        std::unique_ptr<OtherCopyWriting> other;
        if (!c.spoil) {
            other = std::make_unique<OtherCopyWriting>(oak);
        }
        if (*c.title != '\0') {
            ui->expectMsgBox(ui::vbOK, c.text, c.title);
        }
        upgrade411("Oak.raz");
        ui->verifyAllUsed();
        EXPECT_EQ(bytes(oak), original);
        EXPECT_FALSE(std::filesystem::exists(backupArchive()));
        std::filesystem::permissions(oak, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
}

// A full disk in the program folder, whether the work copy cannot be made or cannot grow: told as
// such (not as a damaged template, nor through the error trap), the work copy removed, the old
// file as it was.
TEST_F(UpgradeFiles, AFullDiskForTheWorkCopyIsToldAndTheOldFileStays) {
    const auto templateSize = static_cast<rlim_t>(std::filesystem::file_size(folder.file("Quarnelis.dat")));
    for (const rlim_t room : {templateSize / 2, templateSize}) {
        SCOPED_TRACE(room);
        std::filesystem::remove(oak);
        buildVersion411(oak);
        // Enough units that the new file must grow past the template.
        db::Database(db::Database::open(oak))
            .execute(
                "WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
                "INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID]) SELECT 1, 'HI-12-00001', i FROM n");
        const QByteArray original = bytes(oak);
        expectNotice("Oak");
        ui->expectMsgBox(ui::vbOK, "the updated report file could not be written in", "Report File Not Updated");
        {
            FileSizeCap cap(room);
            upgrade411("Oak.raz");
        }
        ui->verifyAllUsed();
        EXPECT_TRUE(ui->messageTexts().last().contains("Make room on that disk"));
        EXPECT_EQ(bytes(oak), original);
        EXPECT_FALSE(std::filesystem::exists(folder.file("TempUpgradeDB.dat")));
        EXPECT_FALSE(std::filesystem::exists(backupArchive()));
    }
}

TEST_F(UpgradeFiles, AMissingTemplateIsToldAndTheOldFileStays) {
    buildVersion400(oak);
    const QByteArray original = bytes(oak);
    std::filesystem::remove(folder.file("Quarnelis.dat"));
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "the report file template", "Report File Not Updated");
    upgrade400("Oak.raz");
    ui->verifyAllUsed();
    EXPECT_EQ(bytes(oak), original);
    EXPECT_FALSE(std::filesystem::exists(backupArchive()));
}

}  // namespace
