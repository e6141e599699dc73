// The call trail: entries, balance, depth limits and trace lines.
#include <QLocale>
#include <QRegularExpression>

#include "errortrap/modZizeVedi_calltrail.h"
#include "trap_fixture.h"

namespace {

class CallTrail : public TrapTest {};

// Each entry sits at the index equal to its depth. It holds the depth right-aligned after one
// space, then one tab per level below it, then module, procedure and arguments joined by " : ".
// Without an argument text the entry still ends in " : ".
TEST_F(CallTrail, EntriesCarryDepthTabsAndTexts) {
    fsPUSH("frmMain", "Sub mFileOpen");
    EXPECT_EQ(st().fsTrail[1], QStringLiteral(" 1 : frmMain : Sub mFileOpen : "));
    fsPUSH("Global", "Function gReadIni");
    EXPECT_EQ(st().fsTrail[2], QStringLiteral(" 2 : \tGlobal : Function gReadIni : "));
    fsPUSH("Global", "Sub gWriteIni", "args");
    EXPECT_EQ(st().fsTrail[3], QStringLiteral(" 3 : \t\tGlobal : Sub gWriteIni : args"));
    EXPECT_EQ(st().fsLevel, 3);
    // Slot 0 is not a call entry. It holds the program start line, stamped with the test clock's
    // date and time.
    EXPECT_TRUE(st().fsTrail[0].startsWith(QStringLiteral("ZizeVedi(tm) : Program START <03-07-2024, 14:05:09>")));
}

// The pop counts as balanced when the popped module and procedure texts are contained in the top
// entry, compared with case. "Main" inside "frmMain" passes. "Global" against "global" fails, and
// so does "Sub mFileOpenX", which is longer than the pushed text. A failed check resets the depth
// from 2 straight to 0 rather than stepping down one level.
TEST_F(CallTrail, PopBalanceIsAContainmentTestWithCase) {
    struct Case {
        const char* pushedModule;
        const char* poppedModule;
        const char* poppedProcedure;
        int depthAfter;
    };
    const Case cases[] = {
        {"frmMain", "frmMain", "Sub mFileOpen", 1},   // same texts: balanced
        {"frmMain", "Main", "Sub mFileOpen", 1},      // contained: balanced
        {"global", "Global", "Sub mFileOpen", 0},     // differs in case: unbalanced, depth reset
        {"frmMain", "frmMain", "Sub mFileOpenX", 0},  // one letter more: unbalanced
    };
    for (const Case& c : cases) {
        // Each case starts from an empty trail, so one case's unbalanced reset cannot shift the
        // next case's depths.
        modZizeVedi::resetTrap();
        fsPUSH("Global", "Sub gOuter");
        fsPUSH(c.pushedModule, "Sub mFileOpen");
        fsPOP(c.poppedModule, c.poppedProcedure);
        EXPECT_EQ(st().fsLevel, c.depthAfter) << c.pushedModule << " popped as " << c.poppedModule;
        // A balanced pop also empties the slot it leaves, here slot 2.
        if (c.depthAfter == 1) {
            EXPECT_TRUE(st().fsTrail[2].isEmpty());
        }
    }
}

// A pop before any push leaves the trail unstarted. A second pop at depth 0 keeps the depth at 0
// instead of going negative.
TEST_F(CallTrail, PopBeforeStartAndPopAtDepthZeroChangeNothing) {
    fsPOP("frmMain", "Sub mFileOpen");
    EXPECT_EQ(st().fsInitialized, 0);
    fsPUSH("frmMain", "Sub a");
    fsPOP("frmMain", "Sub a");
    fsPOP("frmMain", "Sub a");
    EXPECT_EQ(st().fsLevel, 0);
}

// Past 1000 levels the depth keeps counting to 1001, but slot 1000 keeps its own entry. The extra
// call is counted and not stored, so the following pops still unwind cleanly from 1001 back to 0.
TEST_F(CallTrail, DeeperThanAThousandKeepsTheEntriesAndUnwinds) {
    for (int i = 1; i <= 1000; ++i) fsPUSH("Global", QStringLiteral("Sub level%1").arg(i));
    const QString entry1000 = st().fsTrail[1000];
    fsPUSH("Global", "Sub tooDeep");
    EXPECT_EQ(st().fsLevel, 1001);
    EXPECT_EQ(st().fsTrail[1000], entry1000);
    fsPOP("Global", "Sub tooDeep");
    for (int i = 1000; i >= 1; --i) fsPOP("Global", QStringLiteral("Sub level%1").arg(i));
    EXPECT_EQ(st().fsLevel, 0);
}

// With no log sink switched on, pushes and pops write no trace lines, so the counter stays at 0
// after five pairs.
TEST_F(CallTrail, WithoutSinksNoTraceLinesAreCounted) {
    for (int i = 0; i < 5; ++i) {
        fsPUSH("frmMain", "Sub a");
        fsPOP("frmMain", "Sub a");
    }
    EXPECT_EQ(st().fsTraceCount, 0);
}

// Trace lines captured into the error log, one case per combination of the include switches.
TEST_F(CallTrail, TraceLineEndsFollowTheIncludeSwitches) {
    struct Case {
        const char* include;
        const char* ending;  // regular expression for the text after "->"
    };
    // An empty include section switches every part on, which gives the longest ending. Arguments=2
    // ends like Arguments=0. Resources and Memory each add their own bracket, and both together
    // share one bracket as "res = N%, mem = N". User=1 appends " : " with an empty user text.
    const Case cases[] = {
        {"Arguments=0\nResources=0\nMemory=0\nUser=0", "frmMain : Sub mFileOpen"},
        {"Arguments=1\nResources=0\nMemory=0\nUser=0", "frmMain : Sub mFileOpen : "},
        {"Arguments=2\nResources=0\nMemory=0\nUser=0", "frmMain : Sub mFileOpen"},
        {"Arguments=0\nResources=1\nMemory=0\nUser=0", "frmMain : Sub mFileOpen : \\[res = \\d+%\\]"},
        {"Arguments=0\nResources=0\nMemory=1\nUser=0", "frmMain : Sub mFileOpen : \\[mem = \\d+\\]"},
        {"Arguments=0\nResources=0\nMemory=0\nUser=1", "frmMain : Sub mFileOpen : "},
        {"", "frmMain : Sub mFileOpen :  : \\[res = \\d+%, mem = \\d+\\] : "},
    };
    for (const Case& c : cases) {
        modZizeVedi::resetTrap();
        // Removing the file leaves each case's log holding only its own start line and push line.
        std::filesystem::remove(folder.file(QStringLiteral("error.log")));
        config(QByteArray("[log file]\nWrite To Disk=1\nCapture To Disk=1\n[include]\n") + c.include + "\n");
        fsPUSH("frmMain", "Sub mFileOpen");
        const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
        // A traced line has the program name in brackets, a five-digit trace number, and the
        // seconds with five integer digits and three decimals. Then comes "->" for a push, the
        // ending, and a blank CRLF line.
        const QRegularExpression push(QStringLiteral("^\\[Dovrekin\\] \\[00001\\] \\[\\d{5}\\.\\d{3}\\] ->") +
                                      QString::fromLatin1(c.ending) + QStringLiteral("\\r\\n\\r\\n$"));
        // Splitting on the blank-line separator should leave exactly two lines: the logging start
        // and the one push.
        const QStringList lines = log.split(QStringLiteral("\r\n\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << log.toStdString();
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" - Start Program Error Logging")));
        EXPECT_TRUE(push.match(lines[1] + QStringLiteral("\r\n\r\n")).hasMatch()) << c.include << "\n"
                                                                                  << lines[1].toStdString();
    }
}

