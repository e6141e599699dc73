/*
 * One add/edit dialog serves the three affiliate kinds. The constructor builds the boxes from
 * kBoxFields and the caller's box array. Form_Load then fills them from the kind's current row in
 * Edit mode, or leaves them blank otherwise. OK writes every box back to record_, saves it through
 * affiliates::saveAffiliate and makes the saved key the kind's current number; Cancel and the
 * close button only reject. A failed load sets unloaded_, and showEvent then closes the dialog
 * once it appears.
 */
#include "propertyeditor/frmAddEditAffiliate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/fieldcolours_qt.h"
#include "common/global_filesaved.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/propertyform_qt.h"

using affiliates::Kind;
using formbuild::indexed;
using formbuild::named;
using formbuild::px;
using propertyform::caption;

namespace {

// The box's field after the kind's prefix (box 0 is the name field), and how much it takes.
struct BoxField {
    const char* suffix;
    int maxLength;
};
// Indexed like the boxes: entry i gives box i's field suffix and maximum length, so the caller's
// box count must not exceed these 13 entries. Boxes 10 to 12 are the representative's name parts.
const BoxField kBoxFields[] = {{"", 75},          {"Add1", 75},      {"Add2", 75},    {"City", 50}, {"State", 2},
                               {"Zip", 12},       {"Ph1", 25},       {"Ph2", 25},     {"Fax", 15},  {"EMail", 50},
                               {"FirstName", 15}, {"MiddleName", 3}, {"LastName", 25}};
// Box 4 holds the two-letter state. It is centred, narrowed, and upper-cased whenever any box
// loses focus.
constexpr int kStateBox = 4;

struct DialogTexts {
    const char* windowTitle;
    const char* frameTitle;
    const char* nameCaption;
    const char* missingName;
};

// Management Company is also the fallback for any value the switch does not return for.
DialogTexts textsOf(Kind kind) {
    switch (kind) {
        case Kind::Owner:
            return {"Add/Edit Owner Information", "Owner Information",
                    "Name:", "Please enter the name of the Legal Owner."};
        case Kind::GenPartner:
            return {"Add/Edit General Partner Information", "General Partner Information",
                    "General Partner Legal Name:", "Please enter the name of the General Partner."};
        case Kind::MngmntComp:
            break;
    }
    return {"Add/Edit Management Company Information", "Management Company Information",
            "Mngmnt Agent:", "Please enter the name of the Management Company."};
}

}  // namespace

// buildControls must run first, because Form_Load fills the boxes and the salutation list that it
// creates.
frmAddEditAffiliate::frmAddEditAffiliate(Kind kind, const char* formName, const char* boxArray, int boxCount,
                                         QWidget* parent)
    : QDialog(parent), kind_(kind) {
    setObjectName(QString::fromLatin1(formName));
    buildControls(boxArray, boxCount);
    Form_Load();
}

frmAddEditAffiliate::~frmAddEditAffiliate() = default;

