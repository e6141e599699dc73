// The member frame's fields while the user works in them: key filters, colours, the change mark
// for the certification window, the race and ethnicity boxes with their rules, the two fill-in
// commands and the help buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/entrymessages.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/typedvalues.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/membercodes.h"
#include "platform/ui.h"

using namespace unitentry;

namespace {

// Key code of the double-quote character, the one key the name boxes refuse.
constexpr int kDoubleQuote = 34;

// Member ID keys: digits, the letters N, O and E in either case, backspace and clipboard keys. The
// letters allow "none" to be typed; txtMemberID_LostFocus turns any of them into "NONE".
bool memberIDKey(int code) {
    const QChar c(code);
    return entryfields::isDigitKey(code) || QStringLiteral("NOEnoe").contains(c) || code == entryfields::kBackspace ||
           entryfields::isClipboardKey(code);
}

// Date keys: digits, '-' and '/', backspace and clipboard keys; the text is reformatted by
// reshownDate when the box loses focus.
bool dateOfBirthKey(int code) {
    return entryfields::isDigitKey(code) || code == '-' || code == '/' || code == entryfields::kBackspace ||
           entryfields::isClipboardKey(code);
}

}  // namespace

void frmUnitsCAAdd::connectMemberFrame() {
    // textChanged fires for setText in code as well as for typing, so filling the frame runs these
    // handlers too; noteMemberChange ignores them while bFormLoading is set.
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMemberID}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtName_Change(box); });
    }
    connect(txtMidName, &QLineEdit::textChanged, this, [this] { txtMidName_Change(); });
    connect(txtDOB, &QLineEdit::textChanged, this, [this] { txtDOB_Change(); });
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMidName}) {
        // Last, first and middle names accept every key but the double quote and select their text
        // on focus.
        entryfields::filterKeys(box, [](int code) { return code != kDoubleQuote; });
        entryfields::onFocus(box, [box] { gSelText(box); });
    }
    entryfields::filterKeys(txtMemberID, memberIDKey);
    // Member ID selects its text on entry and is normalised to upper case or "NONE" on leaving.
    entryfields::onFocus(
        txtMemberID, [this] { gSelText(txtMemberID); }, [this] { txtMemberID_LostFocus(); });
    entryfields::filterKeys(txtDOB, dateOfBirthKey);
    entryfields::onFocus(
        txtDOB, [this] { gSelText(txtDOB); }, [this] { txtDOB_LostFocus(); });
    for (QComboBox* combo : {dboRelation, dboDisabled}) {
        entryfields::onFocus(combo, [combo] { gSelText(combo); });
    }
    // currentIndexChanged fires for any change, including selections made in code, and only
    // recolours; dboDisabled's activated signal, sent for a user's choice, also sets the change
    // mark. A relation change only recolours.
    connect(dboRelation, &QComboBox::currentIndexChanged, this, [this] { dboRelation_Change(); });
    connect(dboDisabled, &QComboBox::currentIndexChanged, this, [this] { dboDisabled_Change(false); });
    connect(dboDisabled, &QComboBox::activated, this, [this] { dboDisabled_Change(true); });
    // toggled fires for the button being unchecked as well as the one being checked, so switching
    // options runs optFTStudent_Click twice; the second run sees the final state.
    for (QRadioButton* option : optFTStudent) {
        connect(option, &QRadioButton::toggled, this, [this] { optFTStudent_Click(); });
    }
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdLiveInCaretaker, &QPushButton::clicked, this, [this] { cmdLiveInCaretaker_Click(); });
    connect(cmdUnbornChild, &QPushButton::clicked, this, [this] { cmdUnbornChild_Click(); });
    connect(cmdHelp_SocSecNumber, &QPushButton::clicked, this, [this] { cmdHelp_SocSecNumber_Click(); });
    connect(cmdHHRelationChange, &QPushButton::clicked, this, [this] { cmdHHRelationChange_Click(); });
    // Each lambda captures its box number by value; boxes are numbered from 1 to kBoxes.
    for (int index = 1; index <= RaceBoxRules::kBoxes; ++index) {
        connect(chkRace[index], &QCheckBox::toggled, this, [this, index] { chkRace_Click(index); });
    }
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        connect(chkEthnicity[index], &QCheckBox::toggled, this, [this, index] { chkEthnicity_Click(index); });
    }
    // The two ethnicity help buttons pass 0 and 1, which show and hide the help frame.
    for (int index = 0; index < 2; ++index) {
        connect(cmdHelpEthnicity[index], &QPushButton::clicked, this, [this, index] { cmdHelpEthnicity_Click(index); });
    }
}

