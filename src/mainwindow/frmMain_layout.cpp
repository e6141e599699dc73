// The home page's controls as designed: the three grid frames with their sort options and record
// buttons, the notices above them and the band of help and support links below them.
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwindow/frmMain.h"
#include "mainwindow/homesort.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"

namespace {

using formbuild::indexed;
using formbuild::named;

// Rows each home-page grid is designed to show: the window opens tall enough for them.
constexpr int kGridDesignRows = 6;

// The label is owned by parent and gets an object name through named, so it can be found by that
// name.
QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    return named(new QLabel(text, parent), name);
}

// An omitted tip gives the button an empty tooltip.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip = {}) {
    auto* b = named(new QPushButton(text, parent), name);
    b->setToolTip(tip);
    return b;
}

// Column order here is the order of the property grid. The last four entries are the only ones
// whose first flag is false, and InvalidProjectID is the only one whose second flag is true.
std::vector<GridColumn> propertyColumns() {
    return {
        {"HUDMissingData", "HUD", 40, true, false, false},
        {"PINFormatStatus", "FMT", 40, true, false, false},
        {"InvalidProjectID", "BAD", 40, true, true, false},
        {"ProjectID", "CTCAC#", 90, true, false, false},
        {"PropName", "Property", 200, true, false, false},
        {"PropSiteCity", "City", 110, true, false, false},
        {"MinSetAsideElection", "Set Aside", 80, true, false, false},
        {"PropMngmntName", "Management Company", 160, true, false, false},
        {"PropOwnerName", "Owner", 160, true, false, false},
        {"PropGpName", "General Partner", 160, true, false, false},
        {"HI_BOND_RHTF", "HI_BOND_RHTF", 40, false, false, false},
        {"HasIssues", "HasIssues", 40, false, false, false},
        {"MissingHUDEvents", "MissingHUDEvents", 40, false, false, false},
        {"PropConvertToIncAvg", "Prop ConvertToIncAvg", 40, false, false, false},
    };
}

// BldgCounty is the only building column whose first flag is false.
std::vector<GridColumn> buildingColumns() {
    return {
        {"HUDMissingData", "HUD", 40, true, false, false},  {"BINFormatStatus", "FMT", 40, true, false, false},
        {"BldgNumber", "BIN", 110, true, false, false},     {"BldgStreetAddress", "Address", 220, true, false, false},
        {"BldgCity", "City", 120, true, false, false},      {"BldgZip", "Zip", 70, true, false, false},
        {"BldgCounty", "County", 100, false, false, false},
    };
}

// "Sort by:" and a row of options above a grid.
template <std::size_t N>
QHBoxLayout* sortStrip(QWidget* parent, QLabel* caption, std::array<QRadioButton*, N>& options, const char* name,
                       const QStringList& captions) {
    // Each option is named name plus its index, for example "optSortBIN" and 1. A captions list
    // shorter than N gives an empty caption through value(), not an out-of-range read.
    auto* strip = new QHBoxLayout;
    strip->addWidget(caption);
    strip->addSpacing(20);
    strip->addWidget(new QLabel(QStringLiteral("Sort by:"), parent));
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = named(new QRadioButton(captions.value(static_cast<int>(i)), parent), indexed(name, int(i)));
        strip->addWidget(options[i]);
    }
    // Checking index 1 means every strip needs N of at least 2.
    options[1]->setChecked(true);  // "Name", "BIN", "Unit ID"
    strip->addStretch();
    return strip;
}

}  // namespace

