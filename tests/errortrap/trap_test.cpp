// fsERROR's error record, the remote chain, the trap guard and the wrapper.
#include <stdexcept>

#include "errortrap/modZizeVedi_messages.h"
#include "trap_fixture.h"

namespace {

class Trap : public TrapTest {
protected:
    // Without a registered dialog the trap shows its sentence in a message box.
    void expectErrorBox() { ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Program Error Intercepted")); }
};

// Silent Run=1 suppresses the box, so fsERROR returns no answer. A named outside source is marked
// remote, the category name gains " error", and with no remote chain fsErrLevelCount stays 0.
TEST_F(Trap, RemoteDataAccessErrorInTheTopProcedure) {
    config("[preferences]\nSilent Run=1\n[log file]\nWrite To Disk=1\nCapture To Disk=1\n");
    fsPUSH("frmMain", "Sub mFileOpen");
    const auto answer = fsERROR("frmMain", "Sub mFileOpen", raised(err::DbFileNotFound, 20, "DAO.Database"));
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(level(0).source, QStringLiteral("DAO.Database (remote)"));
    EXPECT_EQ(level(0).category, QStringLiteral("Data Access error"));
    EXPECT_EQ(level(0).module, QStringLiteral("frmMain"));
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub mFileOpen"));
    EXPECT_EQ(level(0).line, 20);
    EXPECT_EQ(level(0).number, 3024);
    EXPECT_EQ(level(0).description, standardMessage(3024));
    EXPECT_EQ(st().fsErrLevelCount, 0);
    // The snapshot begins with the depth as text, here " 1", followed by the trail line of the
    // single push.
    EXPECT_EQ(st().fsTrailSnapshot, QStringList({QStringLiteral(" 1"), st().fsTrail[1]}));
    const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("[Dovrekin] ERROR 3024 at frmMain : Sub mFileOpen : Line 20 : ") +
                             standardMessage(3024) + QStringLiteral("\r\n")))
        << log.toStdString();
}

TEST_F(Trap, OwnErrorsAreLocal) {
    config("[preferences]\nSilent Run=1\n");
    // An empty source and the program's own title both become the local source "Dovrekin (local)".
    for (const QString& source : {QString(), QStringLiteral("Dovrekin")}) {
        fsERROR("Global", "Function gReadIni", raised(err::FileNotFound, 0, source));
        EXPECT_EQ(level(0).source, QStringLiteral("Dovrekin (local)"));
    }
}

// The reported number becomes 5, and the description joins the standard text for 5 with that of
// the original number by " : ".
TEST_F(Trap, ObjectDefinedNumbersLoseTheirOffset) {
    config("[preferences]\nSilent Run=1\n");
    fsERROR("Global", "Sub x", raised(-2147221499, 0, "Some.Component"));
    EXPECT_EQ(level(0).number, 5);
    EXPECT_EQ(level(0).description, standardMessage(5) + QStringLiteral(" : ") + standardMessage(-2147221499));
    EXPECT_EQ(level(0).category, QStringLiteral("Remote OLE Automation error"));
}

// When the reporting procedure is not the top of the trail, module and procedure also name the top
// entry after "<<".
TEST_F(Trap, ReportingProcedureBelowTheTopNamesBoth) {
    config("[preferences]\nSilent Run=1\n");
    fsPUSH("frmMain", "Sub mFileOpen");
    fsPUSH("Global", "Function gReadIni");  // pushed and never popped
    fsERROR("frmMain", "Sub mFileOpen", raised(53, 10));
    EXPECT_EQ(level(0).module, QStringLiteral("frmMain << Global"));
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub mFileOpen << Function gReadIni"));

    modZizeVedi::resetTrap();
    fsPUSH("frmMain", "Sub mFileOpen");
    // Names are compared without regard to case and surrounding blanks, so the record shows the
    // trail's own spelling without "<<".
    fsERROR("FRMMAIN ", "sub MFILEOPEN", raised(53, 10));  // differs only in case and blanks
    EXPECT_EQ(level(0).module, QStringLiteral("frmMain"));
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub mFileOpen"));
}

// With no pushes the trail side is empty but " << " still appears, and the snapshot holds only the
// depth " 0".
TEST_F(Trap, AtDepthZeroTheTrailNamesNothing) {
    config("[preferences]\nSilent Run=1\n");
    fsERROR("frmMain", "Sub mFileOpen", raised(53, 10));
    EXPECT_EQ(level(0).module, QStringLiteral("frmMain << "));
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub mFileOpen << "));
    EXPECT_EQ(st().fsTrailSnapshot, QStringList({QStringLiteral(" 0")}));
}

