/*
 * Edits the extra set-aside types in two grids, income-based and other, each bound to its own
 * set-aside class. Each grid shows its class's types plus one empty row at the end. An edit in the
 * first column is stored at once through setasidetypes::store and the grid is then refilled, and a
 * delete button removes the current row's type after confirmation. Nothing waits for Close, so
 * Close and Cancel both simply accept. filling_ keeps a refill from being read as user edits.
 */
#include "propertyeditor/frmAddEditSetAsideType.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/propertyform_qt.h"
#include "propertyeditor/setasidetypes.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Used as the object name and as the module in every error trap.
const QString kSetAsideTypeModule = QStringLiteral("frmAddEditSetAsideType");
// Shown in the dialog and repeated in the help message.
const QString kSetAsideNoteAdd = QStringLiteral(
    "To ADD additional Set Asides, scroll to the bottom of the list, click into the last row and then enter the "
    "information.");
const QString kSetAsideNoteChange = QStringLiteral("To CHANGE a Set Aside, click on it and then make your changes.");

// An income type is a percentage of median income: at most two digits, typed or pasted.
class IncomeTypeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Limits an income-type edit to at most two digits: "60" is accepted, "100" or "6a" is not.
    // The validator belongs to the editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            static const QRegularExpression twoDigits(QStringLiteral("[0-9]{0,2}"));
            line->setValidator(new QRegularExpressionValidator(twoDigits, line));
        }
        return editor;
    }
};

// Opens the file at gDBFullPath for one operation.
db::Database openSetAsideFile() { return db::Database::open(paths::toPath(gDBFullPath)); }

// Grid 0 is the income class; any other index is the other class.
const QString& setAsideClassOf(int index) { return index == 0 ? setasidetypes::kIncome : setasidetypes::kOther; }

}  // namespace

