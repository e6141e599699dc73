// The two request panels: their notices, entry fields, buttons and grids.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/formbuild_qt.h"
#include "support/frmTechSupport.h"
#include "support/techsupporttexts.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Background of the required entry fields in both panels.
const QString kYellow = QStringLiteral("background: #FFFF80;");

// Auto-default is off, so focusing a button does not make it the Enter-key target in place of the
// default set by openPanel.
QPushButton* panelButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Large notices are centred in a bigger bold font. Both sizes are plain, word-wrapped text in a
// white framed box.
QLabel* panelNotice(QWidget* parent, const char* name, const QString& text, bool large) {
    auto* notice = named(new QLabel(text, parent), QLatin1String(name));
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    notice->setFrameShape(QFrame::Box);
    notice->setStyleSheet(large ? QStringLiteral("background: white; font-size: 13pt; font-weight: bold; padding: 6px;")
                                : QStringLiteral("background: white; padding: 6px;"));
    if (large) {
        notice->setAlignment(Qt::AlignCenter);
    }
    return notice;
}

// Ties a txtHistoricalData index to its caption.
struct EntryLabel {
    int index;
    const char* label;
};

}  // namespace

// Builds an empty grid whose columns come from the list's column table. Hidden columns are still
// created, so their cells are loaded and read back in gridCellEdited.
QTableWidget* frmTechSupport::buildRequestGrid(QWidget* parent, requestlists::List list, const char* name) {
    const std::vector<requestlists::GridColumn>& columns = requestlists::gridColumns(list);
    auto* grid = named(new QTableWidget(0, static_cast<int>(columns.size()), parent), QLatin1String(name));
    for (int c = 0; c < grid->columnCount(); ++c) {
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[c].heading));
        grid->setColumnHidden(c, !columns[c].visible);
        // Each column is as wide as its heading plus 24, but never narrower than px(1200).
        int width = std::max(px(1200), grid->fontMetrics().horizontalAdvance(columns[c].heading) + 24);
        if (c == requestlists::kCTCACColumn) {
            // The whole number is the row's key: it must be readable.
            width = std::max(width, grid->fontMetrics().horizontalAdvance(QStringLiteral("CA-0000-000")) + 24);
        }
        grid->setColumnWidth(c, width);
    }
    // Whole-row single selection keeps one current row, the one formatPIN and deleteRequest act
    // on.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key press starts editing the current cell, so typing in the grid begins a cell edit.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // Row height follows the font, with 6 pixels to spare.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumHeight(px(2400));
    return grid;
}

