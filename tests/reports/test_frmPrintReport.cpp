// The report window: its two layouts, year lists and property choice, and its commands driven as
// a user would, with the report previews answered by the scripted double.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "report_fixture.h"
#include "reports/frmPrintReport.h"
#include "reports/reportdatabases.h"
#include "support/fixed_clock.h"
#include "support/layout_checks.h"
#include "support/pdf_text.h"

namespace {

// The order of the values matters to tick. Values up to HudVacant index chkHUDReport 0 to 2, and
// later ones index chkOption counted from General. For example, Buildings is chkOption[1] and
// The538 is chkOption[3].
enum Box { HudAll, HudMissing, HudVacant, General, Buildings, Units, The538 };

class PrintReportWindow : public ReportFileTest {
protected:
    // Seeds one property with one building, one unit and a 2024 move-in certification, so every
    // report has a row to show. The three globals are set before any window is opened.
    void SetUp() override {
        ReportFileTest::SetUp();
        modZizeVedi::resetTrap();
        prop = addProperty("Oak Court", "TX-P1", {{"PropCountyName", "Travis"}});
        addBuilding(prop, "TX-24-00001");
        addUnit(prop, "TX-24-00001", "101");
        addCertification({prop, "TX-24-00001", "101", {2024, 5, 1}, "MI", 1}, {{"HeadHoushold", "Lee, Ann"}});
        gPropNumber = prop;
        gReportingYear = "2024";
        gPrintReportMode = "General";
    }

    // The window is destroyed first, before the base TearDown closes the report file and clears
    // gDBFullPath.
    void TearDown() override {
        window.reset();
        gPrintReportMode.clear();
        gReportingYear.clear();
        modZizeVedi::resetTrap();
        ReportFileTest::TearDown();
    }

    // Replacing window destroys any earlier one, so a test can open a second layout. rows goes
    // into HomePropertyList with project TX-P1 and is the count the scope question names, e.g. 12
    // gives "all (12) properties".
    frmPrintReport& open(int rows = 1, const QString& mode = "General") {
        gPrintReportMode = mode;
        window = std::make_unique<frmPrintReport>(nullptr, HomePropertyList{rows, "TX-P1"});
        window->show();
        return *window;
    }

    // click() toggles the box and emits the same signals a user's click would.
    void tick(Box box) {
        QCheckBox* check = box <= HudVacant ? window->chkHUDReport[box] : window->chkOption[box - General];
        check->click();
    }

    // A preview window that records its title and, when asked, its report as a PDF file.
    ScriptedUi::ModalDriver preview(QStringList& titles, const std::filesystem::path& pdf = {}) {
        // titles is captured by reference so the test sees each appended title; pdf is captured by
        // value. The dialog is cast only when a PDF is wanted, and a dynamic_cast on a reference
        // throws std::bad_cast if the modal is some other dialog.
        return ScriptedUi::shown([&titles, pdf](QDialog& dialog) {
            titles << dialog.windowTitle();
            if (!pdf.empty()) {
                auto& previewDialog = dynamic_cast<QPrintPreviewDialog&>(dialog);
                // A new high-resolution printer takes the preview's page layout. Emitting
                // paintRequested with it makes whatever is connected to that signal draw the
                // report into the PDF file.
                QPrinter printer(QPrinter::HighResolution);
                printer.setPageLayout(previewDialog.printer()->pageLayout());
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(QString::fromStdString(pdf.string()));
                emit previewDialog.paintRequested(&printer);
            }
            // Each preview is rejected, and the View tests expect the run to go on to the next
            // report afterwards.
            dialog.reject();
        });
    }

    int prop = 0;
    // The clock is pinned at 4 March 2025. That is why the 538 list's current text is 2025 while
    // its items start at 2024.
    FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 0))};
    std::unique_ptr<frmPrintReport> window;
};

QStringList items(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->itemText(i);
    }
    return out;
}

