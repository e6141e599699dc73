// The form's controls: the unit, certification and member frames one above the other (only the
// mode's frames are shown), the buttons at the right, and the help panels over their frames.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAAdd.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;

namespace {

// Index 0 is empty so that caption n goes to chkRace[n]. The 16 captions cover indices 1 to 16,
// which buildRaceFrame places by number.
const QStringList kRaceCaptions{
    {},
    QStringLiteral("(1) White"),
    QStringLiteral("(2) Black/African American"),
    QStringLiteral("(3) American Indian/Alaskan Native"),
    QStringLiteral("(4a) Asian India"),
    QStringLiteral("(4b) Chinese"),
    QStringLiteral("(4c) Filipino"),
    QStringLiteral("(4d) Japanese"),
    QStringLiteral("(4e) Korean"),
    QStringLiteral("(4f) Vietnamese"),
    QStringLiteral("(4g) Other Asian"),
    QStringLiteral("(5a) Native Hawaiian"),
    QStringLiteral("(5b) Guamanian or Chamorro"),
    QStringLiteral("(5c) Samoan"),
    QStringLiteral("(5d) Other Pacific Islander"),
    QStringLiteral("(6) Other"),
    QStringLiteral("(7) Did Not Respond"),
};

// Index 0 is empty so that caption n goes to chkEthnicity[n]. buildEthnicityFrame places indices 1
// to 7.
const QStringList kEthnicityCaptions{
    {},
    QStringLiteral("Hispanic or Latino"),
    QStringLiteral("Not Hispanic or Latino"),
    QStringLiteral("Puerto Rican"),
    QStringLiteral("Cuban"),
    QStringLiteral("Mexican, Mexican American, Chicano/a"),
    QStringLiteral("Another Hispanic, Latino/a or Spanish Origin"),
    QStringLiteral("Did Not Respond"),
};

// Fills txtDateHelp, which lies over the event frame while the date help is open.
const QString kDateHelpText = QStringLiteral(
    "EFFECTIVE DATE: \n"
    "Enter the effective date of the certification. For move-in, this should\n"
    "be the move-in date. For annual income recertification's, this effective \n"
    "date should be no later than one year from the effective date of the \n"
    "previous (re)certification.\n"
    "\n"
    "MOVE-IN DATE: \n"
    "Enter the most recent date the household tax credit qualified. This could\n"
    "be the move-in date or in an acquisition rehab property, this is not the \n"
    "date the tenant moved into the unit, it is the most recent date the \n"
    "management company income qualified the unit for tax credit purposes. \n"
    "\n"
    "EFFECTIVE DATE OF LIHTC INCOME CERTIFICATION:\n"
    "Enter the date of the last certification where the tenant's income and\n"
    "assets were verified.\n");

// Fills Text1 in the ethnicity help panel.
const QString kEthnicityRulesText = QStringLiteral(
    "Rules:\n"
    "\n"
    "a) If any of the following are reported then \n"
    "    Hispanic or Latino must also be \n"
    "    reported.\n"
    "\n"
    "    Additionally, any one or more of the \n"
    "    following may be reported.\n"
    "      - Puerto Rican\n"
    "      - Cuban\n"
    "      - Mexican, Mexican American, \n"
    "        Chicano/a \n"
    "      - Another Hispanic, Latino/a or \n"
    "        Spanish  Origin\n"
    "\n"
    "b) The following are mutually exclusive:\n"
    "      - Hispanic or Latino,\n"
    "      - Not Hispanic or Latino\n"
    "      - Did Not Respond\n");

// Fills txtHH_Warning, which is hidden when the form is built.
const QString kHeadWarningText = QStringLiteral(
    "This is the Head of Household and the relationship cannot be changed \r\n"
    "but you can change information about the Head of Household.\r\n");

// A maxLength of 0 or less leaves Qt's default length limit. The date boxes pass 0 and rely on the
// key filter instead.
QLineEdit* textBox(QWidget* parent, const char* name, int maxLength, bool centred = false) {
    auto* box = named(new QLineEdit(parent), QLatin1String(name));
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
    }
    if (centred) {
        box->setAlignment(Qt::AlignCenter);
    }
    return box;
}

