// Tab changes and the project-ID help.
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "common/global_paths.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"

// Used by the OK checks to bring up the tab of a faulty entry; a QTabWidget sends no change signal
// when set to the index it already shows, so that case calls the handler directly.
void frmProperty::selectTab(int index) {
    if (tabProperty->currentIndex() == index) {
        tabProperty_Click();  // choosing the shown tab again runs its steps all the same
    } else {
        tabProperty->setCurrentIndex(index);
    }
}

// On every tab change it records the trimmed name in gPropertyName, then moves focus to the first
// entry of tab 0 (the name) or tab 3 (the building total); other tabs keep focus where it was.
void frmProperty::tabProperty_Click() {
    FS_TRAP("frmProperty", "Sub tabProperty_Click");
    gPropertyName = txtProperty[propertyfields::kName]->text().trimmed();
    switch (tabProperty->currentIndex()) {
        case 0:
            txtProperty[propertyfields::kName]->setFocus();
            break;
        case 3:
            ui::doEvents();
            txtProperty[propertyfields::kTotalBldgs]->setFocus();
            break;
        default:
            break;
    }
}

// Opens the guide PDF from the program folder's Guide subfolder with the system's handler for that
// file type.
void frmProperty::cmdPINHelp_Click() {
    ui::shellOpen(paths::fromPath(paths::programFolder() / "Guide" / "HUD Designated ProjectID.pdf"));
}
