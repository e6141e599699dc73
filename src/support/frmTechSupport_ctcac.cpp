// The CTCAC# checks of the request panels: the entry of the panel's box or of its grid's current
// row, whichever the user worked in last.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "support/frmTechSupport.h"
#include "support/requestctcac.h"

namespace {

QTableWidgetItem* ctcacCell(QTableWidget* grid) {
    const int row = grid->currentRow();
    return row < 0 ? nullptr : grid->item(row, requestlists::kCTCACColumn);
}

void tellRefusal(const ctcac::Verdict& verdict) {
    ui::msgBox(ctcac::message(verdict), ui::vbOKOnly | ui::vbExclamation, ctcac::messageTitle(verdict));
}

}  // namespace

bool frmTechSupport::mFormatPIN_Historical() {
    FS_TRAP("frmTechSupport", "Function mFormatPIN_Historical");
    try {
        return formatPIN(historicalPanel());
    } catch (...) {
        fsTrap.error();
    }
    return false;
}

bool frmTechSupport::mFormatPIN_CAProps() {
    FS_TRAP("frmTechSupport", "Function mFormatPIN_CAProps");
    try {
        return formatPIN(caPropsPanel());
    } catch (...) {
        fsTrap.error();
    }
    return false;
}

// The tests run in order and the first refusal ends the check: a wrong state code is never
// cleaned, a number with letters never measured. A passed number is written back in its display
// form where it came from.
bool frmTechSupport::formatPIN(const Panel& panel) {
    if (!mRequestPanelOpened) {
        return false;
    }
    const bool fromText = mEntrySource == QLatin1String("Text");
    QTableWidgetItem* cell = fromText ? nullptr : ctcacCell(panel.grid);
    if (!fromText && cell == nullptr) {
        return false;
    }
    mEnteredCTCAC = fromText ? panel.ctcac->text() : cell->text();
    const ctcac::Verdict verdict = requestctcac::check(mEnteredCTCAC);
    mCTCACHasLetters = verdict.cleaned.lettersFound;
    const bool addProperty = panel.list == requestlists::List::CAProps;
    switch (verdict.fault) {
        case ctcac::Fault::Prefix:
            tellRefusal(verdict);
            panel.ctcac->setFocus();
            return false;
        case ctcac::Fault::Letters:
            tellRefusal(verdict);
            if (addProperty && fromText) {
                panel.ctcac->setText(verdict.cleaned.text);
                panel.ctcac->setFocus();
            }
            return false;
        case ctcac::Fault::Length:
            tellRefusal(verdict);
            if (addProperty) {
                panel.ctcac->setFocus();
            }
            return false;
        case ctcac::Fault::None:
            break;
    }
    const QString shown = requestctcac::displayForm(verdict.cleaned.text);
    if (fromText) {
        panel.ctcac->setText(shown);
    } else {
        ++loadingGrid_;
        cell->setText(shown);
        --loadingGrid_;
    }
    if (addProperty && panel.grid->rowCount() == 0) {
        panel.remove->setEnabled(false);
        panel.add->setEnabled(false);
    }
    return true;
}
