// The report engine: what a report's pages show in a PDF file, and its preview and print windows
// driven through the scripted double.

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "platform/apperror.h"
#include "platform/reportengine/reportengine_qt.h"
#include "support/fixed_clock.h"
#include "support/pdf_text.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

namespace {

using reportengine::Align;
using reportengine::Content;

// The fixture provides a temporary program folder for the PDF, a fixed clock so the printed date
// is predictable, and a scripted UI that answers the modal dialogs.
class ReportEngine : public ::testing::Test {
protected:
    // The sample has a heading, two field pairs on one line, a two-row table with a right-aligned
    // Bedrooms column, and a closing text, so one page shows every block kind.
    Content sample() const {
        Content report(QStringLiteral("Building Information"));
        report.heading(QStringLiteral("Oak Court"));
        report.fields({{QStringLiteral("Project ID:"), QStringLiteral("TX-P1")},
                       {QStringLiteral("City:"), QStringLiteral("Austin")}});
        // table returns a reference to the added table, and its rows are filled in after the call.
        auto& units = report.table({{QStringLiteral("Unit"), 2}, {QStringLiteral("Bedrooms"), 1, Align::Right}});
        units.rows.push_back({QStringLiteral("101"), QStringLiteral("2")});
        units.rows.push_back({QStringLiteral("102"), QStringLiteral("3")});
        report.text(QStringLiteral("End of the building list."));
        return report;
    }

    std::filesystem::path pdf() const { return folder.file("report.pdf"); }

    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 0))};
    ScriptedUiScope ui;
};

TEST_F(ReportEngine, PagesShowTitleDateBlocksAndPageNumber) {
    reportengine::exportPdf(sample(), pdf());
    const QString text = pdfText(pdf());
    // onePrintedLine checks that the pieces appear together on one line of the extracted text. The
    // title and the date therefore share the header line.
    EXPECT_TRUE(text.contains(onePrintedLine({"Building Information", "Printed 03/04/2025"}))) << text.toStdString();
    EXPECT_TRUE(text.contains(onePrintedLine({"Project ID:", "TX-P1", "City:", "Austin"}))) << text.toStdString();
    EXPECT_TRUE(text.contains(onePrintedLine({"Unit", "Bedrooms"})));
    EXPECT_TRUE(text.contains(onePrintedLine({"101", "2"})));
    EXPECT_TRUE(text.contains(onePrintedLine({"102", "3"})));
    EXPECT_TRUE(text.indexOf("Oak Court") < text.indexOf("101"));
    EXPECT_TRUE(text.indexOf("102") < text.indexOf("End of the building list."));
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    EXPECT_EQ(pdfPageCount(pdf()), 1);
    // 612 x 792 points is US Letter in portrait at 72 points per inch.
    EXPECT_EQ(pdfPageSize(pdf()), "612 x 792");
}

