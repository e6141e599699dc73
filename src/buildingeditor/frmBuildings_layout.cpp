// The controls of the RAZ building window and their layout.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "buildingeditor/buildingtexts.h"
#include "buildingeditor/datecombo_qt.h"
#include "buildingeditor/frmBuildings.h"
#include "buildingeditor/unitcounts.h"
#include "platform/formbuild_qt.h"

using formbuild::named;
using formbuild::px;

namespace {

// Red is set through the palette's WindowText role, which the label draws its text with.
QLabel* redNote(const QString& text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(palette);
    return note;
}

QLabel* rightAligned(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A caption that wraps within the unit-count frame.
QLabel* countCaption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The size BuildingForm gets from helpSize, each dimension converted by px.
QSize frmBuildings::helpSize() const { return QSize(px(7020), px(3315)); }

void frmBuildings::buildControls() {
    // Must run first: the layout places lblProperty, cmdOKCancel, cmdFormatHelp, cmdVerifyFormat,
    // lblIncomeAveraging and cmdSetAsideHelp without creating them. Only the check button's
    // caption differs from the California window.
    createSharedControls(QStringLiteral("Chec&k BIN Format"), buildingtext::binHelpHUD());

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Property:"), this));
    header->addWidget(lblProperty, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOKCancel[0]);
    buttons->addWidget(cmdOKCancel[1]);
    buttons->addStretch();

    auto* frames = new QHBoxLayout;
    // Spare width is split 3:2 between the information frame and the unit-count frame.
    frames->addWidget(buildInformationFrame(), 3);
    frames->addWidget(buildUnitCountFrame(), 2);

    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addLayout(frames, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    // The window takes the size its layout asks for and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(px(10245));
}

QWidget* frmBuildings::buildInformationFrame() {
    auto* frame = named(new QGroupBox(buildingtext::kWindowCaption, this), QStringLiteral("fraBuilding"));
    auto* grid = new QGridLayout(frame);
    // The red note fills the top row across all six grid columns.
    grid->addWidget(redNote(QStringLiteral(" INFORMATION  DISPLAYED  IN YELLOW  IS  REQUIRED"), frame), 0, 0, 1, 6);

    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(new QLabel(QStringLiteral("Correct BIN format is: ST-YY-PPPNN "), frame));
    hintRow->addStretch();
    hintRow->addWidget(cmdFormatHelp);
    // Starts at column 1, leaving column 0 for the captions.
    grid->addLayout(hintRow, 1, 1, 1, 5);

    grid->addWidget(rightAligned(QStringLiteral("BIN:"), frame), 2, 0);
    QLineEdit* bin = createTextBox(BINBox, frame, 25);
    QFont bold = bin->font();
    bold.setBold(true);
    bin->setFont(bold);
    grid->addWidget(bin, 2, 1, 1, 3);
    grid->addWidget(cmdVerifyFormat, 2, 4, 1, 2);

    grid->addWidget(rightAligned(QStringLiteral("Address:"), frame), 3, 0);
    grid->addWidget(createTextBox(AddressBox, frame, 75), 3, 1, 1, 5);

    grid->addWidget(rightAligned(QStringLiteral("City:"), frame), 4, 0);
    grid->addWidget(createTextBox(CityBox, frame, 50), 4, 1);
    grid->addWidget(rightAligned(QStringLiteral("St:"), frame), 4, 2);
    QLineEdit* state = createTextBox(StateBox, frame, 2);
    state->setReadOnly(true);
    state->setAlignment(Qt::AlignCenter);
    state->setFixedWidth(state->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    grid->addWidget(state, 4, 3);
    grid->addWidget(rightAligned(QStringLiteral("Zip:"), frame), 4, 4);
    grid->addWidget(createTextBox(ZipBox, frame, 12), 4, 5);

    grid->addWidget(rightAligned(QStringLiteral("Placed in Service:"), frame), 5, 0, 1, 2);
    // The date box is limited to 1980-01-01 through 2099-12-31.
    dtePlacedInService =
        named(new DateCombo(QDate(1980, 1, 1), QDate(2099, 12, 31), frame), QStringLiteral("dtePlacedInService"));
    // Wide enough for "00/00/0000", plus the drop-down button (taken as a square of the box's
    // height), plus 16 pixels.
    dtePlacedInService->setMinimumWidth(
        dtePlacedInService->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) +
        dtePlacedInService->sizeHint().height() + 16);
    grid->addWidget(dtePlacedInService, 5, 2, 1, 2);

    chkMultipleBldg =
        named(new QCheckBox(QStringLiteral("This building is part of an IRS 8609 designated Multiple Building Project"),
                            frame),
              QStringLiteral("chkMultipleBldg"));
    grid->addWidget(chkMultipleBldg, 6, 0, 1, 6);

    auto* setAside = new QHBoxLayout;
    setAside->addWidget(new QLabel(QStringLiteral("Federal Set Aside Election:"), frame));
    setAside->addWidget(lblIncomeAveraging, 1);
    setAside->addWidget(cmdSetAsideHelp);
    // Width is the button's height plus 4, so it comes out nearly square.
    cmdSetAsideHelp->setFixedWidth(cmdSetAsideHelp->sizeHint().height() + 4);
    grid->addLayout(setAside, 7, 0, 1, 6);

    grid->addWidget(createTaxCreditFrame(frame), 8, 0, 1, 6);
    // Row 9 takes any spare height, keeping the rows above together.
    grid->setRowStretch(9, 1);
    // All four start yellow; txtBuilding_Change later recolours them by their text, except for a
    // bond property.
    for (QLineEdit* box : {txtBuilding[BINBox], txtBuilding[AddressBox], txtBuilding[CityBox], txtBuilding[ZipBox]}) {
        colourBox(box, requiredYellow());
    }
    // The read-only state box is grey.
    colourBox(state, buttonFace());
    return frame;
}

QWidget* frmBuildings::buildUnitCountFrame() {
    auto* frame = named(new QGroupBox(QStringLiteral("Building Unit Counts"), this), QStringLiteral("fraUnitCounts"));
    auto* grid = new QGridLayout(frame);
    QLabel* note = redNote(QStringLiteral("Note: All values are for the current building"), frame);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 2);
    // Box index 6 goes to row 1 and index 11 to row 6; row 0 holds the note.
    for (int index = FirstCountBox; index <= LastCountBox; ++index) {
        const auto box = static_cast<unitcounts::Box>(index - FirstCountBox);
        QLabel* caption = countCaption(unitcounts::caption(box), frame);
        // Three of the six captions are kept in named fields; the others are owned only by the
        // frame.
        if (box == unitcounts::Qualified) {
            lblCurrQualified = named(caption, QStringLiteral("lblCurrQualified"));
        } else if (box == unitcounts::Vacant) {
            lblVacant = named(caption, QStringLiteral("lblVacant"));
        } else if (box == unitcounts::Occupied) {
            lblOccupied = named(caption, QStringLiteral("lblOccupied"));
        }
        QLineEdit* count = createTextBox(index, frame, 4);
        count->setAlignment(Qt::AlignCenter);
        // Wide enough for five digits plus 16 pixels.
        count->setFixedWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
        grid->addWidget(caption, index - FirstCountBox + 1, 0);
        grid->addWidget(count, index - FirstCountBox + 1, 1);
    }
    // With count boxes 6 to 11 this gives row 7, just below the last count row.
    const int fractionRow = LastCountBox - FirstCountBox + 2;
    auto* fractionRowLayout = new QHBoxLayout;
    fractionRowLayout->addStretch();
    fractionRowLayout->addWidget(rightAligned(QStringLiteral("Applicable Fraction:"), frame));
    QLineEdit* fraction = createTextBox(FractionBox, frame, 6);
    // Read-only because recomputeFraction fills it; it is grey like the state box.
    fraction->setReadOnly(true);
    fraction->setAlignment(Qt::AlignCenter);
    fraction->setFixedWidth(fraction->fontMetrics().horizontalAdvance(QStringLiteral("0000.00")) + 16);
    colourBox(fraction, buttonFace());
    fractionRowLayout->addWidget(fraction);
    fractionRowLayout->addWidget(new QLabel(QStringLiteral("%"), frame));
    grid->addLayout(fractionRowLayout, fractionRow, 0, 1, 2);
    // Row 8 takes any spare height below the fraction.
    grid->setRowStretch(fractionRow + 1, 1);
    return frame;
}
