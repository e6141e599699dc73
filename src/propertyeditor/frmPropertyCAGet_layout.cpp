// The state property list window's controls: the banner, the lookup panel with its search boxes
// and buttons, the list grid with its sort markers, and how the handlers are connected.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/statelisttexts.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Fill colour of the marker over the sorted column, and the banner's background.
const QColor kSortMarkerGreen(0xC0, 0xFF, 0xC0);
const QColor kBannerBlue(0x00, 0x00, 0x40);

// The helpers give every control its object name through formbuild::named, so the indexed and
// plain names match the members they are stored in.
QLabel* listLabel(QWidget* parent, const QString& name, const QString& text) {
    return named(new QLabel(text, parent), name);
}

QPushButton* listButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = named(new QPushButton(text, parent), name);
    // With auto-default off, a focused button in this dialog does not become the default one, so
    // Enter in a search box does not press it.
    button->setAutoDefault(false);
    return button;
}

QFrame* horizontalRule(QWidget* parent, const QString& name) {
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The order sets grid column i, which is the column placeSortMarkers puts marker shpSortedBy[i]
// over; eight columns, from CTCACNumber to FederalSetAside.
std::vector<GridColumn> listColumns() {
    // The numbers and elections are shown whole in this system's fonts.
    return {{QStringLiteral("CTCACNumber"), QStringLiteral("CTCAC #"), px(1500)},
            {QStringLiteral("ProjectName"), QStringLiteral("Project Name"), px(3645)},
            {QStringLiteral("ProjectAddress"), QStringLiteral("Address"), px(2460)},
            {QStringLiteral("ProjectCity"), QStringLiteral("City"), px(1470)},
            {QStringLiteral("ProjectZip"), QStringLiteral("Zip"), px(810)},
            {QStringLiteral("NumBuildings"), QStringLiteral("BINs"), px(570)},
            {QStringLiteral("BINRange"), QStringLiteral("BIN Range"), px(1814), false},
            {QStringLiteral("FederalSetAside"), QStringLiteral("Set Aside"), px(1800)}};
}

}  // namespace

