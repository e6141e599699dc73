/*
 * Opens the support window, keeps its contact boxes, request boxes and information pane in step,
 * and closes it. The constructor builds the controls, and then Form_Load opens the support
 * database into master_ and empties it. If that throws, unusable_ is set and showEvent queues a
 * rejection, so the window closes as soon as it is shown. Both request panels are described by
 * Panel values, so the shared list procedures take a Panel instead of repeating their code per
 * panel. Text-box focus and mouse events reach their handlers through eventFilter.
 */
#include "support/frmTechSupport.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableWidget>

#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/techsupportdb.h"
#include "support/techsupporttexts.h"

using formbuild::px;
using requestlists::List;

namespace {

constexpr int kSupportWindowWidth = 11928;
constexpr int kSupportWindowHeight = 7700;
// The most characters the problem box keeps; see the textChanged handler in connectControls.
constexpr int kMaxProblemLength = 400;

// The information pane of each button: the text box that shows it.
int readMeBox(int button) {
    // For example, button 3 shows box 0 and button 0 shows box 2. Button 2, or any other value,
    // gives -1, and cmdReadMe_Click then does nothing.
    switch (button) {
        case 3:
            return 0;
        case 1:
            return 1;
        case 0:
            return 2;
        default:
            return -1;
    }
}

// Only buttons 1 to 3 name a guide. Any other index returns an empty name and cmdReadThis_Click
// stops.
QString guideDocument(int button) {
    switch (button) {
        case 1:
            return QStringLiteral("Historical Data.pdf");
        case 2:
            return QStringLiteral("Booking User View.pdf");
        case 3:
            return QStringLiteral("CA_Veltrane Install and Config Info (2025).pdf");
        default:
            return {};
    }
}

}  // namespace

frmTechSupport::frmTechSupport(QWidget* parent) : QDialog(parent) {
    // buildControls must run first, because Form_Load's sizeTo reads the current page of pages_.
    buildControls();
    Form_Load();
}

frmTechSupport::Panel frmTechSupport::historicalPanel() const {
    // Uses pending mark 0, with txtHistoricalData[0] as its CTCAC# box. Each call builds a fresh
    // value from the current control pointers.
    return {List::Historical,
            fraHistorical_DBProps,
            grdHistorical,
            lblHistoricalCaption,
            cmdAddHistoricalProp,
            cmdDeleteHistoricalProp,
            cmdHistoricalRows,
            txtHistoricalData[0],
            0,
            13524};
}

frmTechSupport::Panel frmTechSupport::caPropsPanel() const {
    // Uses pending mark 1, with txtHistoricalData[5] as its CTCAC# box.
    return {List::CAProps,
            fraAddCAProperty,
            grdCAProps,
            lblCAPropsCaption,
            cmdAddDBProp,
            cmdDeleteCAProps,
            cmdCAPropsRows,
            txtHistoricalData[5],
            1,
            14952};
}

frmTechSupport::Panel frmTechSupport::panelOf(List list) const {
    // Any list other than Historical gets the CAProps panel.
    return list == List::Historical ? historicalPanel() : caPropsPanel();
}

void frmTechSupport::connectControls() {
    for (int i = 0; i < 11; ++i) {
        txtUserInfo[i]->installEventFilter(this);
    }
    // chkIssues index 0 is never wired; only 1 to 4 are used.
    for (int i = 1; i <= 4; ++i) {
        connect(chkIssues[i], &QCheckBox::clicked, this, [this, i] { chkIssues_Click(i); });
    }
    for (auto& [index, button] : cmdHowTo) {
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdHowTo_Click(i); });
    }
    for (auto& [index, button] : cmdReadMe) {
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdReadMe_Click(i); });
    }
    for (auto& [index, button] : cmdReadThis) {
        connect(button, &QPushButton::clicked, this, [this, i = index] { cmdReadThis_Click(i); });
    }
    for (int i : {0, 1}) {
        connect(cmdStreetOnly[i], &QPushButton::clicked, this, [this, i] { cmdStreetOnly_Click(i); });
        connect(cmdOkCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
    }
    connect(cmdCloseFraReadme, &QPushButton::clicked, this, [this] { cmdCloseFraReadme_Click(); });
    // Trims the text to the first kMaxProblemLength characters, so pasting 450 characters keeps
    // 400. setPlainText fires textChanged again, but the text then holds exactly 400 characters
    // and the test fails, so there is no loop. The cursor is moved to the end because setPlainText
    // moves it back to the start.
    connect(txtProblems, &QPlainTextEdit::textChanged, this, [this] {
        if (txtProblems->toPlainText().size() > kMaxProblemLength) {
            txtProblems->setPlainText(txtProblems->toPlainText().left(kMaxProblemLength));
            txtProblems->moveCursor(QTextCursor::End);
        }
    });
    for (int i = 0; i < 12; ++i) {
        txtHistoricalData[i]->installEventFilter(this);
        connect(txtHistoricalData[i], &QLineEdit::textChanged, this, [this, i] { txtHistoricalData_Change(i); });
    }
    connect(cmdAddDBProp, &QPushButton::clicked, this, [this] { cmdAddDBProp_Click(); });
    connect(cmdAddHistoricalProp, &QPushButton::clicked, this, [this] { cmdAddHistoricalProp_Click(); });
    connect(cmdDeleteCAProps, &QPushButton::clicked, this, [this] { cmdDeleteCAProps_Click(); });
    connect(cmdDeleteHistoricalProp, &QPushButton::clicked, this, [this] { cmdDeleteHistoricalProp_Click(); });
    connect(grdHistorical, &QTableWidget::cellClicked, this, [this] { grdHistorical_Click(); });
    connect(grdHistorical, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { gridCellEdited(List::Historical, item); });
    connect(grdCAProps, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { gridCellEdited(List::CAProps, item); });
}

