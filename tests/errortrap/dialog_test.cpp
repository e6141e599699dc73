// The error dialog, shown offscreen and driven through the scripted modal windows.
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "errortrap/frmZIZEVEDI.h"
#include "platform/paths.h"
#include "support/layout_checks.h"
#include "trap_fixture.h"

namespace {

// The fixture installs frmZIZEVEDI as the trap's error dialog and collects the dialog's Print
// output in printed instead of sending it to a printer.
class Dialog : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        gInstallErrorDialog();
        frmZIZEVEDI::setPrintHook([this](const QString& text) { printed.append(text); });
    }
    void TearDown() override {
        // The hook captures this, so it is cleared before the fixture goes away.
        frmZIZEVEDI::setPrintHook(nullptr);
        TrapTest::TearDown();
    }

    // Raises `error` in frmMain's mFileOpen (called from mnuFileOpen_Click) and lets `look` examine
    // the dialog before OK is pressed. Returns the trap's answer.
    std::optional<int> trapWithDialog(const AppError& error, std::function<void(frmZIZEVEDI&)> look) {
        // The modal expectation has to be registered before the error is raised, because fsERROR
        // blocks in the dialog. The script records fsBusy while the dialog is up, runs the test's
        // checks, and clicks OK to end the modal loop. The title carries the program name.
        ui->expectModal(ScriptedUi::shown([&look, this](QDialog& d) {
                            auto& dialog = static_cast<frmZIZEVEDI&>(d);
                            busyWhileShown = modZizeVedi::state().fsBusy;
                            look(dialog);
                            dialog.nsCtrlContinue->click();
                        }),
                        QStringLiteral("Program Error Intercepted:  Dovrekin"));
        // Two pushes give a trail of depth 2, so the dialog lists two Call lines followed by the
        // Trap line.
        fsPUSH("frmMain", "Sub mnuFileOpen_Click");
        fsPUSH("frmMain", "Sub mFileOpen");
        const auto answer = fsERROR("frmMain", "Sub mFileOpen", error);
        // These pops balance the pushes so a later trapWithDialog call in the same test again
        // starts at depth 0.
        fsPOP("frmMain", "Sub mFileOpen");
        fsPOP("frmMain", "Sub mnuFileOpen_Click");
        return answer;
    }

    static QStringList listLines(const QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines.append(list->item(i)->text());
        return lines;
    }

    QStringList printed;
    bool busyWhileShown = false;
};

// The labels end with a trailing space. The list selects its last row, the Trap line at row 2. The
// answer 0 comes from OK, and fsBusy is true only while the dialog is shown.
TEST_F(Dialog, OrdinaryErrorFillsSentenceFieldsAndTrace) {
    const auto answer = trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        EXPECT_EQ(d.lblErrCnt->toPlainText(),
                  QStringLiteral("An unexpected 'file not found' error occured in Dovrekin."));
        EXPECT_EQ(d.ErrType->text(), QStringLiteral("File System (disk, directory or file) access error"));
        EXPECT_EQ(d.errProject->text(), QStringLiteral("Dovrekin (local)"));
        EXPECT_EQ(d.ErrModule->text(), QStringLiteral("frmMain "));
        EXPECT_EQ(d.ErrProcedure->text(), QStringLiteral("Sub mFileOpen "));
        EXPECT_EQ(d.ErrLine->text(), QStringLiteral("120 "));
        EXPECT_EQ(d.ErrNo->text(), QStringLiteral("53 "));
        ASSERT_EQ(d.errText->count(), 1);
        EXPECT_EQ(d.errText->itemText(0), QStringLiteral("Error 1 - File not found"));
        EXPECT_EQ(listLines(d.nsCtrlCalls),
                  QStringList({" 1 : Call\tfrmMain : Sub mnuFileOpen_Click :", " 2 : Call\t\tfrmMain : Sub mFileOpen :",
                               " 3 : Trap\t\tRuntime error 53, File not found on line 120"}));
        EXPECT_EQ(d.nsCtrlCalls->currentRow(), 2);
        EXPECT_TRUE(d.fraDetails->isHidden());
        EXPECT_EQ(d.Combo1->currentIndex(), 0);
        EXPECT_EQ(d.nsCtrlLabel1->text(), QStringLiteral(" Module:"));
        EXPECT_EQ(d.nsCtrlLabel7->text(), QStringLiteral("Category: "));
    });
    EXPECT_EQ(answer, std::optional<int>(0));
    EXPECT_TRUE(busyWhileShown);
    EXPECT_FALSE(modZizeVedi::state().fsBusy);
}

