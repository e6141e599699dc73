// The property editor's controls: the name above the tabs, the property tab, the counts and
// set-aside tab, and the buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/fieldcolours_qt.h"
#include "platform/formbuild_qt.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/propertyform_qt.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;
using propertyform::caption;

namespace {

// Builds every widget of the property dialog. buildControls first creates all txtProperty boxes
// through entryBox, so the builders can place them by index; it then adds the name row, the four
// tabs and OK and Cancel. The tab indexes are fixed: 0 property, 1 owner, 2 management, 3 counts,
// and SetupGrids and txtProperty_Change rely on them. connectHandlers reads the stored pointers,
// so it must run after buildControls; it also wires the affiliate handlers and the tab order.
// Boxes passed to watchFocus, and lblXMLVersion, have this form as their event filter, so their
// events reach frmProperty::eventFilter first.
constexpr int kFormWidth = 10875;
constexpr int kFormHeight = 8760;

// Shown across the bottom of the property frame.
const QString kRequiredNote = QStringLiteral(" (INFORMATION  DISPLAYED  IN YELLOW  IS  REQUIRED)");

const QRegularExpression& digitsOnly() {
    // Built once and shared by every digits validator. The pattern accepts the empty string, so a
    // box can still be emptied.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    return digits;
}

}  // namespace

void frmProperty::buildControls() {
    setObjectName(QStringLiteral("frmProperty"));
    setWindowTitle(QStringLiteral("LIHTC - Property Information"));
    // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
    // button are shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    for (int i = 0; i < propertyfields::kBoxCount; ++i) {
        // Every box exists before any tab is built, because the builders look boxes up by index in
        // txtProperty.
        entryBox(this, i);
    }

    auto* column = new QVBoxLayout(this);
    column->addWidget(buildNamePanel());
    tabProperty = named(new QTabWidget(this), QStringLiteral("tabProperty"));
    tabProperty->addTab(buildPropertyTab(), QStringLiteral("&Property Information"));
    tabProperty->addTab(buildOwnerTab(), QStringLiteral("&Owner Information"));
    tabProperty->addTab(buildManagementTab(), QStringLiteral("&Management Information"));
    // The "&&" shows a literal ampersand in the tab text instead of marking a mnemonic.
    tabProperty->addTab(buildCountsTab(), QStringLiteral("&Bldgs/Units && Set Asides"));
    column->addWidget(tabProperty, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        cmdOkCancel[i] = named(new QPushButton(QString::fromLatin1(captions[i]), this), indexed("cmdOkCancel", i));
        cmdOkCancel[i]->setMinimumWidth(px(1215));
        buttons->addWidget(cmdOkCancel[i]);
    }
    column->addLayout(buttons);

    // Runs after every frame exists, so each frame's caption is covered.
    propertyform::boldFrameCaptions(*this);
    // The window's own size, or what this system's fonts need to show every caption whole.
    setFixedWidth(std::max(px(kFormWidth), minimumSizeHint().width()));
    setMinimumHeight(px(kFormHeight));
    // No button is pressed by Enter in a box: OK saves only when pressed.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
}

QLineEdit* frmProperty::entryBox(QWidget* parent, int index) {
    auto* box = named(new QLineEdit(parent), indexed("txtProperty", index));
    txtProperty[static_cast<std::size_t>(index)] = box;
    const auto& entries = propertyfields::entryBoxes();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [index](const propertyfields::EntryBox& b) { return b.index == index; });
    // Indexes missing from entryBoxes are display boxes that the linked affiliate fills.
    if (entry == entries.end()) {
        // A box of a linked affiliate: shown only.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        // The box is still empty here, so passing requiredDisplay(index) gives the colour
        // colourBox gives a required display box while it is empty.
        gColourRequired(*box, propertyfields::requiredDisplay(index), QPalette::Button);
        return box;
    }
    // For entry boxes, maxLength comes from the entry, and Digits boxes get the digits validator.
    box->setMaxLength(entry->maxLength);
    if (entry->entry == propertyfields::Entry::Digits) {
        // Digits only, also when pasted.
        box->setValidator(new QRegularExpressionValidator(digitsOnly(), box));
    } else if (entry->entry == propertyfields::Entry::Computed) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        gSetFieldBackground(*box, QPalette::Button);
    }
    // This runs after the Computed colour, so a required Computed box ends up yellow.
    if (entry->required) {
        gSetFieldBackground(*box, kRequiredYellow);
    }
    // Only editable entry boxes are watched; display boxes take no focus.
    watchFocus(box);
    return box;
}

