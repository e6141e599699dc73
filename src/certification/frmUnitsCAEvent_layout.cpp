// The window's controls: the title, Part I with the unit, the certification list with its order
// options and commands, the certification head, the tabbed sections, the help and close buttons,
// and the panels shown on demand (date help, source of federal assistance).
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
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudbarstrip_qt.h"
#include "certification/markershape_qt.h"
#include "certification/ticlist.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;

namespace {

const QString kDateHelpText = QStringLiteral(
    "EFFECTIVE DATE: \r\n"
    "Enter the effective date of the certification. For \r\n"
    "move-in, this should be the move-in date. For annual \r\n"
    "income recertification's, this effective date should be \r\n"
    "no later than one year from the effective date of the \r\n"
    "previous (re)certification.\r\n"
    "\r\n"
    "MOVE-IN DATE: \r\n"
    "Enter the most recent date the household tax credit \r\n"
    "qualified. This could be the move-in date or in an \r\n"
    "acquisition rehab property, this is not the date the tenant \r\n"
    "moved into the unit, it is the most recent date the \r\n"
    "management company income qualified the unit for tax \r\n"
    "credit purposes. \r\n"
    "\r\n"
    "EFFECTIVE DATE OF LIHTC INCOME \r\n"
    "CERTIFICATION:\r\n"
    "Enter the date of the last certification where the tenant's \r\n"
    "income and assets were verified.\r\n");

const std::array<QString, 9> kSourceCaptions{
    QString(),
    QStringLiteral("1- HUD Multi-Family Project-Based Rental Assistance (PBRA) *"),
    QStringLiteral("2 - Section 8 Moderate Rehabilitation"),
    QStringLiteral("3 - Public Housing Operating Subsidy"),
    QStringLiteral("4 - HOME Rental Assistance"),
    QStringLiteral("5 - HUD Housing Choice Voucher (HCV), tenant-based"),
    QStringLiteral("6 - HUD Project-Based Voucher (PBV)"),
    QStringLiteral("7 - USDA Section 521 Rental Assistance Program"),
    QStringLiteral("8 - Other Federal Rental Assistance "),
};

QLineEdit* shownBox(QWidget* parent, const char* name, int chars) {
    auto* box = named(new QLineEdit(parent), QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * chars);
    return box;
}

QLineEdit* entryBox(QWidget* parent, const char* name, int chars) {
    auto* box = named(new QLineEdit(parent), QLatin1String(name));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    if (name != nullptr) {
        l->setObjectName(QLatin1String(name));
    }
    return l;
}

// Turning off auto-default keeps a focused button from becoming the dialog default, so pressing
// Enter in an entry box does not click whichever button last had focus.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The builders run in a fixed order and connectControls comes after all of them. It connects
// controls that only the page builders and the frame builders create, such as cmdHelp[3] on the
// household page, so each of those must exist first.
void frmUnitsCAEvent::buildControls() {
    setWindowTitle(QStringLiteral("Tenant Income Certification (TIC)"));
    auto* layout = new QVBoxLayout(this);
    lblTIC = label(this, "lblTIC", QStringLiteral("TENANT INCOME & DEMOGRAPHIC CERTIFICATION"));
    lblTIC->setAlignment(Qt::AlignCenter);
    QFont title = lblTIC->font();
    title.setBold(true);
    // The title is one fifth larger than the label's default font; an 8 point font becomes 9.6
    // points.
    title.setPointSizeF(title.pointSizeF() * 1.2);
    lblTIC->setFont(title);
    layout->addWidget(lblTIC);

    auto* top = new QHBoxLayout;
    top->addWidget(buildHeader(), 0);
    top->addWidget(buildList(), 1);
    layout->addLayout(top);
    layout->addWidget(buildEventFrame());
    // Only the tabbed sections stretch vertically, so extra height goes to the pages rather than
    // to the header or the command row.
    layout->addWidget(buildDetails(), 1);
    layout->addWidget(buildCommandRow());

    // The date help text is parented to the window but added to no layout. When made visible it
    // sits at its own geometry over the other controls instead of pushing them aside.
    txtDateHelp = named(new QPlainTextEdit(kDateHelpText, this), QStringLiteral("txtDateHelp"));
    txtDateHelp->setReadOnly(true);
    txtDateHelp->setVisible(false);
    // Like the date help, the federal assistance panel is built hidden and left out of every
    // layout.
    fraSourceOfFedAssist = buildSourceFrame();
    buildHawaiiFrames(this);
    buildHiddenFrame();

    // Timer1 is only created here; startBlinking starts it. Each 1500 ms tick flips the markers'
    // visibility, so they show for 1.5 s and hide for 1.5 s.
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    connectControls();
    connectSectionHandlers();
}

QWidget* frmUnitsCAEvent::buildHeader() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);

    fraPartI = named(new QGroupBox(QStringLiteral("Part I. Development Data"), box), QStringLiteral("fraPartI"));
    auto* grid = new QGridLayout(fraPartI);
    lblProperty = label(fraPartI, "lblProperty");
    lblProjectID = label(fraPartI, "lblProjectID", QStringLiteral("Project ID:"));
    lblPIN = label(fraPartI, "lblPIN");
    lblBuilding = label(fraPartI, "lblBuilding");
    lblBldgAddress = label(fraPartI, "lblBldgAddress");
    txtHUDYear = shownBox(fraPartI, "txtHUDYear", 4);
    grid->addWidget(label(fraPartI, nullptr, QStringLiteral("Property:")), 0, 0);
    // The property name spans columns 1 to 3, so a long name can run under the BIN caption and
    // value on the row below.
    grid->addWidget(lblProperty, 0, 1, 1, 3);
    grid->addWidget(lblProjectID, 1, 0);
    grid->addWidget(lblPIN, 1, 1);
    grid->addWidget(label(fraPartI, nullptr, QStringLiteral("BIN #:")), 1, 2);
    grid->addWidget(lblBuilding, 1, 3);
    grid->addWidget(label(fraPartI, nullptr, QStringLiteral("Address:")), 2, 0);
    grid->addWidget(lblBldgAddress, 2, 1, 1, 3);
    grid->addWidget(label(fraPartI, nullptr, QStringLiteral("HUD Report Year")), 3, 0);
    // Left alignment keeps the year box at its four-character minimum instead of stretching across
    // the column.
    grid->addWidget(txtHUDYear, 3, 1, Qt::AlignLeft);
    column->addWidget(fraPartI);

    Frame1 = named(new QGroupBox(QStringLiteral("Unit Information"), box), QStringLiteral("Frame1"));
    auto* unit = new QGridLayout(Frame1);
    txtUnitID = shownBox(Frame1, "txtUnitID", 6);
    txtNumBedrooms = shownBox(Frame1, "txtNumBedrooms", 3);
    txtSqFt = shownBox(Frame1, "txtSqFt", 4);
    cmdEditUnit = button(Frame1, QStringLiteral("cmdEditUnit"), QStringLiteral("Edit &Unit Information"));
    cmdEditUnit->setToolTip(QStringLiteral("Click to EDIT Unit Information"));
    unit->addWidget(label(Frame1, nullptr, QStringLiteral("Unit ID:")), 0, 0);
    unit->addWidget(txtUnitID, 0, 1);
    unit->addWidget(label(Frame1, nullptr, QStringLiteral("# Bedrooms:")), 0, 2);
    unit->addWidget(txtNumBedrooms, 0, 3);
    unit->addWidget(label(Frame1, nullptr, QStringLiteral("Square Footage:")), 0, 4);
    unit->addWidget(txtSqFt, 0, 5);
    // The edit button spans all six unit columns on its own row and hugs the right edge.
    unit->addWidget(cmdEditUnit, 1, 0, 1, 6, Qt::AlignRight);
    column->addWidget(Frame1);
    return box;
}