TEST_F(Dialog, StatementWithoutNumberAndUnmatchedTrail) {
    // A line number of 0 means the code has no line numbers. The dialog then says so, and the Trap
    // line drops its "on line" part.
    trapWithDialog(raised(err::FileNotFound, 0), [](frmZIZEVEDI& d) {
        EXPECT_EQ(d.ErrLine->text(), QStringLiteral(" line numbers not used - Code Pointer = 0"));
        EXPECT_EQ(listLines(d.nsCtrlCalls).last(), QStringLiteral(" 3 : Trap\t\tRuntime error 53, File not found"));
    });
    // The reporting procedure is not the top of the trail: an Error line follows the entries.
    ui->expectModal(ScriptedUi::shown([](QDialog& d) {
        auto& dialog = static_cast<frmZIZEVEDI&>(d);
        const QStringList lines = listLines(dialog.nsCtrlCalls);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines[1], QStringLiteral(" 2 : Trap\tRuntime error 13, Type mismatch on line 40"));
        EXPECT_EQ(lines[2], QStringLiteral(" 3 : Call\t\tGlobal : Function gReadIni :"));
        EXPECT_EQ(lines[3], QStringLiteral(" 4 : Error\t\tRuntime error 13, Type mismatch"));
        dialog.nsCtrlContinue->click();
    }));
    fsPUSH("frmMain", "Sub mFileOpen");
    fsPUSH("Global", "Function gReadIni");
    fsERROR("frmMain", "Sub mFileOpen", raised(err::TypeMismatch, 40));
}

TEST_F(Dialog, RemoteChainListsLevelsAndOpensOnTheDeepest) {
    trapWithDialog(raised(1001, 30, "2CompA!modA!procA!10!5!CompB!modB!procB!20!9!"), [](frmZIZEVEDI& d) {
        EXPECT_EQ(d.lblErrCnt->toPlainText(),
                  QStringLiteral("An unexpected 'invalid procedure call or argument' error occured in a component used "
                                 "by Dovrekin."));
        ASSERT_EQ(d.errText->count(), 3);
        EXPECT_TRUE(d.errText->itemText(0).startsWith(QStringLiteral("Error 3 - Remote ")));
        EXPECT_EQ(d.errText->itemText(2), QStringLiteral("Error 1 - Invalid procedure call or argument"));
        EXPECT_EQ(d.ErrNo->text(), QStringLiteral("5 "));
        EXPECT_EQ(d.ErrModule->text(), QStringLiteral("modA "));
        const QStringList lines = listLines(d.nsCtrlCalls);
        EXPECT_EQ(lines.mid(lines.size() - 4),
                  QStringList({" 4 : Call\t\t\tCompB (remote) : modB : procB",
                               " 5 : Error\t\t\tRuntime error 9, Subscript out of range on line 20",
                               " 6 : Call\t\t\t\tCompA (remote) : modA : procA",
                               " 7 : Error\t\t\t\tRuntime error 5, Invalid procedure call or argument on line 10"}));
        // Choosing the first errText entry and running its click handler refills the fields for
        // the remote wrapper error, number 440.
        d.errText->setCurrentIndex(0);
        d.errText_Click();
        EXPECT_EQ(d.ErrNo->text(), QStringLiteral("440 "));
    });
}

// More shows fraDetails and relabels itself as Less, which raises the size hint above the
// collapsed height. A second click hides the details and restores the label.
TEST_F(Dialog, MoreShowsTheDetailsAndLessHidesThem) {
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        const int collapsedHeight = d.height();
        d.cmdMore->click();
        EXPECT_TRUE(d.fraDetails->isVisible());
        EXPECT_EQ(d.cmdMore->text(), QStringLiteral("&Less"));
        EXPECT_GT(d.sizeHint().height(), collapsedHeight);
        d.cmdMore->click();
        EXPECT_TRUE(d.fraDetails->isHidden());
        EXPECT_EQ(d.cmdMore->text(), QStringLiteral("&More"));
    });
}