// The General layout shows both frames with the RAZ frame above and View, cmdOKCancel[1], as the
// default button. The CA layout hides the RAZ frame, so its window is shorter.
TEST_F(PrintReportWindow, LayoutsOfTheTwoModes) {
    frmPrintReport& general = open(1, "General");
    EXPECT_EQ(general.windowTitle(), "View/Print Reports");
    EXPECT_TRUE(general.fraRAZReport->isVisible());
    EXPECT_TRUE(general.fraHUDReport->isVisible());
    EXPECT_LT(general.fraRAZReport->y(), general.fraHUDReport->y());
    EXPECT_TRUE(general.cmdHelp[1]->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{general.cmdOKCancel[0], general.cmdOKCancel[3],
                                                           general.cmdCAHelp, general.cmdHelp[0], general.lblCAInfo}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    }
    EXPECT_TRUE(general.cmdOKCancel[1]->isDefault());
    expectNothingCutOff(general);
    const int generalHeight = general.height();

    // Opening again destroys the general window, which is why its height was saved first.
    frmPrintReport& ca = open(1, "CA");
    EXPECT_FALSE(ca.fraRAZReport->isVisible());
    EXPECT_TRUE(ca.fraHUDReport->isVisible());
    EXPECT_TRUE(ca.cmdHelp[1]->isVisible());
    EXPECT_LT(ca.height(), generalHeight);
    expectNothingCutOff(ca);
}

// The HUD list holds the eleven years from 2024 down to 2014. Typing 7 and then Backspace into
// either list's line edit must leave its text unchanged, and picking index 3 selects 2021.
TEST_F(PrintReportWindow, YearListsOfferPastYearsAndTakeNoTyping) {
    frmPrintReport& w = open();
    EXPECT_EQ(items(w.cboHUDYear),
              (QStringList{"2024", "2023", "2022", "2021", "2020", "2019", "2018", "2017", "2016", "2015", "2014"}));
    EXPECT_EQ(w.cboHUDYear->currentText(), "2024");
    EXPECT_EQ(items(w.cbo538Year).size(), 11);
    EXPECT_EQ(items(w.cbo538Year).first(), "2024");
    EXPECT_EQ(w.cbo538Year->currentText(), "2025") << "this year, which the list itself does not hold";
    for (QComboBox* list : {w.cboHUDYear, w.cbo538Year}) {
        const QString before = list->currentText();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(list->lineEdit(), &key);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(list->lineEdit(), &back);
        EXPECT_EQ(list->currentText(), before);
    }
    w.cboHUDYear->setCurrentIndex(3);
    EXPECT_EQ(w.cboHUDYear->currentText(), "2021");
}

// With one property, Selected stays checked and enabled, and All stays unchecked and disabled,
// through three clicks of the Missing box (on, off, on).
TEST_F(PrintReportWindow, PropertyChoiceFollowsTheHudBoxes) {
    frmPrintReport& one = open(1);
    EXPECT_EQ(one.optAllOrProperty[1]->text(), "TX-P1");
    EXPECT_EQ(one.optAllOrProperty[1]->toolTip(), "TX-P1");
    for (int step = 0; step < 3; ++step) {
        EXPECT_TRUE(one.optAllOrProperty[1]->isChecked() && one.optAllOrProperty[1]->isEnabled());
        EXPECT_FALSE(one.optAllOrProperty[0]->isChecked() || one.optAllOrProperty[0]->isEnabled());
        tick(HudMissing);
    }

    // With three properties neither option starts checked. Ticking HudAll checks Selected and
    // enables All, and a choice of All survives ticking HudVacant. Unticking both HUD boxes clears
    // both options and disables All again.
    frmPrintReport& several = open(3);
    const auto state = [&several] {
        return QStringList{several.optAllOrProperty[0]->isChecked() ? "all" : "-",
                           several.optAllOrProperty[1]->isChecked() ? "selected" : "-",
                           several.optAllOrProperty[0]->isEnabled() ? "enabled" : "disabled"};
    };
    EXPECT_EQ(state(), (QStringList{"-", "-", "disabled"}));
    tick(HudAll);
    EXPECT_EQ(state(), (QStringList{"-", "selected", "enabled"}));
    several.optAllOrProperty[0]->click();
    tick(HudVacant);
    EXPECT_EQ(state(), (QStringList{"all", "-", "enabled"}));
    tick(HudAll);
    tick(HudVacant);
    EXPECT_EQ(state(), (QStringList{"-", "-", "disabled"}));
}