// A label that names a field and gives it the label's access key.
QLabel* caption(QWidget* parent, const QString& text, QWidget* field, const char* name = nullptr) {
    auto* label = new QLabel(text, parent);
    if (name != nullptr) {
        label->setObjectName(QLatin1String(name));
    }
    if (field != nullptr) {
        label->setBuddy(field);
    }
    return label;
}

// Read-only and outside the focus chain, so Tab skips these text panels.
QPlainTextEdit* lockedText(QWidget* parent, const char* name, const QString& text) {
    auto* box = named(new QPlainTextEdit(text, parent), QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The width comes from 18 characters, not from the items, so filling the combo later does not
// resize it.
QComboBox* codeCombo(QWidget* parent, const char* name) {
    auto* combo = named(new QComboBox(parent), QLatin1String(name));
    combo->setMinimumContentsLength(18);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

// A button as wide as its one-character caption ("?", "X").
QPushButton* smallButton(QWidget* parent, const QString& caption, const QString& name) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    // The width is two 'M' advances plus 12 pixels, whatever the caption.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
    return button;
}

// Typed digits only, nothing pasted: the household size of a self-certification.
void refusePasting(QLineEdit* box) {
    // Removing the context menu and drops leaves only the keyboard. The key filter in
    // connectEventFrame passes only digits and backspace, so clipboard keys are blocked as well.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
}

}  // namespace

// The frames stack in column 0 and the buttons sit to their right. The connect calls come last
// because they use every widget created here.
void frmUnitsCAAdd::buildControls() {
    auto* frames = new QGridLayout;
    frames->addWidget(buildUnitFrame(), 0, 0);
    frames->addWidget(buildEventFrame(), 1, 0);
    txtDateHelp = lockedText(this, "txtDateHelp", kDateHelpText);
    // Ignored size policies keep the hidden panel from enlarging row 1 when its text is longer
    // than the event frame.
    txtDateHelp->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    txtDateHelp->setVisible(false);
    frames->addWidget(txtDateHelp, 1, 0);
    frames->addWidget(buildMemberFrame(), 2, 0);

    const std::array<QString, 2> captions{QStringLiteral("OK"), QStringLiteral("&Cancel")};
    auto* buttons = new QVBoxLayout;
    for (int index = 0; index < 2; ++index) {
        // The buttons are kept in indexed arrays; the click handler gets the index, 0 for OK and 1
        // for Cancel.
        cmdOKCancel[index] = named(new QPushButton(captions[index], this), indexed("cmdOKCancel", index));
        connect(cmdOKCancel[index], &QPushButton::clicked, this, [this, index] { cmdOKCancel_Click(index); });
        buttons->addWidget(cmdOKCancel[index]);
    }
    cmdHelp[1] = named(new QPushButton(QStringLiteral("Help"), this), indexed("cmdHelp", 1));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    connect(cmdHelp[1], &QPushButton::clicked, this, [this] { cmdHelp_Click(1); });
    // The Date Help button is hidden when built; its caption is the toggle state read by
    // cmdDateHelp_Click.
    cmdDateHelp[1] = named(new QPushButton(QStringLiteral("Date Help"), this), indexed("cmdDateHelp", 1));
    cmdDateHelp[1]->setVisible(false);
    connect(cmdDateHelp[1], &QPushButton::clicked, this, [this] { cmdDateHelp_Click(1); });
    for (QPushButton* button : {cmdOKCancel[0], cmdOKCancel[1], cmdHelp[1], cmdDateHelp[1]}) {
        button->setAutoDefault(false);
    }
    cmdOKCancel[0]->setDefault(true);
    buttons->addWidget(cmdHelp[1]);
    buttons->addWidget(cmdDateHelp[1]);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    // The dialog's size follows the layout, so showing or hiding frames resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(formbuild::px(7785));
    // Customised hints with only a title bar leave out the close button, so the form is left
    // through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    connectUnitFrame();
    connectEventFrame();
    connectMemberFrame();
}

// The labels for project, PIN, property, building and address are created without text. The vacant
// check box is created hidden, and the whole frame starts hidden.
QGroupBox* frmUnitsCAAdd::buildUnitFrame() {
    fraUnit = named(new QGroupBox(QStringLiteral("Unit Information"), this), QStringLiteral("fraUnit"));
    lblProjectID = named(new QLabel(QStringLiteral("Project ID:"), fraUnit), QStringLiteral("lblProjectID"));
    lblPIN = named(new QLabel(fraUnit), QStringLiteral("lblPIN"));
    lblProperty = named(new QLabel(fraUnit), QStringLiteral("lblProperty"));
    lblBuilding = named(new QLabel(fraUnit), QStringLiteral("lblBuilding"));
    lblBldgAddress = named(new QLabel(fraUnit), QStringLiteral("lblBldgAddress"));
    txtUnitID = textBox(fraUnit, "txtUnitID", 25);
    txtNumBedrooms = textBox(fraUnit, "txtNumBedrooms", 2, true);
    txtSqFt = textBox(fraUnit, "txtSqFt", 4, true);
    chkVacantUnit = named(new QCheckBox(QStringLiteral("Vacant  (Check if unit was vacant on Dec 31 of the Effective "
                                                       "Date Year)"),
                                        fraUnit),
                          QStringLiteral("chkVacantUnit"));
    chkVacantUnit->setVisible(false);

    auto* grid = new QGridLayout(fraUnit);
    grid->addWidget(lblProjectID, 0, 0);
    grid->addWidget(lblPIN, 0, 1);
    grid->addWidget(caption(fraUnit, QStringLiteral("Property:"), nullptr), 0, 2);
    grid->addWidget(lblProperty, 0, 3, 1, 3);
    grid->addWidget(caption(fraUnit, QStringLiteral("BIN:"), nullptr), 1, 0);
    grid->addWidget(lblBuilding, 1, 1);
    grid->addWidget(caption(fraUnit, QStringLiteral("Address:"), nullptr), 1, 2);
    grid->addWidget(lblBldgAddress, 1, 3, 1, 3);
    grid->addWidget(caption(fraUnit, QStringLiteral("&Unit #:"), txtUnitID), 2, 0);
    grid->addWidget(txtUnitID, 2, 1);
    grid->addWidget(caption(fraUnit, QStringLiteral("# &Bedrooms:"), txtNumBedrooms), 2, 2);
    grid->addWidget(txtNumBedrooms, 2, 3);
    grid->addWidget(caption(fraUnit, QStringLiteral("Unit Square &Footage:"), txtSqFt), 2, 4);
    grid->addWidget(txtSqFt, 2, 5);
    grid->setColumnStretch(3, 1);
    // The three unit boxes start in the required colour.
    for (QLineEdit* box : {txtUnitID, txtNumBedrooms, txtSqFt}) {
        entryfields::setBackColour(box, entryfields::requiredColour());
    }
    showFrame(fraUnit, false);
    return fraUnit;
}

// The self-certification group starts disabled, with its labels dimmed and its boxes button-face,
// the same state setSelfCertificationFields(false) leaves. The move-in date starts in the
// HUD-requested colour.
QGroupBox* frmUnitsCAAdd::buildEventFrame() {
    fraEvent =
        named(new QGroupBox(QStringLiteral("Add New Certification Information"), this), QStringLiteral("fraEvent"));
    dboEventType = codeCombo(fraEvent, "dboEventType");
    txtEventDate = textBox(fraEvent, "txtEventDate", 0, true);
    txtEventDate->setToolTip(QStringLiteral("Enter the EFFECTIVE DATE of the certification."));
    entryfields::setBackColour(txtEventDate, entryfields::requiredColour());
    txtMoveInDate = textBox(fraEvent, "txtMoveInDate", 0, true);
    txtMoveInDate->setToolTip(QStringLiteral("Enter the MOST RECENT DATE the household tax credit qualified."));
    entryfields::setBackColour(txtMoveInDate, entryfields::hudRequestedColour());

    fraLIHTCCertDates = named(new QGroupBox(fraEvent), QStringLiteral("fraLIHTCCertDates"));
    txtLihtcCertDate = textBox(fraLIHTCCertDates, "txtLihtcCertDate", 0, true);
    txtLihtcCertDate->setToolTip(
        QStringLiteral("Enter the DATE of the LAST CERTIFICATION where the tenant's income and assets were verified."));
    // With at most two characters, the household size at certification ranges from 0 to 99.
    txtHHoldSizeAtCert = textBox(fraLIHTCCertDates, "txtHHoldSizeAtCert", 2, true);
    refusePasting(txtHHoldSizeAtCert);
    // The labels keep indexed object names; setSelfCertificationFields recolours both through
    // lblTHIF.
    lblTHIF[0] = caption(fraLIHTCCertDates, QStringLiteral("Effective Date of LIHTC &Income Certification:"),
                         txtLihtcCertDate, "lblTHIF[0]");
    lblTHIF[1] = caption(fraLIHTCCertDates, QStringLiteral("Household &Size at LIHTC Certification:"),
                         txtHHoldSizeAtCert, "lblTHIF[1]");
    auto* heading = new QLabel(QStringLiteral("THIF - Self Certification Only"), fraLIHTCCertDates);
    auto* selfGrid = new QGridLayout(fraLIHTCCertDates);
    selfGrid->addWidget(heading, 0, 0, 1, 2, Qt::AlignHCenter);
    selfGrid->addWidget(lblTHIF[0], 1, 0);
    selfGrid->addWidget(txtLihtcCertDate, 1, 1);
    selfGrid->addWidget(lblTHIF[1], 2, 0);
    selfGrid->addWidget(txtHHoldSizeAtCert, 2, 1);
    for (QLabel* label : lblTHIF) {
        entryfields::setForeColour(label, entryfields::darkShadowColour());
    }
    for (QWidget* field : std::initializer_list<QWidget*>{fraLIHTCCertDates, txtLihtcCertDate, txtHHoldSizeAtCert}) {
        field->setEnabled(false);
    }
    entryfields::setBackColour(txtLihtcCertDate, entryfields::buttonFaceColour());
    entryfields::setBackColour(txtHHoldSizeAtCert, entryfields::buttonFaceColour());

    auto* grid = new QGridLayout(fraEvent);
    grid->addWidget(caption(fraEvent, QStringLiteral("Certification &Type:"), dboEventType), 0, 0);
    grid->addWidget(dboEventType, 0, 1);
    grid->addWidget(caption(fraEvent, QStringLiteral("Effective &Date:"), txtEventDate), 1, 0);
    grid->addWidget(txtEventDate, 1, 1);
    grid->addWidget(caption(fraEvent, QStringLiteral("Move In\\LIHTC QualificationDate:"), txtMoveInDate), 2, 0);
    grid->addWidget(txtMoveInDate, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("All Dates (mm-dd-yyyy)"), fraEvent), 2, 2);
    grid->addWidget(fraLIHTCCertDates, 3, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    showFrame(fraEvent, false);
    return fraEvent;
}

// Names, details, the race and ethnicity groups and the two add buttons stack in one column. The
// frame starts hidden.
QGroupBox* frmUnitsCAAdd::buildMemberFrame() {
    fraMember =
        named(new QGroupBox(QStringLiteral("Add New Household Member Information"), this), QStringLiteral("fraMember"));
    auto* layout = new QVBoxLayout(fraMember);
    layout->addWidget(buildMemberNames());
    layout->addWidget(buildMemberDetails());

    auto* groups = new QGridLayout;
    groups->addWidget(buildRaceFrame(), 0, 0, 2, 1);
    groups->addWidget(buildEthnicityFrame(), 0, 1);
    // The help panel spans both rows of column 1, so while shown it covers the ethnicity group and
    // the disability row.
    groups->addWidget(buildEthnicityHelp(), 0, 1, 2, 1);
    lblDisabled = caption(fraMember, QStringLiteral("Disab&led"), nullptr, "lblDisabled");
    dboDisabled = codeCombo(fraMember, "dboDisabled");
    // The buddy is set here because the combo is created after its label.
    lblDisabled->setBuddy(dboDisabled);
    auto* disabled = new QHBoxLayout;
    disabled->addWidget(lblDisabled);
    disabled->addWidget(dboDisabled, 1);
    groups->addLayout(disabled, 1, 1, Qt::AlignTop);
    groups->setRowStretch(1, 1);
    layout->addLayout(groups);

    cmdUnbornChild =
        named(new QPushButton(QStringLiteral("Add Unborn Child"), fraMember), QStringLiteral("cmdUnbornChild"));
    cmdLiveInCaretaker =
        named(new QPushButton(QStringLiteral("Add Live-In Aide"), fraMember), QStringLiteral("cmdLiveInCaretaker"));
    const QString fillInTip = QStringLiteral(
        "If you don't have a Social Security or equivalent ID number or one is not available then enter the word "
        "'NONE'.");
    auto* fillIns = new QHBoxLayout;
    for (QPushButton* button : {cmdUnbornChild, cmdLiveInCaretaker}) {
        button->setToolTip(fillInTip);
        button->setAutoDefault(false);
        fillIns->addWidget(button);
    }
    fillIns->addStretch(1);
    layout->addLayout(fillIns);
    showFrame(fraMember, false);
    return fraMember;
}

QWidget* frmUnitsCAAdd::buildMemberNames() {
    auto* names = new QWidget(fraMember);
    // Maximum lengths are 50 for the last and first names, 25 for the middle name and 4 for the
    // SSN box, which holds the last four digits.
    txtLastName = textBox(names, "txtLastName", 50);
    txtFirstName = textBox(names, "txtFirstName", 50);
    txtMidName = textBox(names, "txtMidName", 25);
    txtMemberID = textBox(names, "txtMemberID", 4, true);
    cmdHelp_SocSecNumber = smallButton(names, QStringLiteral("?"), QStringLiteral("cmdHelp_SocSecNumber"));
    for (QLineEdit* box : {txtLastName, txtFirstName, txtMemberID}) {
        entryfields::setBackColour(box, entryfields::requiredColour());
    }
    txtMidName->setMaximumWidth(formbuild::px(900));
    txtMemberID->setMaximumWidth(formbuild::px(900));

    auto* grid = new QGridLayout(names);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(caption(names, QStringLiteral("&Last Name"), txtLastName), 0, 0);
    grid->addWidget(caption(names, QStringLiteral("&First Name"), txtFirstName), 0, 1);
    grid->addWidget(caption(names, QStringLiteral("Mid"), txtMidName), 0, 2);
    grid->addWidget(caption(names, QStringLiteral("SS&N"), txtMemberID), 0, 3);
    grid->addWidget(txtLastName, 1, 0);
    grid->addWidget(txtFirstName, 1, 1);
    grid->addWidget(txtMidName, 1, 2);
    grid->addWidget(txtMemberID, 1, 3);
    grid->addWidget(cmdHelp_SocSecNumber, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("(Last 4)"), names), 2, 3, Qt::AlignHCenter);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 2);
    return names;
}