// The list fills column 0 across rows 1 and 2. The order options sit in column 1 and the commands
// in column 2; only column 0 stretches.
QWidget* frmUnitsCAEvent::buildList() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    lblgrdUnitEvents = label(box, "lblgrdUnitEvents", QStringLiteral(" Certification Forms on File"));
    grdUnitEvents = named(new DataGrid(box), QStringLiteral("grdUnitEvents"));
    grdUnitEvents->setDesignRows(5);
    grid->addWidget(lblgrdUnitEvents, 0, 0);
    grid->addWidget(grdUnitEvents, 1, 0, 2, 1);

    auto* order = new QVBoxLayout;
    const std::array<QString, 3> captions{QStringLiteral("Earliest Date"), QStringLiteral("Latest Date"),
                                          QStringLiteral("Sort by Missing HUD Data")};
    for (int i = 0; i < 3; ++i) {
        optSortBy[i] = named(new QRadioButton(captions[i], box), indexed("optSortBy", i));
        order->addWidget(optSortBy[i]);
    }
    // Latest Date, index 1, starts checked. setChecked does not emit clicked, so optSortBy_Click
    // does not run here.
    optSortBy[1]->setChecked(true);
    order->addStretch();
    grid->addLayout(order, 1, 1);

    auto* commands = new QVBoxLayout;
    const std::array<QString, 3> buttons{QStringLiteral("&New Cert"), QStringLiteral("&Edit Cert"),
                                         QStringLiteral("&Delete Cert")};
    for (int i = 0; i < 3; ++i) {
        cmdEditCert[i] = button(box, indexed("cmdEditCert", i), buttons[i]);
        commands->addWidget(cmdEditCert[i]);
    }
    // Wide enough for every caption the buttons take on.
    const int wide = cmdEditCert[0]->fontMetrics().horizontalAdvance(QStringLiteral("Cancel Edit")) + 24;
    // All three buttons get the same minimum width, so the column keeps its width whatever caption
    // each one shows.
    for (QPushButton* command : cmdEditCert) {
        command->setMinimumWidth(wide);
    }
    commands->addStretch();
    grid->addLayout(commands, 1, 2);
    grid->setColumnStretch(0, 1);
    return box;
}

