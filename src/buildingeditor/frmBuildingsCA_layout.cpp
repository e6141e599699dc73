// The controls of the California building window and their layout.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "buildingeditor/buildingtexts.h"
#include "buildingeditor/frmBuildingsCA.h"
#include "platform/formbuild_qt.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* rightAlignedCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The size BuildingForm gets from helpSize, each dimension converted by px.
QSize frmBuildingsCA::helpSize() const { return QSize(px(6600), px(2775)); }

void frmBuildingsCA::buildControls() {
    // Must run first: the layout below places lblProperty, cmdOKCancel, cmdFormatHelp,
    // cmdVerifyFormat, lblIncomeAveraging and cmdSetAsideHelp without creating them.
    createSharedControls(QStringLiteral("Chec&k Format"), buildingtext::binHelpCA());
    lblCTCAC_ID = named(boldLabel(QString(), this), QStringLiteral("lblCTCAC_ID"));

    auto* header = named(new QGroupBox(this), QStringLiteral("fraProperty"));
    auto* headerGrid = new QGridLayout(header);
    headerGrid->addWidget(new QLabel(QStringLiteral("VIZO #:"), header), 0, 0);
    headerGrid->addWidget(lblCTCAC_ID, 0, 1);
    headerGrid->addWidget(new QLabel(QStringLiteral("Property:"), header), 1, 0);
    headerGrid->addWidget(lblProperty, 1, 1);
    headerGrid->setColumnStretch(1, 1);

    // Only cmdHelp[1] is created; cmdHelp[0] stays null.
    cmdHelp[1] = named(new QPushButton(QStringLiteral("?"), this), indexed("cmdHelp", 1));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    // Keeps the button from becoming the default button when it has the focus.
    cmdHelp[1]->setAutoDefault(false);
    connect(cmdHelp[1], &QPushButton::clicked, this, [this] { cmdHelp_Click(1); });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOKCancel[0]);
    buttons->addWidget(cmdOKCancel[1]);
    buttons->addWidget(cmdHelp[1]);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(header);
    left->addWidget(buildInformationFrame(), 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // The window takes the size its layout asks for and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(px(10305));
}

QWidget* frmBuildingsCA::buildInformationFrame() {
    auto* frame = named(new QGroupBox(buildingtext::kWindowCaption, this), QStringLiteral("fraBuilding"));
    // The group box's title is bold; body below resets the font to plain, so the boxes and
    // captions inside are not bold.
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    auto* body = new QWidget(frame);
    QFont plain = font();
    plain.setBold(false);
    body->setFont(plain);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(new QLabel(QStringLiteral("Correct BIN format is: CA-YY-PPPNN "), body));
    hintRow->addStretch();
    hintRow->addWidget(cmdFormatHelp);
    // Starts at column 1 and spans five columns, leaving column 0 for the captions; the grid has
    // six columns, 0 to 5.
    grid->addLayout(hintRow, 0, 1, 1, 5);

    grid->addWidget(boldLabel(QStringLiteral("* BIN:"), body), 1, 0, Qt::AlignRight);
    QLineEdit* bin = createTextBox(BINBox, body, 25);
    QFont boldText = bin->font();
    boldText.setBold(true);
    bin->setFont(boldText);
    grid->addWidget(bin, 1, 1, 1, 3);
    // The format-check button fills columns 4 and 5 beside the three-column BIN box.
    grid->addWidget(cmdVerifyFormat, 1, 4, 1, 2);

    grid->addWidget(rightAlignedCaption(QStringLiteral("Address:"), body), 2, 0);
    grid->addWidget(createTextBox(AddressBox, body, 100), 2, 1, 1, 5);

    grid->addWidget(rightAlignedCaption(QStringLiteral("City:"), body), 3, 0);
    grid->addWidget(createTextBox(CityBox, body, 50), 3, 1);
    grid->addWidget(rightAlignedCaption(QStringLiteral("St:"), body), 3, 2);
    QLineEdit* state = createTextBox(StateBox, body, 2);
    // Read-only because Form_Load and Form_Activate set the state; the width fits three wide
    // letters plus 12 pixels.
    state->setReadOnly(true);
    state->setAlignment(Qt::AlignCenter);
    state->setFixedWidth(state->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    grid->addWidget(state, 3, 3);
    grid->addWidget(rightAlignedCaption(QStringLiteral("Zip:"), body), 3, 4);
    grid->addWidget(createTextBox(ZipBox, body, 15), 3, 5);

    auto* setAside = new QHBoxLayout;
    setAside->addWidget(new QLabel(QStringLiteral("Federal Set Aside Election:"), body));
    setAside->addWidget(lblIncomeAveraging, 1);
    // Width is the button's height plus 4, so it comes out nearly square.
    cmdSetAsideHelp->setFixedWidth(cmdSetAsideHelp->sizeHint().height() + 4);
    setAside->addWidget(cmdSetAsideHelp);
    grid->addLayout(setAside, 4, 0, 1, 6);

    auto* dashes = new QLabel(
        QStringLiteral("* You don't need to enter dashes in the BIN when entering it. They will be entered for you."),
        body);
    dashes->setWordWrap(true);
    grid->addWidget(dashes, 5, 0, 1, 6);
    grid->addWidget(createTaxCreditFrame(body), 6, 0, 1, 6);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(body);

    // Start colours before any change handler runs: the BIN required yellow, address, city and ZIP
    // blue, the state grey.
    colourBox(bin, requiredYellow());
    for (QLineEdit* box : {txtBuilding[AddressBox], txtBuilding[CityBox], txtBuilding[ZipBox]}) {
        colourBox(box, attentionBlue());
    }
    colourBox(state, buttonFace());
    return frame;
}