// The same View click warns with "View" normally and with "Print" once gCAMode is set, and the
// window stays open after both.
TEST_F(PrintReportWindow, ViewWithoutAReportSaysSoInEachEdition) {
    open();
    ui->expectMsgBox(ui::vbOK, "Please select a Report(s) to View.", "Report(s) Not Selected");
    window->cmdOKCancel[1]->click();
    gCAMode = true;
    ui->expectMsgBox(ui::vbOK, "Please select a Report(s) to Print.", "Report(s) Not Selected");
    window->cmdOKCancel[1]->click();
    EXPECT_TRUE(window->isVisible());
}

// With 12 properties and All chosen, the question names the count. Answering No builds nothing, as
// the missing HUDAll database file shows. Choosing Selected instead names the project.
TEST_F(PrintReportWindow, ViewAsksForTheScopeOfTheHudReports) {
    open(12);
    tick(HudAll);
    window->optAllOrProperty[0]->click();
    ui->expectMsgBox(ui::vbNo, "Do want to run the report(s) for all (12) properties?", "Verify Selection");
    window->cmdOKCancel[1]->click();
    EXPECT_FALSE(std::filesystem::exists(reportdb::path(reportdb::Which::HUDAll))) << "No runs nothing";

    window->optAllOrProperty[1]->click();
    ui->expectMsgBox(ui::vbNo, "Do want to run the report(s) only for the property:\r\n\r\nTX-P1", "Verify Selection");
    window->cmdOKCancel[1]->click();

    // With a single property no question is asked and the preview comes straight away.
    open(1);
    tick(HudAll);
    QStringList titles;
    ui->expectModal(preview(titles));  // one property: no question
    window->cmdOKCancel[1]->click();
    EXPECT_EQ(titles, QStringList{"HUD Report: All Certifications"});
}

// The boxes are ticked in reverse order, yet the previews come HUD All, HUD Vacant, General, 538,
// so the window's order wins. Only the fourth preview, the 538 report, is written to PDF, so its
// printed line can be checked.
TEST_F(PrintReportWindow, ViewRunsTheChosenReportsInTheirOrderAndStaysOpen) {
    open(1);
    for (Box box : {The538, General, HudVacant, HudAll}) {
        tick(box);
    }
    QStringList titles;
    const std::filesystem::path the538 = folder.file("538.pdf");
    ui->expectModal(preview(titles));
    ui->expectModal(preview(titles));
    ui->expectModal(preview(titles));
    ui->expectModal(preview(titles, the538));
    window->cmdOKCancel[1]->click();
    EXPECT_EQ(titles, (QStringList{"HUD Report: All Certifications", "HUD Report: Vacant Units", "General Information",
                                   "538 Report"}));
    EXPECT_TRUE(pdfText(the538).contains(onePrintedLine({"TX-24-00001", "101", "Lee, Ann", "05/01/2024"})))
        << pdfText(the538).toStdString();
    EXPECT_TRUE(window->isVisible());
    // After the run the HUDAll database holds the one 2024 certification seeded in SetUp.
    EXPECT_EQ(reportdb::open(reportdb::Which::HUDAll).scalar("SELECT COUNT(*) FROM [UnitEvents]").toInt(), 1);

    // The ticks survive a View, so a second click brings four more previews, eight titles in all.
    ui->expectModal(preview(titles));  // the choices stay for the next View
    ui->expectModal(preview(titles));
    ui->expectModal(preview(titles));
    ui->expectModal(preview(titles));
    window->cmdOKCancel[1]->click();
    EXPECT_EQ(titles.size(), 8);
}

