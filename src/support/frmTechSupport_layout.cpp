// The technical-support window's main page: the heading, the contact data, the requests and the
// problem, the side bar, and the information pane laid over the main area.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "platform/formbuild_qt.h"
#include "support/frmTechSupport.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// This background marks fields the user must fill in, and the problem box uses it too.
const QString kRequiredColour = QStringLiteral("background: #FFFF80;");
const QString kRedText = QStringLiteral("color: #C00000; font-weight: bold;");

// Auto-default is off, so a focused button does not become the Enter-key target; the dialog's
// default button is set explicitly instead, as openPanel does.
QPushButton* supportButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

// Plain text format keeps captions from being read as rich text, whatever characters they hold.
QLabel* supportLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The contact fields in screen order: index, label, grid row, grid column of the label.
struct ContactField {
    int index;
    const char* label;
    int row;
    int column;
};
// Index 10 sits in screen order between 2 and 3, so the array index and the screen position
// differ. Row 1 has only two fields, and index 3 spans the rest of that row.
constexpr ContactField kContactFields[] = {
    {0, "Your Full Name:", 0, 0},
    {1, "Ph#:", 0, 2},
    {2, "eMail:", 0, 4},
    {10, "Organization:", 1, 0},
    {3, "Mngmnt Comp:", 1, 2},
    {4, "Compliance Mngr:", 2, 0},
    {5, "Ph#:", 2, 2},
    {6, "eMail:", 2, 4},
    {7, "Training Mngr:", 3, 0},
    {8, "Ph#:", 3, 2},
    {9, "eMail:", 3, 4},
};

}  // namespace

