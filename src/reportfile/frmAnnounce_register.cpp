#include "reportfile/frmAnnounce_register.h"

#include "common/announce_hook.h"
#include "platform/ui.h"
#include "reportfile/frmAnnounce.h"

void registerReportFileForms() {
    setAnnounceHandler([] {
        frmAnnounce dialog;
        ui::showModal(dialog);
    });
}
