// The system-information pane: the report on the computer, built once per dialog.
#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethod>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QScreen>
#include <optional>

#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_sysreport.h"
#include "platform/ui.h"

namespace {

modZizeVedi::DisplayFacts displayFacts() {
    modZizeVedi::DisplayFacts facts;
    facts.driver = QGuiApplication::platformName();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.bitsPerPixel = screen->depth();
        facts.width = screen->size().width();
        facts.height = screen->size().height();
    }
    for (const QInputDevice* device : QInputDevice::devices()) {
        if (device->type() == QInputDevice::DeviceType::Mouse || device->type() == QInputDevice::DeviceType::TouchPad) {
            facts.mousePresent = true;
        }
    }
    if (const QInputMethod* input = QGuiApplication::inputMethod()) {
        facts.keyboardLayout = input->locale().name();
    }
    facts.printer = QPrinterInfo::defaultPrinterName();
    return facts;
}

}  // namespace

void frmZIZEVEDI::BuildSystemInfo() {
    std::optional<ui::BusyCursor> busy;
    if (ui::hasBackend()) {
        busy.emplace();
        ui::doEvents();
    }
    systemInfoBuilt_ = true;
    SetArgsText(modZizeVedi::buildSystemReport(displayFacts()));
}

void frmZIZEVEDI::SetArgsText(const QString& text) {
    // The report's lines end in CR LF for printing; the text box wants plain line ends.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    nsCtrlArgs->setPlainText(shown);
}
