// Dovrekin: the end-of-year tenant-data report program.
#include "common/globals.h"
#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "platform/ui_qt.h"
#include "reportfile/frmAnnounce_register.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovrekin"));
    paths::setProgramFolder(paths::toPath(QCoreApplication::applicationDirPath()));
    ui::setAppTitle(QStringLiteral("Dovrekin"));
    ui::setBackend(ui::makeQtBackend());
    modZizeVedi::setProgram({QStringLiteral("Dovrekin"), QStringLiteral("5.0.0"), modZizeVedi::Flavour::Main});
    modZizeVedi::setXmlVendorSource([] { return gXMLVendor; });
    gInstallErrorDialog();
    registerReportFileForms();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dovrekin"));
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
