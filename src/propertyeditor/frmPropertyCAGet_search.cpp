// The state property list window's search: Find by the first search box that holds text, Clear
// Search, the can't-find notice, the search boxes' focus and change, and the timer that searches
// by the current property's name once the window is open.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/global_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "propertyeditor/frmPropertyCAGet.h"

namespace {

// The Find button's caption for each search box.
QString findCaption(int box) {
    switch (box) {
        case 0:
            return gCAMode ? QStringLiteral("&Find by CTCAC#") : QStringLiteral("&Find by Project ID");
        case 1:
            return QStringLiteral("&Find by Project Name");
        case 2:
            return QStringLiteral("&Find by Address");
        case 3:
            return QStringLiteral("&Find by City");
        default:
            return QStringLiteral("&Find by Zip Code");
    }
}

}  // namespace

QString frmPropertyCAGet::mCleanString(const QString& text) {
    return fsTrapped(QStringLiteral("frmPropertyCAGet"), QStringLiteral("Function mCleanString"),
                     [&] { return statelistquery::cleanNumber(text); });
}

void frmPropertyCAGet::cmdFindAll_Click(int index) {
    FS_TRAP("frmPropertyCAGet", "Sub cmdFindAll_Click");
    try {
        if (index == 0) {
            findEntries();
        } else if (index == 1) {
            clearSearch();
        } else if (index == 2) {
            fraGrid->setEnabled(false);
            fraMain->setEnabled(false);
            fraCantFindPropNotice->show();
            fraCantFindPropNotice->raise();
            return;
        } else {
            return;
        }
        afterListRefresh();
    } catch (...) {
        fsTrap.error();
    }
}

// The rows whose field begins with the text of the first search box that holds text, sorted on
// that field in the window's next direction. Nothing found shows an empty list.
void frmPropertyCAGet::findEntries() {
    bSearchActive = true;
    const std::optional<statelistquery::Search> found = statelistquery::search(
        gCAMode, {txtCTCACNumber->text(), txtPropName->text(), txtAddress->text(), txtCity->text()});
    // With every box empty the rows stay as they are, and no earlier search may be sorted in their place.
    sSearchSQL = found;
    if (found) {
        grdProperty_HeadClick(found->column);
    }
    if (listHasRows()) {
        gSelectedCTCACNumber = datCAProps.field(QStringLiteral("CTCACNumber")).toString();
    }
}

void frmPropertyCAGet::clearSearch() {
    bSearchActive = false;
    refreshList(statelistquery::wholeList(gCAMode));
    markSortColumn(statelistquery::kNumberColumn);
    for (QLineEdit* box : {txtCTCACNumber, txtPropName, txtAddress, txtCity, txtZip}) {
        box->clear();
    }
}

// A search box that takes the focus becomes the search: the Find button names it and the other
// boxes are emptied.
void frmPropertyCAGet::txtSearch_GotFocus(QLineEdit* box) {
    const std::array<QLineEdit*, 5> boxes = {txtCTCACNumber, txtPropName, txtAddress, txtCity, txtZip};
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (boxes[i] == box) {
            cmdFindAll[0]->setText(findCaption(i));
        }
    }
    cmdFindAll[0]->setDefault(true);
    for (QLineEdit* other : boxes) {
        if (other != box) {
            other->clear();
        }
    }
    gSelText(box);
}

void frmPropertyCAGet::txtSearch_Change() { cmdFindAll[0]->setDefault(true); }

// Once, a second after the window opened to re-set the current property's CTCAC#: the list of
// projects named like it (by the first word of its name).
void frmPropertyCAGet::Timer1_Timer() {
    if (!bFindOnOpen) {
        return;
    }
    bFindOnOpen = false;
    if (!gResetProjectID) {
        return;
    }
    txtPropName->setFocus();
    txtSearch_GotFocus(txtPropName);
    const qsizetype blank = gPropertyName.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        txtPropName->setText(gPropertyName.left(blank));
    }
    cmdFindAll_Click(0);
}
