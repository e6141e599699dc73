// The review of the chosen entry's buildings (the BIN panel) and the property made from the entry
// when the review is confirmed.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "common/globals.h"
#include "common/setasideelection.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/datagrid_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/binguidereport_qt.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/listbins.h"
#include "propertyeditor/statelisttexts.h"

namespace {

// Returns an empty string for a missing cell or one holding only whitespace, and the untrimmed
// text otherwise. For example, "  " gives "", while " A1 " comes back as " A1 ".
QString binCellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* cell = grid.item(row, column);
    return cell != nullptr ? cell->text().trimmed().isEmpty() ? QString() : cell->text() : QString();
}

}  // namespace

// The entry's buildings, which the user may change before the property is made. The list grid
// keeps the chosen entry while the review is open.
void frmPropertyCAGet::openReview() {
    // Clearing first leaves only the empty new-building row. BINs are generated only when the
    // check is on and the NumBuildings field parses to a count, using a stem taken from the chosen
    // entry's project number.
    clearBINs();
    if (bAddBINs) {
        if (const std::optional<int> count =
                listbins::buildingCount(datCAProps.field(QStringLiteral("NumBuildings")))) {
            appendBINs(
                listbins::bins(listbins::stemFromProjectNumber(chosenText(statelistquery::kNumberColumn)), *count));
        }
    }
    // The check box mirrors bAddBINs, so the panel opens showing whether generated BINs were
    // added.
    chkAddBINs->setChecked(bAddBINs);
    fraBINs->show();
    fraBINs->raise();
    fraBINs->setEnabled(true);
    // Disabling the main and grid frames leaves the panel as the only part that takes input until
    // leaveReview re-enables them.
    fraMain->setEnabled(false);
    fraGrid->setEnabled(false);
    cmdOKCancel[3]->setEnabled(true);
}

// Undoes openReview and empties the grid, so the next review starts again from the chosen entry.
void frmPropertyCAGet::leaveReview() {
    fraBINs->hide();
    fraBINs->setEnabled(false);
    fraMain->setEnabled(true);
    fraGrid->setEnabled(true);
    clearBINs();
}