// Each opening starts with empty request lists. Without its support database the window cannot
// keep a request: it says so and closes.
void frmTechSupport::Form_Load() {
    mTicketSent = false;
    sizeTo(kSupportWindowWidth, kSupportWindowHeight);
    move(0, 0);
    try {
        master_ = techsupport::openMaster();
        // The list tables are emptied on each opening, so requests from an earlier opening never
        // carry over.
        techsupport::emptyMaster(master_);
        ui::doEvents();
    } catch (const AppError& e) {
        // The message appears while the constructor is still running, before the window is shown;
        // showEvent then closes the window.
        unusable_ = true;
        ui::msgBox(QStringLiteral("The support database '") + paths::fromPath(techsupport::masterPath()) +
                       QStringLiteral("' cannot be used: ") + e.description +
                       QStringLiteral("\r\n\r\nInstalling the latest update of the Veltrane software puts it back. "
                                      "Until then please send your request by e-mail."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Tech Support Unavailable"));
    }
}

void frmTechSupport::sizeTo(int twipsWide, int twipsHigh) {
    QWidget* page = pages_->currentWidget();
    // The window is fixed at the larger of the asked size, converted by px, and the current page's
    // minimum size hint plus the dialog's margins. If the page needs more room than px(11928)
    // gives, the page's width wins.
    const QSize least = page->minimumSizeHint() + QSize(contentsMargins().left() + contentsMargins().right(),
                                                        contentsMargins().top() + contentsMargins().bottom());
    setFixedSize(std::max(px(twipsWide), least.width()), std::max(px(twipsHigh), least.height()));
}

void frmTechSupport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placeReadMePane();
    if (unusable_) {
        // Queued, so done() runs from the event loop after the show has finished and not inside
        // showEvent.
        QMetaObject::invokeMethod(
            this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    }
}

void frmTechSupport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeReadMePane();
}

// Escape would drop a request half typed: only "Close" and the close box end the window.
void frmTechSupport::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmTechSupport::eventFilter(QObject* watched, QEvent* event) {
    const bool focusIn = event->type() == QEvent::FocusIn;
    // Contact boxes get both focus-in and focus-out; request boxes get focus-in only.
    if (focusIn || event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 11; ++i) {
            if (watched == txtUserInfo[i]) {
                focusIn ? txtUserInfo_GotFocus(i) : txtUserInfo_LostFocus(i);
            }
        }
        for (int i = 0; i < 12; ++i) {
            if (watched == txtHistoricalData[i] && focusIn) {
                txtHistoricalData_GotFocus(i);
            }
        }
    }
    // A mouse press in any request box sets mEntrySource to "Text", the entry source that the
    // CTCAC# checks read.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLineEdit* box : txtHistoricalData) {
            if (watched == box) {
                mEntrySource = QStringLiteral("Text");
            }
        }
    }
    // The base-class result is returned, so no event is stopped here.
    return QDialog::eventFilter(watched, event);
}

void frmTechSupport::txtUserInfo_GotFocus(int index) {
    // Queued, so the selection is made after the focus change completes and not while it is still
    // being handled.
    QMetaObject::invokeMethod(txtUserInfo[index], &QLineEdit::selectAll, Qt::QueuedConnection);
}

// The ticket file is named and copied once, when the full name, phone and e-mail are first all
// given; its name holds that moment.
void frmTechSupport::txtUserInfo_LostFocus(int /*index*/) {
    // Once a ticket file is named it is never renamed, and an unusable window never makes one.
    if (!mTicketFileName.isEmpty() || unusable_) {
        return;
    }
    const QString fullName = txtUserInfo[0]->text();
    // Boxes 0, 1 and 2 must all hold text; any empty one returns, and the check runs again on the
    // next focus-out.
    if (fullName.isEmpty() || txtUserInfo[1]->text().isEmpty() || txtUserInfo[2]->text().isEmpty()) {
        return;
    }
    gUserName = fullName;
    mTicketFileName = techsupport::ticketFileName(fullName, appclock::now());
    techsupport::copyMasterTo(mTicketFileName);
}

