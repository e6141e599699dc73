/*
 * Builds and runs the California dialog for one owner, general partner or management company.
 * buildControls creates eight boxes by slot and lays them out, Form_Load fills them from the
 * stored row when editing, and okCommand checks the entries, writes the row through
 * caaffiliates::save and closes. The kind picks the texts, the field names and a few layout
 * details. Slots are the dialog's own positions and match the public box indices except for the
 * e-mail. storedName_ keeps the name as loaded; it is passed to the save and lets the duplicate
 * check pass an unchanged name.
 */
#include "propertyeditor/frmAddEditAffiliateCA.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fieldcolours_qt.h"
#include "common/global_qt.h"
#include "common/global_state.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/caaffiliatesave.h"
#include "propertyeditor/propertyform_qt.h"

using affiliates::Kind;
using formbuild::indexed;
using formbuild::named;
using formbuild::px;
using propertyform::caption;

namespace {

// Slot numbers index both boxes_ and kCASlots; SlotEmail, 7, is the last slot and also the upper
// bound of box()'s plain range.
enum CASlot { SlotName, SlotAddress, SlotCity, SlotState, SlotZip, SlotContact, SlotPhone, SlotEmail };

// One slot's field-name suffix and the box's maximum length.
struct CASlotField {
    const char* suffix;  // after the kind's prefix; the name slot uses the kind's name field
    int maxLength;
};
// Must follow the CASlot order; for example slot 3, the state, reads and writes the kind's prefix
// plus "State" and takes at most 2 characters.
constexpr CASlotField kCASlots[8] = {{"", 75},    {"Add1", 75},     {"City", 50}, {"State", 2},
                                     {"Zip", 15}, {"FullName", 50}, {"Ph1", 25},  {"EMail", 50}};

// addStart, the name, addMiddle and addEnd are joined with blank lines into the duplicate
// question; editStart opens the refused-rename message.
struct CADialogTexts {
    const char* windowTitle;
    const char* frameTitle;
    const char* nameCaption;
    const char* who;        // "the Legal Owner": the missing-entry messages
    const char* editStart;  // "The Owner: '"
    const char* addStart;   // "There is already an Owner record with the name '"
    const char* addMiddle;
    const char* addEnd;
};

// One static set per kind; any kind other than Owner or GenPartner falls through to the management
// company's texts, so a reference is always returned.
const CADialogTexts& caTextsOf(Kind kind) {
    static const CADialogTexts owner{
        "Add/Edit Owner Information",
        "Owner Information",
        "Owner Name:",
        "the Legal Owner",
        "The Owner: '",
        "There is already an Owner record with the name '",
        "Only add a new owner with the same name if the address or related contact information is different.",
        "Do you want add an additional Owner with the same name."};
    static const CADialogTexts genPartner{
        "Add/Edit General Partner Information",
        "General Partner Information",
        "Legal Name:",
        "the General Partner",
        "The General Partner: '",
        "There is already a General Partner record with the name '",
        "Only add a General Partner with the same name if the address or related contact information is different.",
        "Do you want add an additional General Partner with the same name."};
    static const CADialogTexts mngmntComp{
        "Add/Edit Management Company Information",
        "Management Company Information",
        "Mngmnt Agent:",
        "the Management Company",
        "The Management Company: '",
        "There is already a Management Company record with the name '",
        "Only add a new owner with the same name if the address or related contact information is different.",
        "Do you want add an additional Management Company with the same name."};
    switch (kind) {
        case Kind::Owner:
            return owner;
        case Kind::GenPartner:
            return genPartner;
        case Kind::MngmntComp:
            break;
    }
    return mngmntComp;
}

// "Please enter the NAME of the Legal Owner.", "Please enter the CITY the Legal Owner is located in."
QString caMissingText(Kind kind, int slot) {
    const QString who = QString::fromLatin1(caTextsOf(kind).who);
    switch (slot) {
        case SlotName:
            // The general partner asks for the LEGAL NAME, matching its "Legal Name:" caption.
            return QStringLiteral("Please enter the ") +
                   (kind == Kind::GenPartner ? QStringLiteral("LEGAL NAME") : QStringLiteral("NAME")) +
                   QStringLiteral(" of ") + who + QStringLiteral(".");
        // entriesGiven calls this only for name, city and state; any slot other than name or city
        // gets the STATE text.
        case SlotCity:
            return QStringLiteral("Please enter the CITY ") + who + QStringLiteral(" is located in.");
        default:
            return QStringLiteral("Please enter the STATE ") + who + QStringLiteral(" is located in.");
    }
}

}  // namespace

