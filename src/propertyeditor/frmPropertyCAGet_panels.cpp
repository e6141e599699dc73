// The state property list window's panels that lie over the others: the review of the chosen
// entry's buildings, the can't-find notice, and the report frame that no mode shows.
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/fieldcolours_qt.h"
#include "common/global_dates.h"
#include "common/global_qt.h"
#include "platform/formbuild_qt.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/statelisttexts.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Turning off auto-default keeps a panel button from becoming the dialog's default when it takes
// focus, so Enter still goes to whichever button was made default elsewhere, such as the Find
// button the search boxes set.
QPushButton* panelButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = named(new QPushButton(text, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Help and notice texts are read-only and unwrapped, so long lines scroll sideways instead of
// reflowing when the panel is resized.
QPlainTextEdit* panelText(QWidget* parent, const QString& name, const QString& text) {
    auto* box = named(new QPlainTextEdit(text, parent), name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

}  // namespace

// Builds the review panel hidden, in three columns: the building grid with its caption and Add
// BINs check, the two help texts, and the button stack. openReview shows, raises and enables it
// over the list.
QGroupBox* frmPropertyCAGet::buildBINPanel() {
    fraBINs = named(new QGroupBox(this), QStringLiteral("fraBINs"));
    // The panel covers other widgets, so it paints its own background and nothing beneath shows
    // through.
    fraBINs->setAutoFillBackground(true);
    // It takes the lookup panel's place and size: the list below keeps its height.
    fraBINs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto* row = new QHBoxLayout(fraBINs);

    auto* gridColumn = new QVBoxLayout;
    auto* caption = new QLabel(QStringLiteral("VIZO Building List"), fraBINs);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    gridColumn->addWidget(caption);
    // The grid starts with no rows; clearBINs, through keepNewBINRow, later adds the trailing
    // empty row where a new building is typed.
    grdBuildings = named(new QTableWidget(0, 2, fraBINs), QStringLiteral("grdBuildings"));
    grdBuildings->setHorizontalHeaderLabels({QStringLiteral("CTCAC BIN"), QStringLiteral("Corrected BIN")});
    grdBuildings->setColumnWidth(0, px(1575));
    grdBuildings->setColumnWidth(1, px(1620));
    grdBuildings->verticalHeader()->setVisible(false);
    grdBuildings->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The minimum width is both column widths plus 24 pixels, so the two columns fit without a
    // horizontal scroll bar.
    grdBuildings->setMinimumWidth(px(1575 + 1620) + 24);
    // The filter lets eventFilter catch the Delete key on the grid and hand it to
    // removeChosenBINs.
    grdBuildings->installEventFilter(this);
    gridColumn->addWidget(grdBuildings, 1);
    chkAddBINs = named(new QCheckBox(QStringLiteral("&Add BINs"), fraBINs), QStringLiteral("chkAddBINs"));
    gridColumn->addWidget(chkAddBINs);
    row->addLayout(gridColumn);

    auto* helpColumn = new QVBoxLayout;
    txtGrdHelp = panelText(fraBINs, QStringLiteral("txtGrdHelp"), statelisttext::buildingGridHelp());
    txtHelp = panelText(fraBINs, QStringLiteral("txtHelp"), statelisttext::binFormattingHelp());
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    helpColumn->addWidget(txtGrdHelp, 2);
    helpColumn->addWidget(txtHelp, 3);
    row->addLayout(helpColumn, 1);

    auto* buttons = new QVBoxLayout;
    // Indices 3 to 5 of cmdOKCancel belong to this panel. Load stays disabled until openReview
    // enables it.
    cmdOKCancel[3] = panelButton(fraBINs, indexed("cmdOKCancel", 3), QStringLiteral("&Load"));
    cmdOKCancel[3]->setEnabled(false);
    cmdOKCancel[3]->setToolTip(QStringLiteral("Loads the currently selected Property and Buildings."));
    cmdOKCancel[4] = panelButton(fraBINs, indexed("cmdOKCancel", 4), QStringLiteral("&Cancel"));
    cmdOKCancel[5] = panelButton(fraBINs, indexed("cmdOKCancel", 5), QStringLiteral("&Print"));
    cmdHelp[2] = panelButton(fraBINs, indexed("cmdHelp", 2), QStringLiteral("&Video"));
    cmdHelp[2]->setToolTip(QStringLiteral("Video Help"));
    cmdHelp[3] = panelButton(fraBINs, indexed("cmdHelp", 3), QStringLiteral("&Help"));
    cmdHelp[3]->setToolTip(QStringLiteral("View/Print Help"));
    // Every panel button gets the same minimum width. The stretch added after the loop keeps the
    // stack at the top of its column.
    for (QPushButton* button : {cmdOKCancel[3], cmdOKCancel[4], cmdOKCancel[5], cmdHelp[2], cmdHelp[3]}) {
        button->setMinimumWidth(px(1400));
        buttons->addWidget(button);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    fraBINs->hide();
    return fraBINs;
}

// The notice is built hidden. cmdFindAll_Click with index 2 disables the grid and main frames,
// then shows and raises it.
QGroupBox* frmPropertyCAGet::buildCantFindNotice() {
    fraCantFindPropNotice = named(new QGroupBox(this), QStringLiteral("fraCantFindPropNotice"));
    fraCantFindPropNotice->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(fraCantFindPropNotice);
    txtInfo = panelText(fraCantFindPropNotice, QStringLiteral("txtInfo"), statelisttext::cantFindNotice());
    // The minimum size keeps the whole notice text readable when the window is small.
    txtInfo->setMinimumSize(px(8400), px(3600));
    column->addWidget(txtInfo);
    auto* buttons = new QHBoxLayout;
    cmdCantFindProp[0] =
        panelButton(fraCantFindPropNotice, indexed("cmdCantFindProp", 0), QStringLiteral("Create Tech Support Ticket"));
    // The first button is painted with the required-field yellow through its palette's Button
    // role. The stretches on either side centre the pair.
    QPalette yellow = cmdCantFindProp[0]->palette();
    yellow.setColor(QPalette::Button, kRequiredYellow);
    cmdCantFindProp[0]->setPalette(yellow);
    cmdCantFindProp[1] = panelButton(fraCantFindPropNotice, indexed("cmdCantFindProp", 1), QStringLiteral("No Ticket"));
    buttons->addStretch();
    buttons->addWidget(cmdCantFindProp[0]);
    buttons->addWidget(cmdCantFindProp[1]);
    buttons->addStretch();
    column->addLayout(buttons);
    fraCantFindPropNotice->hide();
    return fraCantFindPropNotice;
}

// The report information of an earlier version of the window: no mode shows it; the prepared-by
// box still travels into a property made from the list.
QGroupBox* frmPropertyCAGet::buildReportInfo() {
    fraReportInfo =
        named(new QGroupBox(QStringLiteral("Information About This Report"), this), QStringLiteral("fraReportInfo"));
    auto* grid = new QGridLayout(fraReportInfo);
    txtFrom = named(new QLineEdit(fraReportInfo), QStringLiteral("txtFrom"));
    txtTo = named(new QLineEdit(fraReportInfo), QStringLiteral("txtTo"));
    // Both date boxes share the tooltip, the required yellow and the event filter. The filter
    // selects their text on focus and reformats the date when focus leaves.
    for (QLineEdit* box : {txtFrom, txtTo}) {
        box->setToolTip(QStringLiteral("Enter the EFFECTIVE DATE of the certification."));
        gSetFieldBackground(*box, kRequiredYellow);
        box->installEventFilter(this);
    }
    txtPreparedBy = named(new QLineEdit(fraReportInfo), QStringLiteral("txtPreparedBy"));
    txtPreparedBy->setMaxLength(50);
    txtPreparedBy->installEventFilter(this);
    // Row 0 holds the period as label, from box, "TO", to box and format hint. Row 1 gives the
    // prepared-by box columns 1 to 4.
    grid->addWidget(new QLabel(QStringLiteral("&Reporting Period:"), fraReportInfo), 0, 0);
    grid->addWidget(txtFrom, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("TO"), fraReportInfo), 0, 2);
    grid->addWidget(txtTo, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("(mm-dd-yyyy)"), fraReportInfo), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Report Prepared &By:"), fraReportInfo), 1, 0);
    grid->addWidget(txtPreparedBy, 1, 1, 1, 4);
    fraReportInfo->hide();
    return fraReportInfo;
}

// The box shows the required colour only while it is empty.
void frmPropertyCAGet::txtReportDate_Change(QLineEdit* box) { gColourRequired(*box, box->text().isEmpty()); }

// Text that parseTypedDate accepts is rewritten as two-digit month and day and a four-digit year.
// Text it rejects is left exactly as typed.
void frmPropertyCAGet::txtReportDate_LostFocus(QLineEdit* box) {
    if (const std::optional<QDate> date = parseTypedDate(box->text())) {
        box->setText(date->toString(QStringLiteral("MM-dd-yyyy")));
    }
}

// Focus and keys of the boxes: the search boxes choose the search, the report boxes select their
// text, the state list takes no typing, and Delete removes the chosen rows of the building grid.
bool frmPropertyCAGet::eventFilter(QObject* watched, QEvent* event) {
    // On focus, the report boxes only select their text. Any other watched line edit is treated as
    // a search box and becomes the active search.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            if (box == txtFrom || box == txtTo || box == txtPreparedBy) {
                gSelText(box);
            } else {
                txtSearch_GotFocus(box);
            }
        }
    } else if (event->type() == QEvent::FocusOut && (watched == txtFrom || watched == txtTo)) {
        // Only the two date boxes react to losing focus; the prepared-by box keeps its text as
        // typed.
        txtReportDate_LostFocus(static_cast<QLineEdit*>(watched));
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any key that produces text is swallowed, so typing cannot change the state. Keys without
        // text, such as arrows, still reach the combo box.
        if (watched == cboState && !key->text().isEmpty()) {
            return true;
        }
        // While a cell is being edited its editor takes the keys, so Delete here removes rows.
        if (watched == grdBuildings && key->key() == Qt::Key_Delete) {
            removeChosenBINs();
            return true;
        }
    }
    // Focus events handled above still go on to the base filter, so normal focus handling
    // continues after the extra work.
    return QDialog::eventFilter(watched, event);
}