// Every builder stores the controls it makes in members, and connectHandlers reads them, so this
// must run before connectHandlers.
void frmPropertyCAGet::buildControls() {
    setObjectName(QStringLiteral("frmPropertyCAGet"));
    setWindowTitle(QStringLiteral("Select California Property"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* page = new QVBoxLayout(this);
    page->addWidget(buildBanner());
    // The building review lies over the lookup panel, the can't-find notice over the list.
    auto* upper = new QGridLayout;
    // Both panels share cell (0, 0); the BIN panel is added second, so it lies over the lookup
    // panel.
    upper->addWidget(buildLookupPanel(), 0, 0);
    upper->addWidget(buildBINPanel(), 0, 0);
    page->addLayout(upper);
    auto* lower = new QGridLayout;
    lower->addWidget(buildGridFrame(), 0, 0);
    lower->addWidget(buildCantFindNotice(), 0, 0, Qt::AlignCenter);
    // Stretch 1 gives the list area all the extra height when the window grows; the banner and
    // report information keep their own.
    page->addLayout(lower, 1);
    page->addWidget(buildReportInfo());

    // The timer fires once a second, but it is only started at the end of connectHandlers, after
    // its timeout is connected.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // Wide enough in this system's fonts for the search examples to read as lines, in both editions.
    setMinimumSize(px(15000), px(8880));
}

QFrame* frmPropertyCAGet::buildBanner() {
    Picture2 = named(new QFrame(this), QStringLiteral("Picture2"));
    // A plain QFrame paints its Window colour only with auto-fill on; without it the banner would
    // show no dark blue.
    Picture2->setAutoFillBackground(true);
    QPalette palette = Picture2->palette();
    palette.setColor(QPalette::Window, kBannerBlue);
    palette.setColor(QPalette::WindowText, Qt::white);
    Picture2->setPalette(palette);
    auto* row = new QHBoxLayout(Picture2);
    lblDisplay = listLabel(Picture2, QStringLiteral("lblDisplay"),
                           QStringLiteral("Select a Project to Add to the Veltrane Report File"));
    lblDisplay->setAlignment(Qt::AlignCenter);
    QFont font = lblDisplay->font();
    font.setBold(true);
    // The caption is 1.4 times the default point size, for example 9 pt becomes 12.6 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    lblDisplay->setFont(font);
    row->addWidget(lblDisplay);
    return Picture2;
}

QGroupBox* frmPropertyCAGet::buildLookupPanel() {
    fraMain = named(new QGroupBox(QStringLiteral("Locate a Property"), this), QStringLiteral("fraMain"));
    fraMain->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(fraMain);
    auto* column = new QVBoxLayout;
    Label2[0] = listLabel(fraMain, indexed("Label2", 0),
                          QStringLiteral("Enter part or all of the information you want to search on in the "
                                         "appropriate box and then select the 'Find by....' button."));
    column->addWidget(Label2[0]);
    // The example labels are laid out in the order 1, 4, 2, 3 while keeping their own indexes, so
    // Label2[4] shows second.
    for (int line : {1, 4, 2, 3}) {
        Label2[line] = listLabel(fraMain, indexed("Label2", line), statelisttext::searchExample(line, true));
        column->addWidget(Label2[line]);
    }
    for (QLabel* text : {Label2[0], Label2[1], Label2[4], Label2[2], Label2[3]}) {
        text->setWordWrap(true);
    }
    Line1[0] = horizontalRule(fraMain, indexed("Line1", 0));
    column->addWidget(Line1[0]);
    auto* band = new QHBoxLayout;
    Label2[5] = listLabel(fraMain, indexed("Label2", 5), QStringLiteral("Current Project ID and Property Name"));
    QFont bold = Label2[5]->font();
    bold.setBold(true);
    Label2[5]->setFont(bold);
    band->addWidget(Label2[5]);
    // Odd indexes (1 and 3) are drawn red; the last label gets stretch 1, so the band's spare
    // width goes after it.
    const QString captions[4] = {QStringLiteral("Project ID:"), QStringLiteral("Project ID:"),
                                 QStringLiteral("Property Name:"), QStringLiteral("Project ID:")};
    for (int i = 0; i < 4; ++i) {
        lblCurrProjectID[i] = listLabel(fraMain, indexed("lblCurrProjectID", i), captions[i]);
        if (i % 2 == 1) {
            lblCurrProjectID[i]->setStyleSheet(QStringLiteral("color: #FF0000;"));
        }
        band->addWidget(lblCurrProjectID[i], i == 3 ? 1 : 0);
    }
    column->addLayout(band);
    Line1[1] = horizontalRule(fraMain, indexed("Line1", 1));
    column->addWidget(Line1[1]);
    column->addWidget(buildSearchBoxes());
    row->addLayout(column, 1);
    row->addWidget(buildLookupButtons(), 0);
    return fraMain;
}

QWidget* frmPropertyCAGet::buildSearchBoxes() {
    auto* area = new QWidget(fraMain);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString captions[5] = {QStringLiteral("by &VIZO#"), QStringLiteral("by &Name"), QStringLiteral("by A&ddress"),
                                 QStringLiteral("by &City"), QStringLiteral("by &Zip")};
    // These five arrays are parallel by index: caption, member to fill, object name and width; the
    // width also serves as column stretch, so spare width is shared 1500:3000:3000:2000:1000.
    QLineEdit** boxes[5] = {&txtCTCACNumber, &txtPropName, &txtAddress, &txtCity, &txtZip};
    const char* names[5] = {"txtCTCACNumber", "txtPropName", "txtAddress", "txtCity", "txtZip"};
    const int widths[5] = {1500, 3000, 3000, 2000, 1000};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = named(new QLineEdit(area), QLatin1String(names[i]));
        (*boxes[i])->setMinimumWidth(px(widths[i]));
        (*boxes[i])->installEventFilter(this);
        Label3[i] = listLabel(area, indexed("Label3", i), captions[i]);
        // The buddy lets the caption's mnemonic focus its box, e.g. Alt+N moves to txtPropName.
        Label3[i]->setBuddy(*boxes[i]);
        grid->addWidget(Label3[i], 0, i);
        grid->addWidget(*boxes[i], 1, i);
        grid->setColumnStretch(i, widths[i]);
    }
    // The zip box and its caption start disabled.
    txtZip->setEnabled(false);
    Label3[4]->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    cmdFindAll[0] = listButton(area, indexed("cmdFindAll", 0), QStringLiteral("&Find by VIZO#"));
    cmdFindAll[0]->setMinimumWidth(px(3500));
    cmdFindAll[1] = listButton(area, indexed("cmdFindAll", 1), QStringLiteral("Clear &Search"));
    cmdFindAll[2] = listButton(area, indexed("cmdFindAll", 2), QStringLiteral("Can't Find Property"));
    // Only the three find buttons are put in the row; the stretch after them pushes the state
    // picker to the right edge.
    for (QPushButton* button : cmdFindAll) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    lblState = listLabel(area, QStringLiteral("lblState"), QStringLiteral("State"));
    cboState = named(new QComboBox(area), QStringLiteral("cboState"));
    cboState->setMinimumWidth(px(900));
    cboState->installEventFilter(this);
    buttons->addWidget(lblState);
    buttons->addWidget(cboState);
    grid->addLayout(buttons, 2, 0, 1, 5);
    return area;
}

QWidget* frmPropertyCAGet::buildLookupButtons() {
    auto* area = new QWidget(fraMain);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    cmdOKCancel[0] = listButton(area, indexed("cmdOKCancel", 0), QStringLiteral("&Load"));
    // Load starts disabled here.
    cmdOKCancel[0]->setEnabled(false);
    cmdOKCancel[0]->setToolTip(QStringLiteral("Loads the currently selected VIZO Property for BIN Review."));
    cmdOKCancel[1] = listButton(area, indexed("cmdOKCancel", 1), QStringLiteral("&Cancel"));
    cmdHelp[1] = listButton(area, indexed("cmdHelp", 1), QStringLiteral("&Help"));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    cmdHelp[0] = listButton(area, indexed("cmdHelp", 0), QStringLiteral("Video"));
    cmdHelp[0]->setToolTip(QStringLiteral("Video Help"));
    // The Video button is made and hidden and never added to the column, unlike the three buttons
    // in the loop below.
    cmdHelp[0]->hide();
    for (QPushButton* button : {cmdOKCancel[0], cmdOKCancel[1], cmdHelp[1]}) {
        button->setMinimumWidth(px(1400));
        column->addWidget(button);
    }
    column->addStretch();
    column->addWidget(buildAdminCommands());
    return area;
}

// The administrator's commands on the list, offered only where ShowGetPropsDB asks for them.
QWidget* frmPropertyCAGet::buildAdminCommands() {
    // Two rows of two: Add and Edit above, Delete and Get below; the whole block starts hidden.
    fraAdmin = named(new QWidget(fraMain), QStringLiteral("fraAdmin"));
    auto* grid = new QGridLayout(fraAdmin);
    grid->setContentsMargins(0, 0, 0, 0);
    cmdOKCancel[6] = listButton(fraAdmin, indexed("cmdOKCancel", 6), QStringLiteral("&Add"));
    cmdOKCancel[7] = listButton(fraAdmin, indexed("cmdOKCancel", 7), QStringLiteral("&Edit"));
    cmdOKCancel[2] = listButton(fraAdmin, indexed("cmdOKCancel", 2), QStringLiteral("Delete"));
    cmdGetPropsDB = listButton(fraAdmin, QStringLiteral("cmdGetPropsDB"), QStringLiteral("Get"));
    grid->addWidget(cmdOKCancel[6], 0, 0);
    grid->addWidget(cmdOKCancel[7], 0, 1);
    grid->addWidget(cmdOKCancel[2], 1, 0);
    grid->addWidget(cmdGetPropsDB, 1, 1);
    fraAdmin->hide();
    return fraAdmin;
}

QWidget* frmPropertyCAGet::buildGridFrame() {
    fraGrid = named(new QWidget(this), QStringLiteral("fraGrid"));
    auto* column = new QVBoxLayout(fraGrid);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading = new QHBoxLayout;
    lblColumnHeader = listLabel(fraGrid, QStringLiteral("lblColumnHeader"),
                                QStringLiteral("Click on a Column Header to Sort on That Column"));
    lblColumnHeader->setFrameShape(QFrame::Box);
    lblColumnHeader->setAlignment(Qt::AlignCenter);
    lblPropCount = listLabel(fraGrid, QStringLiteral("lblPropCount"), QStringLiteral("Label4"));
    lblPropCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addStretch(1);
    heading->addWidget(lblColumnHeader, 2);
    heading->addWidget(lblPropCount, 1);
    column->addLayout(heading);

    // The markers are children of this fixed-height strip and placed by geometry rather than by a
    // layout; at first only the number column's marker shows.
    sortMarkers = new QWidget(fraGrid);
    sortMarkers->setFixedHeight(px(135));
    for (int i = 0; i < statelistquery::kColumnCount; ++i) {
        shpSortedBy[i] = named(new QFrame(sortMarkers), indexed("shpSortedBy", i));
        shpSortedBy[i]->setAutoFillBackground(true);
        QPalette palette = shpSortedBy[i]->palette();
        palette.setColor(QPalette::Window, kSortMarkerGreen);
        shpSortedBy[i]->setPalette(palette);
        shpSortedBy[i]->setVisible(i == statelistquery::kNumberColumn);
    }
    column->addWidget(sortMarkers);

    grdProperty = named(new DataGrid(fraGrid), QStringLiteral("grdProperty"));
    grdProperty->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProperty->setDesignRows(12);
    // The grid shows datCAProps through the column list above.
    grdProperty->bind(datCAProps, listColumns());
    grdProperty->horizontalHeader()->setSectionsClickable(true);
    column->addWidget(grdProperty, 1);
    return fraGrid;
}

// Each marker lies over its column's header, wherever the columns are scrolled or sized.
void frmPropertyCAGet::placeSortMarkers() {
    // resizeEvent can call this before buildGridFrame has made the grid.
    if (grdProperty == nullptr) {
        return;
    }
    const QHeaderView* header = grdProperty->horizontalHeader();
    // The frame width shifts each marker inside the grid's border, and sectionViewportPosition
    // follows horizontal scrolling, going negative for sections scrolled off to the left; a hidden
    // section's marker gets zero width.
    const int left = grdProperty->frameWidth();
    for (int i = 0; i < statelistquery::kColumnCount; ++i) {
        const int width = header->isSectionHidden(i) ? 0 : header->sectionSize(i);
        shpSortedBy[i]->setGeometry(left + header->sectionViewportPosition(i), 0, width, sortMarkers->height());
    }
}

void frmPropertyCAGet::resizeEvent(QResizeEvent* event) {
    // The dialog's own resize handling runs first, then the markers follow the new header
    // positions.
    QDialog::resizeEvent(event);
    placeSortMarkers();
}

// Each lambda captures i by value, so every button of an array reports its own index; e.g.
// cmdOKCancel[6] calls cmdOKCancel_Click(6), which opens the Add form.
void frmPropertyCAGet::connectHandlers() {
    for (int i = 0; i < static_cast<int>(cmdOKCancel.size()); ++i) {
        connect(cmdOKCancel[i], &QPushButton::clicked, this, [this, i] { cmdOKCancel_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(cmdFindAll.size()); ++i) {
        connect(cmdFindAll[i], &QPushButton::clicked, this, [this, i] { cmdFindAll_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(cmdHelp.size()); ++i) {
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] { cmdHelp_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(cmdCantFindProp.size()); ++i) {
        connect(cmdCantFindProp[i], &QPushButton::clicked, this, [this, i] { cmdCantFindProp_Click(i); });
    }
    connect(cmdGetPropsDB, &QPushButton::clicked, this, [this] { cmdGetPropsDB_Click(); });
    connect(chkAddBINs, &QCheckBox::clicked, this, [this] { chkAddBINs_Click(); });
    connect(grdBuildings, &QTableWidget::cellChanged, this, [this] { keepNewBINRow(); });
    // activated is emitted only when the user picks an entry, not when the selection is changed
    // from code.
    connect(cboState, &QComboBox::activated, this, [this] { cboState_Click(); });
    for (QLineEdit* box : {txtCTCACNumber, txtPropName, txtAddress, txtCity, txtZip}) {
        // Any keystroke in any of the five search boxes runs the same handler.
        connect(box, &QLineEdit::textChanged, this, [this] { txtSearch_Change(); });
    }
    for (QLineEdit* box : {txtFrom, txtTo}) {
        // The changed box is captured so the handler knows which of the two dates was edited.
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtReportDate_Change(box); });
    }
    grdProperty->onDblClick = [this] { grdProperty_DblClick(); };
    grdProperty->onRowColChange = [this](int, int) { grdProperty_RowColChange(); };
    QHeaderView* header = grdProperty->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { grdProperty_HeadClick(column); });
    // Resizing sections, header geometry changes and horizontal scrolling all move the columns, so
    // each one replaces the markers.
    connect(header, &QHeaderView::sectionResized, this, [this] { placeSortMarkers(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeSortMarkers(); });
    connect(grdProperty->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeSortMarkers(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Started only now, so the first timeout comes after all handlers are connected, and then
    // every second.
    Timer1->start();
}