// Column 0 holds the captions and column 1 the entry boxes. Column 2 is the marker, column 3 the
// date format hint and column 4 the LIHTC box. Columns 5 and 6 hold the notices and the date help
// button.
QGroupBox* frmUnitsCAEvent::buildEventFrame() {
    fraEvent = named(new QGroupBox(this), QStringLiteral("fraEvent"));
    auto* grid = new QGridLayout(fraEvent);
    dboEventType = named(new QComboBox(fraEvent), QStringLiteral("dboEventType"));
    dboEventType->setMinimumContentsLength(16);
    // The box is at least 16 characters wide whatever its items, so filling it later does not
    // resize the frame.
    dboEventType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Ten digit widths fit a date typed as mm-dd-yyyy, plus the 12-pixel margin that entryBox
    // adds.
    txtEventDate = entryBox(fraEvent, "txtEventDate", 10);
    txtMoveInDate = entryBox(fraEvent, "txtMoveInDate", 10);
    shpCircle = named(new MarkerShape(MarkerShape::Kind::Circle, fraEvent), QStringLiteral("shpCircle"));
    lblfraHideEvents = label(fraEvent, "lblfraHideEvents", QStringLiteral("Select 'Edit Cert' to Modify the TIC"));
    // With auto-fill the label paints its own background across columns 5 and 6.
    lblfraHideEvents->setAutoFillBackground(true);
    lblfraHideEvents->setAlignment(Qt::AlignCenter);
    lblBondRhftOnly = label(fraEvent, "lblBondRhftOnly",
                            QStringLiteral("This Property has been Designated as BOND and\\or RHRF Only"));
    // The BOND notice starts hidden under the edit prompt in row 1.
    lblBondRhftOnly->setVisible(false);
    cmdDateHelp = button(fraEvent, QStringLiteral("cmdDateHelp"), QStringLiteral("Date Help"));

    fraLIHTCCertDates =
        named(new QGroupBox(QStringLiteral("Self Certification Only"), fraEvent), QStringLiteral("fraLIHTCCertDates"));
    auto* lihtc = new QGridLayout(fraLIHTCCertDates);
    txtLihtcCertDate = entryBox(fraLIHTCCertDates, "txtLihtcCertDate", 10);
    txtHHoldSizeAtCert = entryBox(fraLIHTCCertDates, "txtHHoldSizeAtCert", 3);
    lblLIHTCCertDates[0] =
        label(fraLIHTCCertDates, "lblLIHTCCertDates[0]", QStringLiteral("Effective Date of LIHTC Income Cert:"));
    lblLIHTCCertDates[1] =
        label(fraLIHTCCertDates, "lblLIHTCCertDates[1]", QStringLiteral("H/Hold Size at LIHTC Cert:"));
    lihtc->addWidget(lblLIHTCCertDates[0], 0, 0);
    lihtc->addWidget(txtLihtcCertDate, 0, 1);
    lihtc->addWidget(lblLIHTCCertDates[1], 1, 0);
    lihtc->addWidget(txtHHoldSizeAtCert, 1, 1);

    grid->addWidget(label(fraEvent, nullptr, QStringLiteral("Certification Type:")), 0, 0);
    grid->addWidget(dboEventType, 0, 1);
    grid->addWidget(label(fraEvent, nullptr, QStringLiteral("Effective Date:")), 1, 0);
    grid->addWidget(txtEventDate, 1, 1);
    grid->addWidget(label(fraEvent, nullptr, QStringLiteral("(mm-dd-yyyy)")), 1, 3);
    grid->addWidget(label(fraEvent, nullptr, QStringLiteral("Move In\\LIHTC QualificationDate:")), 2, 0);
    grid->addWidget(txtMoveInDate, 2, 1);
    // The leading marker starts beside the type box in row 0. placeLeadingMarker later moves it
    // between rows 0 and 1 of this same column.
    grid->addWidget(shpCircle, 0, 2, Qt::AlignLeft | Qt::AlignVCenter);  // the marker column
    // A hidden widget takes no room in a grid. Without this minimum, column 2 would collapse each
    // time the blinking marker hides and the date format hint would jump sideways.
    grid->setColumnMinimumWidth(2, shpCircle->width());
    // The LIHTC self-certification box spans all three rows of column 4.
    grid->addWidget(fraLIHTCCertDates, 0, 4, 3, 1);
    grid->addWidget(lblfraHideEvents, 0, 5, 1, 2);
    grid->addWidget(lblBondRhftOnly, 1, 5, 1, 2);
    grid->addWidget(cmdDateHelp, 2, 6, Qt::AlignRight);
    grid->setColumnStretch(5, 1);
    return fraEvent;
}