// Unchecking drops every grid row, typed ones included, and the flag. Checking appends BINs built
// from the BINRange field's stem; unlike openReview, this does not use the project number. With no
// count or an empty range, the flag is set but the grid is left unchanged.
void frmPropertyCAGet::chkAddBINs_Click() {
    FS_TRAP("frmPropertyCAGet", "Sub chkAddBINs_Click");
    try {
        if (!chkAddBINs->isChecked()) {
            clearBINs();
            bAddBINs = false;
            return;
        }
        bAddBINs = true;
        const std::optional<int> count = listbins::buildingCount(datCAProps.field(QStringLiteral("NumBuildings")));
        const QString range = datCAProps.field(QStringLiteral("BINRange")).toString();
        if (count && !range.isEmpty()) {
            appendBINs(listbins::bins(listbins::stemFromRange(range), *count));
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The grid always ends in an empty row, where the user types a building to add.
void frmPropertyCAGet::keepNewBINRow() {
    // An empty grid gives last = -1, so row 0 is inserted. Otherwise a row is added only when the
    // last row has text in either column. For example, with 3 rows and "A1" in row 2, a new row 3
    // is inserted.
    const int last = grdBuildings->rowCount() - 1;
    if (last < 0 || !binCellText(*grdBuildings, last, 0).isEmpty() || !binCellText(*grdBuildings, last, 1).isEmpty()) {
        grdBuildings->insertRow(last + 1);
    }
}

void frmPropertyCAGet::appendBINs(const QStringList& bins) {
    keepNewBINRow();
    // keepNewBINRow runs first so the empty row exists. Each BIN is then inserted just before it,
    // keeping it last. Starting from 1 empty row with {a, b}: a goes to row 0, b to row 1, and the
    // empty row ends at 2. Grid signals stay blocked until the function returns.
    const QSignalBlocker quiet(grdBuildings);
    for (const QString& bin : bins) {
        const int row = grdBuildings->rowCount() - 1;
        grdBuildings->insertRow(row);
        grdBuildings->setItem(row, 0, new QTableWidgetItem(bin));
        // An empty item in the corrected column gives every generated row an editable cell.
        grdBuildings->setItem(row, 1, new QTableWidgetItem());
    }
}

void frmPropertyCAGet::clearBINs() {
    {
        const QSignalBlocker quiet(grdBuildings);
        grdBuildings->setRowCount(0);
    }
    // The blocker's scope has closed by now, so the empty row inserted here emits the grid's usual
    // signals.
    keepNewBINRow();
}

// The Delete key: the chosen rows go, the empty row for a new building stays.
void frmPropertyCAGet::removeChosenBINs() {
    // Rows are removed from highest to lowest so each removal leaves the indices still to be
    // removed unchanged. Selecting rows 1 and 3 removes 3, then 1. The last row, the empty one, is
    // never removed.
    std::vector<int> rows;
    for (const QModelIndex& index : grdBuildings->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        if (row < grdBuildings->rowCount() - 1) {
            grdBuildings->removeRow(row);
        }
    }
    keepNewBINRow();
}

// One pair per grid row, the trailing empty row included; blank cells come back as empty strings.
std::vector<propertyfromlist::BuildingRow> frmPropertyCAGet::reviewedBuildings() const {
    std::vector<propertyfromlist::BuildingRow> rows;
    for (int row = 0; row < grdBuildings->rowCount(); ++row) {
        rows.push_back({binCellText(*grdBuildings, row, 0), binCellText(*grdBuildings, row, 1)});
    }
    return rows;
}

void frmPropertyCAGet::printBINGuide() {
    // The printed guide uses the chosen entry's number and name with the grid rows as they stand,
    // including any edits not yet loaded.
    gShowBINGuideReport(this, chosenText(statelistquery::kNumberColumn), chosenText(statelistquery::kNameColumn),
                        reviewedBuildings());
}

// The review's Load: the property made from the entry becomes the current one, and the caller
// opens the property editor on it.
void frmPropertyCAGet::createFromReview() {
    // The globals change only after the property was made; on any failure the window stays open,
    // or tellCreationError has already closed it.
    if (!mAddNewProperty()) {
        return;
    }
    gAddEditMode = QStringLiteral("Edit");
    // By now mAddNewProperty has narrowed the list to the chosen entry, so the set-aside field is
    // read from that entry's row.
    gMinSetAsideElection = setAsideElectionCode(datCAProps.field(QStringLiteral("FederalSetAside")));
    gPropPicked = true;
    closeWindow(QDialog::Accepted);
}

bool frmPropertyCAGet::mAddNewProperty() {
    FS_TRAP("frmPropertyCAGet", "Function mAddNewProperty");
    try {
        ui::BusyCursor busy;
        // Number and name are read before refreshList, which replaces the list the chosen row
        // comes from.
        const QString number = chosenText(statelistquery::kNumberColumn);
        const QString name = chosenText(statelistquery::kNameColumn);
        // From here on the list shows the chosen entry alone.
        refreshList(statelistquery::entry(gCAMode, number));
        // The entry is read again from the database. If it is no longer there, the user is told
        // and nothing is created.
        const std::optional<propertyfromlist::ListEntry> entry =
            propertyfromlist::readEntry(datCAProps.database(), gCAMode, number);
        if (!entry) {
            ui::msgBox(statelisttext::entryGone(number), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Invalid Selection"));
            return false;
        }
        db::Database report = db::Database::open(paths::toPath(gDBFullPath));
        // The new property gets the entry, the reviewed buildings, the prepared-by text and the
        // current time.
        const propertyfromlist::Result made = propertyfromlist::createProperty(
            report, {*entry, reviewedBuildings(), txtPreparedBy->text(), appclock::now()});
        if (made.outcome != propertyfromlist::Outcome::Created) {
            // Any outcome other than Created or AlreadyInFile is reported as a BIN given twice,
            // naming that BIN.
            ui::msgBox(made.outcome == propertyfromlist::Outcome::AlreadyInFile
                           ? propertyfromlist::alreadyInFileMessage(number, name)
                           : propertyfromlist::binTwiceMessage(made.repeatedBIN),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid Selection"));
            return false;
        }
        gPropNumber = made.property.propNumber;
        gProjectID = made.property.projectID;
        gPropertyName = made.property.name;
        gState = made.property.state;
        return true;
    } catch (const AppError& e) {
        // Error codes tellCreationError does not handle go to the trap's report instead.
        if (!tellCreationError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
    return false;
}

// A report file that cannot be opened or written: told, nothing was written, and the window
// closes without an answer.
bool frmPropertyCAGet::tellCreationError(const AppError& e) {
    // Sorts the error codes into two groups: a report file that is missing or unreadable, and one
    // that is locked or in use. Each group gets its own message. Any other code returns false and
    // is left to the caller.
    QString text;
    switch (e.number) {
        case err::DbFileNotFound:
        case err::PathNotValid:
        case err::DatabaseDamaged:
        case err::UnrecognizedFormat:
            text = statelisttext::reportFileUnavailable(gDBFullPath, e.number);
            break;
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::BadFileNameOrNumber:
        case err::FileInUse:
        case err::CurrentlyLocked:
        case err::ReadOnlyObject:
            text = statelisttext::reportFileLocked(gDBFullPath, e.number);
            break;
        default:
            return false;
    }
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
    gPropPicked = false;
    closeWindow(QDialog::Rejected);
    return true;
}