// The source starts with a level count, 2, followed by five '!'-separated fields per component:
// source, module, procedure, line and number. Levels are filled from 2 down to 1. Each level's
// source names the deeper ones after "<<", and level 0 reports 440 as "Remote Automation error".
TEST_F(Trap, RemoteChainFillsTheLevelsDeepestLast) {
    config("[preferences]\nSilent Run=1\n");
    fsPUSH("frmMain", "Sub mFileOpen");
    fsERROR("frmMain", "Sub mFileOpen", raised(1001, 30, "2CompA!modA!procA!10!5!CompB!modB!procB!20!9!"));
    ASSERT_EQ(st().fsErrLevelCount, 2);
    EXPECT_EQ(level(2).source, QStringLiteral("CompA (remote)"));
    EXPECT_EQ(level(2).module, QStringLiteral("modA"));
    EXPECT_EQ(level(2).line, 10);
    EXPECT_EQ(level(2).number, 5);
    EXPECT_EQ(level(2).description, standardMessage(5));
    EXPECT_EQ(level(1).source, QStringLiteral("CompB (remote) << CompA (remote)"));
    EXPECT_EQ(level(1).line, 20);
    EXPECT_EQ(level(1).number, 9);
    EXPECT_EQ(level(1).category, QStringLiteral("General run-time"));
    EXPECT_EQ(level(0).number, 440);
    EXPECT_EQ(level(0).description, QStringLiteral("Remote Automation error"));
    EXPECT_EQ(level(0).source, QStringLiteral("Dovrekin (local) << CompB (remote) << CompA (remote)"));
    EXPECT_EQ(level(0).module, QStringLiteral("frmMain << modB << modA"));
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub mFileOpen << procB << procA"));
}

// A count far beyond the record, or 12 entries, is cut to MaxLevels without failing, and level 10
// still holds a parsed entry.
TEST_F(Trap, ChainAnnouncingHugeDepthsIsCutToTheRecord) {
    config("[preferences]\nSilent Run=1\n");
    fsERROR("Global", "Sub x", raised(1001, 0, "999999999999X!m!p!1!2!"));
    EXPECT_EQ(st().fsErrLevelCount, modZizeVedi::MaxLevels);
    fsERROR("Global", "Sub x", raised(1001, 0, "12" + QString("S!m!p!1!2!").repeated(12)));
    EXPECT_EQ(st().fsErrLevelCount, modZizeVedi::MaxLevels);
    EXPECT_EQ(level(10).module, QStringLiteral("m"));
}

// Without Silent Run and with no registered dialog, the trap shows its sentence in a message box
// and answers 0.
TEST_F(Trap, DialogAnswerIsZeroAndSilentRunGivesNone) {
    expectErrorBox();
    fsPUSH("frmMain", "Sub a");
    EXPECT_EQ(fsERROR("frmMain", "Sub a", raised(53, 10)), std::optional<int>(0));
    ASSERT_EQ(ui->messageTexts().size(), 1);
    EXPECT_EQ(ui->messageTexts()[0], QStringLiteral("An unexpected 'file not found' error occured in Dovrekin."));
}

