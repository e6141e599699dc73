// The rules of the property editor's text boxes: required colours, the tabs that open once the
// property has a name, the tax-credit percentage, trimming, and the counts' limit.
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "common/fieldcolours_qt.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "propertyeditor/fieldnumbers.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/propertytexts.h"

namespace pf = propertyfields;

// Applies the rules of the txtProperty boxes. txtProperty_Change runs on every text change,
// including programmatic ones: it enables tabs 1 to 3 once the name box is non-empty, recolours
// required boxes, and recomputes the tax-credit percentage when a unit count changes outside
// loading. txtProperty_LostFocus trims the name and project ID, upper-cases the mailing state and
// rejects a count above the total, and a flag guards it against running again inside itself.
// collectBoxes turns the entry boxes' texts into datProperty values according to each box's entry
// type. boxIndex maps a widget back to its index, or -1 when it is no txtProperty box.
int frmProperty::boxIndex(const QObject* box) const {
    for (int i = 0; i < pf::kBoxCount; ++i) {
        if (txtProperty[static_cast<std::size_t>(i)] == box) {
            return i;
        }
    }
    return -1;
}

void frmProperty::txtProperty_Change(int index) {
    FS_TRAP("frmProperty", "Sub txtProperty_Change");
    const QLineEdit* box = txtProperty[static_cast<std::size_t>(index)];
    if (index == pf::kName) {
        for (int tab = 1; tab <= 3; ++tab) {
            // Tabs 1 to 3 are enabled only while the name is non-empty, so a property without a
            // name stays on its first tab.
            tabProperty->tabBar()->setTabEnabled(tab, !box->text().isEmpty());
        }
    }
    colourBox(index);
    // While m_Loading is set, the percent box keeps the value it was loaded with.
    if (!m_Loading && (index == pf::kTotalUnits || index == pf::kQualifiedUnits)) {
        updatePercent();
    }
}

void frmProperty::colourBox(int index) {
    QLineEdit& box = *txtProperty[static_cast<std::size_t>(index)];
    if (pf::requiredEntry(index)) {
        gColourRequired(box, box.text().isEmpty(), QPalette::Base);
    } else if (pf::requiredDisplay(index)) {
        gColourRequired(box, box.text().isEmpty(), QPalette::Button);
    }
}

void frmProperty::updatePercent() {
    const PercentResult percent =
        taxCreditPercent(txtProperty[pf::kQualifiedUnits]->text(), txtProperty[pf::kTotalUnits]->text());
    // The percent box is written only when the result changed, which avoids an extra textChanged
    // round.
    if (percent.changed) {
        txtProperty[pf::kPercent]->setText(percent.text);
    }
}

bool frmProperty::countExceedsTotal(int index) const {
    // Compares leading numbers: a total of "40" and a count of "45" gives true.
    return leadingNumber(txtProperty[pf::kTotalUnits]->text()) <
           leadingNumber(txtProperty[static_cast<std::size_t>(index)]->text());
}

void frmProperty::txtProperty_LostFocus(int index) {
    FS_TRAP("frmProperty", "Sub txtProperty_LostFocus");
    // The message box and the setFocus below can trigger another focus loss; this flag makes those
    // nested calls return at once.
    if (inLostFocus_) {
        return;
    }
    QLineEdit* box = txtProperty[static_cast<std::size_t>(index)];
    if (index == pf::kName || index == pf::kProjectID) {
        if (box->text() != box->text().trimmed()) {
            box->setText(box->text().trimmed());
        }
    } else if (index == pf::kMailState) {
        box->setText(box->text().toUpper());
    } else if (index >= pf::kTaxCreditUnits && index <= pf::kQualifiedLastYear && countExceedsTotal(index)) {
        // The flag is set before the message box and cleared after setFocus, so the refused box is
        // emptied and takes the focus back without a second message.
        inLostFocus_ = true;
        ui::msgBox(propertytext::countExceedsTotal(index), ui::vbOKOnly | ui::vbCritical,
                   QStringLiteral("Invalid Entry"));
        box->clear();
        box->setFocus();
        inLostFocus_ = false;
    }
}

// The bound boxes' texts into the property copy: an empty box leaves its field Null.
void frmProperty::collectBoxes() {
    for (const pf::EntryBox& entry : pf::entryBoxes()) {
        const QString text = txtProperty[static_cast<std::size_t>(entry.index)]->text();
        db::Value value;
        // An empty box leaves value default-constructed, which is the Null the preceding comment
        // describes.
        if (!text.isEmpty()) {
            switch (entry.entry) {
                case pf::Entry::Text:
                    value = text;
                    break;
                case pf::Entry::Digits:
                    // Digits values are stored as long long integers; Computed values keep
                    // leadingNumber's own result type.
                    value = static_cast<long long>(leadingNumber(text));
                    break;
                case pf::Entry::Computed:
                    value = leadingNumber(text);
                    break;
            }
        }
        datProperty.set(QString::fromLatin1(entry.field), value);
    }
}
