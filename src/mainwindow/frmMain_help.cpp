// The home page's Close, help and technical-support buttons.
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/frmTechSupport.h"

void frmMain::cmdClose_Click() { close(); }

void frmMain::cmdHelp_Click(int index) {
    FS_TRAP("frmMain", "Sub cmdHelp_Click");
    const char* document = index == 2 ? "14. Identifying Missing Data.pdf" : "Home Page.pdf";
    ui::shellOpen(paths::fromPath(paths::programFolder() / "Guide" / document));
}

void frmMain::cmdTechSupport_Click() {
    frmTechSupport window(nullptr);
    showModalWindow(window, false);
}
