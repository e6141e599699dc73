/*
 * Creates and runs the controls that both building windows share, and leaves their layout to each
 * window. createSharedControls and createTaxCreditFrame create the labels, buttons, hidden help
 * box and tax-credit options, and connect each button to its click handler. createTextBox fills
 * one slot of txtBuilding and makes the dialog that box's event filter, so eventFilter can find
 * the box's index and route focus and key presses to the txtBuilding_ handlers. showEvent either
 * closes a window whose loading was refused or runs Form_Activate once the dialog has settled its
 * focus. The Format Help button's caption is the help box's state: it switches between open and
 * closed and locks the buttons a window names while the help shows.
 */
#include "buildingeditor/buildingform_qt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

#include "buildingeditor/buildingtexts.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/setasideelection.h"
#include "errortrap/modZizeVedi.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"

using formbuild::indexed;
using formbuild::named;

namespace {

// The option at index i stands for the stored TaxCreditValue code i + 1; setTaxCreditValue and
// taxCreditValue translate in both directions with this order.
const std::array<QString, 4> kTaxCreditCaptions = {
    QStringLiteral("Allocated 4%"),
    QStringLiteral("Allocated 9%"),
    QStringLiteral("Tax-Exempt Bonds"),
    QStringLiteral("Allocated 4% Acquisition and 9% Rehab"),
};

// The help box lies over the rows below its button, which stays where it is to close it again.
constexpr int kHelpGap = 4;

// A focus change between windows (a message box opening or closing) enters or leaves no box.
bool isWithinWindow(const QFocusEvent& event) {
    // Only these two reasons count as leaving the window, so focus that code moves
    // (OtherFocusReason), a Tab or a mouse click still reaches the box handlers.
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

// The module name is kept for the error trap in the focus handler. With CustomizeWindowHint, only
// the hints named here are shown, so the title bar has no close, minimise or maximise button.
BuildingForm::BuildingForm(QWidget* parent, const QString& module) : QDialog(parent), module_(module) {
    setWindowTitle(buildingtext::kWindowCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

QColor BuildingForm::requiredYellow() { return QColor(0xFF, 0xFF, 0xC0); }
QColor BuildingForm::attentionBlue() { return QColor(0xC0, 0xFF, 0xFF); }
// Taken from the application palette, so a box reset to this colour looks like an untouched box.
QColor BuildingForm::windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor BuildingForm::buttonFace() { return QApplication::palette().color(QPalette::Button); }

// ---- controls -----------------------------------------------------------------------------------------

void BuildingForm::createSharedControls(const QString& verifyCaption, const QString& helpText) {
    lblProperty = named(new QLabel(this), QStringLiteral("lblProperty"));
    // The label gets its own copy of its font, made bold, so the change affects this label only.
    QFont bold = lblProperty->font();
    bold.setBold(true);
    lblProperty->setFont(bold);
    lblIncomeAveraging = named(new QLabel(this), QStringLiteral("lblIncomeAveraging"));
    lblIncomeAveraging->setFrameShape(QFrame::Box);
    lblIncomeAveraging->setAlignment(Qt::AlignCenter);
    cmdSetAsideHelp = named(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdSetAsideHelp"));
    cmdSetAsideHelp->setToolTip(QStringLiteral("Help with setting the Federal Income Designation"));
    connect(cmdSetAsideHelp, &QPushButton::clicked, this, [this] { cmdSetAsideHelp_Click(); });

    // Index 0 is OK and 1 is Cancel; each lambda captures its index so that cmdOkCancel_Click can
    // tell which button was pressed.
    const std::array<QString, 2> captions = {QStringLiteral("OK"), QStringLiteral("&Cancel")};
    for (int index = 0; index < 2; ++index) {
        cmdOKCancel[index] = named(new QPushButton(captions[index], this), indexed("cmdOKCancel", index));
        connect(cmdOKCancel[index], &QPushButton::clicked, this, [this, index] { cmdOkCancel_Click(index); });
    }
    // OK is the default button, so Enter in a box presses it.
    cmdOKCancel[0]->setDefault(true);
    cmdVerifyFormat = named(new QPushButton(verifyCaption, this), QStringLiteral("cmdVerifyFormat"));
    connect(cmdVerifyFormat, &QPushButton::clicked, this, [this] { cmdVerifyFormat_Click(); });
    cmdFormatHelp = named(new QPushButton(QStringLiteral("Format &Help"), this), QStringLiteral("cmdFormatHelp"));
    connect(cmdFormatHelp, &QPushButton::clicked, this, [this] { cmdFormatHelp_Click(); });
    // With autoDefault off, focusing one of these buttons does not take the default role away from
    // OK.
    for (QPushButton* button : {cmdOKCancel[0], cmdOKCancel[1], cmdVerifyFormat, cmdFormatHelp}) {
        button->setAutoDefault(false);
    }
    createHelpBox(helpText);
}

void BuildingForm::createHelpBox(const QString& helpText) {
    txtHelp = named(new QPlainTextEdit(this), QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    QString text = helpText;
    // The help texts end each line in CRLF; only the line feed is kept in the text given to the
    // editor.
    txtHelp->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The width comes from helpSize, so there is no horizontal bar, while the vertical bar is
    // always shown.
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtHelp->hide();
}

// index must be below 12, the size of txtBuilding. The box is stored there, where boxIndex looks
// for it, and every text change calls txtBuilding_Change with the same index.
QLineEdit* BuildingForm::createTextBox(int index, QWidget* parent, int maxLength) {
    auto* box = named(new QLineEdit(parent), indexed("txtBuilding", index));
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, index] { txtBuilding_Change(index); });
    txtBuilding[index] = box;
    return box;
}

// The options are stored in optTaxCreditValue in caption order. The options column takes the spare
// width and the X and ? buttons sit in a narrow column on the right.
QGroupBox* BuildingForm::createTaxCreditFrame(QWidget* parent) {
    auto* frame = named(new QGroupBox(QStringLiteral("  Tax Credit Value"), parent), QStringLiteral("fraTaxCredit"));
    auto* options = new QVBoxLayout;
    for (int index = 0; index < 4; ++index) {
        optTaxCreditValue[index] =
            named(new QRadioButton(kTaxCreditCaptions[index], frame), indexed("optTaxCreditValue", index));
        options->addWidget(optTaxCreditValue[index]);
    }
    cmdClearControls = named(new QPushButton(QStringLiteral("X"), frame), QStringLiteral("cmdClearControls"));
    cmdClearControls->setToolTip(QStringLiteral("Clear ALL Tax Credit Value Controls"));
    connect(cmdClearControls, &QPushButton::clicked, this, [this] { cmdClearControls_Click(); });
    cmdHelpTaxCreditValue = named(new QPushButton(QStringLiteral("?"), frame), QStringLiteral("cmdHelpTaxCreditValue"));
    cmdHelpTaxCreditValue->setToolTip(QStringLiteral("Help with setting the Federal Income Designation"));
    connect(cmdHelpTaxCreditValue, &QPushButton::clicked, this, [this] { cmdHelpTaxCreditValue_Click(); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmdClearControls, cmdHelpTaxCreditValue}) {
        button->setAutoDefault(false);
        // Each button is made about square: a size-hint height of 23 gives a width of 27.
        button->setFixedWidth(button->sizeHint().height() + 4);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QHBoxLayout(frame);
    layout->addLayout(options, 1);
    layout->addLayout(buttons);
    return frame;
}

// ---- colours ------------------------------------------------------------------------------------------

void BuildingForm::colourBox(QLineEdit* box, const QColor& colour) {
    // Only the Base role of the box's palette copy changes, so the text and other colours stay as
    // they were; boxColour reads the same role back.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

QColor BuildingForm::boxColour(const QLineEdit* box) { return box->palette().color(QPalette::Base); }

void BuildingForm::colourByText(QLineEdit* box, const QColor& empty) {
    // For example, colourByText(box, requiredYellow()) paints an empty box yellow and a filled one
    // in the window background colour.
    colourBox(box, box->text().isEmpty() ? empty : windowBackground());
}

// ---- loading ------------------------------------------------------------------------------------------

std::optional<buildingstore::Fields> BuildingForm::loadStoredBuilding() {
    // Looks up gBldgNumber of gPropNumber in the file at gDBFullPath. When no row is found it
    // shows the message, sets loaded_ false so that isLoaded reports the refusal and showEvent
    // closes the window, and returns nothing.
    db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
    std::optional<buildingstore::Fields> stored = buildingstore::loadBuilding(reportFile, gPropNumber, gBldgNumber);
    if (!stored) {
        ui::msgBox(buildingtext::buildingGone(gBldgNumber), ui::vbOKOnly | ui::vbExclamation,
                   buildingtext::kBuildingGoneTitle);
        refuseLoading();
        return std::nullopt;
    }
    // Only a found row marks the window as editing a stored building.
    editing_ = true;
    return stored;
}

void BuildingForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!loaded_) {
        // Shown all the same by a caller that did not ask: it closes at once.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    // After the dialog has focused its first box, so that the activation's caret stands.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// ---- tax credit value ---------------------------------------------------------------------------------

void BuildingForm::setTaxCreditValue(const db::Value& code) {
    // A null code checks no option, codes 1 to 4 check option code − 1, and any other code leaves
    // all four unchecked. For example, code 3 checks optTaxCreditValue[2].
    const int chosen = code.isNull() ? 0 : code.toInt();
    for (int index = 0; index < 4; ++index) {
        // An auto-exclusive radio button cannot be unchecked by setChecked(false), so exclusivity
        // is turned off around each change and then restored.
        optTaxCreditValue[index]->setAutoExclusive(false);
        optTaxCreditValue[index]->setChecked(chosen == index + 1);
        optTaxCreditValue[index]->setAutoExclusive(true);
    }
}

db::Value BuildingForm::taxCreditValue() const {
    // -1 marks the case where no option is checked, which gives a null value; otherwise the third
    // option, for example, gives 3.
    const int index = formbuild::checkedIndex(optTaxCreditValue, -1);
    return index < 0 ? db::Value() : db::Value(index + 1);
}

// Passing a null value unchecks all four options.
void BuildingForm::cmdClearControls_Click() { setTaxCreditValue(db::Value()); }

// ---- help messages and the format help ----------------------------------------------------------------

void BuildingForm::cmdHelpTaxCreditValue_Click() {
    ui::msgBox(buildingtext::kTaxCreditHelp, ui::vbOKOnly | ui::vbExclamation, buildingtext::kTaxCreditTitle);
}

void BuildingForm::cmdSetAsideHelp_Click() {
    ui::msgBox(setAsideHelpText(), ui::vbOKOnly | ui::vbExclamation, buildingtext::kSetAsideTitle);
}

// By default only OK and Cancel are locked; a window may override this to lock more buttons.
QList<QPushButton*> BuildingForm::buttonsLockedByHelp() const { return {cmdOKCancel[0], cmdOKCancel[1]}; }

void BuildingForm::cmdFormatHelp_Click() {
    bool show = false;
    // "Format &Help" opens the box, "Close &Help" closes it, and any other caption does nothing.
    if (cmdFormatHelp->text() == QLatin1String("Format &Help")) {
        show = true;
    } else if (cmdFormatHelp->text() != QLatin1String("Close &Help")) {
        return;
    }
    cmdFormatHelp->setText(show ? QStringLiteral("Close &Help") : QStringLiteral("Format &Help"));
    // While the help shows, the locked buttons are disabled; closing the help enables them again.
    for (QPushButton* button : buttonsLockedByHelp()) {
        button->setEnabled(!show);
    }
    if (show) {
        // The box is placed before each showing, so it fits the dialog's current size.
        placeHelpBox();
        txtHelp->show();
        // Sibling widgets stack in creation order, so raise lifts the box above the controls
        // created after it.
        txtHelp->raise();
    } else {
        txtHelp->hide();
    }
}

void BuildingForm::placeHelpBox() {
    // The top is kHelpGap below the button's bottom edge, in dialog coordinates. With the button's
    // bottom at y 300 in a dialog 560 wide and 500 high, and helpSize 600×400, the box is at x 4,
    // y 304, with width min(600, 552) = 552 and height min(400, 500 − 304 − 4) = 192.
    const int top = cmdFormatHelp->mapTo(this, QPoint(0, cmdFormatHelp->height() + kHelpGap)).y();
    const QSize size = helpSize();
    txtHelp->setGeometry(kHelpGap, top, std::min(size.width(), width() - 2 * kHelpGap),
                         std::min(size.height(), height() - top - kHelpGap));
}

// ---- focus and keys -----------------------------------------------------------------------------------

int BuildingForm::boxIndex(const QObject* watched) const {
    // Searches all 12 slots and skips the unused ones, which are null. It returns -1 for any
    // object that is not a registered box, and eventFilter then passes that object's events on.
    for (int index = 0; index < static_cast<int>(txtBuilding.size()); ++index) {
        if (txtBuilding[index] != nullptr && txtBuilding[index] == watched) {
            return index;
        }
    }
    return -1;
}

void BuildingForm::txtBuilding_GotFocus(int index) {
    FS_TRAP(module_, QStringLiteral("Sub txtBuilding_GotFocus"));
    gSelText(txtBuilding[index]);
}

// The key passes when digitsAndHyphenOnly is false. Otherwise the listed navigation and editing
// keys pass, as do keys that type nothing, and a typed character passes only when it is a digit or
// '-'. For example, '7' and '-' are kept, while 'a' and '/' are discarded.
bool BuildingForm::isDiscardedKey(const QKeyEvent& key, bool digitsAndHyphenOnly) {
    if (!digitsAndHyphenOnly) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            return false;
        default:
            break;
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return false;  // moving the caret, no character typed
    }
    // Only the first character of the key's text is tested.
    const QChar c = text.front();
    return !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'));
}

bool BuildingForm::eventFilter(QObject* watched, QEvent* event) {
    // Only events of registered boxes are handled here; every event still goes on to
    // QDialog::eventFilter unless it is stopped below.
    const int index = boxIndex(watched);
    if (index >= 0) {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (isWithinWindow(*static_cast<QFocusEvent*>(event))) {
                    txtBuilding_GotFocus(index);
                }
                break;
            case QEvent::FocusOut:
                if (isWithinWindow(*static_cast<QFocusEvent*>(event))) {
                    txtBuilding_LostFocus(index);
                }
                break;
            case QEvent::KeyPress:
                // A key that the window's txtBuilding_KeyPress refuses is accepted and stopped
                // here, so the box never receives it.
                if (!txtBuilding_KeyPress(index, *static_cast<QKeyEvent*>(event))) {
                    event->accept();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