// Lays out the historical panel on a grid: the notice and its two buttons in rows 0 and 1, the
// entry fields and action buttons in row 2, the caption in row 3, and the list in row 4.
void frmTechSupport::buildHistoricalPanel(QWidget* parent) {
    fraHistorical_DBProps =
        named(new QGroupBox(QStringLiteral("Request Historical RAZ Databases"), parent), "fraHistorical_DBProps");
    auto* page = new QGridLayout(fraHistorical_DBProps);
    page->addWidget(
        panelNotice(fraHistorical_DBProps, "txtHistoricalNotice", techsupporttext::historicalNotice(), true), 0, 0, 2,
        1);
    // The Close button is cmdHowTo[10], an element of the same cmdHowTo array that holds the main
    // page's how-to buttons.
    cmdReadThis[1] =
        panelButton(fraHistorical_DBProps, indexed("cmdReadThis", 1), QStringLiteral("Show Full Document"));
    cmdHowTo[10] = panelButton(fraHistorical_DBProps, indexed("cmdHowTo", 10), QStringLiteral("&Close"));
    page->addWidget(cmdHowTo[10], 0, 1, Qt::AlignTop);
    page->addWidget(cmdReadThis[1], 1, 1, Qt::AlignTop);

    auto* entry = new QGroupBox(QStringLiteral("Enter the Property information and then click the [Add Requested "
                                               "Property] button"),
                                fraHistorical_DBProps);
    auto* fields = new QGridLayout(entry);
    const EntryLabel labels[] = {
        {0, "CTCAC#:"}, {1, "Property Name:"}, {2, "Address (Street Only):"}, {3, "City:"}, {4, "Zip:"}};
    // Fields 0 to 4 go to the grid row equal to their index, so the address field is on row 2,
    // beside the street-only button.
    for (const EntryLabel& e : labels) {
        txtHistoricalData[e.index] = named(new QLineEdit(entry), indexed("txtHistoricalData", e.index));
        txtHistoricalData[e.index]->setMaxLength(255);
        txtHistoricalData[e.index]->setStyleSheet(kYellow);
        fields->addWidget(new QLabel(QString::fromLatin1(e.label), entry), e.index, 0, Qt::AlignRight);
        fields->addWidget(txtHistoricalData[e.index], e.index, 1);
    }
    cmdStreetOnly[1] = panelButton(entry, indexed("cmdStreetOnly", 1), QStringLiteral("?"));
    cmdStreetOnly[1]->setFixedWidth(px(600));
    fields->addWidget(cmdStreetOnly[1], 2, 2, Qt::AlignLeft);
    auto* method =
        new QLabel(QStringLiteral("Method for sending zipped file to you.   (ALL YELLOW ARE REQUIRED)"), entry);
    method->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    // cmdAddHistoricalProp_Click requires the sending-method box. Tab moves the focus on instead
    // of typing a tab character.
    txtHistorical[6] = named(new QPlainTextEdit(entry), indexed("txtHistorical", 6));
    txtHistorical[6]->setStyleSheet(kYellow);
    txtHistorical[6]->setTabChangesFocus(true);
    txtHistorical[6]->setFixedHeight(px(900));
    fields->addWidget(method, 5, 0, 1, 3);
    fields->addWidget(txtHistorical[6], 6, 0, 1, 3);
    // Column 1, which holds the boxes, takes the spare width.
    fields->setColumnStretch(1, 1);
    page->addWidget(entry, 2, 0);

    auto* buttons = new QVBoxLayout;
    cmdAddHistoricalProp =
        panelButton(fraHistorical_DBProps, "cmdAddHistoricalProp", QStringLiteral("Add Requested Property"));
    cmdDeleteHistoricalProp = panelButton(fraHistorical_DBProps, "cmdDeleteHistoricalProp", QStringLiteral("Delete"));
    // The count button starts with the zero-row text until openPanel loads the list.
    cmdHistoricalRows = panelButton(fraHistorical_DBProps, "cmdHistoricalRows", requestlists::rowCountText(0));
    for (QPushButton* button : {cmdAddHistoricalProp, cmdDeleteHistoricalProp, cmdHistoricalRows}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    page->addLayout(buttons, 2, 1);

    lblHistoricalCaption =
        named(new QLabel(QStringLiteral("Request Historical Database"), fraHistorical_DBProps), "lblHistoricalCaption");
    lblHistoricalCaption->setAlignment(Qt::AlignCenter);
    // The caption uses the palette's dark colour with white text, above the grid.
    lblHistoricalCaption->setStyleSheet(QStringLiteral("background: palette(dark); color: white; padding: 2px;"));
    grdHistorical = buildRequestGrid(fraHistorical_DBProps, requestlists::List::Historical, "grdHistorical");
    page->addWidget(lblHistoricalCaption, 3, 0, 1, 2);
    page->addWidget(grdHistorical, 4, 0, 1, 2);
    // The list row takes the spare height, and column 0 takes the spare width.
    page->setRowStretch(4, 1);
    page->setColumnStretch(0, 1);
}

// Uses the historical panel's arrangement one row higher, since this notice takes a single row:
// the notice at row 0, the entry fields and buttons at row 1, the caption at row 2 and the list at
// row 3.
void frmTechSupport::buildAddPropertyPanel(QWidget* parent) {
    fraAddCAProperty = named(new QGroupBox(QStringLiteral("Add CTCAC Properties"), parent), "fraAddCAProperty");
    auto* page = new QGridLayout(fraAddCAProperty);
    page->addWidget(panelNotice(fraAddCAProperty, "txtAddPropertyNotice", techsupporttext::addPropertyNotice(), false),
                    0, 0);
    // cmdHowTo[14] is this panel's Close button, beside the notice.
    cmdHowTo[14] = panelButton(fraAddCAProperty, indexed("cmdHowTo", 14), QStringLiteral("&Close"));
    page->addWidget(cmdHowTo[14], 0, 1, Qt::AlignTop);

    auto* entry = new QGroupBox(QStringLiteral("Enter Property information and then click the  [Add Requested "
                                               "Property]  button"),
                                fraAddCAProperty);
    auto* fields = new QGridLayout(entry);
    const EntryLabel labels[] = {{5, "CTCAC#:"},    {6, "Property Name:"}, {7, "Address (Street Only):"},
                                 {8, "City:"},      {9, "Zip:"},           {10, "County:"},
                                 {11, "Set Aside:"}};
    // Fields 5 to 11 go to grid row index minus 5, which gives rows 0 to 6, so Set Aside (11)
    // lands on row 6 beside the read-only hint.
    for (const EntryLabel& e : labels) {
        txtHistoricalData[e.index] = named(new QLineEdit(entry), indexed("txtHistoricalData", e.index));
        txtHistoricalData[e.index]->setMaxLength(255);
        txtHistoricalData[e.index]->setStyleSheet(kYellow);
        fields->addWidget(new QLabel(QString::fromLatin1(e.label), entry), e.index - 5, 0, Qt::AlignRight);
        fields->addWidget(txtHistoricalData[e.index], e.index - 5, 1);
    }
    // The street-only help button sits beside the address field on row 2, as in the historical
    // panel.
    cmdStreetOnly[0] = panelButton(entry, indexed("cmdStreetOnly", 0), QStringLiteral("?"));
    cmdStreetOnly[0]->setFixedWidth(px(600));
    fields->addWidget(cmdStreetOnly[0], 2, 2, Qt::AlignLeft);
    // A frameless read-only line edit serves as the hint, sized to fit its text plus 12 pixels.
    txt5060 = named(new QLineEdit(QStringLiteral("Must be 20\\50 of 40\\60"), entry), "txt5060");
    txt5060->setReadOnly(true);
    txt5060->setFrame(false);
    txt5060->setMinimumWidth(txt5060->fontMetrics().horizontalAdvance(txt5060->text()) + 12);
    fields->addWidget(txt5060, 6, 2);
    fields->setColumnStretch(1, 1);
    page->addWidget(entry, 1, 0);

    auto* buttons = new QVBoxLayout;
    cmdAddDBProp = panelButton(fraAddCAProperty, "cmdAddDBProp", QStringLiteral("Add Requested Property"));
    cmdDeleteCAProps = panelButton(fraAddCAProperty, "cmdDeleteCAProps", QStringLiteral("Delete"));
    // The count starts at zero rows; for this list, showRowCount also copies the count to the
    // caption label.
    cmdCAPropsRows = panelButton(fraAddCAProperty, "cmdCAPropsRows", requestlists::rowCountText(0));
    for (QPushButton* button : {cmdAddDBProp, cmdDeleteCAProps, cmdCAPropsRows}) {
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    page->addLayout(buttons, 1, 1);

    lblCAPropsCaption =
        named(new QLabel(QStringLiteral("Add CTCAC Properties"), fraAddCAProperty), "lblCAPropsCaption");
    lblCAPropsCaption->setAlignment(Qt::AlignCenter);
    lblCAPropsCaption->setStyleSheet(QStringLiteral("background: palette(dark); color: white; padding: 2px;"));
    grdCAProps = buildRequestGrid(fraAddCAProperty, requestlists::List::CAProps, "grdCAProps");
    page->addWidget(lblCAPropsCaption, 2, 0, 1, 2);
    page->addWidget(grdCAProps, 3, 0, 1, 2);
    page->setRowStretch(3, 1);
    page->setColumnStretch(0, 1);
}