TEST_F(Dialog, TextsAndButtonsAreShownWholeWithAndWithoutTheDetails) {
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        // Pending layout events are processed first so that the sizes are final before they are
        // checked.
        QCoreApplication::processEvents();
        expectNothingCutOff(d);
        d.cmdMore->click();
        QCoreApplication::processEvents();
        expectNothingCutOff(d);
    });
}

// Print sends whichever pane Combo1 has in front. Index 0 gives the seven detail lines, index 1
// gives all three trace lines whatever row is selected, and index 2 gives the system information.
TEST_F(Dialog, PrintSendsThePaneInFront) {
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        d.cmdMore->click();
        d.fsPrint->click();
        d.Combo1->setCurrentIndex(1);
        d.nsCtrlCalls->setCurrentRow(0);
        d.fsPrint->click();
        d.Combo1->setCurrentIndex(2);
        d.fsPrint->click();
    });
    ASSERT_EQ(printed.size(), 3);
    const QStringList details = printed[0].split(QLatin1Char('\n'));
    ASSERT_EQ(details.size(), 7);
    EXPECT_TRUE(details[0].startsWith(QStringLiteral("Category: ")));
    EXPECT_TRUE(details[0].endsWith(QStringLiteral("File System (disk, directory or file) access error")));
    EXPECT_TRUE(details[6].endsWith(QStringLiteral("Error 1 - File not found")));
    EXPECT_EQ(printed[1].split(QLatin1Char('\n')).size(), 3);  // every trace line, whatever is selected
    EXPECT_TRUE(printed[2].contains(QStringLiteral("Memory Information")));
}

// The system information is built the first time pane 2 is chosen and then kept. Text edited into
// it survives switching away and back.
TEST_F(Dialog, SystemInformationIsBuiltOnce) {
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        EXPECT_FALSE(d.systemInfoBuilt());
        d.Combo1->setCurrentIndex(2);
        EXPECT_TRUE(d.systemInfoBuilt());
        EXPECT_TRUE(d.nsCtrlArgs->toPlainText().startsWith(QStringLiteral("Application")));
        d.nsCtrlArgs->setPlainText(QStringLiteral("kept"));
        d.Combo1->setCurrentIndex(0);
        d.Combo1->setCurrentIndex(2);
        EXPECT_EQ(d.nsCtrlArgs->toPlainText(), QStringLiteral("kept"));
    });
}

// Display Mode=1 builds the system information as soon as the dialog opens.
TEST_F(Dialog, DisplayModeBuildsTheReportAtOnce) {
    config("[preferences]\nDisplay Mode=1\n");
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) { EXPECT_TRUE(d.systemInfoBuilt()); });
}

// Neither a close request nor reject, which Escape triggers, hides the dialog. Only OK ends it.
TEST_F(Dialog, OnlyOkClosesIt) {
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        d.close();
        EXPECT_TRUE(d.isVisible());
        d.reject();  // Escape
        EXPECT_TRUE(d.isVisible());
    });
}

// The relative log path with a backslash is resolved under the program folder. Label1 names the
// file alone, and lblErrorLogPath shows its full path with forward slashes.
TEST_F(Dialog, NamesTheLogFileActuallyWritten) {
    config("[log file]\nWrite To Disk=1\nLog File=Logs\\Trap.log\n");
    trapWithDialog(raised(err::FileNotFound, 120), [this](frmZIZEVEDI& d) {
        EXPECT_EQ(d.Label1->text(), QStringLiteral("The error has been saved to the file 'Trap.log' at:"));
        EXPECT_EQ(d.lblErrorLogPath->text(), paths::fromPath(folder.file(QStringLiteral("Logs/Trap.log"))));
    });
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI&) {});
    // With the trap reset and ErrCfg.ini deleted, the third error runs without any log settings,
    // so the dialog reports that nothing was saved.
    modZizeVedi::resetTrap();
    std::filesystem::remove(folder.file(QStringLiteral("ErrCfg.ini")));
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) {
        EXPECT_EQ(d.Label1->text(), QStringLiteral("The error is not saved to a log file."));
        EXPECT_TRUE(d.lblErrorLogPath->text().isEmpty());
    });
}

