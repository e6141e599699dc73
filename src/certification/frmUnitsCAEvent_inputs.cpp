// The sections' entry boxes: what each lets the user type or paste, the selection of its text on
// entry while a certification is open for entry, and the wiring of every section handler to its
// control's notifications. Setting a box's text, an option or a check box from code raises its
// handler as the user's change would.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/inputvalidator_qt.h"
#include "common/global_qt.h"
#include "common/globals.h"

namespace {

// Through a pointer-to-member, one static table names a box on whichever form installs it;
// connectSectionInputs resolves it with this->*box, and maxTyped is passed unchanged to
// InputRuleValidator::install.
struct BoxRule {
    QLineEdit* frmUnitsCAEvent::*box;
    tic::InputRule rule;
    int maxTyped;
};

// The typed boxes and their rules; the gross rent and the total assistance are worked out, never typed.
const BoxRule kBoxRules[] = {
    {&frmUnitsCAEvent::txtEventDate, tic::InputRule::Date, 0},
    {&frmUnitsCAEvent::txtMoveInDate, tic::InputRule::Date, 0},
    {&frmUnitsCAEvent::txtLihtcCertDate, tic::InputRule::Date, 0},
    {&frmUnitsCAEvent::txtHHoldSizeAtCert, tic::InputRule::Count, 2},
    {&frmUnitsCAEvent::txtHHSizeAtMoveIn, tic::InputRule::Count, 2},
    {&frmUnitsCAEvent::txtTotalIncome, tic::InputRule::Amount, 10},
    {&frmUnitsCAEvent::txtIncomeLimit, tic::InputRule::Amount, 10},
    {&frmUnitsCAEvent::txtIncomeAtMoveIn, tic::InputRule::Amount, 10},
    {&frmUnitsCAEvent::txtRent, tic::InputRule::SignedAmount, 8},
    {&frmUnitsCAEvent::txtUtility, tic::InputRule::Amount, 8},
    {&frmUnitsCAEvent::txtNonOptional, tic::InputRule::Amount, 8},
    {&frmUnitsCAEvent::txtRentLimit, tic::InputRule::SignedAmount, 0},
    {&frmUnitsCAEvent::txtFedRentAssist, tic::InputRule::Amount, 0},
    {&frmUnitsCAEvent::txtOtherNonFedRentAssist, tic::InputRule::Amount, 0},
    {&frmUnitsCAEvent::txtOtherProgramStatus, tic::InputRule::Percentage, 3},
};

// Entering a box while a certification is open for entry selects its text.
void selectOnEntry(QLineEdit* box) {
    // gEditingEvent is read on each entry, not when the callback is attached, so a box entered
    // while a certification is only shown keeps its text unselected even if editing began after
    // connection.
    entryfields::onFocus(box, [box] {
        if (gEditingEvent) {
            gSelText(box);
        }
    });
}

// A double-click on an option of the source frame.
class DoubleClickWatch : public QObject {
public:
    // The watch is parented to the option it watches (see connectSectionHandlers), so Qt deletes
    // it together with that option.
    DoubleClickWatch(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            handler_();
        }
        // The base filter does not consume the event, so the double-click still reaches the option
        // after the handler has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

// `first` lets a caller skip leading options; every call in this document starts at 0, so each
// option index from 0 to N-1 is wired.
template <std::size_t N, class Handler>
void onOptionChosen(std::array<QRadioButton*, N>& options, QObject* context, Handler handler, int first = 0) {
    for (int i = first; i < static_cast<int>(N); ++i) {
        // Deselecting an option raises nothing.
        QObject::connect(options[static_cast<std::size_t>(i)], &QRadioButton::toggled, context, [handler, i](bool on) {
            if (on) {
                // The handler receives the option's array index: choosing optHOME[2] calls
                // optHOME_Click(2).
                handler(i);
            }
        });
    }
}

}  // namespace

void frmUnitsCAEvent::connectSectionInputs() {
    // Each box named in kBoxRules gets its validator, which limits what can be typed or pasted;
    // boxes absent from the table are not restricted this way.
    for (const BoxRule& entry : kBoxRules) {
        InputRuleValidator::install(this->*entry.box, entry.rule, entry.maxTyped);
    }
    // These three boxes are made read-only and get no validator, so their text changes only from
    // code.
    for (QLineEdit* computed : {txtGrossRent, txtRentTotalAssistance, txtSourceOfFedRentAssistDescription}) {
        computed->setReadOnly(true);
    }
    // Selection on entry also covers the read-only boxes and the other-program name and status
    // boxes.
    for (QLineEdit* box :
         {txtEventDate, txtMoveInDate, txtLihtcCertDate, txtHHoldSizeAtCert, txtHHSizeAtMoveIn, txtTotalIncome,
          txtIncomeLimit, txtIncomeAtMoveIn, txtRent, txtUtility, txtNonOptional, txtRentLimit, txtGrossRent,
          txtFedRentAssist, txtOtherNonFedRentAssist, txtRentTotalAssistance, txtSourceOfFedRentAssistDescription,
          txtOtherProgramName, txtOtherProgramStatus}) {
        selectOnEntry(box);
    }
    // Every box starts with the button face; the colouring handlers repaint them once a
    // certification is shown or typed in. The other-program name and status boxes are left as they
    // are.
    for (QLineEdit* box :
         {txtEventDate, txtMoveInDate, txtLihtcCertDate, txtHHoldSizeAtCert, txtHHSizeAtMoveIn, txtTotalIncome,
          txtIncomeLimit, txtIncomeAtMoveIn, txtRent, txtUtility, txtNonOptional, txtRentLimit, txtGrossRent,
          txtFedRentAssist, txtOtherNonFedRentAssist, txtRentTotalAssistance, txtSourceOfFedRentAssistDescription}) {
        entryfields::setBackColour(box, entryfields::buttonFaceColour());
    }
}

void frmUnitsCAEvent::connectSectionHandlers() {
    connectSectionInputs();
    // The wrapper drops textChanged's QString and uses the form as context, so the connection ends
    // when the form is destroyed. Because setText raises textChanged, a LostFocus reformat that
    // changes the text runs the matching _Change handler again.
    const auto onText = [this](QLineEdit* box, auto handler) {
        connect(box, &QLineEdit::textChanged, this, [handler] { handler(); });
    };
    onText(txtEventDate, [this] { txtEventDate_Change(); });
    onText(txtMoveInDate, [this] { txtMoveInDate_Change(); });
    onText(txtLihtcCertDate, [this] { txtLihtcCertDate_Change(); });
    onText(txtTotalIncome, [this] { txtTotalIncome_Change(); });
    onText(txtIncomeLimit, [this] { txtIncomeLimit_Change(); });
    onText(txtIncomeAtMoveIn, [this] { txtIncomeAtMoveIn_Change(); });
    onText(txtHHSizeAtMoveIn, [this] { txtHHSizeAtMoveIn_Change(); });
    onText(txtHHoldSizeAtCert, [this] { txtHHoldSizeAtCert_Change(); });
    // The five rent boxes share one handler that is told which box changed; txtGrossRent is
    // read-only but is still watched, because its text is set from code.
    for (QLineEdit* box : {txtRent, txtUtility, txtNonOptional, txtGrossRent, txtRentLimit}) {
        onText(box, [this, box] { txtRentAmount_Change(box); });
    }
    onText(txtFedRentRestriction, [this] { txtFedRentRestriction_Change(); });
    onText(txtFedRentAssist, [this] { txtFedRentAssist_Change(); });
    onText(txtOtherNonFedRentAssist, [this] { txtOtherNonFedRentAssist_Change(); });
    onText(txtRentTotalAssistance, [this] { txtRentTotalAssistance_Change(); });
    onText(txtSourceOfFedRentAssist, [this] { txtSourceOfFedRentAssist_Change(); });

    // The empty first callback means nothing runs on entry; only leaving the box runs the handler.
    entryfields::onFocus(txtEventDate, {}, [this] { txtEventDate_LostFocus(); });
    entryfields::onFocus(txtMoveInDate, {}, [this] { txtMoveInDate_LostFocus(); });
    entryfields::onFocus(txtLihtcCertDate, {}, [this] { txtLihtcCertDate_LostFocus(); });
    entryfields::onFocus(txtTotalIncome, {}, [this] { txtTotalIncome_LostFocus(); });
    entryfields::onFocus(txtIncomeLimit, {}, [this] { txtIncomeLimit_LostFocus(); });
    entryfields::onFocus(txtIncomeAtMoveIn, {}, [this] { txtIncomeAtMoveIn_LostFocus(); });
    // Tenant rent, utility and non-optional charges share one leave handler, which is told which
    // part was left.
    for (QLineEdit* part : {txtRent, txtUtility, txtNonOptional}) {
        entryfields::onFocus(part, {}, [this, part] { txtRentPart_LostFocus(part); });
    }
    entryfields::onFocus(txtRentLimit, {}, [this] { txtRentLimit_LostFocus(); });
    entryfields::onFocus(txtFedRentAssist, {}, [this] { txtFedRentAssist_LostFocus(); });
    entryfields::onFocus(txtOtherNonFedRentAssist, {}, [this] { txtOtherNonFedRentAssist_LostFocus(); });
    // QComboBox::lineEdit() returns null for a combo that is not editable, so this line requires
    // cboFederalIncomeDesignation to be editable by this point.
    entryfields::onFocus(cboFederalIncomeDesignation->lineEdit(), {},
                         [this] { cboFederalIncomeDesignation_LostFocus(); });

    connect(cmdClearSubsidyType, &QPushButton::clicked, this, [this] { cmdClearSubsidyType_Click(); });
    // Only source options 1 to 8 are watched; optSourceFedAssist[0] gets no double-click handler.
    for (int i = 1; i <= 8; ++i) {
        optSourceFedAssist[i]->installEventFilter(
            new DoubleClickWatch(optSourceFedAssist[i], [this, i] { optSourceFedAssist_DblClick(i); }));
    }
    onOptionChosen(optStudent, this, [this](int i) { optStudent_Click(i); });
    onOptionChosen(optStudentExplanation, this, [this](int i) { optStudentExplanation_Click(i); });
    onOptionChosen(optUnitType, this, [this](int i) { optUnitType_Click(i); });
    onOptionChosen(optHOME, this, [this](int i) { optHOME_Click(i); });
    onOptionChosen(optTaxExempt, this, [this](int i) { optTaxExempt_Click(i); });
    onOptionChosen(optAHDP, this, [this](int i) { optAHDP_Click(i); });
    // Unlike the options, a check box's toggled signal fires both when it is checked and when it
    // is unchecked, so chkOtherProgram_Click runs on every change of boxes 0 to 4.
    for (int i = 0; i < 5; ++i) {
        connect(chkOtherProgram[i], &QCheckBox::toggled, this, [this, i] { chkOtherProgram_Click(i); });
    }
    // The clear buttons are indexed from 1 to 6; no button 0 is connected.
    for (int i = 1; i <= 6; ++i) {
        connect(cmdClearOptionCntrls[i], &QPushButton::clicked, this, [this, i] { cmdClearOptionCntrls_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(cmdAddOtherPrgm[i], &QPushButton::clicked, this, [this, i] { cmdAddOtherPrgm_Click(i); });
    }
    connect(cboFederalIncomeDesignation, &QComboBox::editTextChanged, this,
            [this] { cboFederalIncomeDesignation_Change(); });
    // activated fires only on a choice made by the user, so setting the index from code does not
    // run cboBOND_RHTF_Click.
    connect(cboBOND_RHTF, &QComboBox::activated, this, [this] { cboBOND_RHTF_Click(); });
    // The household handlers are connected after every section handler has been wired.
    connectHouseholdHandlers();
}
