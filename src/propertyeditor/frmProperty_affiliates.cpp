// The affiliate commands of the property editor: a list of every owner, general partner or
// management company opens over its tab (Get); Use links the chosen row to the property being
// edited (saved with OK); Add and Edit maintain a row through its dialog; Delete removes a row and
// every property's link to it; Clear unlinks the property.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/affiliatestore.h"
#include "propertyeditor/frmAddEditGenPartner.h"
#include "propertyeditor/frmAddEditMngmntComp.h"
#include "propertyeditor/frmAddEditOwner.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/propertytexts.h"

using affiliates::Kind;

namespace {

// Runs the affiliate list commands. cmdGetEntity_Click turns a button number into a kind and a
// Command and dispatches to getEntity, useEntity, addEditEntity, cancelEntity or deleteEntity. The
// data flows through three pieces of state: the kind's DataControl, the
// affiliates::currentNumber(kind) key, and datProperty. fillGrid copies the DataControl into the
// table, grid_RowColChange moves the DataControl's current row to follow the table, and Use copies
// that row's key and name into datProperty and its fields into the display boxes through
// PopulateControls. SetupGrids("ON") locks the rest of the form while a list is open; Use and
// Cancel unlock it with SetupGrids("OFF"). Command's order must match the button offsets 0 to 4,
// and Delete is reached only through slots 15 to 17.
enum class Command { Get, Use, Add, Edit, Cancel, Delete };

// Reads the given row rather than the current one, so fillGrid and deleteEntity can read rows
// without moving the data control.
QString fieldText(const DataControl& data, int row, const QString& field) { return data.value(row, field).toString(); }

}  // namespace