// The grids are filled from the file during construction.
frmAddEditSetAsideType::frmAddEditSetAsideType(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

void frmAddEditSetAsideType::buildControls() {
    setObjectName(kSetAsideTypeModule);
    setWindowTitle(QStringLiteral("Setup Addititional Set Aside Types"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* row = new QHBoxLayout(this);
    QGroupBox* frame = propertyform::frame(this, QStringLiteral("Frame1"), QStringLiteral("Additonal Set Aside Types"));
    auto* column = new QVBoxLayout(frame);
    auto* note = new QLabel(QStringLiteral("Units within the project may have additional Set Aside classifications "
                                           "than the standard 20/50 or 40/60. Use this window to setup the different "
                                           "Set Aside classifications you expect to use for the projects you're "
                                           "reporting on."),
                            frame);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* grids = new QGridLayout;
    // Only the income grid's first column gets the two-digit editor.
    grdIncomeSetAsides = buildGrid(QStringLiteral("grdIncomeSetAsides"), QStringLiteral("% of Median Income"));
    grdIncomeSetAsides->setItemDelegateForColumn(0, new IncomeTypeDelegate(grdIncomeSetAsides));
    grdOtherSetAsides = buildGrid(QStringLiteral("grdOtherSetAsides"), QStringLiteral("Other Type of Set Aside"));
    const char* captions[] = {"Additional Income Based Set Asides", "Additional Other Set Asides"};
    for (int i = 0; i < 2; ++i) {
        auto* title = new QLabel(QString::fromLatin1(captions[i]), frame);
        propertyform::makeBold(title);
        grids->addWidget(title, 0, i);
        grids->addWidget(grid(i), 1, i);
        // Not auto-default, so a focused delete button never takes Enter away from Close.
        cmdDeleteSetAside[i] =
            named(new QPushButton(QStringLiteral("Delete Selected Set Aside"), frame), indexed("cmdDeleteSetAside", i));
        cmdDeleteSetAside[i]->setAutoDefault(false);
        grids->addWidget(cmdDeleteSetAside[i], 2, i);
        connect(cmdDeleteSetAside[i], &QPushButton::clicked, this, [this, i] { cmdDeleteSetAside_Click(i); });
        // itemChanged also fires when the grid is filled, which grid_CellChanged skips through
        // filling_.
        connect(grid(i), &QTableWidget::itemChanged, this,
                [this, i](QTableWidgetItem* item) { grid_CellChanged(i, item); });
    }
    column->addLayout(grids, 1);
    for (const QString& text : {kSetAsideNoteAdd, kSetAsideNoteChange}) {
        auto* label = new QLabel(text, frame);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    row->addWidget(frame, 1);

    auto* buttons = new QVBoxLayout;
    const char* commands[] = {"&Close", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdOKCancel[i] = named(new QPushButton(QString::fromLatin1(commands[i]), this), indexed("cmdOKCancel", i));
        connect(cmdOKCancel[i], &QPushButton::clicked, this, [this, i] { cmdOKCancel_Click(i); });
        buttons->addWidget(cmdOKCancel[i]);
    }
    cmdOKCancel[0]->setDefault(true);
    // Cancel is hidden; Esc still reaches it through reject.
    cmdOKCancel[1]->hide();
    cmdHelp = named(new QPushButton(QStringLiteral("&Help"), this), QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    row->addLayout(buttons);
    resize(px(9600), px(6000));
}

// The second column holds the class and is hidden after loading; any key press on a selected row
// starts editing, so typing into the last row adds a type.
QTableWidget* frmAddEditSetAsideType::buildGrid(const QString& name, const QString& header) {
    auto* table = named(new QTableWidget(0, 2, this), name);
    table->setHorizontalHeaderLabels({header, QStringLiteral("SetAsideClass")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    table->verticalHeader()->setDefaultSectionSize(px(300));
    return table;
}

QTableWidget* frmAddEditSetAsideType::grid(int index) const {
    return index == 0 ? grdIncomeSetAsides : grdOtherSetAsides;
}

// Both grids are filled before their class columns are hidden.
void frmAddEditSetAsideType::Form_Load() {
    FS_TRAP(kSetAsideTypeModule, QStringLiteral("Sub Form_Load"));
    try {
        fillGrid(0);
        fillGrid(1);
        grdIncomeSetAsides->setColumnHidden(1, true);
        grdOtherSetAsides->setColumnHidden(1, true);
    } catch (...) {
        fsTrap.error();
    }
}

// The class's types by their text, then the empty row a new type is typed into. Each row keeps
// the text it was stored with, so that a change knows which type it changes.
void frmAddEditSetAsideType::fillGrid(int index) {
    QTableWidget* table = grid(index);
    const QStringList types = [&] {
        db::Database db = openSetAsideFile();
        return setasidetypes::typesOf(db, setAsideClassOf(index));
    }();
    // filling_ is set for the rebuild so that setItem's itemChanged signals are not taken as
    // edits.
    filling_ = true;
    table->setRowCount(0);
    // One row more than there are types: three types give four rows, the last one empty.
    table->setRowCount(static_cast<int>(types.size()) + 1);
    for (int row = 0; row <= static_cast<int>(types.size()); ++row) {
        // value() gives an empty string past the end, so the last row shows nothing and stores an
        // empty previous text.
        const QString type = types.value(row);
        auto* item = new QTableWidgetItem(type);
        item->setData(Qt::UserRole, type);
        table->setItem(row, 0, item);
        auto* classItem =
            new QTableWidgetItem(row < static_cast<int>(types.size()) ? setAsideClassOf(index) : QString());
        classItem->setFlags(classItem->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 1, classItem);
    }
    filling_ = false;
}

// A type typed into the empty row is added, one typed over is changed; the class is the list's.
// A type the list holds already, or an emptied one, is refused and the list shows the types again.
void frmAddEditSetAsideType::grid_CellChanged(int index, QTableWidgetItem* item) {
    // Ignores refills and any cell outside the type column.
    if (filling_ || item->column() != 0) {
        return;
    }
    FS_TRAP(kSetAsideTypeModule, index == 0 ? QStringLiteral("Sub grdIncomeSetAsides_BeforeUpdate")
                                            : QStringLiteral("Sub grdOtherSetAsides_BeforeUpdate"));
    const QString typed = item->text().trimmed();
    const QString previous = item->data(Qt::UserRole).toString();
    // Only the last row adds; every other row changes the type it was filled with.
    const bool newRow = item->row() == grid(index)->rowCount() - 1;
    try {
        // An unchanged type, or an empty new row, writes nothing; text is trimmed first, so added
        // spaces alone change nothing.
        if (typed != previous && !(newRow && typed.isEmpty())) {
            db::Database db = openSetAsideFile();
            setasidetypes::store(db, setAsideClassOf(index), typed, newRow ? QString() : previous);
        }
    } catch (const AppError&) {
        const QString why =
            typed.isEmpty() ? QStringLiteral("A Set Aside cannot be empty.")
                            : QStringLiteral("The Set Aside '") + typed + QStringLiteral("' is already in the list.");
        ui::msgBox(why, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Set Aside Not Saved"));
    } catch (...) {
        fsTrap.error();
    }
    // Rebuilt outside the item's own signal, which still uses it.
    QMetaObject::invokeMethod(
        this,
        [this, index, typed] {
            fillGrid(index);
            // MatchFixedString compares whole texts without regard to case, so the first type
            // matching the typed text is selected.
            const auto found = grid(index)->findItems(typed, Qt::MatchFixedString);
            if (!typed.isEmpty() && !found.isEmpty()) {
                grid(index)->setCurrentItem(found.first());
            }
        },
        Qt::QueuedConnection);
}

// The one type the question names goes, whatever else was selected before.
void frmAddEditSetAsideType::cmdDeleteSetAside_Click(int index) {
    FS_TRAP(kSetAsideTypeModule, QStringLiteral("Sub cmdDeleteSetAside_Click"));
    try {
        QTableWidget* table = grid(index);
        const int row = table->currentRow();
        // No current row, or the empty last row, deletes nothing.
        if (row < 0 || row >= table->rowCount() - 1) {
            return;
        }
        // The stored text is used rather than the shown one, so a pending edit of the cell does
        // not change which type is deleted.
        const QString type = table->item(row, 0)->data(Qt::UserRole).toString();
        // Income types are shown with a percent sign, "60" as "60%".
        const QString shown = index == 0 ? type + QStringLiteral("%") : type;
        // No is the default answer.
        if (ui::msgBox(QStringLiteral("Are you sure you want to delete the '") + shown + QStringLiteral("' Set Aside?"),
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                       QStringLiteral("Verify Deletion")) != ui::vbYes) {
            return;
        }
        {
            db::Database db = openSetAsideFile();
            setasidetypes::remove(db, setAsideClassOf(index), type);
        }
        fillGrid(index);
        // Keeps the same row number, bounded by the new row count: deleting the last of three
        // types (row 2) leaves two types and the empty row, so row 2, now the empty row, is
        // selected.
        table->setCurrentCell(std::min(row, table->rowCount() - 1), 0);
    } catch (...) {
        fsTrap.error();
    }
}

// Every change is already stored, so both buttons end the dialog Accepted.
void frmAddEditSetAsideType::cmdOKCancel_Click(int /*index*/) { QDialog::done(QDialog::Accepted); }

// Esc and the close button go through the same path as the buttons.
void frmAddEditSetAsideType::reject() { cmdOKCancel_Click(1); }

// Joins both notes with the delete instruction into one message.
void frmAddEditSetAsideType::cmdHelp_Click() {
    ui::msgBox(kSetAsideNoteAdd + QStringLiteral("\r\n\r\n") + kSetAsideNoteChange + QStringLiteral("\r\n\r\n") +
                   QStringLiteral("To DELETE a Set Aside, click on it and then select 'Delete Selected Set Aside'."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Setup Addititional Set Aside Types"));
}
