// The set-aside election: the list the program offers, its help and the conversion notice, and the
// administrator's override that offers the other kind of election; the multiple-building flag.
#include <QCheckBox>
#include <QComboBox>

#include "common/globals.h"
#include "common/setasideelection.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "propertyeditor/frmPassword.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/propertytexts.h"
#include "propertyeditor/setaside.h"

void frmProperty::fillElectionList(const QStringList& elections) {
    cboMinSetAside->clear();
    cboMinSetAside->addItems(elections);
    cboMinSetAside->setCurrentIndex(-1);
}

// The program puts an election into the combo; m_StoredMinSetAside follows it. An election the
// list lacks shows nothing.
void frmProperty::setElectionText(const QString& election) {
    cboMinSetAside->setCurrentIndex(cboMinSetAside->findText(election, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    m_StoredMinSetAside = election;
}

void frmProperty::cmdConvertToIncAvg_Click() {
    ui::msgBox(propertytext::conversionNotice(cboMinSetAside->currentText(), gCAMode), ui::vbOKOnly | ui::vbExclamation,
               QStringLiteral("'Average Income' Designation Conversion"));
}

void frmProperty::cmdSetAsideHelp_Click() {
    ui::msgBox(setAsideHelpText(), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Average Income"));
}

// The administrator's override: after the right password the other kind of election is offered.
void frmProperty::lblXMLVersion_DblClick() {
    const bool averaging = cboMinSetAside->currentText() == setaside::kAverageIncome;
    gSetCertsNotActive = !averaging;
    gSetCertsActive = averaging;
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
        // A second override offers nothing twice.
        if (cboMinSetAside->findText(election) < 0) {
            cboMinSetAside->addItem(election);
        }
    }
}

void frmProperty::chkMultiBuilding_Click() {
    FS_TRAP("frmProperty", "Sub chkMultiBuilding_Click");
    gMultiBldgProject = chkMultiBuilding->isChecked();
}