// The object name is set first because Form_Load's error trap reports under it; the load runs
// here, so gEntityEditMode and the kind's number must be set before construction.
frmAddEditAffiliateCA::frmAddEditAffiliateCA(Kind kind, const char* formName, const char* boxArray, QWidget* parent)
    : QDialog(parent), kind_(kind) {
    setObjectName(QString::fromLatin1(formName));
    buildControls(boxArray);
    Form_Load();
}

// The general partner's e-mail box is number 9 in its array, the other kinds' number 7; slot 7 is
// always the e-mail.
int frmAddEditAffiliateCA::emailIndex() const { return kind_ == Kind::GenPartner ? 9 : 7; }

// The e-mail index is matched first, then 0 to 6 map straight to slots; any other index gives
// nullptr, e.g. 7 in the general partner's dialog, or 9 in the others.
QLineEdit* frmAddEditAffiliateCA::box(int index) const {
    if (index == emailIndex()) {
        return boxes_[SlotEmail];
    }
    return index >= 0 && index < SlotEmail ? boxes_[static_cast<std::size_t>(index)] : nullptr;
}

void frmAddEditAffiliateCA::buildControls(const char* boxArray) {
    const CADialogTexts& texts = caTextsOf(kind_);
    setWindowTitle(QString::fromLatin1(texts.windowTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Each box is named by its dialog index (the e-mail at 7 or 9) so the names agree with box(),
    // while the change handler gets the slot; the event filter on every box serves focus
    // selection, the state check and the zip keys.
    for (int slot = 0; slot < 8; ++slot) {
        const int index = slot == SlotEmail ? emailIndex() : slot;
        auto* edit = named(new QLineEdit(this), indexed(boxArray, index));
        edit->setMaxLength(kCASlots[slot].maxLength);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, slot] { box_Change(slot); });
        boxes_[static_cast<std::size_t>(slot)] = edit;
    }
    // The three required boxes start coloured as required; setting their text in Form_Load fires
    // textChanged, so box_Change then recolours them by what was loaded.
    for (int slot : {SlotName, SlotCity, SlotState}) {
        gColourRequired(*boxes_[static_cast<std::size_t>(slot)], true);
    }
    propertyform::makeBold(boxes_[SlotName]);
    boxes_[SlotState]->setAlignment(Qt::AlignCenter);
    boxes_[SlotState]->setFixedWidth(px(500));

    auto* row = new QHBoxLayout(this);
    QGroupBox* frame = propertyform::frame(this, QStringLiteral("Frame1"), QString::fromLatin1(texts.frameTitle));
    auto* column = new QVBoxLayout(frame);
    auto* note = caption(frame, QStringLiteral("Enter the information for the location and individual responsible "
                                               "for official communications "));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    grid->addWidget(caption(frame, QString::fromLatin1(texts.nameCaption)), 0, 0);
    grid->addWidget(boxes_[SlotName], 0, 1, 1, 5);
    grid->addWidget(caption(frame, QStringLiteral("Address:")), 1, 0);
    grid->addWidget(boxes_[SlotAddress], 1, 1, 1, 5);
    // The owner branch below expects this helper to put the zip caption at row 2, column 4.
    propertyform::cityStateZip(grid, 2, frame, boxes_[SlotCity], boxes_[SlotState], boxes_[SlotZip]);
    grid->addWidget(caption(frame, QStringLiteral("Primary Contact:")), 3, 0);
    grid->addWidget(boxes_[SlotContact], 3, 1, 1, 2);
    QLabel* phoneCaption = caption(frame, QStringLiteral("Ph:"));
    grid->addWidget(phoneCaption, 3, 3);
    grid->addWidget(boxes_[SlotPhone], 3, 4, 1, 2);
    grid->addWidget(caption(frame, QStringLiteral("eMail Address:")), 4, 0);
    grid->addWidget(boxes_[SlotEmail], 4, 1, 1, 5);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 2);
    if (kind_ == Kind::Owner) {
        // The owner's dialog has always shown these two boxes without their captions.
        phoneCaption->setText(QString());
        // The qobject_cast leaves the cell alone if it holds no label.
        if (auto* zipCaption = qobject_cast<QLabel*>(grid->itemAtPosition(2, 4)->widget())) {
            zipCaption->setText(QString());
        }
    }
    row->addWidget(frame, 1);

    auto* buttons = new QVBoxLayout;
    const char* captions[] = {"OK", "&Cancel"};
    // Index 0 is OK and 1 is Cancel; each click passes its index to cmdOkCancel_Click.
    for (int i = 0; i < 2; ++i) {
        cmdOkCancel[i] = named(new QPushButton(QString::fromLatin1(captions[i]), this), indexed("cmdOkCancel", i));
        connect(cmdOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
        buttons->addWidget(cmdOkCancel[i]);
    }
    // Enter anywhere in the dialog presses OK.
    cmdOkCancel[0]->setDefault(true);
    buttons->addStretch(1);
    row->addLayout(buttons);
    setFixedWidth(px(8700));
}