TEST_F(ReportEngine, LongTableRepeatsItsCaptionsOnEveryPage) {
    // With 150 rows the landscape table runs over at least three pages. The assertions then check
    // that the title and captions are repeated, and counted, once per page.
    Content report(QStringLiteral("Unit/Events"), reportengine::Orientation::Landscape);
    auto& rows = report.table({{QStringLiteral("Unit number")}, {QStringLiteral("Head of household")}});
    for (int i = 1; i <= 150; ++i) {
        rows.rows.push_back(
            {QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Tenant %1").arg(i)});
    }
    reportengine::exportPdf(report, pdf());
    const int pages = pdfPageCount(pdf());
    ASSERT_GE(pages, 3);
    // Landscape swaps the Letter dimensions to 792 x 612.
    EXPECT_EQ(pdfPageSize(pdf()), "792 x 612");
    const QString text = pdfText(pdf());
    EXPECT_EQ(text.count("Unit number"), pages);
    EXPECT_EQ(text.count("Unit/Events"), pages);
    // Both %1 take the page count, so the last page reads, for example, "Page 3 of 3".
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    EXPECT_TRUE(text.contains("U001") && text.contains("U150"));
}

TEST_F(ReportEngine, PageBreakStartsANewPageAndAnEmptyReportStillPrintsItsTitle) {
    Content report(QStringLiteral("General Information"));
    report.heading(QStringLiteral("First"));
    report.pageBreak();
    report.heading(QStringLiteral("Second"));
    reportengine::exportPdf(report, pdf());
    EXPECT_EQ(pdfPageCount(pdf()), 2);

    // An empty Content still produces one page that carries its title.
    reportengine::exportPdf(Content(QStringLiteral("Nothing")), pdf());
    EXPECT_EQ(pdfPageCount(pdf()), 1);
    EXPECT_TRUE(pdfText(pdf()).contains("Nothing"));
}

// However much stands before them, a property's and a building's headings are printed on the page
// of the building's first unit, never alone at the foot of the page before it.
TEST_F(ReportEngine, HeadingsStandOnThePageOfWhatTheyIntroduce) {
    // Returns the index of the first page whose text contains the given text, or -1 if no page
    // does.
    const auto pageOf = [](const QStringList& pages, const QString& text) {
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i].contains(text)) {
                return i;
            }
        }
        return -1;
    };
    // The filler length is swept so the heading block starts at a range of positions near the end
    // of the first page.
    for (int lines = 46; lines <= 58; ++lines) {
        SCOPED_TRACE(lines);
        Content report(QStringLiteral("HUD Report"));
        for (int i = 1; i <= lines; ++i) {
            report.text(QStringLiteral("Line %1").arg(i));
        }
        report.heading(QStringLiteral("Oak Court"));
        report.fields({{QStringLiteral("Project ID:"), QStringLiteral("TX-P1")}});
        report.heading(QStringLiteral("Building B1"), 2);
        report.fields({{QStringLiteral("Address:"), QStringLiteral("1 Main St")}});
        auto& units = report.table({{QStringLiteral("Unit")}, {QStringLiteral("Bedrooms"), 1, Align::Right}});
        units.rows = {{QStringLiteral("U101"), QStringLiteral("2")}, {QStringLiteral("U102"), QStringLiteral("3")}};
        reportengine::exportPdf(report, pdf());
        // pdfText separates pages with form feeds, so splitting on them gives one string per page.
        const QStringList pages = pdfText(pdf()).split(QLatin1Char('\f'));
        const int unitPage = pageOf(pages, QStringLiteral("U101"));
        ASSERT_GE(unitPage, 0);
        EXPECT_EQ(pageOf(pages, QStringLiteral("Building B1")), unitPage);
        EXPECT_EQ(pageOf(pages, QStringLiteral("Oak Court")), unitPage);
        // The last filler line must stay on the first page, so the headings move to the next page
        // without pulling filler along.
        EXPECT_EQ(pageOf(pages, QStringLiteral("Line %1").arg(lines)), 0) << "nothing else moves";
    }
}

TEST_F(ReportEngine, ExportToAFolderThatIsNotThereFailsAndWritesNothing) {
    const std::filesystem::path target = folder.file("missing/report.pdf");
    try {
        reportengine::exportPdf(sample(), target);
        FAIL() << "no error";
    } catch (const AppError& e) {
        // Only a nonzero error number is required here, not a particular one.
        EXPECT_NE(e.number, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(ReportEngine, PreviewShowsTheReportUnderItsWindowTitle) {
    QString rendered;
    // The scripted UI matches the preview by its window title. The callback sends paintRequested
    // to a PDF printer with the preview's page layout, so the engine draws the report into the
    // file, and then closes the dialog.
    ui->expectModal(ScriptedUi::shown([&](QDialog& dialog) {
                        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
                        QPrinter printer(QPrinter::HighResolution);
                        printer.setPageLayout(preview.printer()->pageLayout());
                        printer.setOutputFormat(QPrinter::PdfFormat);
                        printer.setOutputFileName(QString::fromStdString(pdf().string()));
                        emit preview.paintRequested(&printer);
                        dialog.reject();
                    }),
                    "HUD Report: Vacant Units");
    reportengine::preview(sample(), QStringLiteral("HUD Report: Vacant Units"), reportengine::Zoom::percent(90),
                          nullptr);
    EXPECT_TRUE(pdfText(pdf()).contains(onePrintedLine({"102", "3"})));
}

TEST_F(ReportEngine, PrintGoesToTheChosenPrinterOrNowhereWhenCancelled) {
    ui->expectModal(ScriptedUi::shown([&](QDialog& dialog) {
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(QString::fromStdString(pdf().string()));
        dialog.done(QDialog::Accepted);  // accept() would take the dialog's own printer choice instead
    }));
    EXPECT_TRUE(reportengine::print(sample(), nullptr));
    EXPECT_TRUE(pdfText(pdf()).contains("End of the building list."));

    // A rejected print dialog makes print return false.
    ui->expectModal(ScriptedUi::rejecting());
    EXPECT_FALSE(reportengine::print(sample(), nullptr));
}

}  // namespace