TEST_F(Dialog, NamesFromComponentsAreShownAsTheyAreNotAsMarkup) {
    // Markup inside component-supplied names must appear literally. Every label that can show such
    // text is therefore set to plain text format.
    trapWithDialog(raised(1001, 30, "1<i>Comp</i>!<b>mod</b>!<img src=x>!10!5!"), [](frmZIZEVEDI& d) {
        EXPECT_EQ(d.ErrModule->text(), QStringLiteral("<b>mod</b> "));
        for (const QLabel* label : {d.ErrModule, d.ErrProcedure, d.ErrLine, d.ErrNo, d.Label1, d.lblErrorLogPath}) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    });
}

TEST_F(Dialog, F1OpensTheHelpDocument) {
    // F1 opens the help PDF in the Guide folder through the shell, which the scripted UI records
    // instead of opening.
    trapWithDialog(raised(err::FileNotFound, 120), [](frmZIZEVEDI& d) { d.Form_KeyDown(Qt::Key_F1); });
    EXPECT_EQ(ui->shellOpened(), QStringList({paths::fromPath(folder.file(QStringLiteral("Guide/CTCAC_Help.pdf")))}));
}

// Each control's object name equals its member name, and array members carry an index suffix such
// as "Picture1[0]". findChild on that name returns the same control, so the names are unique
// within the dialog.
TEST_F(Dialog, EveryControlIsNamedAfterItsMember) {
    frmZIZEVEDI d;
    const std::vector<std::pair<QObject*, const char*>> controls = {
        {d.Picture2, "Picture2"},
        {d.lblErrCnt, "lblErrCnt"},
        {d.nsCtrlContinue, "nsCtrlContinue"},
        {d.fsPrint, "fsPrint"},
        {d.cmdMore, "cmdMore"},
        {d.fraDetails, "fraDetails"},
        {d.Combo1, "Combo1"},
        {d.Picture1[0], "Picture1[0]"},
        {d.Picture1[1], "Picture1[1]"},
        {d.Picture1[2], "Picture1[2]"},
        {d.nsCtrlLabel7, "nsCtrlLabel7"},
        {d.ErrType, "ErrType"},
        {d.nsCtrlProjLab, "nsCtrlProjLab"},
        {d.errProject, "errProject"},
        {d.nsCtrlLabel1, "nsCtrlLabel1"},
        {d.ErrModule, "ErrModule"},
        {d.nsCtrlLabel2, "nsCtrlLabel2"},
        {d.ErrProcedure, "ErrProcedure"},
        {d.nsCtrlLabel4, "nsCtrlLabel4"},
        {d.ErrLine, "ErrLine"},
        {d.nsCtrlLabel5, "nsCtrlLabel5"},
        {d.ErrNo, "ErrNo"},
        {d.nsCtrlLabel6, "nsCtrlLabel6"},
        {d.errText, "errText"},
        {d.nsCtrlCalls, "nsCtrlCalls"},
        {d.nsCtrlArgs, "nsCtrlArgs"},
        {d.Label1, "Label1"},
        {d.lblErrorLogPath, "lblErrorLogPath"},
        {d.cmdWWW, "cmdWWW"},
        {d.nsHelp, "nsHelp"},
        {d.Picture1WRITELOG, "Picture1WRITELOG"},
        {d.Text1, "Text1"},
    };
    for (const auto& [control, name] : controls) {
        EXPECT_EQ(control->objectName(), QString::fromLatin1(name));
        EXPECT_EQ(d.findChild<QObject*>(QString::fromLatin1(name)), control) << name;
    }
    EXPECT_EQ(d.objectName(), QStringLiteral("frmZIZEVEDI"));
}

// The Updater flavour takes its captions from its own table. For example, " Module" has no colon
// and the project label reads "Source ".
TEST_F(Dialog, UpdaterCaptionsComeFromItsTable) {
    modZizeVedi::setProgram({QStringLiteral("Updater"), QStringLiteral("1.0.3"), modZizeVedi::Flavour::Updater});
    frmZIZEVEDI d;
    EXPECT_EQ(d.nsCtrlLabel1->text(), QStringLiteral(" Module"));
    EXPECT_EQ(d.nsCtrlLabel5->text(), QStringLiteral("Error No. "));
    EXPECT_EQ(d.nsCtrlProjLab->text(), QStringLiteral("Source "));
}

}  // namespace
