#include "reportfile/frmAnnounce_register.h"

#include <QApplication>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "platform/ui.h"
#include "reportfile/frmAnnounce.h"

void registerReportFileForms() {
    setAnnounceHandler([] {
        // The questions open over the window that asks them; the jobs have no owner.
        const bool question =
            gAnnounceMode == QLatin1String("XMLImport") || gAnnounceMode == QLatin1String("HUDWarning");
        frmAnnounce dialog(question ? QApplication::activeWindow() : nullptr);
        ui::showModal(dialog);
    });
}
