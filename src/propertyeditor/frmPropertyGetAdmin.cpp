// The administrator's form for one entry of a state property list.
#include "propertyeditor/frmPropertyGetAdmin.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/listrecord.h"
#include "propertyeditor/statelistquery.h"
#include "propertyeditor/statelisttexts.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// The three elections each panel's set-aside list starts with; showSetAside appends any other
// stored value rather than dropping it.
const QStringList kSetAsides = {QStringLiteral("20/50"), QStringLiteral("40/60"), QStringLiteral("Average Income")};

// A row of a panel: its caption and box.
QLineEdit* adminBox(QGridLayout* grid, QWidget* panel, int index, const QString& caption, int row, int column = 0,
                    int span = 1) {
    // The caption goes in `column` and the box in `column + 1`, spanning `span` columns, so a pair
    // placed at column 2 shares a row with the first pair (City and Zip on row 3).
    auto* box = named(new QLineEdit(panel), indexed("txtField", index));
    grid->addWidget(new QLabel(caption, panel), row, column);
    grid->addWidget(box, row, column + 1, 1, span);
    return box;
}

QComboBox* setAsideList(QWidget* panel, int index) {
    auto* list = named(new QComboBox(panel), indexed("cboSetAside", index));
    list->addItems(kSetAsides);
    // Index -1 leaves the list blank until showSetAside or the user chooses an election.
    list->setCurrentIndex(-1);
    return list;
}

void showSetAside(QComboBox* list, const QString& setAside) {
    // An empty value adds nothing, and findText then returns -1, which leaves the list blank; a
    // non-empty value missing from kSetAsides is appended as a fourth item, so the next line can
    // select it.
    if (!setAside.isEmpty() && list->findText(setAside) < 0) {
        list->addItem(setAside);  // a value of the list's own is kept as it is
    }
    list->setCurrentIndex(list->findText(setAside));
}

}  // namespace

frmPropertyGetAdmin::frmPropertyGetAdmin(QWidget* parent) : QDialog(parent) {
    // Form_Load needs the panels and boxes to exist, because it shows one panel and fills boxes by
    // their txtField index.
    buildControls();
    Form_Load();
}

void frmPropertyGetAdmin::buildControls() {
    setObjectName(QStringLiteral("frmPropertyGetAdmin"));
    setWindowTitle(QStringLiteral("Add a Property Record"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    auto* row = new QHBoxLayout(this);
    auto* panels = new QVBoxLayout;
    panels->addWidget(buildCAPanel());
    panels->addWidget(buildRAZPanel());
    row->addLayout(panels, 1);
    auto* buttons = new QVBoxLayout;
    cmdOkCancel[0] = named(new QPushButton(QStringLiteral("OK"), this), indexed("cmdOkCancel", 0));
    // OK answers Enter; Cancel does not become the default when it has focus, so Enter never
    // cancels by accident.
    cmdOkCancel[0]->setDefault(true);
    cmdOkCancel[1] = named(new QPushButton(QStringLiteral("Cancel"), this), indexed("cmdOkCancel", 1));
    cmdOkCancel[1]->setAutoDefault(false);
    for (int i = 0; i < 2; ++i) {
        buttons->addWidget(cmdOkCancel[i]);
        // `i` is captured by value, so each button passes its own index, 0 for OK and 1 for
        // Cancel.
        connect(cmdOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
    }
    buttons->addStretch();
    row->addLayout(buttons);
    setMinimumWidth(px(8220));
}

QGroupBox* frmPropertyGetAdmin::buildCAPanel() {
    fraCA = named(new QGroupBox(QStringLiteral("CA"), this), QStringLiteral("fraCA"));
    auto* grid = new QGridLayout(fraCA);
    // The array order differs from the layout: Zip is [5], beside City on row 3, and County is
    // [4], beside # of BINs on row 4. showFields and enteredFields depend on these indices.
    txtField[0] = adminBox(grid, fraCA, 0, QStringLiteral("ProjectID:"), 0);
    txtField[1] = adminBox(grid, fraCA, 1, QStringLiteral("Prop Name:"), 1, 0, 3);
    txtField[2] = adminBox(grid, fraCA, 2, QStringLiteral("Address:"), 2, 0, 3);
    txtField[3] = adminBox(grid, fraCA, 3, QStringLiteral("City:"), 3);
    txtField[5] = adminBox(grid, fraCA, 5, QStringLiteral("Zip:"), 3, 2);
    txtField[6] = adminBox(grid, fraCA, 6, QStringLiteral("# of BINs:"), 4);
    // The keys of a decimal number only, typed or pasted.
    txtField[6]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), txtField[6]));
    txtField[4] = adminBox(grid, fraCA, 4, QStringLiteral("County:"), 4, 2);
    cboSetAside[0] = setAsideList(fraCA, 0);
    grid->addWidget(new QLabel(QStringLiteral("Set-Aside:"), fraCA), 5, 0);
    grid->addWidget(cboSetAside[0], 5, 1);
    return fraCA;
}

