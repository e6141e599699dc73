// The property issues report and the printed transfer log, read from their PDF.
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "common/globals.h"
#include "filetransfer/frmTransferLog.h"
#include "filetransfer/issuesreport_qt.h"
#include "filetransfer/statelists.h"
#include "filetransfer/transferlog.h"
#include "platform/paths.h"
#include "support/fixed_clock.h"
#include "support/pdf_text.h"
#include "transfer_fixture.h"

namespace {

namespace fs = std::filesystem;

// California mode with a list holding only CA-2016-123, so any other number counts as invalid.
class IssuesReport : public TransferTest {
public:
    IssuesReport() {
        gCAMode = true;
        caList({QStringLiteral("CA-2016-123")});
    }
    fs::path pdf() const { return folder.file(QStringLiteral("PropertyIssues.pdf")); }
};

// Alder's number is not on the list. Birch, Cedar and Dogwood share a number and form a group of
// three. Dogwood has no buildings, so it shows 0 BINs and 0 units and is also missing its 2024
// certifications.
TEST_F(IssuesReport, ListsEachKindOfIssueAndOpensInTheViewer) {
    completeProperty(QStringLiteral("Alder Court"), QStringLiteral("CA-2099-999"));
    completeProperty(QStringLiteral("Birch Row"), QStringLiteral("CA-2016-123"));
    completeProperty(QStringLiteral("Cedar Place"), QStringLiteral("CA-2016-123"));
    property(QStringLiteral("Dogwood"), QStringLiteral("CA-2016-123"));
    // Answering Yes to the issues question is what leads to the report being made and opened.
    ui->expectMsgBox(ui::vbYes, QStringLiteral("does not match any projects"), QStringLiteral("Property Issues"));
    mValidateProjectIDs();
    // The report is handed to the shell exactly once, and the path it gets is the PDF file.
    ASSERT_EQ(ui->shellOpened().size(), 1);
    EXPECT_EQ(paths::toPath(ui->shellOpened().front()), pdf());
    const QString text = pdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("CTCAC#s that do not match any project in the CTCAC database")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(onePrintedLine({"CA-2099-999", "Alder Court", "1 Main St", "Fresno", "1", "1"})));
    EXPECT_TRUE(text.contains(onePrintedLine({"CA-2016-123", "Birch Row (3 Copies)"})));
    EXPECT_TRUE(text.contains(onePrintedLine({"CA-2016-123", "Dogwood (3 Copies)", "0", "0"})));
    EXPECT_TRUE(text.contains(QStringLiteral("Properties missing Tenant Certifications for the HUD year 2024")));
    EXPECT_TRUE(text.contains(onePrintedLine({"CA-2016-123", "Dogwood", "1 Main St", "Fresno"})));
}

TEST_F(IssuesReport, ShowIssuesProducesTheReportAlsoWhenAllIsCorrected) {
    // A single correct property still gets a report when issues are shown on request, after a "No
    // Issues" message.
    completeProperty(QStringLiteral("Alder Court"), QStringLiteral("CA-2016-123"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No Issues"));
    mShowIssues();
    ASSERT_EQ(ui->shellOpened().size(), 1);
    const QString text = pdfText(pdf());
    EXPECT_TRUE(text.contains(onePrintedLine({"CA-2016-123", "Alder Court", "1", "1", "1", "NONE", "0"})))
        << text.toStdString();
    // Each of the three issue sections prints "None." because it has no rows.
    EXPECT_EQ(text.count(QStringLiteral("None.")), 3);
}

// A desktop without a PDF viewer: the user learns where the report was saved instead of seeing nothing.
TEST_F(IssuesReport, WithoutAViewerTheMessageNamesTheSavedReport) {
    completeProperty(QStringLiteral("Alder Court"), QStringLiteral("CA-2099-999"));
    // The scripted shell reports that it could not open the file. The open is still tried once,
    // and the message then names the saved PDF.
    ui->setShellOpenResult(false);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("The issues report was saved as '") + paths::fromPath(pdf()) + "'",
                     QStringLiteral("Property Issues"));
    mShowIssues();
    EXPECT_EQ(ui->shellOpened().size(), 1);
    EXPECT_TRUE(pdfText(pdf()).contains(onePrintedLine({"CA-2099-999", "Alder Court"})));
}

TEST_F(IssuesReport, WithoutReconciliationThereIsNoReportButAMessage) {
    ui->expectMsgBox(ui::vbOK, QStringLiteral("could not be made"), QStringLiteral("Property Issues"));
    // Calling the report directly, with no reconciliation run first, gives false, opens nothing
    // and shows the "could not be made" message.
    EXPECT_FALSE(gShowPropertyIssuesReport());
    EXPECT_TRUE(ui->shellOpened().isEmpty());
}

TEST_F(TransferTest, ThePrintedLogShowsEveryRowNewestFirst) {
    gTransferLogMode = QStringLiteral("Transfer");
    {
        db::Database log = transferlog::openTransferLog();
        const transferlog::SendNames names{QStringLiteral("Oak Court"), QStringLiteral("Oak {[CA] Sent- x}"),
                                           QStringLiteral(".zip"), false};
        // The later clock is made while the earlier one is still alive. The success row must still
        // carry 27 Aug, so the newer clock is the one in force.
        FixedClock earlier(QDateTime(QDate(2025, 8, 26), QTime(9, 0, 0)));
        transferlog::addNoConnectionRow(log, names, QStringLiteral("Connection refused(7)"));
        FixedClock later(QDateTime(QDate(2025, 8, 27), QTime(15, 4, 5)));
        transferlog::addSuccessRow(log, names, QStringLiteral("Oak"), QStringLiteral("00:00:12"));
    }
    frmTransferLog window;
    window.show();
    const fs::path pdf = folder.file(QStringLiteral("log.pdf"));
    // The print preview is driven by hand. A high-resolution PDF printer takes the preview's page
    // layout, gets painted through paintRequested, and then the dialog is rejected, so no real
    // printer is used.
    ui->expectModal(ScriptedUi::shown([&pdf](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "HUD Report: File Submission Log");
        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(preview.printer()->pageLayout());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        emit preview.paintRequested(&printer);
        dialog.reject();
    }));
    window.cmdPrint->click();
    const QString text = pdfText(pdf);
    // In the printed text the success line must come before the refused line. The refused line
    // shows the full time 9:00:00 AM, while the grid shows dates only for some rows.
    const qsizetype success = text.indexOf(onePrintedLine({"8/27/2025 3:04:05 PM", "Success", "Oak Court"}));
    const qsizetype refused =
        text.indexOf(onePrintedLine({"8/26/2025 9:00:00 AM", "No Connection", "None", "Connection refused(7)"}));
    EXPECT_GE(success, 0) << text.toStdString();
    EXPECT_GT(refused, success);
    // Printing does not close the log window.
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