void frmProperty::watchFocus(QLineEdit* box) { box->installEventFilter(this); }

QWidget* frmProperty::buildNamePanel() {
    // Sits above the tabs; SetupGrids shows it again when a list closes.
    picPropName = named(new QWidget(this), QStringLiteral("picPropName"));
    auto* row = new QHBoxLayout(picPropName);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(picPropName, QStringLiteral("Property Name:")));
    row->addWidget(txtProperty[propertyfields::kName], 1);
    propertyform::makeBold(txtProperty[propertyfields::kName]);
    return picPropName;
}

QWidget* frmProperty::buildPropertyTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The frames are built into members first and then placed: the property frame on top, and the
    // report and review frames side by side below it.
    buildPropertyFrame();
    buildReportFrames();
    column->addWidget(Frame8);
    auto* lower = new QHBoxLayout;
    lower->addWidget(Frame6, 1);
    lower->addWidget(Frame7, 1);
    column->addLayout(lower);
    column->addStretch(1);
    return page;
}

void frmProperty::buildPropertyFrame() {
    Frame8 = propertyform::frame(this, QStringLiteral("Frame8"), QStringLiteral("Property Information"));
    auto* grid = new QGridLayout(Frame8);
    auto box = [this](int index) { return txtProperty[static_cast<std::size_t>(index)]; };
    // put places a widget in one row; span counts columns from the given one, and 5 from column 1
    // reaches the last of the six columns.
    auto put = [grid](int row, int column, QWidget* w, int span = 1) { grid->addWidget(w, row, column, 1, span); };

    // Kept in Label1 so other code can reach this caption by index.
    Label1[79] = named(caption(Frame8, QStringLiteral("Project ID#:")), indexed("Label1", 79));
    cmdPINHelp = named(new QPushButton(QStringLiteral("?"), Frame8), QStringLiteral("cmdPINHelp"));
    cmdPINHelp->setToolTip(QStringLiteral("Help for HUID Designated Project ID"));
    cmdPINHelp->setFixedWidth(px(375));
    // The help button starts hidden.
    cmdPINHelp->hide();
    auto* projectID = new QHBoxLayout;
    projectID->addWidget(box(67), 1);
    projectID->addWidget(cmdPINHelp);
    put(0, 0, Label1[79]);
    grid->addLayout(projectID, 0, 1);
    put(0, 2, caption(Frame8, QStringLiteral("Property Tax ID Number:")));
    put(0, 3, box(1), 3);

    put(1, 0, caption(Frame8, QStringLiteral("Actual Physical Address:")));
    put(1, 1, box(2), 5);
    put(2, 1, box(3), 5);
    cboVeltraneState = named(new QComboBox(Frame8), QStringLiteral("cboVeltraneState"));
    gSetFieldBackground(*cboVeltraneState, kRequiredYellow);
    cboVeltraneState->setFixedWidth(px(1000));
    // Box 14 gets its narrow width before cityStateZip places it at row 9.
    box(14)->setFixedWidth(px(500));
    // At row 3 the state is the combo box instead of a text box.
    propertyform::cityStateZip(grid, 3, Frame8, box(4), cboVeltraneState, box(6));
    put(4, 0, caption(Frame8, QStringLiteral("County/MSA:")));
    dboCounty = named(new QComboBox(Frame8), QStringLiteral("dboCounty"));
    gSetFieldBackground(*dboCounty, kRequiredYellow);
    put(4, 1, dboCounty, 5);
    put(5, 0, caption(Frame8, QStringLiteral("Site Contact:")));
    put(5, 1, box(7), 5);
    propertyform::threeInRow(grid, 6, Frame8,
                             {QStringLiteral("Phone #1:"), QStringLiteral("Phone #2:"), QStringLiteral("Fax:")},
                             {box(8), box(9), box(10)});
    put(7, 0, caption(Frame8, QStringLiteral("Mailing Address (If Different):")));
    put(7, 1, box(11), 5);
    put(8, 1, box(12), 5);
    propertyform::cityStateZip(grid, 9, Frame8, box(13), box(14), box(15));
    put(10, 0, caption(Frame8, QStringLiteral("Contact Person for Compliance:")));
    put(10, 1, box(48), 5);
    put(11, 0, caption(Frame8, QStringLiteral("Phone:")));
    put(11, 1, box(56));
    put(11, 2, caption(Frame8, QStringLiteral("eMail:")));
    put(11, 3, box(57), 3);
    // The note spans all six columns.
    put(12, 0, propertyform::redNote(Frame8, kRequiredNote), 6);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 2);
}

