// The training-materials window and the screen-shot window.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "about_fixture.h"
#include "platform/paths.h"
#include "support/frmTechSupportScreenShot.h"
#include "support/frmVideos.h"
#include "support/layout_checks.h"
#include "support/supportlinks.h"
#include "support/trainingguide.h"

namespace {

// Every entry that names a document gets a stub PDF under Guide/, so every click opens a file
// instead of prompting. Some entries share a document: entries 13 and 39 both open chapter 7.
// cmdPlay is keyed by entry number, so it holds 20 buttons even though the keys reach 39.
TEST_F(AboutTest, EachEntryOpensItsDocumentOrPage) {
    for (const trainingguide::Entry& entry : trainingguide::entries()) {
        if (!entry.document.isEmpty()) {
            folder.writeFile("Guide/" + entry.document, "%PDF-1.4");
        }
    }
    frmVideos window;
    window.show();
    expectNothingCutOff(window);
    const struct {
        int index;
        const char* caption;
        const char* opens;  // under Guide/, or the whole address
    } checks[] = {
        {1, "1. Software Overview", "1. Overview.pdf"},
        {13, "7a. Importing XML Into a New File", "7. Importing an XML File.pdf"},
        {39, "7b. Importing XML Into an Existing File", "7. Importing an XML File.pdf"},
        {17, "9. Working With Affiliated Organizations", "9. Working withAffiliated Organizations.pdf"},
        {29, "15. Submitting Files to Veltrane", "15. Submitting the Report File.pdf"},
        {34, "Complete User Guide", "CTCAC_Help.pdf"},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(window.lblPlay.at(c.index)->text(), c.caption);
        EXPECT_EQ(window.cmdPlay.at(c.index)->toolTip(), "Open User Guide");
        window.cmdPlay.at(c.index)->click();
        EXPECT_EQ(paths::toPath(ui->shellOpened().last()), folder.file(QStringLiteral("Guide/") + c.opens));
    }
    // Entry 35 and Image2 open web pages instead of guide documents.
    window.cmdPlay.at(35)->click();
    EXPECT_EQ(ui->shellOpened().last(), supportlinks::adobeReaderPage());
    window.Image2->click();
    EXPECT_EQ(ui->shellOpened().last(), supportlinks::trainingVideoPage());
    EXPECT_EQ(window.cmdPlay.size(), 20u);
    window.cmdClose->click();
    EXPECT_FALSE(window.isVisible());
}

// No documents are written in this test, so entry 31 shows the box naming its missing file and
// makes no shell call.
TEST_F(AboutTest, AMissingChapterIsNamed) {
    frmVideos window;
    ui->expectMsgBox(ui::vbOK, "'16. Reports.pdf' is not installed", "Help Document Not Found");
    window.cmdPlay.at(31)->click();
    EXPECT_TRUE(ui->shellOpened().isEmpty());
}

TEST_F(AboutTest, TheScreenShotIsShownOrNamed) {
    // With no bitmap in the program folder, the picture label names the file it looked for and
    // holds no pixmap.
    auto* missing = new frmTechSupportScreenShot;
    EXPECT_TRUE(missing->Picture1->pixmap().isNull());
    EXPECT_TRUE(missing->Picture1->text().contains("TechSupportScreenShot.bmp"));
    delete missing;

    // The pixmap keeps the full 2000-pixel width of the picture while the label stays narrower, so
    // the picture is shown clipped rather than scaled.
    QImage picture(2000, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("TechSupportScreenShot.bmp").string()), "BMP"));
    QPointer<frmTechSupportScreenShot> shown = new frmTechSupportScreenShot;
    shown->show();
    EXPECT_EQ(shown->Picture1->pixmap().width(), 2000);
    EXPECT_LT(shown->Picture1->width(), 2000) << "a wide picture is cut off at the box's edge";
    shown->Command1->click();
    // Close schedules deletion. Flushing deferred deletes runs it, so the QPointer turns null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull()) << "Close discards the window";
}

}  // namespace