// Pages are added in a fixed order: the main page first at index 0, then the historical panel,
// then the CAProps panel. closePanel returns to the main page by index 0, so the main page must
// stay first. Each builder runs before the addWidget call that uses the frame pointer it sets, and
// connectControls runs last, once every control exists.
void frmTechSupport::buildControls() {
    setObjectName(QStringLiteral("frmTechSupport"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    pages_ = new QStackedLayout(this);

    auto* mainPage = new QWidget(this);
    auto* line = new QHBoxLayout(mainPage);
    fraMain = new QWidget(mainPage);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    auto* area = new QVBoxLayout(fraMain);
    area->setContentsMargins(0, 0, 0, 0);
    lblHeading = named(supportLabel(fraMain, QStringLiteral("Veltrane Technical Support Request")), "lblHeading");
    lblHeading->setAlignment(Qt::AlignCenter);
    lblHeading->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    area->addWidget(lblHeading);
    buildContactFrame(fraMain);
    buildOptionsFrame(fraMain);
    area->addWidget(fraUserInfo);
    area->addWidget(fraOptions, 1);
    line->addWidget(fraMain, 1);
    buildSideBar(mainPage);
    line->addWidget(fraSideBar);
    // The pane is a child of the main page but joins no layout, so it floats over the other
    // widgets and gets its position from placeReadMePane.
    buildReadMePane(mainPage);
    pages_->addWidget(mainPage);

    buildHistoricalPanel(this);
    buildAddPropertyPanel(this);
    pages_->addWidget(fraHistorical_DBProps);
    pages_->addWidget(fraAddCAProperty);
    connectControls();
}

void frmTechSupport::buildContactFrame(QWidget* parent) {
    fraUserInfo = named(new QGroupBox(parent), "fraUserInfo");
    auto* grid = new QGridLayout(fraUserInfo);
    for (const ContactField& field : kContactFields) {
        QLineEdit* box = named(new QLineEdit(fraUserInfo), indexed("txtUserInfo", field.index));
        box->setMaxLength(255);
        // Indexes 0 to 2 are name, phone and email, the three fields openPanel requires before a
        // panel opens.
        if (field.index <= 2) {
            box->setStyleSheet(kRequiredColour);
        }
        txtUserInfo[field.index] = box;
        grid->addWidget(supportLabel(fraUserInfo, QString::fromLatin1(field.label)), field.row, field.column,
                        Qt::AlignRight);
        // The box goes in the column right of its label. Index 3 takes three columns, reaching the
        // last column of row 1, where no email field sits.
        grid->addWidget(box, field.row, field.column + 1, 1, field.index == 3 ? 3 : 1);
    }
    lblRequired = named(supportLabel(fraUserInfo, QStringLiteral("Full Name, Phone# and Email are required before "
                                                                 "you can request support.")),
                        "lblRequired");
    lblRequired->setStyleSheet(kRedText);
    // The notice spans all six columns under the fields.
    grid->addWidget(lblRequired, 4, 0, 1, 6);
    // Only the box columns stretch, so labels keep their natural width.
    for (int column : {1, 3, 5}) {
        grid->setColumnStretch(column, 1);
    }
}

void frmTechSupport::buildOptionsFrame(QWidget* parent) {
    fraOptions = named(new QGroupBox(QStringLiteral("Tech Support Requests (Check all that apply. If none apply "
                                                    "describe the problem below.)"),
                                     parent),
                       "fraOptions");
    auto* grid = new QGridLayout(fraOptions);
    const auto issue = [&](int index, const char* caption, int row) {
        chkIssues[index] = named(new QCheckBox(QString::fromLatin1(caption), fraOptions), indexed("chkIssues", index));
        grid->addWidget(chkIssues[index], row, 0);
    };
    issue(1, "Software Issues", 0);
    issue(2, "Training", 1);
    // Row 3 is used here, so row 2 of column 0 stays empty; that row holds only a read-me button
    // and a read-this button.
    issue(3, "Historical Databases", 3);
    issue(4, "CTCAC Properties", 4);
    const auto readMe = [&](int index, const char* caption, int row) {
        cmdReadMe[index] = supportButton(fraOptions, indexed("cmdReadMe", index), QString::fromLatin1(caption));
        grid->addWidget(cmdReadMe[index], row, 1);
    };
    readMe(3, "Locating Your RAZ Files", 0);
    readMe(1, "Training Information", 1);
    readMe(0, "Information About Setting Appointments", 2);
    // A doubled ampersand shows one ampersand, since a single one would mark a keyboard mnemonic.
    cmdReadThis[3] = supportButton(fraOptions, indexed("cmdReadThis", 3),
                                   QStringLiteral("Install && Config For Your IT Department"));
    cmdReadThis[2] = supportButton(fraOptions, indexed("cmdReadThis", 2), QStringLiteral("Microsoft Bookings Sample"));
    grid->addWidget(cmdReadThis[3], 0, 2, 1, 2);
    grid->addWidget(cmdReadThis[2], 2, 2, 1, 2);
    // Each how-to button starts disabled and gets a pending button in the next column. closePanel
    // writes a tick into that pending button when its panel's list holds rows. NoFocus keeps the
    // pending button out of the tab order.
    const auto howTo = [&](int index, const char* caption, int pending, int row) {
        cmdHowTo[index] = supportButton(fraOptions, indexed("cmdHowTo", index), QString::fromLatin1(caption));
        cmdHowTo[index]->setEnabled(false);
        cmdPending[pending] = supportButton(fraOptions, indexed("cmdPending", pending), {});
        cmdPending[pending]->setFixedWidth(px(450));
        cmdPending[pending]->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(cmdHowTo[index], row, 1);
        grid->addWidget(cmdPending[pending], row, 2, Qt::AlignLeft);
    };
    howTo(4, "Request Historical RAZ Databases...", 0, 3);
    howTo(5, "Add CTCAC Properties...", 1, 4);
    lblProblems = named(supportLabel(fraOptions, QStringLiteral(" PROBLEM: Enter a brief description of the issue "
                                                                "you're having.  (REQUIRED)")),
                        "lblProblems");
    lblProblems->setStyleSheet(kRedText);
    txtProblems = named(new QPlainTextEdit(fraOptions), "txtProblems");
    txtProblems->setStyleSheet(kRequiredColour);
    txtProblems->setTabChangesFocus(true);
    grid->addWidget(lblProblems, 5, 0, 1, 4);
    grid->addWidget(txtProblems, 6, 0, 1, 4);
    // The problem box takes all spare height, and column 3 takes all spare width.
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(3, 1);
}

void frmTechSupport::buildSideBar(QWidget* parent) {
    fraSideBar = new QWidget(parent);
    fraSideBar->setObjectName(QStringLiteral("fraSideBar"));
    auto* bar = new QVBoxLayout(fraSideBar);
    bar->setContentsMargins(0, 0, 0, 0);
    cmdOkCancel[0] = supportButton(fraSideBar, indexed("cmdOkCancel", 0), QStringLiteral("Request Support "));
    cmdOkCancel[0]->setStyleSheet(QStringLiteral("background: #80FF80;"));
    cmdOkCancel[1] = supportButton(fraSideBar, indexed("cmdOkCancel", 1), QStringLiteral("Close"));
    // Every button in cmdOkCancel gets the same minimum height; the stretch added afterwards keeps
    // them at the top.
    for (QPushButton* button : cmdOkCancel) {
        button->setMinimumHeight(px(600));
        bar->addWidget(button);
    }
    bar->addStretch(1);
}

// Builds the information pane hidden: a heading label, three read-only text boxes sharing the
// height, and a Close button.
void frmTechSupport::buildReadMePane(QWidget* parent) {
    fraReadMeText = named(new QGroupBox(parent), "fraReadMeText");
    fraReadMeText->setStyleSheet(QStringLiteral("QGroupBox#fraReadMeText { background: white; }"));
    auto* pane = new QVBoxLayout(fraReadMeText);
    lblReadMeTopic = named(supportLabel(fraReadMeText, {}), "lblReadMeTopic");
    lblReadMeTopic->setAlignment(Qt::AlignCenter);
    lblReadMeTopic->setFrameShape(QFrame::Box);
    lblReadMeTopic->setStyleSheet(QStringLiteral("background: #FFFF80; font-weight: bold; padding: 4px;"));
    pane->addWidget(lblReadMeTopic);
    for (int i = 0; i < 3; ++i) {
        txtReadMeSoftware[i] = named(new QPlainTextEdit(fraReadMeText), indexed("txtReadMeSoftware", i));
        txtReadMeSoftware[i]->setReadOnly(true);
        txtReadMeSoftware[i]->setFrameShape(QFrame::NoFrame);
        pane->addWidget(txtReadMeSoftware[i], 1);
    }
    cmdCloseFraReadme = supportButton(fraReadMeText, "cmdCloseFraReadme", QStringLiteral("Close"));
    cmdCloseFraReadme->setStyleSheet(QStringLiteral("background: #FFFF80;"));
    pane->addWidget(cmdCloseFraReadme, 0, Qt::AlignCenter);
    fraReadMeText->hide();
}

// The pane lies over the middle of the main area.
void frmTechSupport::placeReadMePane() {
    const QRect area = fraMain->geometry();
    const QSize size(std::min(px(7215), area.width()), std::min(px(6600), area.height()));
    fraReadMeText->setGeometry(QRect(QPoint(area.center().x() - size.width() / 2, area.top()), size));
    fraReadMeText->raise();
}
