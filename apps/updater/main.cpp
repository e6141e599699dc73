// Updater: installs the update files that Dovrekin downloaded, then starts the program again.
#include <QApplication>

#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "platform/ui_qt.h"
#include "updaterprogram/frmMainWatcher.h"
#include "updaterprogram/updateredition.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Updater"));
    QApplication::setApplicationVersion(kUpdaterVersion);
    paths::setProgramFolder(paths::toPath(QCoreApplication::applicationDirPath()));
    ui::setAppTitle(QStringLiteral("Updater"));
    ui::setBackend(ui::makeQtBackend());
    // The error trap is given the Updater flavour and the same version string that Qt was given
    // above.
    modZizeVedi::setProgram({QStringLiteral("Updater"), kUpdaterVersion, modZizeVedi::Flavour::Updater});
    gInstallErrorDialog();

    // The watcher window lives on the stack, and Qt's default quit on last window closed stays in
    // force here, so closing it ends exec, whose value becomes the exit status.
    frmMainWatcher window;
    window.show();
    return QApplication::exec();
}