// The HUD bars in a row above the tabs, one over each; each page starts with a strip holding its
// marker, and the page's builder adds the rest.
QWidget* frmUnitsCAEvent::buildDetails() {
    auto* details = new QWidget(this);
    auto* column = new QVBoxLayout(details);
    column->setContentsMargins(0, 0, 0, 0);
    // Zero spacing places the HUD bar strip directly on top of the tab bar.
    column->setSpacing(0);
    tabDetails = named(new QTabWidget(details), QStringLiteral("tabDetails"));
    auto* bars = new HudBarStrip(tabDetails, details);
    column->addWidget(bars);
    column->addWidget(tabDetails, 1);
    const std::array<QString, 3> captions{QStringLiteral("Part II. Household Composition"),
                                          QStringLiteral("Part V. Income Eligibility / Part VI. Rent"),
                                          QStringLiteral("Part VII. Student / Part VIII. Programs")};
    for (int i = 0; i < 3; ++i) {
        tabPage[i] = named(new QWidget(tabDetails), indexed("tabPage", i));
        auto* page = new QVBoxLayout(tabPage[i]);
        auto* strip = new QHBoxLayout;
        // The leading stretch pushes each page's marker to the right end of the page's first row.
        shpCircle_2[i] = named(new MarkerShape(MarkerShape::Kind::Circle, tabPage[i]), indexed("shpCircle_2", i));
        strip->addStretch();
        strip->addWidget(shpCircle_2[i]);
        page->addLayout(strip);
        tabDetails->addTab(tabPage[i], captions[i]);
        // Each bar starts in the button-face colour, the same colour hideHudColouring restores.
        // memberEdit may later paint bar 0 in the HUD-requested colour.
        shpHUDBar[i] = named(new MarkerShape(MarkerShape::Kind::Bar, bars), indexed("shpHUDBar", i));
        shpHUDBar[i]->setFillColor(entryfields::buttonFaceColour());
        bars->addBar(shpHUDBar[i]);
    }
    // The loop filled marker indexes 0 to 2. Index 4 is a further marker on the third page, left
    // out of every layout and hidden. startBlinking, stopBlinking and Timer1_Timer still set its
    // colour and visibility along with the other four.
    shpCircle_2[4] = named(new MarkerShape(MarkerShape::Kind::Circle, tabPage[2]), QStringLiteral("shpCircle_2[4]"));
    shpCircle_2[4]->setVisible(false);
    // The page builders run after each page's strip is in place, so the strip stays the first row
    // of every page.
    buildHouseholdPage(tabPage[0]);
    buildIncomeRentPage(tabPage[1]);
    buildStudentProgramsPage(tabPage[2]);
    return details;
}