// Ticking a list's box offers its panel; clearing it drops the list, after asking when it holds rows.
void frmTechSupport::chkIssues_Click(int index) {
    // Only boxes 3 and 4 have a request list.
    if (index != 3 && index != 4) {
        return;
    }
    const Panel panel = panelOf(index == 3 ? List::Historical : List::CAProps);
    // The opener is cmdHowTo[4] or [5]. Its enabled state records whether the box is ticked: a
    // disabled opener means this click is a tick, which only enables it.
    QPushButton* opener = cmdHowTo[index + 1];
    if (!opener->isEnabled()) {
        opener->setEnabled(true);
        return;
    }
    if (requestlists::count(master_, panel.list) > 0) {
        const QString question =
            index == 3 ? QStringLiteral(
                             "This action will delete all the Historical records you've requested. Do you "
                             "want to do that?")
                       : QStringLiteral(
                             "This action will delete all the property records you've requested to add. "
                             "Do you want to do that?");
        // On any answer other than Yes the tick is restored, and the list and its opener stay as
        // they were.
        if (ui::msgBox(question, ui::vbYesNo | ui::vbCritical) != ui::vbYes) {
            chkIssues[index]->setChecked(true);
            return;
        }
        requestlists::clear(master_, panel.list);
        // The grid is reloaded so it shows the now empty list.
        loadGrid(panel);
    }
    opener->setEnabled(false);
    // When the box is cleared, its pending mark is blanked whether or not the list had rows.
    cmdPending[panel.pending]->setText({});
}

void frmTechSupport::cmdHowTo_Click(int index) {
    // Buttons 4 and 5 open their panel and give focus to the box passed in; 10 and 14 close the
    // panel; other buttons are ignored.
    switch (index) {
        case 4:
            openPanel(historicalPanel(), txtHistorical[6]);
            break;
        case 5:
            openPanel(caPropsPanel(), txtHistoricalData[5]);
            break;
        case 10:
            closePanel(historicalPanel());
            break;
        case 14:
            closePanel(caPropsPanel());
            break;
        default:
            break;
    }
}

void frmTechSupport::cmdReadMe_Click(int index) {
    const int box = readMeBox(index);
    if (box < 0) {
        return;
    }
    // The main area and the side bar are disabled, so only the pane can be used until
    // cmdCloseFraReadme_Click enables them again.
    fraSideBar->setEnabled(false);
    fraMain->setEnabled(false);
    lblReadMeTopic->setText(techsupporttext::readMeHeading(box));
    // All three boxes are refilled each time, and only the chosen one is shown.
    for (int i = 0; i < 3; ++i) {
        txtReadMeSoftware[i]->setPlainText(techsupporttext::readMe(i));
        txtReadMeSoftware[i]->setVisible(i == box);
    }
    placeReadMePane();
    fraReadMeText->show();
    cmdCloseFraReadme->setFocus();
}

void frmTechSupport::cmdCloseFraReadme_Click() {
    fraReadMeText->hide();
    fraMain->setEnabled(true);
    fraSideBar->setEnabled(true);
}

void frmTechSupport::cmdReadThis_Click(int index) {
    const QString document = guideDocument(index);
    if (document.isEmpty()) {
        return;
    }
    if (index == 3) {
        ui::msgBox(QStringLiteral("The PDF file that will be displayed can be printed and/or emailed to your IT "
                                  "department."),
                   ui::vbOKOnly);
    }
    gOpenGuideDocument(document);
}

void frmTechSupport::cmdStreetOnly_Click(int /*index*/) {
    ui::msgBox(QStringLiteral("If you incorporate multiple individual building addresses in your property address DO "
                              "NOT include them in the Street Address here. Only enter the primary property "
                              "address."),
               ui::vbOKOnly);
}

void frmTechSupport::cmdOkCancel_Click(int index) {
    if (index == 0) {
        // The window stays open when the send leaves mTicketSent false.
        mTechSupportTicketSent();
        if (!mTicketSent) {
            return;
        }
        loadGrid(historicalPanel());
        done(QDialog::Accepted);
        return;
    }
    if (index != 1) {
        return;
    }
    // The question is skipped once a ticket has been sent. Otherwise any answer but Yes keeps the
    // window open.
    if (!mTicketSent &&
        ui::msgBox(QStringLiteral("You have not requested Technical Support.\r\n\r\nDo you want to close this form "
                                  "without requesting Technical Support?"),
                   ui::vbYesNo | ui::vbExclamation, QStringLiteral("Very NO SUPPORT")) != ui::vbYes) {
        return;
    }
    // Both ways of closing reload the Historical grid before done().
    loadGrid(historicalPanel());
    done(QDialog::Rejected);
}
