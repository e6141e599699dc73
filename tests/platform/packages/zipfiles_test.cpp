// Unpacking archives that come from outside, and writing our own.
#include "platform/zipfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "platform/apperror.h"
#include "support/temp_program_folder.h"
#include "support/zip_builder.h"

namespace {

namespace fs = std::filesystem;

// Only the owner's execute bit is tested, since that is the bit that separates the run-bit entry
// from the others here.
bool isExecutable(const fs::path& file) {
    return (fs::status(file).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// The names are sorted so comparisons do not depend on the order the directory iterator yields.
// The folder must exist, so callers that expect an empty target also show that extraction leaves
// the folder itself in place.
std::vector<QString> namesIn(const fs::path& folder) {
    std::vector<QString> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(QString::fromStdString(entry.path().filename().string()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The third entry has mode 0 ("no unix mode") and must still come out as a plain file without the
// run bit. The second name shows that commas, parentheses, spaces and "!" are accepted.
TEST(ZipFiles, ExtractsTopLevelFilesKeepingTheRunBit) {
    TempProgramFolder folder;
    const QByteArray archive = buildZip({{"Dovrekin", "program", 0100755},
                                         {"Manual, part 1 (2025)!.pdf", "document", 0100644},
                                         {"Made elsewhere.txt", "no unix mode", 0}});
    // Neither Updates nor DownLoadedFiles exists yet, so extractAll has to create the whole chain.
    const fs::path target = folder.file(QStringLiteral("Updates/DownLoadedFiles"));
    const zipfiles::Outcome outcome = zipfiles::extractAll(archive, target);
    EXPECT_EQ(outcome.result, zipfiles::Extracted);
    EXPECT_EQ(namesIn(target), (std::vector<QString>{"Dovrekin", "Made elsewhere.txt", "Manual, part 1 (2025)!.pdf"}));
    EXPECT_EQ(folder.readFile(QStringLiteral("Updates/DownLoadedFiles/Dovrekin")), QByteArray("program"));
    EXPECT_TRUE(isExecutable(target / "Dovrekin"));
    EXPECT_FALSE(isExecutable(target / "Manual, part 1 (2025)!.pdf"));
    EXPECT_FALSE(isExecutable(target / "Made elsewhere.txt"));
}

struct RefusedCase {
    const char* what;
    std::function<QByteArray()> archive;
    zipfiles::Result result;
};

// Lets gtest name a parameter by its description instead of dumping the struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.what; }

class ZipRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ZipRefused, NothingIsLeftInTheFolderAndNothingOutsideIt) {
    TempProgramFolder folder;
    const fs::path target = folder.file(QStringLiteral("Updates/DownLoadedFiles"));
    zipfiles::Limits limits;
    // Small limits let the TooLarge cases trip them with a few kilobytes: 1001 bytes is one over
    // the entry limit, and 4 + 900 + 900 = 1804 is over the total of 1500 while each entry stays
    // under 1000.
    limits.maxEntrySize = 1000;
    limits.maxTotalSize = 1500;
    const zipfiles::Outcome outcome = zipfiles::extractAll(GetParam().archive(), target, limits);
    EXPECT_EQ(outcome.result, GetParam().result);
    EXPECT_TRUE(namesIn(target).empty()) << "files written before the refusal are removed";
    // Only the folders extraction created may remain, both in the program folder and in Updates.
    EXPECT_EQ(namesIn(folder.path()), std::vector<QString>{"Updates"});
    // A name like ../Updater would resolve into Updates beside DownLoadedFiles, so this catches a
    // write that slipped out one level.
    EXPECT_EQ(namesIn(folder.path() / "Updates"), std::vector<QString>{"DownLoadedFiles"});
}

// Every case starts with a good entry, so that its removal is seen too.
QByteArray after(std::vector<ZipItem> bad) {
    // The good 4-byte first.txt is prepended to every bad list. Its bytes count toward
    // maxTotalSize, and it is written before the bad entry is reached.
    bad.insert(bad.begin(), ZipItem{"first.txt", "good"});
    return buildZip(bad);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZipRefused,
    ::testing::Values(
        RefusedCase{"not a zip", [] { return QByteArray("[Update]\r\nNumber=12\r\n"); }, zipfiles::NotAZip},
        RefusedCase{"an empty file", [] { return QByteArray(); }, zipfiles::NotAZip},
        RefusedCase{"climbs out",
                    [] {
                        return after({{"../Updater", "x"}});
                    },
                    zipfiles::UnsafeName},
        RefusedCase{"absolute",
                    [] {
                        return after({{"/etc/x", "x"}});
                    },
                    zipfiles::UnsafeName},
        RefusedCase{"in a folder",
                    [] {
                        return after({{"sub/x", "x"}});
                    },
                    zipfiles::UnsafeName},
        RefusedCase{"backslash",
                    [] {
                        return after({{"..\\x", "x"}});
                    },
                    zipfiles::UnsafeName},
        RefusedCase{"dots alone",
                    [] {
                        return after({{"..", "x"}});
                    },
                    zipfiles::UnsafeName},
        RefusedCase{"hidden NUL",
                    [] {
                        // The NUL is patched into the finished archive in place of X. The name
                        // stays seven bytes long, so the recorded name lengths still match.
                        return patchBytes(after({{"aXb.pdf", "x"}}), "aXb.pdf", QByteArray("a\0b.pdf", 7));
                    },
                    zipfiles::UnsafeName},
        RefusedCase{"a link",
                    [] {
                        // The entry is marked as a symbolic link whose data is the path /bin/sh;
                        // it must be refused instead of becoming a link in the target.
                        return after({{"Dovrekin", "/bin/sh", 0120777}});
                    },
                    zipfiles::NotARegularFile},
        RefusedCase{"a device",
                    [] {
                        return after({{"tty", "", 0020666}});
                    },
                    zipfiles::NotARegularFile},
        RefusedCase{"a folder",
                    [] {
                        // The trailing slash and folder mode make this a directory entry, which is
                        // refused like any other non-regular file.
                        return after({{"Guide/", "", 040755}});
                    },
                    zipfiles::NotARegularFile},
        RefusedCase{"an entry too large",
                    [] {
                        // 1001 bytes is one byte over maxEntrySize.
                        return after({{"big.bin", QByteArray(1001, 'x')}});
                    },
                    zipfiles::TooLarge},
        RefusedCase{"too large together",
                    [] {
                        // Each entry passes the per-entry limit of 1000, but together with
                        // first.txt they total 1804 bytes, which is over 1500.
                        return after({{"a.bin", QByteArray(900, 'x')}, {"b.bin", QByteArray(900, 'y')}});
                    },
                    zipfiles::TooLarge},
        RefusedCase{"a name twice",  // the zip library finds the directory inconsistent
                    [] {
                        // The two names have the same length, so the patch changes only which name
                        // the second entry carries.
                        return patchBytes(after({{"one.txt", "1"}, {"two.txt", "2"}}), "two.txt", "one.txt");
                    },
                    zipfiles::NotAZip},
        RefusedCase{"damaged data",
                    [] {
                        // The replacement has the same length, so the archive's layout stays
                        // intact. Only the entry's data no longer matches what was recorded for
                        // it, which gives Unreadable instead of NotAZip.
                        return patchBytes(after({{"data.bin", "original bytes"}}), "original", "changed!");
                    },
                    zipfiles::Unreadable}));

// The link named Dovrekin points outside the target. Extraction must replace the link itself, so
// outside.txt keeps its text, and it must overwrite the existing Manual.pdf.
TEST(ZipFiles, AFileInTheWayIsReplacedAndALinkIsNeverFollowed) {
    TempProgramFolder folder;
    const fs::path target = folder.file(QStringLiteral("out"));
    const fs::path outside = folder.writeFile(QStringLiteral("outside.txt"), "keep me");
    fs::create_directories(target);
    fs::create_symlink(outside, target / "Dovrekin");
    folder.writeFile(QStringLiteral("out/Manual.pdf"), "old");
    EXPECT_EQ(zipfiles::extractAll(buildZip({{"Dovrekin", "new"}, {"Manual.pdf", "new manual"}}), target).result,
              zipfiles::Extracted);
    EXPECT_EQ(folder.readFile(QStringLiteral("outside.txt")), QByteArray("keep me"));
    EXPECT_FALSE(fs::is_symlink(target / "Dovrekin"));
    EXPECT_EQ(folder.readFile(QStringLiteral("out/Dovrekin")), QByteArray("new"));
    EXPECT_EQ(folder.readFile(QStringLiteral("out/Manual.pdf")), QByteArray("new manual"));
}

TEST(ZipFiles, CreateWritesFilesAndBytesThatReadBack) {
    TempProgramFolder folder;
    const fs::path source = folder.writeFile(QStringLiteral("Report [2025].raz"), "report bytes");
    // Both entries pass false as their last field. The source file's own execute bit is therefore
    // what lets the first entry read back as executable.
    fs::permissions(source, fs::perms::owner_exec, fs::perm_options::add);
    const fs::path zip = folder.file(QStringLiteral("backup.zip"));
    zipfiles::create(zip, {{"Report [2025].raz", source, {}, false}, {"notes.txt", {}, "in memory", false}});

    QFile file(QString::fromStdString(zip.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<zipfiles::Entry> read;
    // The entries are read back in the order they were given to create. Reading uses the same
    // Extracted result that extractAll reports.
    EXPECT_EQ(zipfiles::forEachEntry(file.readAll(),
                                     [&](const zipfiles::Entry& e) {
                                         read.push_back(e);
                                         return true;
                                     })
                  .result,
              zipfiles::Extracted);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, QStringLiteral("Report [2025].raz"));
    EXPECT_EQ(read[0].data, QByteArray("report bytes"));
    EXPECT_TRUE(read[0].executable);
    EXPECT_EQ(read[1].data, QByteArray("in memory"));
    EXPECT_FALSE(read[1].executable);

    // A missing source file must throw AppError with FileNotFound. It must not leave a partly
    // written other.zip.
    try {
        zipfiles::create(folder.file(QStringLiteral("other.zip")),
                         {{"x", folder.file(QStringLiteral("missing")), {}, false}});
        ADD_FAILURE() << "a missing source file is an error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number, err::FileNotFound);
    }
    EXPECT_FALSE(fs::exists(folder.file(QStringLiteral("other.zip"))));
}

}  // namespace