QGroupBox* frmUnitsCAEvent::buildSourceFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Set Source of Federal Rental Assistance"), this),
                        QStringLiteral("fraSourceOfFedAssist"));
    auto* column = new QVBoxLayout(frame);
    // The radio indexes run from 1 to 8 so each matches its caption's number in kSourceCaptions;
    // index 0 is never created.
    for (int i = 1; i <= 8; ++i) {
        optSourceFedAssist[i] = named(new QRadioButton(kSourceCaptions[i], frame), indexed("optSourceFedAssist", i));
        column->addWidget(optSourceFedAssist[i]);
    }
    auto* note =
        label(frame, nullptr,
              QStringLiteral("* Includes: Section 8 New Construction/Substantial Rehabilitation; Section 8 Loan "
                             "Management; Section 8 Property Disposition; Section 202 Project Rental Assistance "
                             "(PRAC)"));
    note->setWordWrap(true);
    column->addWidget(note);
    cmdSourceOfFedRentAssist[1] = button(frame, QStringLiteral("cmdSourceOfFedRentAssist[1]"), QStringLiteral("Close"));
    column->addWidget(cmdSourceOfFedRentAssist[1], 0, Qt::AlignRight);
    // Auto-fill makes the panel opaque, so when it is shown over other controls they do not show
    // through.
    frame->setAutoFillBackground(true);
    frame->setVisible(false);
    return frame;
}

QWidget* frmUnitsCAEvent::buildCommandRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // cmdHelp[3] "View/Print Member Help" stands on the household page.
    const std::array<QString, 3> tips{QStringLiteral("Video TIC Help"), QStringLiteral("View/Print TIC Help"),
                                      QStringLiteral("Video Member Help")};
    const std::array<QString, 3> captions{QStringLiteral("TIC Video"), QStringLiteral("TIC Help"),
                                          QStringLiteral("Member Video")};
    // Each index takes its caption and tooltip from the same position in the two arrays; index 3
    // is created on the household page.
    for (int i = 0; i < 3; ++i) {
        cmdHelp[i] = button(row, indexed("cmdHelp", i), captions[i]);
        cmdHelp[i]->setToolTip(tips[i]);
        layout->addWidget(cmdHelp[i]);
    }
    layout->addStretch();
    cmdClose = button(row, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    layout->addWidget(cmdClose);
    return row;
}