// The RAZ list keeps no county or set-aside: those boxes are not shown, nor is the ZIP code's,
// whose stored value an entry keeps.
QGroupBox* frmPropertyGetAdmin::buildRAZPanel() {
    fraRAZ = named(new QGroupBox(QStringLiteral("RAZ"), this), QStringLiteral("fraRAZ"));
    auto* grid = new QGridLayout(fraRAZ);
    // The RAZ boxes count down from [11], so its ProjectID is [11]; projectIDBox, showFields and
    // the focus choice in saveEntry use this mapping.
    txtField[11] = adminBox(grid, fraRAZ, 11, QStringLiteral("ProjectID:"), 0);
    txtField[10] = adminBox(grid, fraRAZ, 10, QStringLiteral("Prop Name:"), 1, 0, 3);
    txtField[9] = adminBox(grid, fraRAZ, 9, QStringLiteral("Address:"), 2, 0, 3);
    txtField[8] = adminBox(grid, fraRAZ, 8, QStringLiteral("City:"), 3);
    txtField[7] = named(new QLineEdit(fraRAZ), indexed("txtField", 7));
    txtField[12] = named(new QLineEdit(fraRAZ), indexed("txtField", 12));
    cboSetAside[1] = setAsideList(fraRAZ, 1);
    cboSetAside[1]->setEnabled(false);
    // These are built but hidden. The ZIP box [7] is still filled by showFields and read back by
    // enteredFields, so an edited RAZ entry keeps its stored ZIP.
    for (QWidget* unused : std::initializer_list<QWidget*>{txtField[7], txtField[12], cboSetAside[1]}) {
        unused->hide();
    }
    return fraRAZ;
}

void frmPropertyGetAdmin::Form_Load() {
    caList_ = gCAMode;
    // Only a "Yes" here picks the RAZ list; "No", the default button, keeps the California list.
    if (readSetting(QStringLiteral("FTPConfig"), QStringLiteral("OnRovera")) == QLatin1String("True")) {
        caList_ = ui::msgBox(QStringLiteral("Use RAZ DB (RAZProps.dat)?"),
                             ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2,
                             QStringLiteral("With Props DB")) != ui::vbYes;
    }
    // The hidden panel's boxes are still built, so no txtField or cboSetAside pointer is null
    // whichever list is used.
    fraCA->setVisible(caList_);
    fraRAZ->setVisible(!caList_);
    adding_ = gPropGetAdminMode == QLatin1String("Add");
    // A failed load cannot close the window before it is shown; showEvent does that once the
    // window appears.
    unloaded_ = !loadEntry();
    adjustSize();
}

// The entry to change, shown; a new entry starts empty. False when the list cannot be read or
// holds no such entry (the user has been told).
bool frmPropertyGetAdmin::loadEntry() {
    const std::filesystem::path file = statelistquery::listFile(caList_);
    std::error_code ec;
    // With the error_code overload nothing throws; a missing file and an unreadable path both give
    // false and the same message.
    if (!std::filesystem::is_regular_file(file, ec)) {
        ui::msgBox(statelisttext::missingList(file), ui::vbOKOnly | ui::vbExclamation,
                   statelisttext::kListProblemTitle);
        return false;
    }
    try {
        // The list is opened even when adding, so a list that fails to open refuses an add too,
        // through the catch below.
        db::Database list = db::Database::open(file, true);
        if (adding_) {
            return true;
        }
        // The entry is looked up by gSelectedCTCACNumber in whichever list caList_ chose.
        const std::optional<listrecord::Fields> entry = listrecord::load(list, caList_, gSelectedCTCACNumber);
        if (!entry) {
            ui::msgBox(QStringLiteral("The ProjectID '") + gSelectedCTCACNumber +
                           QStringLiteral("' is not in the state property list."),
                       ui::vbOKOnly | ui::vbExclamation, statelisttext::kListProblemTitle);
            return false;
        }
        showFields(*entry);
        return true;
    } catch (const AppError& e) {
        ui::msgBox(statelisttext::unusableList(file, e.description), ui::vbOKOnly | ui::vbExclamation,
                   statelisttext::kListProblemTitle);
        return false;
    }
}