void frmProperty::buildReportFrames() {
    Frame6 = propertyform::frame(this, QStringLiteral("Frame6"),
                                 QStringLiteral("Information About This Property Status Report"));
    auto* report = new QGridLayout(Frame6);
    report->addWidget(caption(Frame6, QStringLiteral("Report Prepared By:")), 0, 0);
    report->addWidget(txtProperty[19], 0, 1);
    report->addWidget(caption(Frame6, QStringLiteral("Preparer's Phone:")), 1, 0);
    report->addWidget(txtProperty[20], 1, 1);
    report->addWidget(caption(Frame6, QStringLiteral("XML Version #:")), 2, 0);
    Label11 = named(new QLabel(Frame6), QStringLiteral("Label11"));
    report->addWidget(Label11, 2, 1);
    auto* noPeriod = caption(Frame6, QStringLiteral("Reporting Period Information is No Longer Required"));
    noPeriod->setWordWrap(true);
    report->addWidget(noPeriod, 3, 0, 1, 2);

    Frame7 = propertyform::frame(this, QStringLiteral("Frame7"),
                                 QStringLiteral("Location Preferred for OFF SITE Record Review"));
    auto* review = new QGridLayout(Frame7);
    const char* labels[] = {"Location:", "Address:", "City:"};
    // Boxes 16, 17 and 18 hold the location, address and city.
    for (int i = 0; i < 3; ++i) {
        review->addWidget(caption(Frame7, QString::fromLatin1(labels[i])), i, 0);
        review->addWidget(txtProperty[static_cast<std::size_t>(16 + i)], i, 1);
    }
}

QWidget* frmProperty::buildCountsTab() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    buildCountsFrame();
    buildSetAsideFrame();
    column->addWidget(Frame3);
    column->addWidget(fraSetAsideNotice);
    column->addStretch(1);
    return page;
}

void frmProperty::buildCountsFrame() {
    Frame3 = propertyform::frame(this, QStringLiteral("Frame3"), QStringLiteral("Building && Unit Counts"));
    auto* grid = new QGridLayout(Frame3);
    const std::pair<int, const char*> counts[] = {
        {49, "Total Buildings in the Development"},
        {50, "Total Units in the Development"},
        {51, "Total Tax Credit Units at ALLOCATION"},
        {52, "Total Units Currently QUALIFIED as Tax Credit Units"},
        {53, "Total Units QUALIFIED as Tax Credit Units in The Previous Year"},
        {54, "Percentage of Tax Credit Units:"},
    };
    // Each count takes one row, and row ends one past the last of them (the percentage).
    int row = 0;
    for (const auto& [index, text] : counts) {
        grid->addWidget(caption(Frame3, QString::fromLatin1(text)), row, 0);
        QLineEdit* box = txtProperty[static_cast<std::size_t>(index)];
        box->setFixedWidth(px(1000));
        box->setAlignment(Qt::AlignCenter);
        grid->addWidget(box, row, 1);
        ++row;
    }
    // The "%" sign sits beside the percentage box, which is the last count row.
    grid->addWidget(caption(Frame3, QStringLiteral("%")), row - 1, 2);
    chkMultiBuilding = named(new QCheckBox(QStringLiteral("    Some of the buildings in this project are part of an "
                                                          "IRS 8609 designated Multiple Building Project"),
                                           Frame3),
                             QStringLiteral("chkMultiBuilding"));
    // The check box spans four columns and moves row on for the version line.
    grid->addWidget(chkMultiBuilding, row++, 0, 1, 4);
    lblXMLVersion = named(caption(Frame3, QStringLiteral("XML Version #:")), QStringLiteral("lblXMLVersion"));
    // The version caption's events go through this form's event filter.
    lblXMLVersion->installEventFilter(this);
    Label12 = named(new QLabel(Frame3), QStringLiteral("Label12"));
    auto* version = new QHBoxLayout;
    version->addWidget(lblXMLVersion);
    version->addWidget(Label12);
    version->addStretch(1);
    grid->addLayout(version, row, 0, 1, 4);
    grid->setColumnStretch(3, 1);
}