void frmProperty::cmdGetEntity_Click(int index) {
    FS_TRAP("frmProperty", "Sub cmdGetEntity_Click");
    if (index < 0 || index > 17) {
        return;
    }
    // Example: 8 gives kind 8 / 5 = 1 (GenPartner) and command 8 % 5 = 3 (Edit); 16 gives kind 16
    // - 15 = 1 with Delete. Numbers outside 0 to 17 return above without doing anything.
    const Kind kind = static_cast<Kind>(index < 15 ? index / 5 : index - 15);
    const Command command = index < 15 ? static_cast<Command>(index % 5) : Command::Delete;
    try {
        switch (command) {
            case Command::Get:
                getEntity(kind);
                break;
            case Command::Use:
                useEntity(kind);
                break;
            case Command::Add:
            case Command::Edit:
                addEditEntity(kind, command == Command::Edit);
                break;
            case Command::Cancel:
                cancelEntity();
                break;
            case Command::Delete:
                deleteEntity(kind);
                break;
        }
    } catch (const AppError& e) {
        // An AppError numbered err::UpdateWithoutEdit is dropped without a report; every other
        // error goes to fsTrap.
        if (e.number != err::UpdateWithoutEdit) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmProperty::getEntity(Kind kind) {
    const AffiliateControls c = affiliate(kind);
    // A key above zero means the property is linked, and the list opens on that row; with no link
    // it opens on the first row, if there is one.
    const int number = affiliates::currentNumber(kind);
    if (number > 0) {
        c.data->findFirst(affiliates::info(kind).keyField, number);
    } else if (!c.data->isEmpty()) {
        c.data->moveFirst();
    }
    positionGrid(kind, c.data->currentRow());
    c.pages->setCurrentWidget(c.panel);
    // Disables OK, the three frames and every tab but the current one while the list is shown.
    SetupGrids(QStringLiteral("ON"));
    showGeneralPartnerContacts(false);
    c.grid->setFocus();
}

void frmProperty::useEntity(Kind kind) {
    const AffiliateControls c = affiliate(kind);
    // An empty list changes nothing and leaves the list open.
    if (c.data->isEmpty()) {
        return;
    }
    const affiliates::KindInfo& k = affiliates::info(kind);
    const int key = c.data->field(k.keyField).toInt();
    affiliates::currentNumber(kind) = key;
    // The key and the name copy go only into datProperty here; PopulateControls then fills the
    // frame's boxes from the data control's current row.
    datProperty.set(k.keyField, key);
    datProperty.set(k.nameCopyField, c.data->field(k.nameField));
    PopulateControls(k.entity);
    SetupGrids(QStringLiteral("OFF"));
    showGeneralPartnerContacts(true);
}

void frmProperty::addEditEntity(Kind kind, bool edit) {
    const AffiliateControls c = affiliate(kind);
    const affiliates::KindInfo& k = affiliates::info(kind);
    // Edit needs a current row and records its key before the dialog opens; Add changes only the
    // mode.
    if (edit) {
        if (c.data->isEmpty()) {
            return;
        }
        gEntityEditMode = QStringLiteral("Edit");
        affiliates::currentNumber(kind) = c.data->field(k.keyField).toInt();
    } else {
        gEntityEditMode = QStringLiteral("Add");
    }
    showAffiliateDialog(kind);
    // After the dialog the list is reread and refilled, and the data moves to the row whose key
    // currentNumber(kind) holds at that point.
    c.data->refresh();
    fillGrid(kind);
    c.data->findFirst(k.keyField, affiliates::currentNumber(kind));
    positionGrid(kind, c.data->currentRow());
}

void frmProperty::cancelEntity() {
    // Closes the list without touching the link or the boxes.
    SetupGrids(QStringLiteral("OFF"));
    showGeneralPartnerContacts(true);
}

// The row the user stands on, after the user agreed, with every link to it; the property being
// edited loses its link only when the row really went.
void frmProperty::deleteEntity(Kind kind) {
    const AffiliateControls c = affiliate(kind);
    if (c.data->isEmpty()) {
        return;
    }
    const affiliates::KindInfo& k = affiliates::info(kind);
    // The row position is kept so that, after the reread, the list can stay near where the user
    // was.
    const int row = c.data->currentRow();
    const QString name = fieldText(*c.data, row, k.nameField);
    if (ui::msgBox(propertytext::deleteAffiliateQuestion(k.title, name),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("Verify Deletion")) != ui::vbYes) {
        return;
    }
    // DeleteRelatedEntities takes no key and reads mEntityNumber, so mEntityNumber must be set
    // first.
    mEntityNumber = c.data->field(k.keyField).toInt();
    if (!DeleteRelatedEntities(k.entity, name)) {
        return;
    }
    {
        // The database object lives only in this block, so it goes out of scope before the list is
        // reread.
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        affiliates::deleteAffiliate(db, kind, mEntityNumber);
    }
    c.data->refresh();
    fillGrid(kind);
    if (!c.data->isEmpty()) {
        // Example: deleting row 4 of five rows leaves four, and min(4, 3) puts the user on row 3,
        // the new last row.
        c.data->setCurrentRow(std::min(row, c.data->rowCount() - 1));
    }
    positionGrid(kind, c.data->currentRow());
    // If the deleted row was the one this property links, the link and its boxes are cleared as
    // well.
    if (mEntityNumber == affiliates::currentNumber(kind)) {
        cmdClearEntity_Click(static_cast<int>(kind));
    }
}

void frmProperty::showAffiliateDialog(Kind kind) {
    // Each dialog lives on the stack and is destroyed when its case block ends, after
    // showModalFromForm has returned.
    switch (kind) {
        case Kind::Owner: {
            frmAddEditOwner dialog(this);
            showModalFromForm(dialog);
            break;
        }
        case Kind::GenPartner: {
            frmAddEditGenPartner dialog(this);
            showModalFromForm(dialog);
            break;
        }
        case Kind::MngmntComp: {
            frmAddEditMngmntComp dialog(this);
            showModalFromForm(dialog);
            break;
        }
    }
}

// Asks before a row that properties link is deleted. True when no property links it or the user
// agreed; the caller then deletes the row and the links together.
bool frmProperty::DeleteRelatedEntities(const QString& eEntity, const QString& eEntityName) {
    FS_TRAP("frmProperty", "Function DeleteRelatedEntities");
    try {
        const std::optional<Kind> kind = affiliates::kindOf(eEntity);
        // An entity text that kindOf does not know returns false, so the caller deletes nothing.
        if (!kind) {
            return false;
        }
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        // Reads mEntityNumber, which deleteEntity sets before calling.
        const QStringList properties = affiliates::linkedPropertyNames(db, *kind, mEntityNumber);
        if (properties.isEmpty()) {
            return true;
        }
        const QString title = affiliates::info(*kind).title;
        return ui::msgBox(propertytext::referencedAffiliateWarning(title, eEntityName, properties),
                          ui::vbOKCancel | ui::vbExclamation | ui::vbDefaultButton2,
                          QStringLiteral("Verify Deletion")) == ui::vbOK;
    } catch (...) {
        // Any exception is reported and then falls through to false.
        fsTrap.error();
    }
    return false;
}

void frmProperty::SetupGrids(const QString& mode) {
    FS_TRAP("frmProperty", "Sub SetupGrids");
    // Any mode other than "ON" or "OFF" is ignored.
    if (mode != QLatin1String("ON") && mode != QLatin1String("OFF")) {
        return;
    }
    // open is true for "OFF": the list is closed and the form is usable again. "ON" opens a list
    // and locks everything else.
    const bool open = mode == QLatin1String("OFF");
    cmdOkCancel[0]->setEnabled(open);
    if (open) {
        ownerPages_->setCurrentIndex(0);
        managementPages_->setCurrentIndex(0);
        picPropName->show();
    }
    for (QGroupBox* frame : {fraOwner, fraGenPartner, fraMngmntComp}) {
        frame->setEnabled(open);
    }
    // The tab that holds the open list stays as it is: a tab bar moves away from a disabled
    // current tab, which would hide the list.
    for (int tab = 0; tab < 4; ++tab) {
        // Example: with a list open on tab 1, tabs 0, 2 and 3 are disabled and tab 1 keeps its
        // state. On "OFF" all four tabs are enabled.
        if (open || tab != tabProperty->currentIndex()) {
            tabProperty->tabBar()->setTabEnabled(tab, open);
        }
    }
}

void frmProperty::PopulateControls(const QString& Entity) {
    FS_TRAP("frmProperty", "Sub PopulateControls");
    // Entity is matched by kindOf; an unknown one leaves the boxes as they are.
    const std::optional<Kind> kind = affiliates::kindOf(Entity);
    if (!kind) {
        return;
    }
    const DataControl& data = *affiliate(*kind).data;
    const propertyfields::AffiliateFrame& frame = propertyfields::affiliateFrame(*kind);
    // Both the frame's own boxes and its representative boxes are filled from the data control's
    // current row.
    for (const auto* boxes : {&frame.own, &frame.representative}) {
        for (const propertyfields::DisplayBox& box : *boxes) {
            txtProperty[static_cast<std::size_t>(box.index)]->setText(
                data.field(QString::fromLatin1(box.field)).toString());
        }
    }
}

void frmProperty::cmdClearEntity_Click(int index) {
    FS_TRAP("frmProperty", "Sub cmdClearEntity_Click");
    if (index < 0 || index > 2) {
        return;
    }
    const Kind kind = static_cast<Kind>(index);
    // A key of 0 marks no link, which getEntity reads as "open on the first row".
    datProperty.set(affiliates::info(kind).keyField, 0);
    for (const propertyfields::DisplayBox& box : propertyfields::affiliateFrame(kind).own) {
        txtProperty[static_cast<std::size_t>(box.index)]->clear();
    }
}

void frmProperty::fillGrid(Kind kind) {
    const AffiliateControls c = affiliate(kind);
    const affiliates::KindInfo& k = affiliates::info(kind);
    const QString fields[] = {k.nameField, k.prefix + QStringLiteral("Add1"), k.prefix + QStringLiteral("City"),
                              k.prefix + QStringLiteral("State")};
    // Blocking the table's signals keeps the refill from firing currentCellChanged into
    // grid_RowColChange, which would move the data control's row while the table is half built.
    const QSignalBlocker quiet(c.grid);
    c.grid->clearContents();
    // The table gets exactly as many rows as the data, and each row's cells hold the name, first
    // address line, city and state.
    c.grid->setRowCount(c.data->rowCount());
    for (int row = 0; row < c.data->rowCount(); ++row) {
        for (int column = 0; column < 4; ++column) {
            c.grid->setItem(row, column, new QTableWidgetItem(fieldText(*c.data, row, fields[column])));
        }
    }
}

void frmProperty::positionGrid(Kind kind, int row) {
    QTableWidget* grid = affiliate(kind).grid;
    // Out-of-range rows, such as -1 from an empty list, only clear the selection.
    if (row < 0 || row >= grid->rowCount()) {
        grid->clearSelection();
        return;
    }
    // setCurrentCell fires currentCellChanged, so grid_RowColChange also moves the data control to
    // this row.
    grid->setCurrentCell(row, 0);
    grid->selectRow(row);
    grid->scrollToItem(grid->item(row, 0), QAbstractItemView::PositionAtCenter);
}

// The row the user moves to is the current row of the list and its only selected row.
void frmProperty::grid_RowColChange(Kind kind, int row) {
    const AffiliateControls c = affiliate(kind);
    // Rows of -1, which a cleared table reports, are ignored.
    if (row >= 0 && row < c.data->rowCount()) {
        c.data->setCurrentRow(row);
        c.grid->selectRow(row);
    }
}

void frmProperty::showGeneralPartnerContacts(bool show) {
    // These Label1 slots are the general partner contact captions that buildAffiliateFrame
    // registered; the boxes beside them are shown and hidden with them.
    for (int index : {49, 53, 40, 52}) {
        Label1[static_cast<std::size_t>(index)]->setVisible(show);
    }
    for (int index : {36, 37, 59, 38}) {
        txtProperty[static_cast<std::size_t>(index)]->setVisible(show);
    }
}
