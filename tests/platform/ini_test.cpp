// Settings files: reads and writes against real files in a temporary folder.
#include "platform/ini.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "platform/paths.h"
#include "support/fifo_feeder.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

namespace {

// One read check. The optional contents decide whether Settings.ini is written at all.
struct ReadCase {
    const char* name;
    std::optional<QByteArray> contents;  // none: the file does not exist
    const char* section;
    const char* key;
    QString expected;
};

// Holds trimmed and padded values, quoted values, a repeated key, a commented key, a value
// containing '=', and a header with blanks inside its brackets.
const QByteArray sample =
    "; settings\n"
    "[Main]\n"
    "DataPath = /srv/data  \n"
    "Quoted=\"  spaced out  \"\n"
    "Single='it'\n"
    "Twice=\"\"x\"\"\n"
    "Unmatched=\"abc'\n"
    "Lone=\"\n"
    "Empty=\n"
    "Formula=a=b\n"
    "Dup=first\n"
    "Dup=second\n"
    ";Commented=yes\n"
    "\n"
    "[ Other ]\n"
    "DataPath=/elsewhere\n";

// Only one outer pair of matching quotes is stripped: Twice holds ""x"" and reads as "x" with its
// inner quotes. An empty value is returned as empty instead of the default, because the key
// exists. crOnlyKeyOfTheNextSection checks that bare CR endings still bound the section, since
// DataPath exists only in [Other] there. In the encoding cases each line is decoded on its own, so
// one file can mix a UTF-8 line and a Windows-1252 line.
const ReadCase readCases[] = {
    {"exact", sample, "Main", "DataPath", "/srv/data"},
    {"caseInsensitive", sample, "MAIN", "datapath", "/srv/data"},
    {"sectionNameTrimmed", sample, "other", "DATAPATH", "/elsewhere"},
    {"doubleQuotesStripped", sample, "Main", "Quoted", "  spaced out  "},
    {"singleQuotesStripped", sample, "Main", "Single", "it"},
    {"onlyOnePairStripped", sample, "Main", "Twice", "\"x\""},
    {"unmatchedQuotesKept", sample, "Main", "Unmatched", "\"abc'"},
    {"loneQuoteKept", sample, "Main", "Lone", "\""},
    {"emptyValueIsNotDefault", sample, "Main", "Empty", ""},
    {"equalsInValue", sample, "Main", "Formula", "a=b"},
    {"firstDuplicateWins", sample, "Main", "Dup", "first"},
    {"commentIsNoKey", sample, "Main", "Commented", "default"},
    {"keyOfAnotherSection", sample, "Other", "Quoted", "default"},
    {"missingSection", sample, "Nowhere", "DataPath", "default"},
    {"missingKey", sample, "Main", "Nothing", "default"},
    {"missingFile", std::nullopt, "Main", "DataPath", "default"},
    {"crlf", "[Main]\r\nDataPath=/srv\r\n", "Main", "DataPath", "/srv"},
    {"noFinalNewline", "[Main]\nDataPath=/srv", "Main", "DataPath", "/srv"},
    {"utf8Bom", "\xEF\xBB\xBF[Main]\nName=Caf\xC3\xA9\n", "Main", "Name", QStringLiteral("Caf\u00e9")},
    {"latin1File", "[Main]\nName=Caf\xE9\n", "Main", "Name", QStringLiteral("Caf\u00e9")},
    {"windows1252Line", "[Main]\nName=\x80 5\n", "Main", "Name", QStringLiteral("\u20ac 5")},
    {"utf8LineBesideALatin1Line", "; caf\xE9\n[Main]\nFolder=/srv/B\xC3\xA9lair\n", "Main", "Folder",
     QStringLiteral("/srv/B\u00e9lair")},
    {"latin1LineBesideAUtf8Line", "; B\xC3\xA9lair\n[Main]\nName=Caf\xE9\n", "Main", "Name",
     QStringLiteral("Caf\u00e9")},
    {"emptyQuotedValue", "[Main]\nKey=\"\"\n", "Main", "Key", ""},
    {"headerWithCommentHoldingBracket", "[Main] ; see [x]\nKey=v\n", "Main", "Key", "v"},
    {"crOnly", "[Other]\rKey=no\r[Main]\rDataPath=/srv\r", "Main", "DataPath", "/srv"},
    {"crOnlyKeyOfTheNextSection", "[Main]\rA=1\r[Other]\rDataPath=/srv\r", "Main", "DataPath", "default"},
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// When no contents are given, the second check proves that reading leaves no file behind.
TEST_P(IniRead, GivesTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    TempProgramFolder folder;
    const auto file = c.contents ? folder.writeFile("Settings.ini", *c.contents) : folder.file("Settings.ini");
    EXPECT_EQ(ini::read(c.section, c.key, "default", file), c.expected);
    EXPECT_EQ(std::filesystem::exists(file), c.contents.has_value()) << "a read never creates the file";
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The value is 413 bytes ("/srv/", 400 x's and "/end.raz") and must come back whole.
TEST(IniReadLong, ValuesLongerThanTheWindowsBufferAreReadWhole) {
    TempProgramFolder folder;
    const QByteArray longPath = "/srv/" + QByteArray(400, 'x') + "/end.raz";
    const auto file = folder.writeFile("Settings.ini", "[Main]\nPath=" + longPath + "\n");
    EXPECT_EQ(ini::read("Main", "Path", {}, file), QString::fromLatin1(longPath));
}

struct WriteCase {
    const char* name;
    std::optional<QByteArray> before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

// Rules shown by these cases: a new section goes at the end using the file's own ending (LF, CRLF
// or bare CR), after an ending is added to an unterminated last line. A new key goes after the
// section's last key and before its blank lines. A rewritten line drops its spaces and quotes but
// keeps the file's spelling of the key ("  Path = \"old\"  " becomes "Path=/new" although "PATH"
// was asked for). Every other line stays byte for byte.
const WriteCase writeCases[] = {
    {"createsFile", std::nullopt, "Main", "Key", "v", "[Main]\nKey=v\n"},
    {"appendsSectionLf", "[A]\nx=1\n", "Main", "Key", "v", "[A]\nx=1\n[Main]\nKey=v\n"},
    {"appendsSectionCrlf", "[A]\r\nx=1\r\n", "Main", "Key", "v", "[A]\r\nx=1\r\n[Main]\r\nKey=v\r\n"},
    {"appendsSectionAfterUnterminatedLine", "[A]\nx=1", "Main", "Key", "v", "[A]\nx=1\n[Main]\nKey=v\n"},
    {"addsKeyBeforeBlankLines", "; head\n[A]\nx=1\n\n\n[B]\ny=2\n", "a", "k", "v",
     "; head\n[A]\nx=1\nk=v\n\n\n[B]\ny=2\n"},
    {"addsKeyToEmptySection", "[A]\n\n[B]\n", "A", "k", "v", "[A]\nk=v\n\n[B]\n"},
    {"addsKeyAtUnterminatedEnd", "[A]\r\nx=1", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n"},
    {"rewritesKeyInPlace", "[A]\r\n; note\r\n  Path = \"old\"  \r\nz=3\r\n", "a", "PATH", "/new",
     "[A]\r\n; note\r\nPath=/new\r\nz=3\r\n"},
    {"rewritesOnlyItsSection", "[A]\nk=1\n[B]\nk=2\n", "B", "K", "9", "[A]\nk=1\n[B]\nk=9\n"},
    {"keepsMixedEndingsAndComments", "[A]\r\n;c\nx=1\r\n\r\n[B]\n", "A", "x", "2", "[A]\r\n;c\nx=2\r\n\r\n[B]\n"},
    {"crOnlyAddsKeyInItsEnding", "[Parameters]\rDBPath=/srv\r", "Parameters", "FileName", "NOTSET",
     "[Parameters]\rDBPath=/srv\rFileName=NOTSET\r"},
    {"crOnlyAppendsSection", "[A]\rx=1", "B", "y", "2", "[A]\rx=1\r[B]\ry=2\r"},
    {"crOnlyRewritesInPlace", "[A]\rx=1\ry=2\r", "A", "x", "3", "[A]\rx=3\ry=2\r"},
    {"headerWithCommentHoldingBracket", "[Main] ; see [x]\nKey=v\n", "Main", "Key", "w", "[Main] ; see [x]\nKey=w\n"},
    // Each line keeps its own encoding: a rewritten Windows-1252 line stays in it where it can...
    {"rewritesWindows1252LineInIt", "; B\xC3\xA9lair\n[A]\nName=Caf\xE9\n", "A", "Name", "Cr\xC3\xA8me \xE2\x82\xAC",
     "; B\xC3\xA9lair\n[A]\nName=Cr\xE8me \x80\n"},
    // ...and goes to UTF-8 where it cannot hold the text, or where its bytes would read back as UTF-8.
    {"rewritesWindows1252LineInUtf8WhenItCannotHoldIt", "[A]\nName=Caf\xE9\n", "A", "Name", "\xCE\xA9",
     "[A]\nName=\xCE\xA9\n"},
    {"rewritesWindows1252LineInUtf8WhenItWouldReadAsUtf8", "[A]\nName=Caf\xE9\n", "A", "Name", "\xC3\x83\xC2\xA9",
     "[A]\nName=\xC3\x83\xC2\xA9\n"},
    {"rewritesUtf8LineInUtf8", "; caf\xE9\n[A]\nName=B\xC3\xA9lair\n", "A", "Name", "Cr\xC3\xA8me",
     "; caf\xE9\n[A]\nName=Cr\xC3\xA8me\n"},
    {"newLineInAWindows1252File", "[A]\nName=Caf\xE9\n", "A", "Other", "\xC3\xA9t\xC3\xA9",
     "[A]\nName=Caf\xE9\nOther=\xE9t\xE9\n"},
    {"newLineInAUtf8File", "[A]\nName=B\xC3\xA9lair\n", "A", "Other", "\xC3\xA9t\xC3\xA9",
     "[A]\nName=B\xC3\xA9lair\nOther=\xC3\xA9t\xC3\xA9\n"},
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

// Reading the key back must give the written value, so each case also proves that its bytes decode
// to the same text.
TEST_P(IniWrite, ChangesOnlyItsLine) {
    const WriteCase& c = GetParam();
    TempProgramFolder folder;
    const auto file = c.before ? folder.writeFile("Settings.ini", *c.before) : folder.file("Settings.ini");
    ASSERT_TRUE(ini::write(c.section, c.key, c.value, file));
    EXPECT_EQ(folder.readFile("Settings.ini"), c.after);
    EXPECT_EQ(ini::read(c.section, c.key, "default", file), QString::fromUtf8(c.value));
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::ValuesIn(writeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Removing a missing key, or a key from a missing file, still succeeds, and it creates no file.
TEST(IniWriteMore, RemoveKeyDropsOnlyThatLine) {
    TempProgramFolder folder;
    const auto file = folder.writeFile("Settings.ini", "[A]\r\nx=1\r\nY=2\r\nz=3\r\n");
    EXPECT_TRUE(ini::removeKey("a", "y", file));
    EXPECT_EQ(folder.readFile("Settings.ini"), "[A]\r\nx=1\r\nz=3\r\n");
    EXPECT_TRUE(ini::removeKey("A", "missing", file));
    EXPECT_TRUE(ini::removeKey("A", "x", folder.file("Absent.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Absent.ini")));
}

// hasKey is true for a key with an empty value and false for a key that exists only in another
// section or in a missing file, which it does not create.
TEST(IniReadMore, HasKeyTellsAnEmptyValueFromAMissingKey) {
    TempProgramFolder folder;
    const auto file = folder.writeFile("Settings.ini", "[Parameters]\r\nFileName=\r\n[Other]\r\nDBPath=x\r\n");
    EXPECT_TRUE(ini::hasKey("parameters", "filename", file));
    EXPECT_FALSE(ini::hasKey("Parameters", "DBPath", file));  // only in another section
    EXPECT_FALSE(ini::hasKey("Parameters", "FileName", folder.file("Absent.ini")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Absent.ini")));
}

// A rewrite must leave the mode at 0640, exactly as it was before.
TEST(IniWriteMore, KeepsTheFilePermissions) {
    TempProgramFolder folder;
    const auto file = folder.writeFile("Settings.ini", "[A]\nx=1\n");
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    ASSERT_TRUE(ini::write("A", "x", "2", file));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
}

// Writing the value a key holds already does not touch the file (no replacement, no wait for the
// disk); a value that differs in anything, quotes or spacing included, is written.
TEST(IniWriteMore, AWriteThatChangesNothingLeavesTheFileAlone) {
    TempProgramFolder folder;
    const QByteArray before = "[A]\r\nx=1\r\ny = \"2\"\r\n";
    const auto file = folder.writeFile("Settings.ini", before);
    struct stat old {};
    ASSERT_EQ(::stat(file.c_str(), &old), 0);
    EXPECT_TRUE(ini::write("a", "X", "1", file));
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    // An unchanged inode and modification time show the file was neither replaced nor rewritten.
    EXPECT_EQ(now.st_ino, old.st_ino) << "the file was replaced";
    EXPECT_EQ(now.st_mtim.tv_sec, old.st_mtim.tv_sec);
    EXPECT_EQ(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
    EXPECT_EQ(folder.readFile("Settings.ini"), before);

    // y = "2" already reads as 2 once its quotes are stripped, yet the line text differs, so it is
    // rewritten as y=2.
    EXPECT_TRUE(ini::write("A", "y", "2", file));
    EXPECT_EQ(folder.readFile("Settings.ini"), "[A]\r\nx=1\r\ny=2\r\n");
    // An empty value still creates a missing file, and the new file uses LF endings.
    EXPECT_TRUE(ini::write("A", "x", "", folder.file("New.ini")));
    EXPECT_EQ(folder.readFile("New.ini"), "[A]\nx=\n");
}

// A newline in a value, '=' in a key, ']' in a section and an empty key are each refused, and the
// file keeps its bytes.
TEST(IniWriteMore, RefusesTextThatWouldBreakTheFile) {
    TempProgramFolder folder;
    const QByteArray before = "[A]\nx=1\n";
    const auto file = folder.writeFile("Settings.ini", before);
    EXPECT_FALSE(ini::write("A", "x", "two\nlines", file));
    EXPECT_FALSE(ini::write("A", "k=v", "1", file));
    EXPECT_FALSE(ini::write("A]", "k", "1", file));
    EXPECT_FALSE(ini::write("A", "", "1", file));
    EXPECT_EQ(folder.readFile("Settings.ini"), before);
}

TEST(IniWriteMore, ValueReadFromAMixedFileIsWrittenElsewhereUnchanged) {
    // A folder name read from a UTF-8 line of a file that also holds a Windows-1252 line goes into
    // the backup file as the same text.
    TempProgramFolder folder;
    const auto settings = folder.writeFile("Settings.ini", "; caf\xE9\n[P]\nDBPath=/srv/B\xC3\xA9lair\n");
    const auto backup = folder.file("Backup.ini");
    // The value read from the mixed file is written into a new Backup.ini, which must hold it as
    // UTF-8 and read back the same.
    ASSERT_TRUE(ini::write("P", "DBPath", ini::read("P", "DBPath", {}, settings), backup));
    EXPECT_EQ(folder.readFile("Backup.ini"), "[P]\nDBPath=/srv/B\xC3\xA9lair\n");
    EXPECT_EQ(ini::read("P", "DBPath", {}, backup), QStringLiteral("/srv/B\u00e9lair"));
}

// A read-only settings file is the administrator's: a write fails and leaves it as it was, even for
// a user (or root) who could replace it in its folder.
TEST(IniWriteFailure, ReadOnlyFileIsNeverReplaced) {
    TempProgramFolder folder;
    const QByteArray before = "[Parameters]\nErrors=False\n";
    const auto file = folder.writeFile("Settings.ini", before);
    std::filesystem::permissions(file, std::filesystem::perms(0444));
    struct stat old {};
    ASSERT_EQ(::stat(file.c_str(), &old), 0);
    // A changed value, a new section and a removal all fail on the 0444 file.
    EXPECT_FALSE(ini::write("Parameters", "Errors", "True", file));
    EXPECT_FALSE(ini::write("New", "Key", "v", file));
    EXPECT_FALSE(ini::removeKey("Parameters", "Errors", file));
    struct stat now {};
    ASSERT_EQ(::stat(file.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino) << "the file was replaced";
    EXPECT_EQ(folder.readFile("Settings.ini"), before);
    EXPECT_EQ(ini::read("Parameters", "Errors", {}, file), "False");
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0444));
}

// A settings file that is not an ordinary file, or larger than any settings file can be, is taken
// as damaged: reads give the default, writes fail, the file is left alone, and the user is told
// once for that file however often it is read.
TEST(IniDamagedFile, IsToldOnceAndLeftAlone) {
    enum class Kind { Fifo, DeviceLink, Folder, Oversized };
    struct Case {
        const char* name;
        Kind kind;
        const char* told;
    };
    const Case cases[] = {
        {"fifo", Kind::Fifo, "is not an ordinary file"},
        {"link to a device", Kind::DeviceLink, "is not an ordinary file"},
        {"folder", Kind::Folder, "is not an ordinary file"},
        {"oversized", Kind::Oversized, "larger than"},
    };
    const QByteArray good = "[Main]\nKey=value\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        ScriptedUiScope ui;
        const auto file = folder.file("Settings.ini");
        std::optional<FifoFeeder> feeder;
        QByteArray oversized;
        switch (c.kind) {
            case Kind::Fifo:
                feeder.emplace(file, good);
                ASSERT_TRUE(feeder->created());
                break;
            case Kind::DeviceLink:
                // symlink_status looks at the link itself, so the check at the end proves the link
                // to /dev/null was not replaced by a file.
                std::filesystem::create_symlink("/dev/null", file);
                break;
            case Kind::Folder:
                std::filesystem::create_directory(file);
                break;
            case Kind::Oversized:
                oversized = good + QByteArray(ini::kMaxFileSize, ';');
                folder.writeFile("Settings.ini", oversized);
                break;
        }
        const auto before = std::filesystem::symlink_status(file).type();
        ui->expectMsgBox(ui::vbOK, QString::fromUtf8(c.told), "Damaged Settings File");
        EXPECT_EQ(ini::read("Main", "Key", "default", file), "default");
        EXPECT_FALSE(ini::hasKey("Main", "Key", file));
        EXPECT_FALSE(ini::write("Main", "Key", "new", file));
        EXPECT_FALSE(ini::removeKey("Main", "Key", file));
        EXPECT_EQ(ini::read("Other", "Key", "default", file), "default");
        ASSERT_EQ(ui->prompts().size(), 1u);
        EXPECT_TRUE(ui->prompts()[0].text.contains(paths::fromPath(file))) << "names the file";
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
        if (c.kind == Kind::Oversized) {
            EXPECT_EQ(folder.readFile("Settings.ini"), oversized);
        }
        if (feeder) {
            // The feeder reports that nothing read from it, which means the FIFO was never opened.
            EXPECT_FALSE(feeder->fed()) << "the FIFO was opened";
        }
    }
}

// Makes a folder unwritable for this process until destroyed. Root ignores permission bits, so as
// root the effective user becomes "nobody" for the duration.
class UnwritableFolder {
public:
    // As root, the folder is set to 0755 and its files to 0644 before the effective user becomes
    // nobody, so they stay readable but not writable. If nobody is missing or seteuid fails,
    // effective() is false.
    explicit UnwritableFolder(const std::filesystem::path& folder) : folder_(folder) {
        if (::geteuid() == 0) {
            const struct passwd* nobody = ::getpwnam("nobody");
            std::filesystem::permissions(folder_, std::filesystem::perms(0755));
            for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms(0644));
            }
            if (nobody && ::seteuid(nobody->pw_uid) == 0) {
                droppedRoot_ = true;
            }
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms(0555));
        }
    }
    ~UnwritableFolder() {
        // Back to root for the clean-up; a failure shows as the permission change failing.
        if (droppedRoot_ && ::seteuid(0) != 0) {
            ADD_FAILURE() << "could not become root again";
        }
        // Mode 0700 gives the owner write access again so the temporary folder can be removed.
        std::filesystem::permissions(folder_, std::filesystem::perms(0700));
    }
    // True only when permission bits apply: for a non-root user, or after root was dropped.
    bool effective() const { return droppedRoot_ || ::geteuid() != 0; }

private:
    std::filesystem::path folder_;
    bool droppedRoot_ = false;
};

// Both rewriting an existing file and creating a new one must fail, and the folder must still hold
// only Settings.ini afterwards.
TEST(IniWriteFailure, UnwritableFolderGivesFalseAndKeepsTheFile) {
    TempProgramFolder folder;
    const QByteArray before = "[A]\nx=1\n";
    const auto file = folder.writeFile("Settings.ini", before);
    {
        UnwritableFolder locked(folder.path());
        if (!locked.effective()) {
            GTEST_SKIP() << "cannot make a folder unwritable here";
        }
        EXPECT_FALSE(ini::write("A", "x", "2", file));
        EXPECT_FALSE(ini::write("B", "y", "3", folder.file("New.ini")));
    }
    EXPECT_EQ(folder.readFile("Settings.ini"), before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("New.ini")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";
}

TEST(IniWriteFailure, WriteCutShortLeavesTheFileAsItWas) {
    TempProgramFolder folder;
    // The file is 4105 bytes (8 + 4096 + 1), well above the 1024-byte limit set below.
    const QByteArray before = "[A]\nx=1\n" + QByteArray(4096, ';') + "\n";
    const auto file = folder.writeFile("Settings.ini", before);
    // A file-size limit makes the write fail half way, as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ ends the process by default; ignoring it makes the oversized write return an error
    // instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = ini::write("A", "x", "2", file);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.readFile("Settings.ini"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";
}

}  // namespace