void frmProperty::buildSetAsideFrame() {
    fraSetAsideNotice = propertyform::frame(this, QStringLiteral("fraSetAsideNotice"), QStringLiteral("Set Asides"));
    auto* column = new QVBoxLayout(fraSetAsideNotice);
    auto* election = new QHBoxLayout;
    election->addWidget(
        caption(fraSetAsideNotice, QStringLiteral("Federal Income Designation (Minimum Set Aside) For This Project:")));
    cboMinSetAside = named(new QComboBox(fraSetAsideNotice), QStringLiteral("cboMinSetAside"));
    cboMinSetAside->setMinimumWidth(px(2000));
    election->addWidget(cboMinSetAside);
    cmdSetAsideHelp = named(new QPushButton(QStringLiteral("?"), fraSetAsideNotice), QStringLiteral("cmdSetAsideHelp"));
    cmdSetAsideHelp->setToolTip(QStringLiteral("Help with setting the Federal Income Designation"));
    cmdSetAsideHelp->setFixedWidth(px(375));
    election->addWidget(cmdSetAsideHelp);
    election->addStretch(1);
    column->addLayout(election);
    cmdConvertToIncAvg =
        named(new QPushButton(QStringLiteral("Convert to Average Income Set-Aside"), fraSetAsideNotice),
              QStringLiteral("cmdConvertToIncAvg"));
    cmdConvertToIncAvg->hide();
    auto* convert = new QHBoxLayout;
    convert->addWidget(cmdConvertToIncAvg);
    convert->addStretch(1);
    column->addLayout(convert);
    buildHawaiiFrame();
    column->addWidget(fraHIOnly);
}

void frmProperty::buildHawaiiFrame() {
    fraHIOnly =
        propertyform::frame(fraSetAsideNotice, QStringLiteral("fraHIOnly"),
                            QStringLiteral("Hawaii BOND and RHTF Agreement/Declaration Set-Aside Requirements:"));
    auto* grid = new QGridLayout(fraHIOnly);
    chkHI_BOND_RHTF = named(new QCheckBox(QStringLiteral("HI BOND or RHRF Only (No Tax Credit Units)"), fraHIOnly),
                            QStringLiteral("chkHI_BOND_RHTF"));
    cmdBond_RHRF_Help = named(new QPushButton(QStringLiteral("?"), fraHIOnly), QStringLiteral("cmdBond_RHRF_Help"));
    cmdBond_RHRF_Help->setFixedWidth(px(375));
    grid->addWidget(chkHI_BOND_RHTF, 0, 0, 1, 5);
    grid->addWidget(cmdBond_RHRF_Help, 0, 5);
    // Each bond box holds at most four digits, pasted text included.
    for (int i = 0; i < propertyfields::kBondBoxCount; ++i) {
        auto* box = named(new QLineEdit(fraHIOnly), indexed("txtBondRhtf", i));
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(px(700));
        box->setMaxLength(4);
        box->setValidator(new QRegularExpressionValidator(digitsOnly(), box));
        txtBondRhtf[static_cast<std::size_t>(i)] = box;
        watchFocus(box);
    }
    // The three levels on the left, the market, staff and total units on the right.
    for (int level = 0; level < 3; ++level) {
        grid->addWidget(txtBondRhtf[static_cast<std::size_t>(2 * level)], level + 1, 0);
        grid->addWidget(caption(fraHIOnly, QStringLiteral("Units at")), level + 1, 1);
        grid->addWidget(txtBondRhtf[static_cast<std::size_t>(2 * level + 1)], level + 1, 2);
        grid->addWidget(caption(fraHIOnly, QStringLiteral("% of median (AMI)")), level + 1, 3);
    }
    const std::pair<int, const char*> others[] = {{6, "Unit(s) occupied by market tenants"},
                                                  {7, "Unit(s) as manager's and/or staff units(s)"},
                                                  {8, "Total Units"}};
    // Boxes 6, 7 and 8 fill rows 1 to 3 of column 5, with their captions in column 6.
    int row = 1;
    for (const auto& [index, text] : others) {
        grid->addWidget(txtBondRhtf[static_cast<std::size_t>(index)], row, 5);
        grid->addWidget(caption(fraHIOnly, QString::fromLatin1(text)), row++, 6);
    }
    QLineEdit* total = txtBondRhtf[propertyfields::kBondTotal];
    // The total box is not editable; txtBondRhtf_LostFocus writes it.
    total->setReadOnly(true);
    total->setFocusPolicy(Qt::NoFocus);
    gSetFieldBackground(*total, QPalette::Button);
    // Column 4 stays empty and keeps the two groups apart.
    grid->setColumnMinimumWidth(4, px(300));
    grid->setColumnStretch(6, 1);
    // The Hawaii frame starts hidden.
    fraHIOnly->hide();
}