// The relationship combo and the read-only head-of-household box share cell (1,1); the head box,
// the warning and its help button start hidden.
QWidget* frmUnitsCAAdd::buildMemberDetails() {
    auto* details = new QWidget(fraMember);
    txtHH_Warning = lockedText(details, "txtHH_Warning", kHeadWarningText);
    txtHH_Warning->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The warning panel's height is three text lines plus 8 pixels, which fits its two lines.
    txtHH_Warning->setFixedHeight(3 * txtHH_Warning->fontMetrics().lineSpacing() + 8);
    cmdHHRelationChange = smallButton(details, QStringLiteral("?"), QStringLiteral("cmdHHRelationChange"));
    cmdHHRelationChange->setToolTip(QStringLiteral("How to Change the Head of Household."));
    dboRelation = codeCombo(details, "dboRelation");
    txtHeadOfHousehold = textBox(details, "txtHeadOfHousehold", 0);
    txtHeadOfHousehold->setText(QStringLiteral("(H) Head of Household"));
    txtHeadOfHousehold->setReadOnly(true);
    txtHeadOfHousehold->setFocusPolicy(Qt::NoFocus);
    lblRelationship = caption(details, QStringLiteral("&Relationship"), dboRelation, "lblRelationship");
    txtDOB = textBox(details, "txtDOB", 0, true);
    // The date of birth starts button-face, not in the required colour; mSaveEvent still refuses a
    // date of birth that is not a valid date.
    entryfields::setBackColour(txtDOB, entryfields::buttonFaceColour());

    fraFTStudent = named(new QGroupBox(details), QStringLiteral("fraFTStudent"));
    optFTStudent[0] = named(new QRadioButton(QStringLiteral("Yes"), fraFTStudent), indexed("optFTStudent", 0));
    optFTStudent[1] = named(new QRadioButton(QStringLiteral("No"), fraFTStudent), indexed("optFTStudent", 1));
    // The X button sits inside the student group.
    cmdClear = smallButton(fraFTStudent, QStringLiteral("X"), QStringLiteral("cmdClear"));
    cmdClear->setToolTip(QStringLiteral("Clear F/T Students"));
    auto* student = new QHBoxLayout(fraFTStudent);
    student->addWidget(new QLabel(QStringLiteral("F/T Student:"), fraFTStudent));
    student->addWidget(optFTStudent[0]);
    student->addWidget(optFTStudent[1]);
    student->addWidget(cmdClear);
    student->addStretch(1);

    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(txtHH_Warning, 0, 0, 1, 4);
    grid->addWidget(cmdHHRelationChange, 0, 4, Qt::AlignTop);
    grid->addWidget(lblRelationship, 1, 0);
    grid->addWidget(dboRelation, 1, 1);
    grid->addWidget(txtHeadOfHousehold, 1, 1);
    grid->addWidget(caption(details, QStringLiteral("Date of &Birth:"), txtDOB), 1, 2);
    grid->addWidget(txtDOB, 1, 3);
    grid->addWidget(fraFTStudent, 2, 0, 1, 5);
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtHH_Warning, cmdHHRelationChange, txtHeadOfHousehold}) {
        hidden->setVisible(false);
    }
    return details;
}