// When no stored row is read, record_ keeps its default key 0, which nameAccepted treats as
// adding; any exception goes to the error trap.
void frmAddEditAffiliateCA::Form_Load() {
    FS_TRAP(objectName(), QStringLiteral("Sub Form_Load"));
    try {
        // Only the exact text "Edit" loads a row; any other mode adds one.
        if (gEntityEditMode == QLatin1String("Edit")) {
            db::Database db = db::Database::open(paths::toPath(gDBFullPath));
            // A key that names no row starts a new one.
            if (auto stored = affiliates::loadAffiliate(db, kind_, affiliates::currentNumber(kind_))) {
                record_ = std::move(*stored);
            }
        }
        const affiliates::KindInfo& k = affiliates::info(kind_);
        // The name slot reads the kind's name field and the rest read prefix plus suffix; a field
        // absent from the row leaves its box empty.
        for (int slot = 0; slot < 8; ++slot) {
            const QString field = slot == SlotName
                                      ? k.nameField
                                      : k.prefix + QLatin1String(kCASlots[static_cast<std::size_t>(slot)].suffix);
            const auto it = record_.fields.find(field);
            boxes_[static_cast<std::size_t>(slot)]->setText(it == record_.fields.end() ? QString()
                                                                                       : it->second.toString());
        }
        // Taken after the fill, so it is empty when adding and the stored name when editing.
        storedName_ = boxes_[SlotName]->text();
        gRemoveCloseMenu(*this, false);
    } catch (...) {
        fsTrap.error();
    }
}

// Only name, city and state change colour, each recoloured by whether its box is now empty.
void frmAddEditAffiliateCA::box_Change(int slot) {
    if (slot == SlotName || slot == SlotCity || slot == SlotState) {
        QLineEdit* edit = boxes_[static_cast<std::size_t>(slot)];
        gColourRequired(*edit, edit->text().isEmpty());
    }
}

// Focus-in selects the box's text; the state box and zip box get the extra checks below, and every
// other event goes on to QDialog::eventFilter.
bool frmAddEditAffiliateCA::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        gSelText(qobject_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::FocusOut && watched == boxes_[SlotState] &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Runs when the state box loses focus other than by the window losing it; a state
        // gVerifyState accepts is shown in capitals, anything else is left as typed until OK.
        if (gVerifyState(boxes_[SlotState]->text())) {
            boxes_[SlotState]->setText(boxes_[SlotState]->text().toUpper());
        }
    } else if (event->type() == QEvent::KeyPress && watched == boxes_[SlotZip]) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Drops a typed printable key unless it is an ASCII digit or a hyphen: "5" and "-" pass,
        // "a" does not. Control keys and pasted text are not filtered here.
        if (!text.isEmpty() && text.at(0).isPrint() && !(text.at(0).isDigit() && text.at(0).unicode() < 128) &&
            text.at(0) != QLatin1Char('-')) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Esc and the close button take the Cancel path, so the dialog ends Rejected and nothing is
// written.
void frmAddEditAffiliateCA::reject() { cmdOkCancel_Click(1); }

