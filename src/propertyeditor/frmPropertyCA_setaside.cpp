// The set-aside election of the California property editor: the list it offers, the previous
// election that the save compares with, the conversion notice, and the administrator's release
// of the elections the list withholds.
#include <QComboBox>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/ui.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/frmPassword.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/setaside.h"

void frmPropertyCA::fillElectionList(const QStringList& elections) {
    cboMinSetAside->clear();
    cboMinSetAside->addItems(elections);
    cboMinSetAside->setCurrentIndex(-1);
}

// The program puts an election into the box; the previous election follows it. A user's pick
// does not: it is compared with the previous election when the property is saved.
void frmPropertyCA::setElectionText(const QString& election) {
    cboMinSetAside->setCurrentIndex(cboMinSetAside->findText(election, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    mCurrentMinSetAside = election;
}

void frmPropertyCA::cmdConvertToIncAvg_Click() {
    const QString mail =
        readSetting(QStringLiteral("Support"), gCAMode ? QStringLiteral("HUDHelpMail") : QStringLiteral("RAZHelpMail"));
    ui::msgBox(catext::conversionNotice(cboMinSetAside->currentText(), mail), ui::vbOKOnly | ui::vbExclamation,
               QStringLiteral("'Average Income' Designation Conversion"));
}

// After the right administrator password the other kind of election is offered: income averaging
// to a property under "20/50" or "40/60", those two to a property under income averaging. The
// password window offers the matching certification command.
void frmPropertyCA::lblXMLVersion_DblClick() {
    const bool averaging = cboMinSetAside->currentText() == setaside::kAverageIncome;
    gSetCertsNotActive = averaging;
    gSetCertsActive = !averaging;
    frmPassword password(this);
    showModalFromForm(password);
    if (gAdminPasswordEntry != readSetting(QStringLiteral("AdminView"), QStringLiteral("AdminPassword"))) {
        ui::msgBox(QStringLiteral("Wrong"), ui::vbOKOnly);
        return;
    }
    const QStringList others = cboMinSetAside->currentText() == setaside::kAverageIncome
                                   ? QStringList{setaside::k2050, setaside::k4060}
                                   : QStringList{setaside::kAverageIncome};
    for (const QString& election : others) {
        // A second release offers nothing twice.
        if (cboMinSetAside->findText(election) < 0) {
            cboMinSetAside->addItem(election);
        }
    }
}
