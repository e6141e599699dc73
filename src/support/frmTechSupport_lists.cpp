// The request panels and their lists: opening and closing a panel, the entry fields, adding,
// deleting and editing requests, and the row counts.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>

#include "platform/ui.h"
#include "support/frmTechSupport.h"

using requestlists::List;

namespace {

// This is the window width used on returning to the main page; kPanelHeight is the height for both
// the main page and the panels.
constexpr int kListsWindowWidth = 11928;
constexpr int kPanelHeight = 9072;
// A panel whose list holds rows is marked with a tick beside its button.
const QString kPendingMark = QStringLiteral("\u2714");

// Returns true when at least one of the given fields holds text; every index must lie within the
// 12 fields.
bool anyFilled(const std::array<QLineEdit*, 12>& fields, std::initializer_list<int> indexes) {
    for (int i : indexes) {
        if (!fields[i]->text().isEmpty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- opening and closing a panel ------------------------------------------------------------------

void frmTechSupport::openPanel(const Panel& panel, QWidget* focus) {
    // Name, phone and email are checked in that order. The first empty one gets the message and
    // the focus, and the panel stays closed.
    for (int i = 0; i < 3; ++i) {
        if (txtUserInfo[i]->text().isEmpty()) {
            ui::msgBox(panel.list == List::CAProps
                           ? QStringLiteral("Your Name, Phone and Email must be completed before you can request that "
                                            "a property be added to the CAProps database.")
                           : QStringLiteral("All User and Organization Information must be completed before you can "
                                            "request a Historical database."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Data"));
            txtUserInfo[i]->setFocus();
            return;
        }
    }
    mRequestPanelOpened = true;
    pages_->setCurrentWidget(panel.frame);
    sizeTo(panel.twipsWide, kPanelHeight);
    // The grid is loaded before the count is shown, because showRowCount reads the grid's row
    // count.
    loadGrid(panel);
    showRowCount(panel);
    const bool rows = gridRows(panel) > 0;
    // Add and Delete both start enabled only when the list already holds rows.
    panel.add->setEnabled(rows);
    panel.remove->setEnabled(rows);
    focus->setFocus();
    panel.add->setDefault(true);
}

void frmTechSupport::closePanel(const Panel& panel) {
    // The tick is recomputed from the row count on each close, so emptying a list clears it.
    cmdPending[panel.pending]->setText(gridRows(panel) > 0 ? kPendingMark : QString());
    panel.add->setDefault(false);
    pages_->setCurrentIndex(0);
    sizeTo(kListsWindowWidth, kPanelHeight);
}

// ---- the grids ------------------------------------------------------------------------------------

// Reads the list again; the current row keeps its place as far as there are rows.
void frmTechSupport::loadGrid(const Panel& panel) {
    // The current row is read before the rows are replaced, so the selection can be put back.
    const int current = panel.grid->currentRow();
    const std::vector<requestlists::Row> rows = requestlists::rows(master_, panel.list);
    // gridCellEdited returns early while this counter is above zero, so filling cells here is not
    // taken for user edits.
    ++loadingGrid_;
    panel.grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].cells.size()); ++c) {
            auto* item = new QTableWidgetItem(rows[r].cells[c]);
            // Every cell carries the row's id, which deleteRequest and gridCellEdited read back to
            // name the stored row.
            item->setData(Qt::UserRole, static_cast<qlonglong>(rows[r].id));
            panel.grid->setItem(r, c, item);
        }
    }
    if (!rows.empty()) {
        // For example, current row 5 with 3 rows left becomes row 2, and no current row (-1)
        // becomes row 0.
        panel.grid->setCurrentCell(std::clamp(current, 0, static_cast<int>(rows.size()) - 1),
                                   requestlists::kCTCACColumn);
    }
    panel.grid->setEnabled(!rows.empty());
    --loadingGrid_;
}

int frmTechSupport::gridRows(const Panel& panel) const { return panel.grid->rowCount(); }

void frmTechSupport::showRowCount(const Panel& panel) {
    const QString text = requestlists::rowCountText(gridRows(panel));
    panel.rows->setText(text);
    if (panel.list == List::CAProps) {
        panel.caption->setText(text);
    }
}

// ---- the entry fields -----------------------------------------------------------------------------

void frmTechSupport::txtHistoricalData_Change(int /*index*/) {
    // Historical uses fields 0 to 4 and CAProps uses 5 and 7 to 11, so the CAProps Property Name
    // field (6) alone does not enable its add button. Any change marks the box, not the grid, as
    // the entry source.
    cmdAddHistoricalProp->setEnabled(anyFilled(txtHistoricalData, {0, 1, 2, 3, 4}));
    cmdAddDBProp->setEnabled(anyFilled(txtHistoricalData, {5, 7, 8, 9, 10, 11}));
    mEntrySource = QStringLiteral("Text");
}

void frmTechSupport::txtHistoricalData_GotFocus(int index) {
    // Queued so that the select-all runs after the focus event has been handled.
    QMetaObject::invokeMethod(txtHistoricalData[index], &QLineEdit::selectAll, Qt::QueuedConnection);
    mEntrySource = QStringLiteral("Text");
}

QStringList frmTechSupport::entryTexts() const {
    QStringList texts;
    for (const QLineEdit* field : txtHistoricalData) {
        texts << field->text();
    }
    return texts;
}

// Returns true when it refused: the first empty field of the list gets its own message and the
// focus.
bool frmTechSupport::refuseEmptyField(List list) {
    const requestlists::EntryField* empty = requestlists::firstEmpty(list, entryTexts());
    if (empty == nullptr) {
        return false;
    }
    ui::msgBox(empty->emptyMessage, ui::vbOKOnly);
    txtHistoricalData[empty->index]->setFocus();
    return true;
}

bool frmTechSupport::refuseDuplicate(const Panel& panel) {
    // The box text is compared as it stands; in the add handlers, formatPIN has already rewritten
    // it in display form by then.
    if (!requestlists::contains(master_, panel.list, panel.ctcac->text())) {
        return false;
    }
    ui::msgBox(panel.ctcac->text() + QStringLiteral(" is already in the database."), ui::vbOKOnly);
    panel.ctcac->setFocus();
    return true;
}

// ---- adding ---------------------------------------------------------------------------------------

// The check always examines the typed number: the add stores what the boxes hold.
void frmTechSupport::cmdAddDBProp_Click() {
    const Panel panel = caPropsPanel();
    if (refuseEmptyField(List::CAProps)) {
        return;
    }
    // Set Aside is checked after the empty fields, so an empty box gets the empty-field message
    // instead.
    if (!requestlists::isSetAside(txtHistoricalData[11]->text())) {
        ui::msgBox(QStringLiteral("Set Aside must be 20\\50 or 40\\60."), ui::vbOKOnly);
        txtHistoricalData[11]->setFocus();
        txtHistoricalData[11]->selectAll();
        return;
    }
    // Forces formatPIN to read the entry box instead of the grid's current row.
    mEntrySource = QStringLiteral("Text");
    if (!mFormatPIN_CAProps() || refuseDuplicate(panel)) {
        return;
    }
    addRequest(panel);
    panel.ctcac->setFocus();
    panel.add->setEnabled(true);
}

void frmTechSupport::cmdAddHistoricalProp_Click() {
    const Panel panel = historicalPanel();
    if (refuseEmptyField(List::Historical)) {
        return;
    }
    if (txtHistorical[6]->toPlainText().isEmpty()) {
        ui::msgBox(QStringLiteral("Method for sending zipped file must be entered."), ui::vbOKOnly);
        txtHistorical[6]->setFocus();
        return;
    }
    // Historical numbers are upper-cased before the check; the CAProps add does not do this.
    panel.ctcac->setText(panel.ctcac->text().toUpper());
    mEntrySource = QStringLiteral("Text");
    if (!mFormatPIN_Historical() || refuseDuplicate(panel)) {
        return;
    }
    addRequest(panel);
    panel.add->setEnabled(false);
}

// Stores the request, shows the list with it and empties the panel's entry fields.
void frmTechSupport::addRequest(const Panel& panel) {
    requestlists::add(master_, panel.list, entryTexts());
    loadGrid(panel);
    panel.grid->setCurrentCell(gridRows(panel) - 1, requestlists::kCTCACColumn);
    for (const requestlists::EntryField& field : requestlists::entryFields(panel.list)) {
        txtHistoricalData[field.index]->clear();
    }
    showRowCount(panel);
    panel.remove->setEnabled(gridRows(panel) > 0);
}

// ---- deleting -------------------------------------------------------------------------------------

void frmTechSupport::cmdDeleteCAProps_Click() { deleteRequest(caPropsPanel()); }

void frmTechSupport::cmdDeleteHistoricalProp_Click() { deleteRequest(historicalPanel()); }

// Exactly the row named in the question goes; the current row moves on to the next either way.
void frmTechSupport::deleteRequest(const Panel& panel) {
    const int row = panel.grid->currentRow();
    QTableWidgetItem* cell = row < 0 ? nullptr : panel.grid->item(row, requestlists::kCTCACColumn);
    if (cell != nullptr) {
        const bool yes = ui::msgBox(cell->text() + QStringLiteral(" is selected for deletion. Is this correct?"),
                                    ui::vbYesNo | ui::vbCritical, QStringLiteral("Verify NAME Deletion")) == ui::vbYes;
        if (yes) {
            requestlists::remove(master_, panel.list, cell->data(Qt::UserRole).toLongLong());
        }
        loadGrid(panel);
        if (gridRows(panel) > 0) {
            panel.grid->setCurrentCell(std::min(yes ? row : row + 1, gridRows(panel) - 1), requestlists::kCTCACColumn);
        }
    }
    showRowCount(panel);
    const bool rows = gridRows(panel) > 0;
    panel.remove->setEnabled(rows);
    panel.add->setEnabled(rows);
}

// ---- editing in the grids -------------------------------------------------------------------------

void frmTechSupport::grdHistorical_Click() { mEntrySource = QStringLiteral("Grid"); }

// A changed row is saved only when it passes its panel's rules; otherwise it shows the stored row.
void frmTechSupport::gridCellEdited(List list, QTableWidgetItem* item) {
    // Skips changes made while loadGrid or formatPIN fill cells, so only user edits reach the save
    // path.
    if (loadingGrid_ > 0 || item == nullptr) {
        return;
    }
    const Panel panel = panelOf(list);
    panel.grid->setCurrentCell(item->row(), item->column());
    // formatPIN compares only with "Text", so the lowercase value for CAProps still means the
    // grid.
    mEntrySource = list == List::CAProps ? QStringLiteral("grid") : QStringLiteral("Grid");
    if (beforeUpdate(panel)) {
        requestlists::Row row;
        row.id = item->data(Qt::UserRole).toLongLong();
        for (int c = 0; c < panel.grid->columnCount(); ++c) {
            // Every column is read, hidden ones too, so the update gets the whole row.
            row.cells.push_back(panel.grid->item(item->row(), c)->text());
        }
        requestlists::update(master_, list, row);
    }
    // The reload also runs after a refused edit, which puts the stored values back in the grid.
    loadGrid(panel);
}

// A CAProps row needs a valid Set Aside cell and then a passing number check. A Historical row is
// checked only when no ticket was sent and the entry source is not the box.
bool frmTechSupport::beforeUpdate(const Panel& panel) {
    if (panel.list == List::CAProps) {
        const int row = panel.grid->currentRow();
        if (!requestlists::isSetAside(panel.grid->item(row, requestlists::kSetAsideColumn)->text())) {
            ui::msgBox(QStringLiteral("The Set Aside must be 20\\50 or 40\\60"), ui::vbOKOnly);
            return false;
        }
        return mFormatPIN_CAProps();
    }
    if (mTicketSent || mEntrySource == QLatin1String("Text")) {
        return true;
    }
    return mFormatPIN_Historical();
}
