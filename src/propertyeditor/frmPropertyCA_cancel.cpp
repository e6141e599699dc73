// Cancel of the California property editor, and the closing steps that OK and Cancel share.
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/propertydelete.h"

// False when the user chose to stay in the editor. A property the state list window has just
// created may be deleted here, with everything that came with it, in one transaction; nothing
// else the editor holds is ever written by Cancel.
bool frmPropertyCA::cancelCommand() {
    gDataChanged = false;
    gPropertyCARefresh = true;
    if (!gPropPicked) {
        return true;
    }
    const int answer = ui::msgBox(catext::verifyNewPropertyDeletion(gLoadCTCACProperty),
                                  ui::vbYesNoCancel | ui::vbQuestion, QStringLiteral("Verify Deletion"));
    if (answer == ui::vbYes) {
        if (!datProperty.isNew()) {
            db::Database db = db::Database::open(paths::toPath(gDBFullPath));
            propertydelete::deletePropertyWithDependents(db, datProperty.propNumber());
        }
        gPropCAChanged = true;
        gAddNewProperty = false;
        gPropPicked = false;
        return true;
    }
    gPropCAChanged = false;
    if (answer != ui::vbNo) {
        return false;
    }
    gPropPicked = false;
    if (gAddNewProperty) {
        // The new report file keeps the property the list created: the home page reloads it.
        gAddNewProperty = false;
        gPropertyCASaved = true;
    }
    return true;
}

// After OK or Cancel: a form opened for the property an XML import needs hands the main window
// back its new-property state; the caller reopens the report file on the home page.
void frmPropertyCA::closingSteps(bool saved) {
    if (gAddPropFromXML) {
        gAddNewProperty = false;
        gPropPicked = false;
        gFileName = gReadIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), settingsPath(kSettingsIni));
    }
    closeForm(saved);
}

void frmPropertyCA::closeForm(bool saved) {
    closing_ = true;
    QDialog::done(saved ? QDialog::Accepted : QDialog::Rejected);
}
