// Dovrekin: the end-of-year tenant-data report program.
#include <QApplication>
#include <QTimer>

#include "common/global_instance_qt.h"
#include "common/globals.h"
#include "common/updatecheck_hook.h"
#include "common/updatepackage.h"
#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_state.h"
#include "mainwindow/frmMain.h"
#include "platform/paths.h"
#include "platform/runlock.h"
#include "platform/ui.h"
#include "platform/ui_qt.h"
#include "reportfile/frmAnnounce_register.h"
#include "updateclient/frmSplash.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovrekin"));
    QApplication::setApplicationVersion(QStringLiteral("5.0.0"));
    // The program ends through its windows' own commands only: the start-up window closes before the
    // main window opens, and message boxes may be the only windows in between.
    QApplication::setQuitOnLastWindowClosed(false);
    paths::setProgramFolder(paths::toPath(QCoreApplication::applicationDirPath()));
    ui::setAppTitle(QStringLiteral("Dovrekin"));
    ui::setBackend(ui::makeQtBackend());
    modZizeVedi::setProgram({QStringLiteral("Dovrekin"), QStringLiteral("5.0.0"), modZizeVedi::Flavour::Main});
    modZizeVedi::setXmlVendorSource([] { return gXMLVendor; });
    gInstallErrorDialog();
    registerReportFileForms();
    setUpdateCheckHandler(&frmSplash::mCheckForUpdatesAgain);

    // A copy of this user's that runs already comes to the front; this one ends before it changes
    // any setting, report file or update.
    if (gHandOverToPrevInstance()) {
        return 0;
    }
    // Held until the program ends: the Updater waits for it before it replaces any file.
    const runlock::Holder running(paths::join(paths::programFolder(), kRunningLockFile));

    // The start-up window is the only way in; the main window opens through its hand-over.
    auto* splash = new frmSplash;
    QTimer::singleShot(0, splash, [splash] { splash->Form_Load(); });
    const int result = QApplication::exec();
    delete frmSplash::instance();
    delete frmMain::instance();
    return result;
}