void frmUnitsCAAdd::noteMemberChange() {
    // While the form is loading, field changes are fills rather than edits and leave
    // gRaceEthnicityChanged alone.
    if (!bFormLoading) {
        gRaceEthnicityChanged = true;
    }
}

// ---- text fields ------------------------------------------------------------------------------------

void frmUnitsCAAdd::txtName_Change(QLineEdit* box) {
    noteMemberChange();
    entryfields::setBackColour(box,
                               box->text().isEmpty() ? entryfields::requiredColour() : entryfields::windowColour());
}

void frmUnitsCAAdd::txtMidName_Change() { noteMemberChange(); }

void frmUnitsCAAdd::txtDOB_Change() {
    // An empty date of birth turns light blue only under HUD highlighting; otherwise it keeps its
    // colour.
    noteMemberChange();
    if (!txtDOB->text().isEmpty()) {
        entryfields::setBackColour(txtDOB, entryfields::windowColour());
    } else if (hudHighlighting()) {
        entryfields::setBackColour(txtDOB, entryfields::hudRequestedColour());
    }
}

// Any of the letters of "NONE" makes the entry "NONE"; other text is kept in upper case.
void frmUnitsCAAdd::txtMemberID_LostFocus() {
    // Example: "ne" becomes "NONE", a pasted "ab12" becomes "AB12", and "1234" is kept as is.
    const QString upper = txtMemberID->text().toUpper();
    const bool none =
        upper.contains(QLatin1Char('N')) || upper.contains(QLatin1Char('O')) || upper.contains(QLatin1Char('E'));
    txtMemberID->setText(none ? QStringLiteral("NONE") : upper);
}

// Runs reshownDate on the typed text when focus leaves, so the box shows the date in its
// reformatted form.
void frmUnitsCAAdd::txtDOB_LostFocus() { txtDOB->setText(reshownDate(txtDOB->text())); }

// ---- code combos and the student options --------------------------------------------------------------

void frmUnitsCAAdd::colourCodeCombo(QComboBox* combo, QLabel* label, const QString& caption) {
    // A combo with a choice gets the window colour and its label is reset to the caption in
    // button-text colour; an empty combo turns light blue only under HUD highlighting and its
    // label is left as it was.
    if (!combo->currentText().isEmpty()) {
        entryfields::setBackColour(combo, entryfields::windowColour());
        label->setText(caption);
        entryfields::setForeColour(label, entryfields::buttonTextColour());
    } else if (hudHighlighting()) {
        entryfields::setBackColour(combo, entryfields::hudRequestedColour());
    }
}

void frmUnitsCAAdd::dboRelation_Change() {
    colourCodeCombo(dboRelation, lblRelationship, QStringLiteral("Relationship"));
}

void frmUnitsCAAdd::dboDisabled_Change(bool valueHandler) {
    // Only the user-choice path (true) marks a change; index changes alone just recolour.
    if (valueHandler) {
        noteMemberChange();
    }
    colourCodeCombo(dboDisabled, lblDisabled, QStringLiteral("Disabled"));
}