void frmPropertyGetAdmin::showFields(const listrecord::Fields& fields) {
    // The first five indices take projectID, name, address, city and ZIP in that order. For the
    // RAZ list the ZIP goes to hidden box [7].
    const std::array<int, 6> boxes =
        caList_ ? std::array<int, 6>{0, 1, 2, 3, 5, 6} : std::array<int, 6>{11, 10, 9, 8, 7, 7};
    txtField[boxes[0]]->setText(fields.projectID);
    txtField[boxes[1]]->setText(fields.name);
    txtField[boxes[2]]->setText(fields.address);
    txtField[boxes[3]]->setText(fields.city);
    txtField[boxes[4]]->setText(fields.zip);
    // Buildings, county and set-aside are only shown for the California list; the RAZ panel has no
    // visible place for them.
    if (caList_) {
        txtField[6]->setText(fields.buildings);
        txtField[4]->setText(fields.county);
        showSetAside(cboSetAside[0], fields.setAside);
    }
}

listrecord::Fields frmPropertyGetAdmin::enteredFields() const {
    if (caList_) {
        // The California boxes are given as [5] ZIP, [6] BINs, [4] county, not by index. The RAZ
        // entry takes its ZIP from hidden [7] and leaves the last three fields empty.
        return {txtField[0]->text(), txtField[1]->text(), txtField[2]->text(), txtField[3]->text(),
                txtField[5]->text(), txtField[6]->text(), txtField[4]->text(), cboSetAside[0]->currentText()};
    }
    return {txtField[11]->text(),
            txtField[10]->text(),
            txtField[9]->text(),
            txtField[8]->text(),
            txtField[7]->text(),
            QString(),
            QString(),
            QString()};
}

// The box that receives the number's corrected text and the focus after a refusal about the
// number.
QLineEdit* frmPropertyGetAdmin::projectIDBox() const { return caList_ ? txtField[0] : txtField[11]; }

void frmPropertyGetAdmin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (unloaded_) {
        // The reject is queued with a zero delay, so it runs only after the show has finished and
        // the dialog's event loop is running.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

void frmPropertyGetAdmin::cmdOkCancel_Click(int index) {
    if (index == 0) {
        saveEntry();
    } else if (index == 1) {
        reject();
    }
}

// Every way out but a saved entry counts as Cancel.
void frmPropertyGetAdmin::reject() {
    // saveEntry leaves through QDialog::accept, so a saved entry does not set this flag here.
    gPropGetOK = true;
    QDialog::reject();
}

void frmPropertyGetAdmin::refuse(const QString& message, const QString& title, QWidget* focus) {
    ui::msgBox(message, ui::vbOKOnly | ui::vbExclamation, title);
    focus->setFocus();
}

void frmPropertyGetAdmin::saveEntry() {
    const listrecord::Verdict verdict = listrecord::check(caList_, enteredFields());
    // A corrected number text is written back before the verdict is tested, so the user sees it
    // even when the entry is refused.
    if (verdict.projectIDText) {
        projectIDBox()->setText(*verdict.projectIDText);
    }
    if (!verdict.ok) {
        // A refused name focuses the visible panel's name box. A refused set-aside focuses the
        // California list, the only one shown. Anything else focuses the number box.
        QWidget* focus = verdict.focus == listrecord::Box::Name
                             ? static_cast<QWidget*>(caList_ ? txtField[1] : txtField[10])
                         : verdict.focus == listrecord::Box::SetAside ? static_cast<QWidget*>(cboSetAside[0])
                                                                      : projectIDBox();
        refuse(verdict.message, verdict.title, focus);
        return;
    }
    // The entry is read again after the write-back, so the stored and duplicate-checked number is
    // the corrected one.
    const listrecord::Fields fields = enteredFields();
    // The number of the entry being changed, empty when adding; numberTaken and save receive it
    // alongside the entered number.
    const QString editedNumber = adding_ ? QString() : gSelectedCTCACNumber;
    const std::filesystem::path file = statelistquery::listFile(caList_);
    try {
        db::Database list = db::Database::open(file);
        if (listrecord::numberTaken(list, caList_, fields.projectID, editedNumber)) {
            refuse(QStringLiteral("The ProjectID '") + fields.projectID +
                       QStringLiteral("' is already in the state property list."),
                   QStringLiteral("Invalid Entry"), projectIDBox());
            return;
        }
        // The new-entry flag is true only when adding with gPropGetNew set; gState goes with the
        // entry.
        listrecord::save(list, caList_, {fields, editedNumber, adding_ && gPropGetNew, gState});
    } catch (const AppError& e) {
        ui::msgBox(QStringLiteral("The state property list '") + paths::fromPath(file) +
                       QStringLiteral("' cannot be written (") + e.description +
                       QStringLiteral("). Nothing was saved."),
                   ui::vbOKOnly | ui::vbExclamation, statelisttext::kListProblemTitle);
        return;
    }
    // The saved number goes back to the caller before the window closes as accepted.
    gSelectedCTCACNumber = fields.projectID;
    QDialog::accept();
}