void frmProperty::connectHandlers() {
    for (int i = 0; i < propertyfields::kBoxCount; ++i) {
        // textChanged also fires on setText, so txtProperty_Change runs while data is loaded too;
        // that is why it checks m_Loading.
        connect(txtProperty[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { txtProperty_Change(i); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(cmdOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
    }
    connect(tabProperty, &QTabWidget::currentChanged, this, [this] { tabProperty_Click(); });
    connect(cmdPINHelp, &QPushButton::clicked, this, [this] { cmdPINHelp_Click(); });
    connect(cboVeltraneState, &QComboBox::currentTextChanged, this, [this] { cboVeltraneState_Change(); });
    // currentTextChanged fires on any change, activated only when the user picks an entry, so each
    // combo box has two handlers.
    connect(cboVeltraneState, &QComboBox::activated, this, [this] { cboVeltraneState_Click(); });
    connect(dboCounty, &QComboBox::currentTextChanged, this, [this] { dboCounty_Change(); });
    connect(dboCounty, &QComboBox::activated, this, [this] { dboCounty_CloseUp(); });
    connect(cmdConvertToIncAvg, &QPushButton::clicked, this, [this] { cmdConvertToIncAvg_Click(); });
    connect(cmdSetAsideHelp, &QPushButton::clicked, this, [this] { cmdSetAsideHelp_Click(); });
    connect(chkMultiBuilding, &QCheckBox::toggled, this, [this] { chkMultiBuilding_Click(); });
    connect(chkHI_BOND_RHTF, &QCheckBox::toggled, this, [this] { chkHI_BOND_RHTF_Click(); });
    connect(cmdBond_RHRF_Help, &QPushButton::clicked, this, [this] { cmdBond_RHRF_Help_Click(); });
    connectAffiliateHandlers();
    setTabOrders();
}

// The keyboard follows the boxes as the tabs show them, row by row.
void frmProperty::setTabOrders() {
    // Two chains are built, one for the property tab and one for the counts tab; affiliate display
    // boxes take no focus and are left out.
    auto box = [this](int index) -> QWidget* { return txtProperty[static_cast<std::size_t>(index)]; };
    const std::vector<QWidget*> property{box(0),  box(67),   box(1),  box(2),  box(3),  box(4),  cboVeltraneState,
                                         box(6),  dboCounty, box(7),  box(8),  box(9),  box(10), box(11),
                                         box(12), box(13),   box(14), box(15), box(48), box(56), box(57),
                                         box(19), box(20),   box(16), box(17), box(18)};
    std::vector<QWidget*> counts{box(49), box(50),          box(51),        box(52),
                                 box(53), chkMultiBuilding, cboMinSetAside, chkHI_BOND_RHTF};
    for (QLineEdit* bond : txtBondRhtf) {
        counts.push_back(bond);
    }
    // The cast gives both addresses the same pointer type, so the braced list can deduce one
    // element type.
    for (const std::vector<QWidget*>* chain : {&property, static_cast<const std::vector<QWidget*>*>(&counts)}) {
        for (std::size_t i = 1; i < chain->size(); ++i) {
            // setTabOrder links each widget to the next, so the chain runs in the order the
            // vectors list.
            setTabOrder((*chain)[i - 1], (*chain)[i]);
        }
    }
}
