// An old report file reaches its upgrade through the version detection and the maintenance dialog,
// and is taken up afterwards only when it is current.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "common/announce_hook.h"
#include "common/dbversion.h"
#include "common/globals.h"
#include "old_report_files.h"
#include "old_report_files_35.h"
#include "platform/paths.h"
#include "reportfile/frmAnnounce.h"
#include "reportfile/frmAnnounce_register.h"
#include "reportfile/upgradefiles.h"
#include "upgrade_fixture.h"

namespace {

struct Seen {
    QSize size;
    QString count;
    bool busyAfter = true;
};

// Lets the dialog's job run until it closes, then shows the closed dialog again: its task must not
// start a second time.
ScriptedUi::ModalDriver runUntilClosed(Seen& seen) {
    return ScriptedUi::shown([&seen](QDialog& dialog) {
        seen.size = dialog.size();
        QElapsedTimer guard;
        guard.start();
        while (dialog.isVisible() && guard.elapsed() < 20000) {
            QCoreApplication::processEvents();
        }
        auto& announce = static_cast<frmAnnounce&>(dialog);
        seen.count = announce.lblEventCount->text();
        seen.busyAfter = announce.m_Busy;
        dialog.show();
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        dialog.hide();
    });
}

class UpgradeDialog : public UpgradeTest {
protected:
    UpgradeDialog() {
        registerReportFileForms();
        gFileName.clear();
        gUpgradeDBPath = paths::fromPath(reports());
        gUpgradeFileName = "Oak.raz";
    }

    std::filesystem::path oak = file("Oak.raz");
};

TEST_F(UpgradeDialog, OldFilesAreUpgradedAndTakenUp) {
    struct Case {
        const char* version;
        std::function<void(const std::filesystem::path&)> build;
        QString count;
    };
    const auto version35 = [](Generation generation) {
        return [generation](const std::filesystem::path& f) { buildVersion35(f, generation); };
    };
    for (const Case& c : {Case{"4.0.0", buildVersion400, "3 of 5 Events Processed..."},
                          Case{"4.1.1", buildVersion411, "36 of 36 Events Processed..."},
                          Case{"3.5.1", version35(Generation::V3_5_1), "4 of 4 Historical Events Processed..."},
                          Case{"3.5.2", version35(Generation::V3_5_2), "4 of 4 Historical Events Processed..."},
                          Case{"3.5.3", version35(Generation::V3_5_3), "4 of 4 Historical Events Processed..."}}) {
        SCOPED_TRACE(c.version);
        std::filesystem::remove(oak);
        c.build(oak);
        Seen seen;
        ui->expectModal(runUntilClosed(seen), "Veltrane Status Report File Maintenance");
        expectNotice("Oak");
        if (QLatin1String(c.version) == QLatin1String("4.1.1")) {
            ui->expectMsgBox(ui::vbOK, "There appears to be a problem updating the database.", "Access Error");
        }
        ui->expectMsgBox(ui::vbOK, "6 of its rows could not be carried over", "Routine File Maintenance");

        gDB_GetVersion();

        ui->verifyAllUsed();
        EXPECT_FALSE(gDBRefused);
        EXPECT_EQ(gDBVersion, c.version);
        EXPECT_EQ(seen.size, QSize(385, 165));
        EXPECT_EQ(seen.count, c.count);
        EXPECT_FALSE(seen.busyAfter);
        EXPECT_EQ(value(oak, "SELECT [DB_Version] FROM [DB_FileInfo]").toString(), "5.0.0");
    }
}

// A job that stops on an error closes the dialog with the busy flag cleared; the file, still old,
// is then refused.
TEST_F(UpgradeDialog, AnUpgradeThatStopsLeavesTheFileRefused) {
    buildVersion411(oak);
    const QByteArray original = bytes(oak);
    upgradefiles::setReplaceOperation(
        [](const std::filesystem::path&, const std::filesystem::path&) { throw std::runtime_error("disk gone"); });
    Seen seen;
    ui->expectModal(runUntilClosed(seen));
    expectNotice("Oak");
    ui->expectMsgBox(ui::vbOK, "An unexpected", "Program Error Intercepted");  // the error trap
    ui->expectMsgBox(ui::vbOK, "Could not be updated from version 4.1.1", "Invalid File");

    gDB_GetVersion();

    ui->verifyAllUsed();
    EXPECT_TRUE(gDBRefused);
    EXPECT_FALSE(seen.busyAfter);
    EXPECT_EQ(bytes(oak), original);
}

}  // namespace