// After 1005 pushes the snapshot has 1001 entries, the depth plus 1000 trail lines. The top named
// trail entry is therefore level1000, and both names appear in the record and the log.
TEST_F(Trap, ErrorDeeperThanAThousandIsStillShownAndLogged) {
    config("[log file]\nWrite To Disk=1\n");
    for (int i = 1; i <= 1005; ++i) fsPUSH("Global", QStringLiteral("Sub level%1").arg(i));
    expectErrorBox();
    EXPECT_EQ(fsERROR("Global", "Sub level1005", raised(53, 7)), std::optional<int>(0));
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub level1005 << Sub level1000"));
    EXPECT_EQ(st().fsTrailSnapshot.size(), 1001);
    const QString log = QString::fromUtf8(folder.readFile(QStringLiteral("error.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("Sub level1005 << Sub level1000")));
}

// A trapped procedure in the shape every subsystem uses.
void openFile(int number, bool& reachedEnd) {
    // FS_TRAP pushes the procedure and declares fsTrap, whose end of scope pops it on every exit,
    // including the early return in the handler.
    FS_TRAP("frmMain", "Sub mFileOpen");
    try {
        if (number != 0) throw AppError(number);
        reachedEnd = true;
    } catch (const AppError& e) {
        // This error is handled locally with the procedure's own box and never reaches the trap.
        if (e.number == err::DbFileNotFound) {
            ui::msgBox(QStringLiteral("Could not find the report file."), ui::vbExclamation,
                       QStringLiteral("Access Error"));
            return;
        }
        // Any other error goes to the trap, which records the line of the throw.
        fsTrap.error(e);
    }
}

// The three calls cover a normal end, a locally handled error returning early, and a trapped
// error. Each one leaves the depth at 0, and the busy pointer was set during the trap but is reset
// afterwards.
TEST_F(Trap, GuardPopsAndResetsThePointerOnEveryExit) {
    bool reached = false;
    openFile(0, reached);
    EXPECT_TRUE(reached);
    EXPECT_EQ(st().fsLevel, 0);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Could not find the report file."));
    openFile(err::DbFileNotFound, reached);
    EXPECT_EQ(st().fsLevel, 0);
    expectErrorBox();
    openFile(err::FileNotFound, reached);
    EXPECT_EQ(st().fsLevel, 0);
    EXPECT_EQ(level(0).procedure, QStringLiteral("Sub mFileOpen"));
    EXPECT_GT(level(0).line, 0);  // the line of the throw above
    EXPECT_FALSE(ui->busy());
    EXPECT_FALSE(ui->busyHistory().empty());
}

// SilentExit shows an empty box under the program title and logs nothing, even with Write To Disk
// on.
TEST_F(Trap, ErrorNineThousandNineHundredNinetyNineShowsAnEmptyBox) {
    config("[log file]\nWrite To Disk=1\n");
    ui->expectMsgBox(ui::vbOK, {}, QStringLiteral("Dovrekin"));
    bool reached = false;
    openFile(err::SilentExit, reached);
    ASSERT_EQ(ui->messageTexts(), QStringList({QString()}));
    EXPECT_FALSE(std::filesystem::exists(folder.file(QStringLiteral("error.log"))));
}

// fsTrapped turns each exception into an error number: runtime_error and a non-standard throw give
// 5, out_of_range 9, bad_alloc 7, filesystem_error 75, and an AppError keeps its own number. After
// an error it returns a value-initialised result, here 0. Without one it passes the body's result
// through, and a void body simply runs.
TEST_F(Trap, WrapperReturnsADefaultResultAfterAnyException) {
    config("[preferences]\nSilent Run=1\n");
    struct Case {
        std::function<int()> body;
        int number;
    };
    const Case cases[] = {
        {[]() -> int { throw std::runtime_error("boom"); }, 5},
        {[]() -> int { throw std::out_of_range("index"); }, 9},
        {[]() -> int { throw std::bad_alloc(); }, 7},
        {[]() -> int { throw std::filesystem::filesystem_error("x", std::error_code()); }, 75},
        {[]() -> int { throw 42; }, 5},
        {[]() -> int { throw AppError(err::PathNotFound); }, 76},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fsTrapped("Global", "Function gCount", c.body), 0);
        EXPECT_EQ(level(0).number, c.number);
        EXPECT_EQ(level(0).module, QStringLiteral("Global"));
        EXPECT_EQ(st().fsLevel, 0);
    }
    EXPECT_EQ(fsTrapped("Global", "Function gName", [] { return QStringLiteral("ok"); }), QStringLiteral("ok"));
    bool ran = false;
    fsTrapped("Global", "Sub gRun", [&] { ran = true; });
    EXPECT_TRUE(ran);
}

// An exception that is not an AppError has no statement, so the record's line is 0.
TEST_F(Trap, ConvertedExceptionsCarryNoStatementNumber) {
    config("[preferences]\nSilent Run=1\n");
    fsTrapped("Global", "Sub gFail", [] { throw std::runtime_error("x"); });
    EXPECT_EQ(level(0).line, 0);
}

// The inner error is trapped inside the inner call, so the outer body carries on at depth 1. The
// record names the inner module, and after both return the depth is 0.
TEST_F(Trap, NestedProcedureErrorLetsTheCallerCarryOn) {
    config("[preferences]\nSilent Run=1\n");
    int after = 0;
    fsTrapped("frmMain", "Sub mOuter", [&] {
        fsTrapped("Global", "Sub gInner", [] { throw AppError(err::PermissionDenied); });
        after = st().fsLevel;
    });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(level(0).module, QStringLiteral("Global"));
    EXPECT_EQ(st().fsLevel, 0);
}

}  // namespace