void frmAddEditAffiliate::buildControls(const char* boxArray, int boxCount) {
    const DialogTexts texts = textsOf(kind_);
    setWindowTitle(QString::fromLatin1(texts.windowTitle));
    // A fixed dialog without minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Each box is named from boxArray and its index and starts in the required colour when
    // required(i). Its textChanged is connected before any text is loaded, so the texts set by
    // showRecord recolour it too.
    for (int i = 0; i < boxCount; ++i) {
        auto* edit = named(new QLineEdit(this), indexed(boxArray, i));
        edit->setMaxLength(kBoxFields[i].maxLength);
        edit->installEventFilter(this);
        gColourRequired(*edit, required(i));
        connect(edit, &QLineEdit::textChanged, this, [this, i] { box_Change(i); });
        boxes_.push_back(edit);
    }
    box(kStateBox)->setAlignment(Qt::AlignCenter);
    box(kStateBox)->setFixedWidth(px(500));
    propertyform::makeBold(box(0));

    auto* row = new QHBoxLayout(this);
    QGroupBox* frame = propertyform::frame(this, QStringLiteral("Frame1"), QString::fromLatin1(texts.frameTitle));
    auto* column = new QVBoxLayout(frame);
    column->addWidget(
        propertyform::redNote(frame, QStringLiteral(" (INFORMATION  DISPLAYED  IN YELLOW  IS  REQUIRED)")));
    // Only an Owner gets the IRS heading and a plain name caption. The other kinds show their name
    // caption as a red note.
    if (kind_ == Kind::Owner) {
        auto* heading = caption(frame, QStringLiteral("Property Owner Legal Entity as Listed on IRS Form 8609"));
        propertyform::makeBold(heading);
        column->addWidget(heading);
    }
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    QLabel* nameCaption = kind_ == Kind::Owner ? caption(frame, QString::fromLatin1(texts.nameCaption))
                                               : propertyform::redNote(frame, QString::fromLatin1(texts.nameCaption));
    nameCaption->setWordWrap(false);
    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(box(0), 0, 1, 1, 5);
    grid->addWidget(caption(frame, QStringLiteral("Address:")), 1, 0);
    grid->addWidget(box(1), 1, 1, 1, 5);
    grid->addWidget(box(2), 2, 1, 1, 5);
    propertyform::cityStateZip(grid, 3, frame, box(3), box(4), box(5));
    // Rows 0 to 3 hold the name, the two address lines and city/state/zip. With more than 10 boxes
    // the representative takes rows 4 and 5 and the phones start at row 6. With 10 boxes, Phone #1
    // and Fax sit on row 4, Phone #2 on row 5 and eMail on row 6.
    int next = 4;
    if (boxCount > 10) {
        buildRepresentativeRow(grid, next, frame);
        next += 2;
    }
    grid->addWidget(caption(frame, QStringLiteral("Phone #1:")), next, 0);
    grid->addWidget(box(6), next, 1);
    grid->addWidget(caption(frame, QStringLiteral("Fax:")), next, 2);
    grid->addWidget(box(8), next, 3, 1, 3);
    grid->addWidget(caption(frame, QStringLiteral("Phone #2:")), next + 1, 0);
    grid->addWidget(box(7), next + 1, 1);
    grid->addWidget(caption(frame, QStringLiteral("eMail Address:")), next + 2, 0);
    grid->addWidget(box(9), next + 2, 1, 1, 5);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 2);
    row->addWidget(frame, 1);

    auto* buttons = new QVBoxLayout;
    const char* captions[] = {"OK", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdOkCancel[i] = named(new QPushButton(QString::fromLatin1(captions[i]), this), indexed("cmdOkCancel", i));
        connect(cmdOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
        buttons->addWidget(cmdOkCancel[i]);
    }
    cmdOkCancel[0]->setDefault(true);
    // Tab order follows the grid, left to right, then down. The salutation and name parts are
    // included only when buildRepresentativeRow created cboSalutation; then come Phone #1, Fax,
    // Phone #2, eMail and the two buttons.
    std::vector<QWidget*> order{box(0), box(1), box(2), box(3), box(4), box(5)};
    if (cboSalutation != nullptr) {
        order.insert(order.end(), {cboSalutation, box(10), box(11), box(12)});
    }
    order.insert(order.end(), {box(6), box(8), box(7), box(9), cmdOkCancel[0], cmdOkCancel[1]});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    setFixedWidth(px(9000));
    propertyform::boldFrameCaptions(*this);
}

void frmAddEditAffiliate::buildRepresentativeRow(QGridLayout* grid, int row, QWidget* frame) {
    auto* title =
        propertyform::redNote(frame, kind_ == Kind::GenPartner ? QStringLiteral("General Partner Representative:")
                                                               : QStringLiteral("Mngmnt Representative:"));
    title->setWordWrap(false);
    // The title goes on the fields' row, row + 1, so it lines up with the boxes beneath the column
    // heads on `row`.
    grid->addWidget(title, row + 1, 0);
    cboSalutation = named(new QComboBox(frame), QStringLiteral("cboSalutation"));
    cboSalutation->setEditable(true);
    auto* heads = new QHBoxLayout;
    auto* fields = new QHBoxLayout;
    QWidget* parts[] = {cboSalutation, box(10), box(11), box(12)};
    const char* captions[] = {"Salutation", "First", "Mid", "Last"};
    // The heads and the fields share these stretch factors, which keeps each caption above its
    // box. The salutation and middle name take one share, the first and last names two.
    const int stretch[] = {1, 2, 1, 2};
    for (int i = 0; i < 4; ++i) {
        heads->addWidget(caption(frame, QString::fromLatin1(captions[i])), stretch[i]);
        fields->addWidget(parts[i], stretch[i]);
    }
    grid->addLayout(heads, row, 1, 1, 5);
    grid->addLayout(fields, row + 1, 1, 1, 5);
}

