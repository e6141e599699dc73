// Updater: installs the update files that Dovrekin downloaded, then starts the program again.
#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "platform/ui_qt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Updater"));
    paths::setProgramFolder(paths::toPath(QCoreApplication::applicationDirPath()));
    ui::setAppTitle(QStringLiteral("Updater"));
    ui::setBackend(ui::makeQtBackend());
    modZizeVedi::setProgram({QStringLiteral("Updater"), QStringLiteral("1.0.3"), modZizeVedi::Flavour::Updater});
    gInstallErrorDialog();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Updater"));
    window.show();
    return QApplication::exec();
}