// Boxes 1 to 3 span both columns. Boxes 4 to 10 sit indented in column 1 under "(4) Asian", and 11
// to 14 under the Pacific Islander heading. Boxes 15 and 16 span both columns at the bottom, so 16
// ends on row 19.
QGroupBox* frmUnitsCAAdd::buildRaceFrame() {
    fraRace = named(new QGroupBox(QStringLiteral("Race"), fraMember), QStringLiteral("fraRace"));
    for (int index = 1; index <= unitentry::RaceBoxRules::kBoxes; ++index) {
        chkRace[index] = named(new QCheckBox(kRaceCaptions[index], fraRace), indexed("chkRace", index));
    }
    auto* grid = new QGridLayout(fraRace);
    grid->addWidget(new QLabel(QStringLiteral("Select Race Designations that apply"), fraRace), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("(up to six selections can be made)"), fraRace), 1, 0, 1, 2);
    int row = 2;
    for (int index : {1, 2, 3}) {
        grid->addWidget(chkRace[index], row++, 0, 1, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("(4) Asian"), fraRace), row++, 0, 1, 2);
    for (int index = 4; index <= 10; ++index) {
        grid->addWidget(chkRace[index], row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("(5) Native Hawaiian/Other Pacific Islander"), fraRace), row++, 0, 1, 2);
    for (int index = 11; index <= 14; ++index) {
        grid->addWidget(chkRace[index], row++, 1);
    }
    grid->addWidget(chkRace[15], row++, 0, 1, 2);
    grid->addWidget(chkRace[16], row, 0, 1, 2);
    grid->setColumnMinimumWidth(0, formbuild::px(240));
    grid->setVerticalSpacing(0);
    return fraRace;
}

