/*
 * Collects the screen, input-device, keyboard-layout and default-printer facts that Qt's window
 * system reports into one DisplayFacts value for the system report; a field the system cannot
 * supply keeps its default.
 */
#include "errortrap/modZizeVedi_displayfacts_qt.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QInputMethod>
#include <QPrinterInfo>
#include <QScreen>

namespace modZizeVedi {

DisplayFacts currentDisplayFacts() {
    DisplayFacts facts;
    facts.driver = QGuiApplication::platformName();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        facts.bitsPerPixel = screen->depth();
        facts.width = screen->size().width();
        facts.height = screen->size().height();
    }
    // One mouse or touchpad among all devices is enough to set mousePresent; with none it is left
    // untouched.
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

}  // namespace modZizeVedi