void frmMain::buildControls() {
    // The window title and the heading label start with the same text.
    setWindowTitle(QStringLiteral("Veltrane - LIHTC End of Year Status Report"));
    auto* central = named(new QWidget(this), QStringLiteral("picHome"));
    setCentralWidget(central);
    auto* page = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    // A small red square, hidden until shown elsewhere.
    shpFileMenu = named(new QFrame(central), QStringLiteral("shpFileMenu"));
    shpFileMenu->setFixedSize(12, 12);
    shpFileMenu->setStyleSheet(QStringLiteral("background-color: #FF8080;"));
    shpFileMenu->hide();
    lblDisplay =
        label(central, QStringLiteral("lblDisplay"), QStringLiteral("Veltrane - LIHTC End of Year Status Report"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    lblDisplay->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    top->addWidget(shpFileMenu, 0, Qt::AlignTop);
    top->addWidget(lblDisplay, 1);
    page->addLayout(top);

    picDeadline = named(new QWidget(central), QStringLiteral("picDeadline"));
    auto* deadline = new QHBoxLayout(picDeadline);
    deadline->setContentsMargins(0, 0, 0, 0);
    const QString deadlines[] = {
        QStringLiteral("Validating Project ID -  One Moment Please..."),
        QStringLiteral("  2023/24 Collection Schedule: August 25, 2025  TO  October 31, 2025 ")};
    // The loop count of 2 matches both the deadlines array and the lblDeadline slots filled.
    for (int i = 0; i < 2; ++i) {
        lblDeadline[i] = label(picDeadline, indexed("lblDeadline", i), deadlines[i]);
        deadline->addWidget(lblDeadline[i]);
    }
    // Only the second deadline text shows at first.
    lblDeadline[0]->hide();
    page->addWidget(picDeadline);

    lblMissingHudPropData = label(central, QStringLiteral("lblMissingHudPropData"),
                                  QStringLiteral("X  in HUD Column  =  MISSING  HUD  INFORMATION"));
    // Auto-fill lets a background colour set on the notice actually paint.
    lblMissingHudPropData->setAutoFillBackground(true);
    page->addWidget(lblMissingHudPropData);

    // Each build function creates its own group box, and adding them to page below places them
    // inside the central widget.
    buildPropertyFrame();
    buildBuildingFrame();
    buildUnitFrame();
    // Each frame first gets the height its grid's designed rows need (stretch factors would share
    // the height out regardless); a taller window gives the extra to all three alike.
    page->addWidget(Frame1);
    page->addWidget(fraBuildings);
    page->addWidget(fraUnits);
    // buildBottomBand reads centralWidget() and its layout, so it must run after setCentralWidget
    // and after page exists. It runs after the frames so the band sits below them.
    buildBottomBand();

    // The status box is not put in any layout; it is moved to a fixed point instead. With integer
    // division, 11205/15 is 747 and 9180/15 is 612.
    picStatus = label(central, QStringLiteral("picStatus"), QStringLiteral("One Moment Please . . ."));
    picStatus->setFrameShape(QFrame::Box);
    picStatus->setAutoFillBackground(true);
    picStatus->hide();
    picStatus->move(11205 / 15, 9180 / 15);

    // Timer1 (2000 ms) and Timer3 (3000 ms) are created stopped. Timer2 (3000 ms) starts at once.
    Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    Timer2 = named(new QTimer(this), QStringLiteral("Timer2"));
    Timer2->setInterval(3000);
    Timer2->start();
    Timer3 = named(new QTimer(this), QStringLiteral("Timer3"));
    Timer3->setInterval(3000);
    // Integer division gives a 1521 by 803 starting size.
    resize(22824 / 15, 12048 / 15);
}

void frmMain::buildPropertyFrame() {
    Frame1 = named(new QGroupBox(QStringLiteral("Property"), this), QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(Frame1);
    auto* left = new QVBoxLayout;
    lblgrdPropCaption = label(Frame1, QStringLiteral("lblgrdPropCaption"), QStringLiteral("(0) Properties"));
    left->addLayout(
        sortStrip(Frame1, lblgrdPropCaption, optSortProperty, "optSortProperty", homesort::propertySortCaptions()));
    // The PropIssues sort option is created with the others and hidden.
    optSortProperty[homesort::PropIssues]->hide();
    grdProperty = named(new DataGrid(Frame1), QStringLiteral("grdProperty"));
    // The property grid shows datProperty through the column list above.
    grdProperty->bind(datProperty, propertyColumns());
    grdProperty->setDesignRows(kGridDesignRows);
    left->addWidget(grdProperty);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    const char* captions[] = {"Add", "Edit", "Delete"};
    const char* tips[] = {"ADD a NEW Property", "EDIT Selected Property", "DELETE Selected Property"};
    for (int i = 0; i < 3; ++i) {
        cmdProperty[i] = button(Frame1, indexed("cmdProperty", i), QLatin1String(captions[i]), QLatin1String(tips[i]));
        // Only Add is enabled at first; Edit and Delete start disabled.
        cmdProperty[i]->setEnabled(i == 0);
        right->addWidget(cmdProperty[i]);
    }
    // The red frame drawn around the Verify HUD button: a frame of its own behind the button, so
    // that it blinks without the button. "HUD Auto Verify is ON" stands in the same place. The
    // place keeps its size whichever of them is shown, so the blinking moves nothing on the page.
    auto* verifyCell = new QGridLayout;
    Shape1 = named(new QFrame(Frame1), QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid #FF8080; }"));
    cmdVerifyHUD = button(Frame1, QStringLiteral("cmdVerifyHUD"), QStringLiteral("Verify HUD "),
                          QStringLiteral("Click to Reset HUD Missing Data Blue Highlights"));
    // The frame is 10 pixels wider and taller than the button's size hint, so centring leaves 5
    // pixels of red on each side.
    Shape1->setFixedSize(cmdVerifyHUD->sizeHint() + QSize(10, 10));
    lblHUDAutoVerify = label(Frame1, QStringLiteral("lblHUDAutoVerify"), QStringLiteral("HUD Auto Verify is ON"));
    lblHUDAutoVerify->hide();
    verifyCell->addWidget(Shape1, 0, 0, Qt::AlignCenter);
    verifyCell->addWidget(cmdVerifyHUD, 0, 0, Qt::AlignCenter);
    verifyCell->addWidget(lblHUDAutoVerify, 0, 0, Qt::AlignCenter);
    // The cell takes the larger of the frame and the label in each direction, so showing one
    // instead of the other leaves the size unchanged.
    verifyCell->setColumnMinimumWidth(0, std::max(Shape1->width(), lblHUDAutoVerify->sizeHint().width()));
    verifyCell->setRowMinimumHeight(0, std::max(Shape1->height(), lblHUDAutoVerify->sizeHint().height()));
    right->addLayout(verifyCell);
    lblHUDReportYear = label(Frame1, QStringLiteral("lblHUDReportYear"), QStringLiteral("HUD Report Year"));
    right->addWidget(lblHUDReportYear);
    // The year box is read-only and starts with 2015.
    txtHUDYear = named(new QLineEdit(QStringLiteral("2015"), Frame1), QStringLiteral("txtHUDYear"));
    txtHUDYear->setReadOnly(true);
    txtHUDYear->setMaximumWidth(80);
    right->addWidget(txtHUDYear);
    lblHasIssues = label(Frame1, QStringLiteral("lblHasIssues"),
                         QStringLiteral("There are certain issues that must be resolved before submission."));
    lblHasIssues->setWordWrap(true);
    lblHasIssues->setStyleSheet(QStringLiteral("background-color: #FFC0C0;"));
    // The issues notice, the Show Issues button and its Help button all start hidden.
    lblHasIssues->hide();
    right->addWidget(lblHasIssues);
    cmdValidateProjectID = button(Frame1, QStringLiteral("cmdValidateProjectID"), QStringLiteral("Show Issues"));
    cmdValidateProjectID->hide();
    right->addWidget(cmdValidateProjectID);
    cmdValidateProjectIDHelp = button(Frame1, QStringLiteral("cmdValidateProjectIDHelp"), QStringLiteral("Help"));
    cmdValidateProjectIDHelp->hide();
    right->addWidget(cmdValidateProjectIDHelp);
    right->addStretch();
    row->addLayout(right);
}

// The building frame has the same layout as the property frame: caption and sort strip, grid, then
// the missing-data notice.
void frmMain::buildBuildingFrame() {
    fraBuildings = named(new QGroupBox(QStringLiteral("Buildings"), this), QStringLiteral("fraBuildings"));
    auto* row = new QHBoxLayout(fraBuildings);
    auto* left = new QVBoxLayout;
    lblgrdBldgCaption = label(fraBuildings, QStringLiteral("lblgrdBldgCaption"), QStringLiteral("(0) Buildings"));
    left->addLayout(
        sortStrip(fraBuildings, lblgrdBldgCaption, optSortBIN, "optSortBIN", homesort::buildingSortCaptions()));
    grdBuildings = named(new DataGrid(fraBuildings), QStringLiteral("grdBuildings"));
    grdBuildings->bind(datBuildings, buildingColumns());
    grdBuildings->setDesignRows(kGridDesignRows);
    left->addWidget(grdBuildings);
    lblMissingHudBldgData = label(fraBuildings, QStringLiteral("lblMissingHudBldgData"),
                                  QStringLiteral("X  in HUD Column  =  MISSING  HUD  INFORMATION"));
    left->addWidget(lblMissingHudBldgData);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    const char* captions[] = {"Add", "Edit", "Delete"};
    const char* tips[] = {"ADD a NEW Building", "EDIT Selected Building", "DELETE Selected Building"};
    for (int i = 0; i < 3; ++i) {
        cmdBuilding[i] =
            button(fraBuildings, indexed("cmdBuilding", i), QLatin1String(captions[i]), QLatin1String(tips[i]));
        // All three building buttons start disabled.
        cmdBuilding[i]->setEnabled(false);
        right->addWidget(cmdBuilding[i]);
    }
    right->addStretch();
    row->addLayout(right);
}

void frmMain::buildUnitFrame() {
    fraUnits = named(new QGroupBox(QStringLiteral("Units"), this), QStringLiteral("fraUnits"));
    auto* row = new QHBoxLayout(fraUnits);
    auto* left = new QVBoxLayout;
    lblgrdUnitCaption = label(fraUnits, QStringLiteral("lblgrdUnitCaption"), QStringLiteral("(0) Units"));
    left->addLayout(sortStrip(fraUnits, lblgrdUnitCaption, optSortUnits, "optSortUnits", homesort::unitSortCaptions()));
    // The UnitVacant sort option is created and hidden.
    optSortUnits[homesort::UnitVacant]->hide();
    grdUnits = named(new DataGrid(fraUnits), QStringLiteral("grdUnits"));
    // Unit columns come from unitgrid, shared with the unit grid's handlers.
    grdUnits->bind(datUnits, unitgrid::columns());
    grdUnits->setDesignRows(kGridDesignRows);
    left->addWidget(grdUnits);
    lblMissingHudCertData = label(fraUnits, QStringLiteral("lblMissingHudCertData"),
                                  QStringLiteral("X  in HUD Column  =  MISSING  HUD  INFORMATION"));
    left->addWidget(lblMissingHudCertData);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    const char* captions[] = {"Add", "Edit", "Delete", "TICs"};
    const char* tips[] = {"ADD a NEW Unit", "EDIT Selected Unit", "DELETE Selected Unit",
                          "ADD or EDIT Certifications (TICs)"};
    // The count of 4 matches the captions and tips; index 3 is the TICs button used by a
    // double-click.
    for (int i = 0; i < 4; ++i) {
        cmdUnit[i] = button(fraUnits, indexed("cmdUnit", i), QLatin1String(captions[i]), QLatin1String(tips[i]));
        cmdUnit[i]->setEnabled(false);
        right->addWidget(cmdUnit[i]);
    }
    right->addStretch();
    row->addLayout(right);
}

void frmMain::buildBottomBand() {
    QWidget* central = centralWidget();
    auto* band = new QHBoxLayout;
    cmdClose = button(central, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    band->addWidget(cmdClose);
    // Only slots 1 and 2 of cmdHelp are created. cmdHelp_Click maps 2 to the missing-data guide
    // and 1 to the Home Page guide.
    cmdHelp[1] = button(central, indexed("cmdHelp", 1), QStringLiteral("?"), QStringLiteral("About This Screen"));
    cmdHelp[2] =
        button(central, indexed("cmdHelp", 2), QStringLiteral("?"), QStringLiteral("About The Blue Highlights"));
    lblHelpBlueHighlights =
        label(central, QStringLiteral("lblHelpBlueHighlights"), QStringLiteral("   HELP for the Blue Highlights"));
    band->addWidget(cmdHelp[1]);
    band->addWidget(cmdHelp[2]);
    band->addWidget(lblHelpBlueHighlights);
    band->addStretch();
    cmdTechSupport = button(central, QStringLiteral("cmdTechSupport"), QStringLiteral("Tech Support"));
    cmdTechSupport->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    cmdTechSupport->hide();
    band->addWidget(cmdTechSupport);
    // The label's text is the keyboard symbol U+2328.
    Label3 = label(central, QStringLiteral("Label3"), QStringLiteral("\u2328"));
    lblLogMeIn = label(central, QStringLiteral("lblLogMeIn"), QStringLiteral("User Support"));
    Label5[0] = label(central, indexed("Label5", 0), QStringLiteral("Tech Support Request"));
    Label5[1] = label(central, indexed("Label5", 1), QStringLiteral("Covid News"));
    Label5[1]->hide();
    lblITSupport = label(central, QStringLiteral("lblITSupport"), QStringLiteral("IT Support"));
    lblITSupport->hide();
    lblGetDB = label(central, QStringLiteral("lblGetDB"), QStringLiteral("db"));
    lblGetDB->hide();
    lblGetRazFile = label(central, QStringLiteral("lblGetRazFile"), QStringLiteral("F"));
    lblMinorVersion = label(central, QStringLiteral("lblMinorVersion"), QString());
    // Every link, including the hidden ones, gets a pointing cursor, and the main window's
    // eventFilter receives its events.
    for (QLabel* link : {Label3, lblLogMeIn, Label5[0], Label5[1], lblITSupport, lblGetDB, lblGetRazFile}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        band->addWidget(link);
    }
    band->addWidget(lblMinorVersion);
    cmdValidate = button(central, QStringLiteral("cmdValidate"), QStringLiteral("Validate"));
    cmdValidate->hide();
    cmdGetCAFiles = button(central, QStringLiteral("cmdGetCAFiles"), QStringLiteral("Get CA Files"));
    cmdGetCAFiles->hide();
    band->addWidget(cmdValidate);
    band->addWidget(cmdGetCAFiles);
    // Frame1's events also go to the main window's eventFilter.
    Frame1->installEventFilter(this);
    // The cast relies on the central widget's layout being the QVBoxLayout made in buildControls,
    // so this must run after that layout exists.
    static_cast<QVBoxLayout*>(central->layout())->addLayout(band);
}