QGroupBox* frmUnitsCAAdd::buildEthnicityFrame() {
    fraEthnicity = named(new QGroupBox(QStringLiteral("Ethnicity"), fraMember), QStringLiteral("fraEthnicity"));
    for (int index = 1; index <= unitentry::EthnicityBoxRules::kBoxes; ++index) {
        chkEthnicity[index] =
            named(new QCheckBox(kEthnicityCaptions[index], fraEthnicity), indexed("chkEthnicity", index));
    }
    cmdHelpEthnicity[0] = smallButton(fraEthnicity, QStringLiteral("?"), indexed("cmdHelpEthnicity", 0));
    auto* grid = new QGridLayout(fraEthnicity);
    grid->addWidget(chkEthnicity[1], 0, 0, 1, 2);
    grid->addWidget(cmdHelpEthnicity[0], 0, 2, Qt::AlignRight);
    // Boxes 3 to 6 go on rows 1 to 4, indented under box 1; for example, box 3 goes on row 3 - 2 =
    // 1. Boxes 2 and 7 follow at full width on rows 5 and 6.
    for (int index = 3; index <= 6; ++index) {
        grid->addWidget(chkEthnicity[index], index - 2, 1, 1, 2);
    }
    grid->addWidget(chkEthnicity[2], 5, 0, 1, 3);
    grid->addWidget(chkEthnicity[7], 6, 0, 1, 3);
    grid->setColumnMinimumWidth(0, formbuild::px(240));
    grid->setVerticalSpacing(0);
    return fraEthnicity;
}

