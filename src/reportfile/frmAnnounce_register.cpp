#include "reportfile/frmAnnounce_register.h"

#include <QApplication>
#include <QMainWindow>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "platform/ui.h"
#include "reportfile/frmAnnounce.h"

namespace {

// The window that asks a question: the active one, or the main window when none is active.
QWidget* askingWindow() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

void registerReportFileForms() {
    setAnnounceHandler([] {
        // The questions open over the window that asks them; the jobs have no owner.
        const bool question =
            gAnnounceMode == QLatin1String("XMLImport") || gAnnounceMode == QLatin1String("HUDWarning");
        frmAnnounce dialog(question ? askingWindow() : nullptr);
        ui::showModal(dialog);
    });
}