void frmUnitsCAAdd::colourStudentGroup(const QColor& colour) {
    // The student group is the frame and both option buttons, coloured together.
    for (QWidget* control : std::initializer_list<QWidget*>{fraFTStudent, optFTStudent[0], optFTStudent[1]}) {
        entryfields::setBackColour(control, colour);
    }
}

void frmUnitsCAAdd::optFTStudent_Click() {
    // Either option checked gives the button-face colour; neither checked gives light blue under
    // HUD highlighting.
    if (optFTStudent[0]->isChecked() || optFTStudent[1]->isChecked()) {
        colourStudentGroup(entryfields::buttonFaceColour());
    } else if (hudHighlighting()) {
        colourStudentGroup(entryfields::hudRequestedColour());
    }
}

void frmUnitsCAAdd::cmdClear_Click() {
    for (QRadioButton* option : optFTStudent) {
        // An auto-exclusive radio button ignores setChecked(false) while it is the checked one, so
        // exclusivity is switched off around the uncheck and restored.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    if (hudHighlighting()) {
        colourStudentGroup(entryfields::hudRequestedColour());
    }
}

// ---- race and ethnicity boxes ----------------------------------------------------------------------------

void frmUnitsCAAdd::chkRace_Click(int index) {
    // syncingBoxes_ is set while showRaceBoxes redraws the boxes; without it each redraw's toggled
    // signal would re-enter setRaceBox.
    if (!syncingBoxes_) {
        setRaceBox(index, chkRace[index]->isChecked());
    }
}

void frmUnitsCAAdd::chkEthnicity_Click(int index) {
    if (!syncingBoxes_) {
        setEthnicityBox(index, chkEthnicity[index]->isChecked());
    }
}

