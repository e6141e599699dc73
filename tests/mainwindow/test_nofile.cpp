// The home page without a report file: every way a start ends without one shows the same state
// (the notice, no file name, nothing to send, validate or report), and File › Open stays usable
// when the file the settings name cannot be read.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "common/globals.h"
#include "homepage_fixture.h"
#include "mainwindow/homepagetexts.h"
#include "platform/paths.h"
#include "reportfile/frmSetupReport.h"

namespace {

// The set-up dialog as the user leaves it: Cancel, and Yes when it asks whether to leave without
// a file (it asks while the first report file is being set up).
std::function<void(HomePageTest&)> cancelSetup(bool asked) {
    return [asked](HomePageTest& t) {
        t.ui->expectModal(ScriptedUi::shown([&t, asked](QDialog& d) {
            if (asked) {
                t.ui->expectMsgBox(ui::vbYes, {}, "Verify Cancel");
            }
            static_cast<frmSetupReport&>(d).cmdOkCancel[1]->click();
        }));
    };
}

struct NoFileCase {
    std::string name;
    QString fileName;                           // FileName of Quarnelis.ini
    std::function<void(HomePageTest&)> script;  // the answers, in order
    QStringList titles;                         // titles of the message boxes shown
};

void PrintTo(const NoFileCase& c, std::ostream* os) { *os << c.name; }

class NoReportFile : public HomePageTest, public ::testing::WithParamInterface<NoFileCase> {};

TEST_P(NoReportFile, EveryStartWithoutAFileShowsTheSameState) {
    const NoFileCase& c = GetParam();
    settingsNameFile(c.fileName);
    c.script(*this);

    start();

    EXPECT_EQ(messageTitles(), c.titles);
    EXPECT_TRUE(window().datProperty.databaseName().isEmpty());
    EXPECT_EQ(window().mnuFileName->text(), hometext::kFileNameMenuEmpty) << "no file is named";
    EXPECT_EQ(window().lblMissingHudPropData->text(), hometext::kNoReportFile);
    EXPECT_TRUE(window().Timer1->isActive());
    for (QAction* command : {window().mnuFileTransferToVeltrane, window().mnuValidate, window().mnuPrintReports}) {
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    }
    EXPECT_FALSE(window().cmdProperty[0]->isEnabled());
    EXPECT_FALSE(window().cmdVerifyHUD->isEnabled()) << "nothing to verify";
    EXPECT_TRUE(window().mnuOpenExistingDB->isEnabled());
}

const NoFileCase kNoFileCases[] = {
    {"FirstUseDeclined",
     "NOTSET",
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbCancel, "first time"); },
     {"New Report File Options"}},
    {"FirstUseOpenButNoneChosen",
     "NOTSET",
     [](HomePageTest& t) {
         t.ui->expectMsgBox(ui::vbNo, "first time");
         cancelSetup(true)(t);
     },
     {"New Report File Options", "Verify Cancel"}},
    {"ClearedLocationButNoneChosen",
     "NOTSET",
     [](HomePageTest& t) {
         t.setting("Parameters", "ClearDBFilePathName", "True");
         cancelSetup(true)(t);
     },
     {"Verify Cancel"}},
    {"FileKindDeclined",
     "NOTSET",
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbYes, "first time").expectMsgBox(ui::vbCancel, "MANUALLY ENTER"); },
     {"New Report File Options", "Select File Options"}},
    {"NewFileAbandoned",
     "NOTSET",
     [](HomePageTest& t) {
         t.ui->expectMsgBox(ui::vbYes, "first time").expectMsgBox(ui::vbYes, "MANUALLY ENTER");
         cancelSetup(true)(t);
     },
     {"New Report File Options", "Select File Options", "Verify Cancel"}},
    {"MissingFileDeclined",
     "Gone",
     [](HomePageTest& t) { t.ui->expectMsgBox(ui::vbCancel, "The report file 'Gone' cannot be found."); },
     {"Report File Not Found"}},
    {"MissingFileNotLocated",
     "Gone",
     [](HomePageTest& t) {
         t.ui->expectMsgBox(ui::vbYes, "The report file 'Gone' cannot be found.");
         cancelSetup(false)(t);
         t.ui->expectMsgBox(ui::vbOK, "Report file setup was not completed.");
     },
     {"Report File Not Found", "Report File Not Set"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, NoReportFile, ::testing::ValuesIn(kNoFileCases),
                         [](const auto& info) { return info.param.name; });

// A report file that cannot be read at start leaves the home page without a file; File › Open then
// tells the same in its dialog and stays open, so that another file can be chosen there.
TEST_F(HomePageTest, FileOpenStaysUsableWhenTheNamedFileIsDamaged) {
    program.writeFile("Reports/Oak Court.raz", QByteArray(4096, 'z'));
    settingsNameFile("Oak Court");
    const auto other = reportFile("Pine Grove");
    ReportRows(other).property("Pine Grove Homes", "40/60");
    ui->expectMsgBox(ui::vbOK, "is not a valid Veltrane RAZ Status Report database", "Invalid Database");
    start();
    EXPECT_EQ(window().lblMissingHudPropData->text(), hometext::kNoReportFile);

    ui->expectModal(ScriptedUi::shown([&](QDialog& d) {
        auto& dialog = static_cast<frmSetupReport&>(d);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.txtCurrentDatabase->text().isEmpty());
        EXPECT_EQ(dialog.grdProperties->rowCount(), 0);
        ui->expectOpenFile(paths::fromPath(other));
        dialog.cmdBrowse->click();
        dialog.cmdOkCancel[0]->click();
    }));
    window().mnuOpenExistingDB->trigger();

    EXPECT_EQ(paths::toPath(window().datProperty.databaseName()), other);
    EXPECT_EQ(gPropertyName, "Pine Grove Homes");
    EXPECT_EQ(readSetting("Parameters", "FileName"), "Pine Grove");
}

}  // namespace
