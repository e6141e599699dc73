// Dovrekin: the end-of-year tenant-data report program.
#include <QApplication>

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatepackage.h"
#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_state.h"
#include "mainwindow/frmMain.h"
#include "platform/paths.h"
#include "platform/runlock.h"
#include "platform/ui.h"
#include "platform/ui_qt.h"
#include "reportfile/frmAnnounce_register.h"
#include "updateclient/updaterswap.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovrekin"));
    QApplication::setApplicationVersion(QStringLiteral("5.0.0"));
    paths::setProgramFolder(paths::toPath(QCoreApplication::applicationDirPath()));
    // Held until the program ends: the Updater waits for it before it replaces any file.
    const runlock::Holder running(paths::join(paths::programFolder(), kRunningLockFile));
    gInstallNewUpdater();
    ui::setAppTitle(QStringLiteral("Dovrekin"));
    ui::setBackend(ui::makeQtBackend());
    modZizeVedi::setProgram({QStringLiteral("Dovrekin"), QStringLiteral("5.0.0"), modZizeVedi::Flavour::Main});
    modZizeVedi::setXmlVendorSource([] { return gXMLVendor; });
    gInstallErrorDialog();
    registerReportFileForms();

    // The edition, as the settings name it.
    gCAMode = readSetting(QStringLiteral("Parameters"), QStringLiteral("CA_MODE")) == QLatin1String("True");

    frmMain window;
    if (window.start() == frmMain::LoadResult::EndProgram) {
        return 0;  // an earlier running copy has taken over
    }
    return QApplication::exec();
}
