// ErrCfg.ini: defaults, the log file rule, the switches and the circular log.
#include "platform/paths.h"
#include "support/fifo_feeder.h"
#include "trap_fixture.h"

namespace {

class Settings : public TrapTest {
protected:
    // fsSTART runs first so ErrCfg.ini is read before any field is checked. The returned reference
    // points into the trap state, which the next resetTrap replaces.
    const modZizeVedi::Settings& settings() {
        fsSTART();
        return st().settings;
    }
};

// With no ErrCfg.ini, every switch is off and the include flags are 0. The circular file name
// still defaults to circ0001.log in the program folder.
TEST_F(Settings, MissingFileLeavesEverythingOff) {
    const auto& s = settings();
    EXPECT_FALSE(s.fsCircularLog);
    EXPECT_EQ(s.fsCircFile, folder.file(QStringLiteral("circ0001.log")));
    EXPECT_FALSE(s.fsWriteToDisk);
    EXPECT_FALSE(s.fsCaptureToDisk);
    EXPECT_TRUE(s.fsMailAddress.isEmpty());
    EXPECT_TRUE(s.fsLogFile.empty());
    EXPECT_EQ(s.fsSilentRun, 0);
    // OR-ing the four include flags checks that all of them are zero at once.
    EXPECT_EQ(s.fsIncludeResources | s.fsIncludeMemory | s.fsIncludeArguments | s.fsIncludeUser, 0);
}

// A file whose bytes yield no usable keys still counts as present, so the include flags default to
// -1 rather than the 0 of a missing file. The explicit length 34 keeps the embedded zero byte in
// the data.
TEST_F(Settings, GarbledFileGivesTheDefaultsOfAnExistingFile) {
    config(QByteArray("\xff\xfe\x00garbage[[[\n=\n[log file\nWrite To Disk\n\x01\x02", 34));
    const auto& s = settings();
    EXPECT_FALSE(s.fsWriteToDisk);
    EXPECT_FALSE(s.fsCircularLog);
    EXPECT_EQ(s.fsIncludeResources, -1);
    EXPECT_EQ(s.fsIncludeArguments, -1);
    EXPECT_EQ(s.fsSilentRun, 0);
}

// A value counts by its leading number. "yes" has none and gives off, while "2.5" is nonzero and
// gives on. Numeric switches are stored negated, so Arguments=2 becomes -2 and Silent Run=10 keeps
// one digit and becomes -1. Display Mode=x gives 0, and the address loses its surrounding blanks.
TEST_F(Settings, SwitchValuesAreReadAsTheTrapReadsThem) {
    config(
        "[log file]\nWrite To Disk=yes\nCapture To Disk=2.5\n[preferences]\nSilent Run=10\nDisplay Mode=x\n"
        "[include]\nArguments=2\nResources=0\n[email]\nAddress= support@example.com \n");
    const auto& s = settings();
    EXPECT_FALSE(s.fsWriteToDisk);  // no leading number
    EXPECT_TRUE(s.fsCaptureToDisk);
    EXPECT_EQ(s.fsSilentRun, -1);  // only the first digit counts
    EXPECT_EQ(s.fsDisplayMode, 0);
    EXPECT_EQ(s.fsIncludeArguments, -2);
    EXPECT_EQ(s.fsIncludeResources, 0);
    EXPECT_EQ(s.fsMailAddress, QStringLiteral("support@example.com"));
}

// An empty value gives error.log and an absolute path is kept as it is. Relative paths are placed
// under the program folder with backslashes turned into slashes. ".." steps that would leave the
// folder are dropped, so both escape attempts land at the folder's top level.
TEST_F(Settings, LogFileStaysInsideTheProgramFolderUnlessAbsolute) {
    const std::filesystem::path elsewhere = std::filesystem::temp_directory_path() / "trap-elsewhere" / "x.log";
    struct Case {
        QString value;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {QString(), folder.file(QStringLiteral("error.log"))},
        {QStringLiteral("AppErr.log"), folder.file(QStringLiteral("AppErr.log"))},
        {QStringLiteral("Logs\\AppErr.log"), folder.file(QStringLiteral("Logs/AppErr.log"))},
        {QStringLiteral("..\\..\\escaped.log"), folder.file(QStringLiteral("escaped.log"))},
        {QStringLiteral("Logs/../../escaped.log"), folder.file(QStringLiteral("escaped.log"))},
        {paths::fromPath(elsewhere), elsewhere},
    };
    for (const Case& c : cases) {
        // resetTrap is needed before each case because a second start leaves the first settings
        // untouched, as SecondStartChangesNothing shows.
        modZizeVedi::resetTrap();
        config("[log file]\nWrite To Disk=1\nLog File=" + c.value.toUtf8() + "\n");
        EXPECT_EQ(settings().fsLogFile, c.expected) << c.value.toStdString();
    }
}

TEST_F(Settings, CircularFileNameFollowsTheSameRule) {
    // Section and key names match regardless of case ("[Log File]" here, "[log file]" elsewhere).
    // The circular file name is kept inside the folder just like the log file.
    config("[Log File]\nCircularLog=1\n[CircularLog]\nFileName=..\\trace.log\nRecordSize=64\nMaxRecords=3\n");
    const auto& s = settings();
    EXPECT_EQ(s.fsCircFile, folder.file(QStringLiteral("trace.log")));
    EXPECT_EQ(s.fsCircRecordSize, 64);
    EXPECT_EQ(s.fsCircMaxRecords, 3);
}

// A value counts only when the whole text, blanks trimmed, is a number. Halves round to the even
// neighbour, so 64.5 gives 64 and 65.5 gives 66. Trailing words, an empty value, inf, nan and
// 40000 all give 0.
TEST_F(Settings, RecordSizeAndCountThatAreNotNumbersGiveZero) {
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {{"64", 64}, {" 64 ", 64}, {"64.5", 64}, {"65.5", 66}, {"64abc", 0}, {"3 records", 0},
                          {"abc", 0}, {"", 0},      {"40000", 0}, {"inf", 0},   {"nan", 0}};
    for (const Case& c : cases) {
        modZizeVedi::resetTrap();
        // The same text goes into both keys, so one case checks RecordSize and MaxRecords
        // together.
        config(QByteArray("[Log File]\nCircularLog=1\n[CircularLog]\nRecordSize=") + c.value +
               "\nMaxRecords=" + c.value + "\n");
        const auto& s = settings();
        EXPECT_EQ(s.fsCircRecordSize, c.expected) << c.value;
        EXPECT_EQ(s.fsCircMaxRecords, c.expected) << c.value;
    }
}

// The folder is emptied each round so only one spelling of the file exists at a time.
TEST_F(Settings, SettingsFileIsFoundWhateverItsLetterCase) {
    for (const char* name : {"errcfg.ini", "ERRCFG.INI", "ErrCFG.Ini"}) {
        modZizeVedi::resetTrap();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        folder.writeFile(QString::fromUtf8(name), "[Log File]\nCircularLog=1\nWrite To Disk=1\n");
        const auto& s = settings();
        EXPECT_TRUE(s.fsWriteToDisk) << name;
        EXPECT_TRUE(s.fsCircularLog) << name;
    }
}

// A quoted value keeps the blanks inside its quotes. An unquoted 262-character value is cut to its
// first 254 characters.
TEST_F(Settings, MailAddressIsTakenAsWrittenUpTo254Characters) {
    const QByteArray longAddress = QByteArray(250, 'a') + "@example.com";
    struct Case {
        QByteArray value;
        QString expected;
    };
    const Case cases[] = {
        {"\"  support@example.com  \"", QStringLiteral("  support@example.com  ")},
        {longAddress, QString::fromLatin1(longAddress.left(254))},
    };
    for (const Case& c : cases) {
        modZizeVedi::resetTrap();
        config("[email]\nAddress=" + c.value + "\n");
        EXPECT_EQ(settings().fsMailAddress, c.expected);
    }
}

// ErrCfg.ini is a FIFO here. Opening a FIFO for reading blocks until a writer appears, so the trap
// must see that it is not a regular file, show the Damaged Settings File box, and leave every
// switch off. fed() stays false only if the FIFO was never opened.
TEST_F(Settings, SettingsFileThatIsNoOrdinaryFileIsToldAndLeavesEverythingOff) {
    const FifoFeeder fifo(folder.file(QStringLiteral("ErrCfg.ini")), "[log file]\nWrite To Disk=1\n");
    ASSERT_TRUE(fifo.created());
    ui->expectMsgBox(ui::vbOK, QStringLiteral("ErrCfg.ini"), QStringLiteral("Damaged Settings File"));
    const auto& s = settings();  // must not wait for a writer
    EXPECT_FALSE(s.fsCircularLog);
    EXPECT_FALSE(s.fsWriteToDisk);
    EXPECT_EQ(s.fsIncludeResources | s.fsIncludeMemory | s.fsIncludeArguments | s.fsIncludeUser, 0);
    EXPECT_FALSE(fifo.fed()) << "the FIFO was opened";
}

// Turning the circular log on creates its file at start with 1024-byte records and 10 slots. The
// first 13 header bytes are compared exactly.
TEST_F(Settings, CircularLogStartsWithItsHeader) {
    config("[Log File]\nCircularLog=1\n");
    const auto& s = settings();
    EXPECT_TRUE(s.fsCircularLog);
    EXPECT_EQ(s.fsCircRecordSize, 1024);
    EXPECT_EQ(s.fsCircMaxRecords, 10);
    const QByteArray log = folder.readFile(QStringLiteral("circ0001.log"));
    EXPECT_EQ(log.left(13), QByteArray("\0\0\0\0"
                                       "1024HM100",
                                       13));
}

TEST_F(Settings, CircularLogWrapsAfterItsRecords) {
    config("[Log File]\nCircularLog=1\n[include]\nArguments=0\nResources=0\nMemory=0\nUser=0\n");
    for (int i = 0; i < 12; ++i) {
        fsPUSH("frmMain", "Sub a");
        fsPOP("frmMain", "Sub a");
    }
    // 25 lines in all: the start line and 24 traced calls (counters 1 to 24).
    const QByteArray log = folder.readFile(QStringLiteral("circ0001.log"));
    // Slot n begins after the 512-byte header at 512 + (n-1)*1024, and its five-digit counter
    // starts 12 bytes into the record.
    const auto counterInSlot = [&log](int slot) { return log.mid(512 + (slot - 1) * 1024 + 12, 5); };
    EXPECT_EQ(counterInSlot(1), QByteArray("00020"));
    EXPECT_EQ(counterInSlot(5), QByteArray("00024"));
    EXPECT_EQ(counterInSlot(6), QByteArray("00015"));
    EXPECT_EQ(counterInSlot(10), QByteArray("00019"));
    EXPECT_EQ(log.size(), 512 + 10 * 1024);
}

TEST_F(Settings, ShortRecordsCutTheLineAndPadWithZeros) {
    // A 20-byte record holds only the start of the traced line, and with MaxRecords=0 the file
    // never grows past the header and one record.
    config("[Log File]\nCircularLog=1\n[CircularLog]\nRecordSize=20\nMaxRecords=0\n");
    fsPUSH("frmMain", "Sub mFileOpen");
    const QByteArray log = folder.readFile(QStringLiteral("circ0001.log"));
    EXPECT_EQ(log.mid(512, 20), QByteArray("[Dovrekin] [00001] ["));  // every record into slot 1
    EXPECT_EQ(log.size(), 512 + 20);
}

// Capture To Disk alone still counts traced lines, so one push and one pop give fsTraceCount 2,
// but error.log is never created.
TEST_F(Settings, CaptureWithoutWriteToDiskWritesNothing) {
    config("[log file]\nCapture To Disk=1\n");
    fsPUSH("frmMain", "Sub a");
    fsPOP("frmMain", "Sub a");
    EXPECT_FALSE(std::filesystem::exists(folder.file(QStringLiteral("error.log"))));
    EXPECT_EQ(st().fsTraceCount, 2);
}

// The push starts the trap before ErrCfg.ini exists. The later fsSTART neither rereads the file
// nor resets the depth of 1.
TEST_F(Settings, SecondStartChangesNothing) {
    fsPUSH("frmMain", "Sub a");
    config("[log file]\nWrite To Disk=1\n");
    fsSTART();
    EXPECT_FALSE(st().settings.fsWriteToDisk);
    EXPECT_EQ(st().fsLevel, 1);
}

}  // namespace