// Indices other than 0 and 1 do nothing; errors from OK or Cancel are caught and reported through
// the error trap.
void frmAddEditAffiliateCA::cmdOkCancel_Click(int index) {
    FS_TRAP(objectName(), QStringLiteral("Sub cmdOkCancel_Click"));
    try {
        if (index == 0) {
            okCommand();
        } else if (index == 1) {
            QDialog::done(QDialog::Rejected);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// Any refused step returns with the dialog still open. Only after every check passes are the boxes
// copied, the row saved, the name variable set and the dialog accepted.
void frmAddEditAffiliateCA::okCommand() {
    if (!entriesGiven()) {
        return;
    }
    // The state has already passed gVerifyState, and it is stored in capitals.
    boxes_[SlotState]->setText(boxes_[SlotState]->text().toUpper());
    const QString name = boxes_[SlotName]->text();
    if (!nameAccepted(name)) {
        return;
    }
    const affiliates::KindInfo& k = affiliates::info(kind_);
    for (int slot = 0; slot < 8; ++slot) {
        const QString field =
            slot == SlotName ? k.nameField : k.prefix + QLatin1String(kCASlots[static_cast<std::size_t>(slot)].suffix);
        const QString text = boxes_[static_cast<std::size_t>(slot)]->text();
        // An empty box stores a null value, not an empty string.
        record_.fields[field] = text.isEmpty() ? db::Value() : db::Value(text);
    }
    // The save gets the record, the name as loaded, today's date, the current property number and
    // the current time.
    caaffiliates::Save save{record_, storedName_, appclock::today(), gPropNumber, appclock::now()};
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    // The key the save returns becomes the kind's current number, which the caller reads after OK.
    affiliates::currentNumber(kind_) = caaffiliates::save(db, kind_, save);
    switch (kind_) {
        case Kind::Owner:
            gPropOwnerName = name;
            break;
        case Kind::GenPartner:
            gPropGpName = name;
            break;
        case Kind::MngmntComp:
            gPropMngmntName = name;
            break;
    }
    QDialog::done(QDialog::Accepted);
}

// A name, a city and a state from the list; blanks count as text.
bool frmAddEditAffiliateCA::entriesGiven() {
    // Checked in the order name, city, state; the first empty box gets its message and the focus,
    // so the user sees one problem at a time.
    for (int slot : {SlotName, SlotCity, SlotState}) {
        if (boxes_[static_cast<std::size_t>(slot)]->text().isEmpty()) {
            ui::msgBox(caMissingText(kind_, slot), ui::vbOKOnly | ui::vbCritical,
                       QStringLiteral("Missing Information"));
            boxes_[static_cast<std::size_t>(slot)]->setFocus();
            return false;
        }
    }
    if (!gVerifyState(boxes_[SlotState]->text())) {
        ui::msgBox(QStringLiteral("Please enter a valid state."), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Invalid Entry"));
        boxes_[SlotState]->setFocus();
        return false;
    }
    return true;
}

// Another row of this name: a rename to it is refused; a new row of it is added only when the
// user says so. The row itself never counts, so a change of letter case alone is a rename.
bool frmAddEditAffiliateCA::nameAccepted(const QString& name) {
    const CADialogTexts& texts = caTextsOf(kind_);
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    // A nonzero key means Form_Load read a row; an Edit whose key named no row still counts as
    // adding.
    const bool editing = record_.key != 0;
    // An exact comparison, so a change of letter case alone goes on to the name check.
    if (editing && name == storedName_) {
        return true;
    }
    // The row's own key is excluded from the search; when adding it is 0.
    if (!affiliates::affiliateNameTaken(db, kind_, name, record_.key)) {
        return true;
    }
    // When editing, a name another row already has is refused outright.
    if (editing) {
        ui::msgBox(QLatin1String(texts.editStart) + name +
                       QStringLiteral("' already exists in the report file.'\r\n\r\nPlease enter a different name."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Duplicate Entry"));
        boxes_[SlotName]->setFocus();
        return false;
    }
    // When adding, e.g. a second owner named "Oak Street Homes", the user is asked; anything but
    // Yes returns the focus to the name box and saves nothing.
    const QString question = QLatin1String(texts.addStart) + name + QStringLiteral("' in the report file.\r\n\r\n") +
                             QLatin1String(texts.addMiddle) + QStringLiteral("\r\n\r\n") + QLatin1String(texts.addEnd);
    if (ui::msgBox(question, ui::vbYesNo | ui::vbExclamation, QStringLiteral("Duplicate Entry")) != ui::vbYes) {
        boxes_[SlotName]->setFocus();
        return false;
    }
    return true;
}