QGroupBox* frmUnitsCAAdd::buildEthnicityHelp() {
    fraEthnicityHelp = named(new QGroupBox(fraMember), QStringLiteral("fraEthnicityHelp"));
    Text1 = lockedText(fraEthnicityHelp, "Text1", kEthnicityRulesText);
    Text1->setFrameShape(QFrame::NoFrame);
    // A white base makes the read-only rules text stand out from the panel.
    QPalette white = Text1->palette();
    white.setColor(QPalette::Base, Qt::white);
    Text1->setPalette(white);
    cmdHelpEthnicity[1] =
        named(new QPushButton(QStringLiteral("Close"), fraEthnicityHelp), indexed("cmdHelpEthnicity", 1));
    cmdHelpEthnicity[1]->setAutoDefault(false);
    auto* layout = new QVBoxLayout(fraEthnicityHelp);
    layout->addWidget(Text1);
    layout->addWidget(cmdHelpEthnicity[1], 0, Qt::AlignRight);
    // It lies over the ethnicity boxes and the disability answer, in their place.
    fraEthnicityHelp->setAutoFillBackground(true);
    // The ignored size policy keeps the rules text from enlarging the cells the panel covers.
    fraEthnicityHelp->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    fraEthnicityHelp->setVisible(false);
    return fraEthnicityHelp;
}