// Still in use but never shown.
void frmUnitsCAEvent::buildHiddenFrame() {
    Frame2 =
        named(new QGroupBox(QStringLiteral("Still in use  but not displayed to user"), this), QStringLiteral("Frame2"));
    auto* column = new QVBoxLayout(Frame2);
    chkVacantUnit =
        named(new QCheckBox(QStringLiteral("Vacant  (Check if unit was vacant on Dec 31 of the Effective Date Year)"),
                            Frame2),
              QStringLiteral("chkVacantUnit"));
    txtFedRentRestriction = named(new QLineEdit(Frame2), QStringLiteral("txtFedRentRestriction"));
    column->addWidget(chkVacantUnit);
    column->addWidget(txtFedRentRestriction);
    Frame2->setVisible(false);
}

// Each control array shares one handler, and each lambda captures its index so the handler knows
// which element was clicked.
void frmUnitsCAEvent::connectControls() {
    for (int i = 0; i < 3; ++i) {
        connect(cmdEditCert[i], &QPushButton::clicked, this, [this, i] { cmdEditCert_Click(i); });
        connect(optSortBy[i], &QRadioButton::clicked, this, [this, i] { optSortBy_Click(i); });
    }
    // The loop runs to 4, so it also connects cmdHelp[3], which buildCommandRow does not create.
    for (int i = 0; i < 4; ++i) {
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] { cmdHelp_Click(i); });
    }
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdEditUnit, &QPushButton::clicked, this, [this] { cmdEditUnit_Click(); });
    connect(cmdDateHelp, &QPushButton::clicked, this, [this] { cmdDateHelp_Click(); });
    connect(cmdSourceOfFedRentAssist[1], &QPushButton::clicked, this, [this] { cmdSourceOfFedRentAssist_Click(1); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(cmdSourceOfFedRentAssist[0], &QPushButton::clicked, this, [this] { cmdSourceOfFedRentAssist_Click(0); });
    // Only indexes 1 to 8 exist, matching buildSourceFrame.
    for (int i = 1; i <= 8; ++i) {
        connect(optSourceFedAssist[i], &QRadioButton::clicked, this, [this, i] { optSourceFedAssist_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(cmdSetAsideHelp[i], &QPushButton::clicked, this, [this, i] { cmdSetAsideHelp_Click(i); });
    }
    connect(cmdShowTab2, &QPushButton::clicked, this, [this] { cmdShowTab2_Click(); });
    connect(cmdHelpBondRhtf, &QPushButton::clicked, this, [this] { cmdHelpBondRhtf_Click(); });
    // The grid reports row changes and double-clicks through callback members assigned here, not
    // through Qt signals.
    grdUnitEvents->onRowColChange = [this](int, int) { grdUnitEvents_RowColChange(); };
    grdUnitEvents->onDblClick = [this] { grdUnitEvents_DblClick(); };
    // The list never deletes rows itself; when asked it asks no question of its own.
    grdUnitEvents->onBeforeDelete = [](bool&, bool& dispPromptMsg) { dispPromptMsg = false; };
    // activated fires only when the user picks an item, while currentTextChanged also fires when
    // code sets the text. The two handlers can therefore tell a user's choice from any change.
    connect(dboEventType, qOverload<int>(&QComboBox::activated), this, [this](int) { dboEventType_CloseUp(); });
    connect(dboEventType, &QComboBox::currentTextChanged, this, [this](const QString&) { dboEventType_Change(); });
    // The window filters the combo's events, so its own eventFilter sees them before the combo
    // does.
    dboEventType->installEventFilter(this);
}
