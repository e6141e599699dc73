// The Hawaii bond and housing-trust-fund set-aside boxes.
#include <QCheckBox>
#include <QLineEdit>

#include "platform/ui.h"
#include "propertyeditor/fieldnumbers.h"
#include "propertyeditor/frmProperty.h"

namespace pf = propertyfields;

void frmProperty::chkHI_BOND_RHTF_Click() {
    if (chkHI_BOND_RHTF->isChecked() && !m_Loading) {
        ui::msgBox(QStringLiteral("The property has been set as 100% BOND or RHRF."), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Property Status Set"));
    }
}

void frmProperty::cmdBond_RHRF_Help_Click() {
    ui::msgBox(QStringLiteral("Only check 'HI BOND or RHRF Only' if the property is 100% BOND and/or 100% RHRF."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("BOND or RHRF Only"));
}

// The total counts the units of the three levels, the market units and the staff units; the
// percentages are no units.
void frmProperty::txtBondRhtf_LostFocus(int /*index*/) {
    double total = 0;
    for (int i : {0, 2, 4, 6, 7}) {
        total += leadingNumber(txtBondRhtf[static_cast<std::size_t>(i)]->text());
    }
    txtBondRhtf[pf::kBondTotal]->setText(wholeNumberText(total));
}

// An emptied box leaves its field Null.
void frmProperty::collectBondBoxes() {
    for (int i = 0; i < pf::kBondBoxCount; ++i) {
        const QString text = txtBondRhtf[static_cast<std::size_t>(i)]->text();
        datProperty.set(QString::fromLatin1(pf::bondField(i)),
                        text.isEmpty() ? db::Value() : db::Value(static_cast<long long>(leadingNumber(text))));
    }
}
