// The home page's Close, help and technical-support buttons.
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "mainwindow/frmMain.h"
#include "platform/ui.h"
#include "support/frmTechSupport.h"

// Closes the main window.
void frmMain::cmdClose_Click() { close(); }

// Index 2 opens the missing-data guide; any other index opens the Home Page guide.
void frmMain::cmdHelp_Click(int index) {
    FS_TRAP("frmMain", "Sub cmdHelp_Click");
    gOpenGuideDocument(index == 2 ? QStringLiteral("14. Identifying Missing Data.pdf")
                                  : QStringLiteral("Home Page.pdf"));
}

void frmMain::cmdTechSupport_Click() {
    // Opened with no parent, with false as showModalWindow's second argument.
    frmTechSupport window(nullptr);
    showModalWindow(window, false);
}