// The pop line repeats the push line's indented text with "<-" in place of "->". The third push at
// depth 3 carries two tabs and trace number 3, and its pop takes number 4.
TEST_F(CallTrail, PushAndPopLinesShowTheSameIndentedText) {
    config("[log file]\nWrite To Disk=1\nCapture To Disk=1\n[include]\nArguments=0\nResources=0\nMemory=0\nUser=0\n");
    fsPUSH("frmMain", "Sub a");
    fsPUSH("frmMain", "Sub b");
    fsPUSH("Global", "Function gReadIni");
    fsPOP("Global", "Function gReadIni");
    const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
    EXPECT_TRUE(log.contains(
        QRegularExpression(QStringLiteral("\\[00003\\] \\[[0-9.]+\\] ->\t\tGlobal : Function gReadIni\r\n"))));
    EXPECT_TRUE(log.contains(
        QRegularExpression(QStringLiteral("\\[00004\\] \\[[0-9.]+\\] <-\t\tGlobal : Function gReadIni\r\n"))));
}

// Only traced calls take trace numbers. The unbalanced pop of X writes nothing, so the final push
// is number 4: push A is 1, pop A is 2, push B is 3, and push frmMain is 4. With no include
// section, every part appears in the line.
TEST_F(CallTrail, CircularLogLineCountsEveryTracedPushAndPop) {
    config("[Log File]\nCircularLog=1\n");
    fsPUSH("A", "Sub a");
    fsPOP("A", "Sub a");
    fsPUSH("B", "Sub b");
    fsPOP("X", "Sub x");  // unbalanced: no line, depth 0
    fsPUSH("frmMain", "Sub mFileOpen");
    const QByteArray log = folder.readFile(QStringLiteral("circ0001.log"));
    // Slot 1 holds the start line, slots 2 to 5 the four traced calls.
    const QByteArray slot5 = log.mid(512 + 4 * 1024, 1024);
    // A slot's line ends at the first NUL byte of its 1024-byte block.
    const QString line = QString::fromUtf8(slot5.left(slot5.indexOf('\0')));
    const QRegularExpression expected(
        QStringLiteral("^\\[Dovrekin\\] \\[00004\\] \\[\\d{5}\\.\\d{3}\\] ->frmMain : Sub mFileOpen :  : \\[res = "
                       "\\d+%, mem = \\d+\\] : \\r\\n$"));
    EXPECT_TRUE(expected.match(line).hasMatch()) << line.toStdString();
}

// The seconds always use a full stop, even under the German locale, whose decimal mark is a comma.
// The integer part is padded to five digits but never cut, so 123456.5 gives "123456.500". The
// previous default locale is restored afterwards so later tests are unaffected.
TEST_F(CallTrail, SecondsUseAFullStopWhateverTheLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(gFormatSeconds(3.141), QStringLiteral("00003.141"));
    EXPECT_EQ(gFormatSeconds(0.047), QStringLiteral("00000.047"));
    EXPECT_EQ(gFormatSeconds(123456.5), QStringLiteral("123456.500"));
    QLocale::setDefault(before);
}

}  // namespace
