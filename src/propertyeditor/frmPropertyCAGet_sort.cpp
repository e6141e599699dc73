// The state property list window's list: its reloads, the header sort, the state filter, the
// grid's row events and the help buttons.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "support/supportlinks.h"

void frmPropertyCAGet::refreshList(const RecordSource& source) {
    if (!listOpen_) {
        return;
    }
    datCAProps.setRecordSource(source);
    datCAProps.refresh();
    afterListRefresh();
}

// As rows come in the first of them is the chosen one, and the choice can be made.
void frmPropertyCAGet::afterListRefresh() {
    if (listHasRows()) {
        cmdOKCancel[0]->setEnabled(true);
        grdProperty->clearSelectedRows();
        grdProperty->setBookmark(datCAProps.currentRow());
        grdProperty->addSelectedRow(datCAProps.currentRow());
    }
    showCount();
    ui::resetCursor();
}

void frmPropertyCAGet::showCount() {
    lblPropCount->setText(QStringLiteral("(%1) Properties").arg(listHasRows() ? grdProperty->rows() : 0));
}

bool frmPropertyCAGet::listHasRows() const { return listOpen_ && grdProperty->rows() > 0; }

// The text a column of the chosen row shows.
QString frmPropertyCAGet::chosenText(int column) const { return grdProperty->columnText(column); }

void frmPropertyCAGet::markSortColumn(int column) {
    for (int i = 0; i < statelistquery::kColumnCount; ++i) {
        shpSortedBy[i]->setVisible(i == column);
    }
}

// One direction for the whole window: every sort, a search's included, turns it.
QString frmPropertyCAGet::nextSortDirection() {
    sSortDirection = sSortDirection == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
    return sSortDirection;
}

void frmPropertyCAGet::grdProperty_HeadClick(int colIndex) {
    FS_TRAP("frmPropertyCAGet", "Sub grdProperty_HeadClick");
    try {
        if (colIndex < 0 || colIndex >= statelistquery::kColumnCount || colIndex == statelistquery::kBINRangeColumn) {
            return;
        }
        markSortColumn(colIndex);
        const QString direction = nextSortDirection();
        // A search is sorted within its own rows; before any search there is none to keep.
        refreshList(bSearchActive && sSearchSQL ? statelistquery::sortedSearch(*sSearchSQL, colIndex, direction)
                                                : statelistquery::sortedList(gCAMode, colIndex, direction));
    } catch (...) {
        fsTrap.error();
    }
}

void frmPropertyCAGet::cboState_Click() {
    FS_TRAP("frmPropertyCAGet", "Sub cboState_Click");
    try {
        refreshList(statelistquery::stateList(cboState->currentText()));
        markSortColumn(statelistquery::kNameColumn);
    } catch (...) {
        fsTrap.error();
    }
}

void frmPropertyCAGet::grdProperty_RowColChange() {
    if (listHasRows()) {
        gSelectedCTCACNumber = datCAProps.field(QStringLiteral("CTCACNumber")).toString();
    }
}

void frmPropertyCAGet::grdProperty_DblClick() { cmdOKCancel_Click(0); }

void frmPropertyCAGet::cmdHelp_Click(int index) {
    const bool browsing = mode_ == Mode::Browse;
    if (index == 0 || index == 2) {
        ui::shellOpen(supportlinks::trainingVideoPage() +
                      (browsing ? QStringLiteral("#property-lookup") : QStringLiteral("#property-load")));
    } else if (index == 1 || index == 3) {
        gOpenGuideDocument(browsing ? QStringLiteral("CTCAC Property Lookup.pdf")
                                    : QStringLiteral("CTCAC Property Load.pdf"));
    }
}