void frmAddEditAffiliate::Form_Load() {
    FS_TRAP(objectName(), QStringLiteral("Sub Form_Load"));
    try {
        if (cboSalutation != nullptr) {
            cboSalutation->addItems({QStringLiteral("Mr."), QStringLiteral("Mrs."), QStringLiteral("Ms."),
                                     QStringLiteral("Miss"), QStringLiteral("Dr."), QStringLiteral("Rev."),
                                     QStringLiteral("Sr.")});
            // No salutation is chosen until showRecord writes the stored one into the edit text.
            cboSalutation->setCurrentIndex(-1);
        }
        // Outside Edit mode record_ keeps its default state, so showRecord blanks the boxes.
        if (gEntityEditMode == QLatin1String("Edit")) {
            db::Database db = db::Database::open(paths::toPath(gDBFullPath));
            std::optional<affiliates::AffiliateRecord> record =
                affiliates::loadAffiliate(db, kind_, affiliates::currentNumber(kind_));
            // The row may have gone since the kind's current number was set. The dialog cannot
            // close from its constructor, so unloaded_ marks it for showEvent to close.
            if (!record) {
                ui::msgBox(QStringLiteral("The ") + affiliates::info(kind_).title +
                               QStringLiteral(" to edit is no longer in the report file."),
                           ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Data"));
                unloaded_ = true;
                return;
            }
            record_ = std::move(*record);
        }
        showRecord();
        gRemoveCloseMenu(*this, false);
    } catch (...) {
        // Any failure also marks the dialog unloaded before fsTrap reports it, so it closes as
        // soon as it is shown.
        unloaded_ = true;
        fsTrap.error();
    }
}

void frmAddEditAffiliate::showRecord() {
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        // A field the record lacks shows as empty. setText fires box_Change, so required boxes
        // take the colour of their loaded text.
        const auto it = record_.fields.find(field(i));
        box(i)->setText(it == record_.fields.end() ? QString() : it->second.toString());
    }
    if (cboSalutation != nullptr) {
        const auto it = record_.fields.find(affiliates::info(kind_).prefix + QStringLiteral("Salutation"));
        cboSalutation->setEditText(it == record_.fields.end() ? QString() : it->second.toString());
    }
}

QString frmAddEditAffiliate::field(int index) const {
    const affiliates::KindInfo& k = affiliates::info(kind_);
    // Box 0 maps to the kind's nameField. Any other box is the kind's prefix plus its suffix, so
    // box 3 is prefix + "City".
    return index == 0 ? k.nameField : k.prefix + QString::fromLatin1(kBoxFields[index].suffix);
}

bool frmAddEditAffiliate::required(int index) const {
    // Always required: the name, the first address line, city, state, zip and eMail. Required
    // except for an Owner: Phone #1, Fax and the representative's first and last names. Never
    // required: the second address line, Phone #2 and the middle name.
    switch (index) {
        case 0:
        case 1:
        case 3:
        case 4:
        case 5:
        case 9:
            return true;
        case 6:
        case 8:
        case 10:
        case 12:
            return kind_ != Kind::Owner;
        default:
            return false;
    }
}

void frmAddEditAffiliate::box_Change(int index) {
    // Only required boxes are recoloured, so an optional box keeps the colour it got in
    // buildControls.
    if (required(index)) {
        gColourRequired(*box(index), box(index)->text().isEmpty());
    }
}

// Runs on any box's focus-out, not only the state box's. Its setText also fires box_Change(4).
void frmAddEditAffiliate::box_LostFocus() { box(kStateBox)->setText(box(kStateBox)->text().toUpper()); }

bool frmAddEditAffiliate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Focus-in selects the box's text. The event is still handed on to QDialog, so the filter
        // never swallows it.
        gSelText(qobject_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        box_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmAddEditAffiliate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (unloaded_) {
        // A zero-delay timer runs after showing has finished and the dialog's event loop is
        // running, so done() can then end it with Rejected.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
    }
}

void frmAddEditAffiliate::reject() {
    // An unloaded dialog rejects directly. Otherwise Escape and the close button go through the
    // Cancel button's path.
    if (unloaded_) {
        QDialog::reject();
        return;
    }
    cmdOkCancel_Click(1);
}

void frmAddEditAffiliate::cmdOkCancel_Click(int index) {
    FS_TRAP(objectName(), QStringLiteral("Sub cmdOkCancel_Click"));
    try {
        // Index 0 is OK and index 1 is Cancel, matching cmdOkCancel. Any exception is reported
        // through fsTrap and leaves the dialog open.
        if (index == 0) {
            okCommand();
        } else if (index == 1) {
            QDialog::done(QDialog::Rejected);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// A name is all the dialog insists on; the row is written as typed.
void frmAddEditAffiliate::okCommand() {
    // With no name the dialog stays open and nothing is written.
    if (box(0)->text().isEmpty()) {
        ui::msgBox(QString::fromLatin1(textsOf(kind_).missingName), ui::vbOKOnly | ui::vbCritical,
                   QStringLiteral("Missing Data"));
        return;
    }
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) {
        const QString text = box(i)->text();
        // An empty box is written as a null value rather than an empty string. Every box
        // overwrites its field, so a cleared box clears its field.
        record_.fields[field(i)] = text.isEmpty() ? db::Value() : db::Value(text);
    }
    if (cboSalutation != nullptr) {
        const QString salutation = cboSalutation->currentText();
        record_.fields[affiliates::info(kind_).prefix + QStringLiteral("Salutation")] =
            salutation.isEmpty() ? db::Value() : db::Value(salutation);
    }
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    // The returned key becomes the kind's current number, so the caller finds the saved row
    // whether new or edited. The file's saved date is updated before the dialog accepts.
    const int key = affiliates::saveAffiliate(db, kind_, record_, appclock::today());
    affiliates::currentNumber(kind_) = key;
    gUpdateFileSavedDate();
    QDialog::done(QDialog::Accepted);
}