// Rejecting the first print dialog shows the cancel message. Only two prompts appear in all, so
// the Buildings report that follows General never reaches a dialog.
TEST_F(PrintReportWindow, PrintCancelledEndsTheRun) {
    open(1);
    tick(General);
    tick(Buildings);
    ui->expectModal(ScriptedUi::rejecting());
    ui->expectMsgBox(ui::vbOK, "Print Job Cancelled");
    window->cmdOKCancel[0]->click();  // the window's hidden Print command
    EXPECT_EQ(ui->prompts().size(), 2u) << "the building report is not printed";
}

// A connection held open on the HUDMissing database keeps its file in use. The window warns with
// the file's name, still builds and previews the report, and the held connection sees the one
// property written.
TEST_F(PrintReportWindow, AHudDatabaseInUseIsBuiltUncompacted) {
    db::Database held = reportdb::open(reportdb::Which::HUDMissing);
    open(1);
    tick(HudMissing);
    QStringList titles;
    ui->expectMsgBox(ui::vbOK, "HUDReport.dat", "File In Use");
    ui->expectModal(preview(titles));
    window->cmdOKCancel[1]->click();
    EXPECT_EQ(titles, QStringList{"HUD Report: Certifications Missing Data"});
    EXPECT_EQ(held.scalar("SELECT COUNT(*) FROM [Property]").toInt(), 1);
}

// A unique index on HeadHousehold makes the second household named "Lee, Ann" fail with error
// 3022. The inner block ends that connection's scope before the window runs. After the error
// message the window closes.
TEST_F(PrintReportWindow, A538RowRefusedClosesTheWindowAndRunsNothingMore) {
    addUnit(prop, "TX-24-00001", "102");
    addCertification({prop, "TX-24-00001", "102", {2024, 6, 1}, "MI", 1}, {{"HeadHoushold", "Lee, Ann"}});
    {
        db::Database the538 = reportdb::open(reportdb::Which::Report538);
        the538.execute("CREATE UNIQUE INDEX [OneHousehold] ON [538Report] ([HeadHousehold])");
    }
    open(1);
    tick(The538);
    ui->expectMsgBox(ui::vbOK, "There was a problem generating the 538 report (Error 3022).", "Process Error");
    window->cmdOKCancel[1]->click();
    EXPECT_FALSE(window->isVisible());
}

// gDBFullPath names a file that was never created. The error reaches the trap's message box, no
// preview follows, and the window stays open.
TEST_F(PrintReportWindow, AReportFileThatIsGoneGoesToTheErrorTrap) {
    gDBFullPath = paths::fromPath(folder.file("Gone.raz"));
    open(1);
    tick(General);
    ui->expectMsgBox(ui::vbOK, "could not find file", "Program Error Intercepted");
    window->cmdOKCancel[1]->click();
    EXPECT_EQ(ui->prompts().size(), 1u) << "no report is shown";
    EXPECT_TRUE(window->isVisible());
}

// cmdOKCancel[3] writes TEST XML.xml into the program folder with the property name as
// TenantNumber. cmdOKCancel[2] closes the window with Rejected, and Esc closes a second window in
// the same way.
TEST_F(PrintReportWindow, CloseAndTheTestDocument) {
    open(1);
    window->cmdOKCancel[3]->click();
    EXPECT_TRUE(folder.readFile("TEST XML.xml").contains("<TenantNumber>Oak Court</TenantNumber>"));
    window->cmdOKCancel[2]->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);

    open(1);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible()) << "Esc answers Close";
}

}  // namespace