void frmUnitsCAAdd::setRaceBox(int index, bool checked) {
    // The click goes to races_, whose rules decide the final states; the boxes are then redrawn
    // from races_, so a box the rules refuse or clear flips back on screen.
    races_.set(index, checked);
    showRaceBoxes();
    // Only a positive takeRuleRuns count sets the change mark.
    if (races_.takeRuleRuns() > 0) {
        noteMemberChange();
    }
    // One warning is shown for each refusal that takeRefusals reports.
    for (int refused = races_.takeRefusals(); refused > 0; --refused) {
        ui::msgBox(QStringLiteral("The maximum of six race designations has been reached."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Maximum Races Designations Set"));
    }
    colourRaceGroup();
}

void frmUnitsCAAdd::setEthnicityBox(int index, bool checked) {
    // bMemberSetup is handed to the ethnicity rules, and while it is set the group is not
    // recoloured, since loadRaceAndEthnicity colours it once after loading.
    ethnicities_.set(index, checked, bMemberSetup);
    showEthnicityBoxes();
    if (ethnicities_.takeRuleRuns() > 0) {
        noteMemberChange();
    }
    if (!bMemberSetup) {
        colourEthnicityGroup(true);
    }
}

void frmUnitsCAAdd::showRaceBoxes() {
    syncingBoxes_ = true;
    for (int index = 1; index <= RaceBoxRules::kBoxes; ++index) {
        chkRace[index]->setChecked(races_.checked(index));
        // Race boxes also take their enabled state from races_, so the rules can lock boxes;
        // ethnicity boxes only follow their checked state.
        chkRace[index]->setEnabled(races_.enabled(index));
    }
    syncingBoxes_ = false;
}

void frmUnitsCAAdd::showEthnicityBoxes() {
    syncingBoxes_ = true;
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        chkEthnicity[index]->setChecked(ethnicities_.checked(index));
    }
    syncingBoxes_ = false;
}

void frmUnitsCAAdd::cmdHelpEthnicity_Click(int index) {
    // Button 0 shows the help frame and button 1 hides it; raise keeps it above overlapping
    // widgets. Any other index is ignored.
    if (index == 0 || index == 1) {
        fraEthnicityHelp->setVisible(index == 0);
        fraEthnicityHelp->raise();
    }
}

// ---- fill-in commands and help --------------------------------------------------------------------------

void frmUnitsCAAdd::fillInMember(const QString& last, const QString& first, const QString& relation,
                                 bool ethnicityToo) {
    // Each setText below fires its textChanged handler, so colours and the change mark follow the
    // placeholder values.
    txtLastName->setText(last);
    txtFirstName->setText(first);
    txtMemberID->setText(QStringLiteral("0000"));
    txtDOB->setText(QStringLiteral("11-11-1111"));
    optFTStudent[1]->setChecked(true);
    // Set through setRaceBox and setEthnicityBox so the box rules and colouring run as for a
    // click; the ethnicity box is filled only when ethnicityToo is true, which only the caretaker
    // command passes.
    setRaceBox(membercodes::kRaceDidNotRespond, true);
    if (ethnicityToo) {
        setEthnicityBox(membercodes::kEthnicityDidNotRespond, true);
    }
    entryfields::selectCode(dboRelation, relation);
    // Called directly after selectCode so the colour and label update, and
    // dboDisabled_Change(true) also sets the change mark as a user choice would.
    dboRelation_Change();
    entryfields::selectCode(dboDisabled, QStringLiteral("TDR"));
    dboDisabled_Change(true);
}

void frmUnitsCAAdd::cmdLiveInCaretaker_Click() {
    const QString text =
        QStringList{QStringLiteral("Do want to add a LIVE-IN CARETAKER as a household member?"),
                    QStringLiteral("(Live-in Cartakers are not included in the unit occupancy count.)"), QString(),
                    QStringLiteral("   YES - ADD a Live-in Caretaker"),
                    QStringLiteral("   NO - DO NOT add a Live-in Caretaker")}
            .join(kCRLF);
    // The answer sets bAddLiveInAide either way, so answering No after an earlier Yes clears the
    // flag but leaves the filled-in fields; memberEntry reads the flag to pick the relationship.
    bAddLiveInAide =
        ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Enter  a Live-in Caretaker")) == ui::vbYes;
    if (bAddLiveInAide) {
        fillInMember(QStringLiteral("Live-in"), QStringLiteral("Caretaker"), membercodes::kRelationLiveInAide, true);
    }
}

void frmUnitsCAAdd::cmdUnbornChild_Click() {
    const QString text = QStringList{QStringLiteral("Do want to add an UNBORN CHILD as a household member?"), QString(),
                                     QStringLiteral("   YES - ADD an unborn child"),
                                     QStringLiteral("   NO - DO NOT add an unborn child")}
                             .join(kCRLF);
    // As for the caretaker: the answer sets bAddUnbornChild, and a Yes fills the member without an
    // ethnicity.
    bAddUnbornChild =
        ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Enter an Unborn Child")) == ui::vbYes;
    if (bAddUnbornChild) {
        fillInMember(QStringLiteral("Unborn"), QStringLiteral("Child"), membercodes::kRelationUnbornChild, false);
    }
}

void frmUnitsCAAdd::cmdHelp_SocSecNumber_Click() {
    // Information only; nothing on the frame changes.
    ui::msgBox(QStringLiteral("If the last four digits of the Social Security number are unknown then enter '0000'."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Social Securtiy Number"));
}

void frmUnitsCAAdd::cmdHHRelationChange_Click() {
    // Explains the head-of-household change in text only; the relation combo stays disabled for
    // the head.
    ui::msgBox(QStringLiteral("If you need to change who is the head of the Head of Household you must change the name "
                              "of the current Head of Household, and all of their related information, to the NEW "
                              "Head of Household here and now.") +
                   kCRLF + kCRLF +
                   QStringLiteral("If the new Head of Household is a current family member then after you've entered "
                                  "their information as Head of Household here you must then delete them from the "
                                  "list of household members on the TIC form."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("How to Change the Head of Household"));
}
