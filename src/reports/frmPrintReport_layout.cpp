// The report window's controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/formbuild_qt.h"
#include "reports/frmPrintReport.h"

namespace {

using formbuild::indexed;
using formbuild::named;

// The dark blue of the HUD frame's captions and the red of its note.
const QString kFrameCaptionStyle = QStringLiteral("QGroupBox::title { color: #0000C0; }");
// Only the blue prompt above the property choice and the red CA note use these two styles.
const QString kBlueText = QStringLiteral("color: #0000C0;");
const QString kRedText = QStringLiteral("color: #FF0000;");

QComboBox* yearList(QWidget* parent, const QString& name) {
    auto* list = named(new QComboBox(parent), name);
    list->setEditable(true);  // shows a year that is not among its items
    // The read-only editor keeps the user from typing a year, and NoInsert keeps any text it shows
    // from being added as an item.
    list->lineEdit()->setReadOnly(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setToolTip(QStringLiteral("Set the HUD Data Collection Cycle Year"));
    list->setMinimumWidth(formbuild::px(850));
    return list;
}

// The width is given in the units formbuild::px converts; the parameter name calls them twips.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int twipsWide) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setMinimumWidth(formbuild::px(twipsWide));
    // With auto-default off, a button that takes the focus does not become the dialog's default,
    // so Enter keeps going to View.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Lays the four report boxes down column 0 and puts the 538 year label and list in column 1,
// beside Unit Certifications and the 538 box; the frame starts hidden and nothing in this file
// shows it.
QGroupBox* frmPrintReport::buildRAZFrame() {
    fraRAZReport = named(new QGroupBox(QStringLiteral("RAZ LIHTC Compliance (Selected Property Only)"), this),
                         QStringLiteral("fraRAZReport"));
    const std::array<QString, 4> captions{
        QStringLiteral("&General Information"), QStringLiteral("&Building Information"),
        QStringLiteral("&Unit Certifications"), QStringLiteral("&538 Report for year:")};
    auto* grid = new QGridLayout(fraRAZReport);
    for (int i = 0; i < 4; ++i) {
        // Each box is created at the array position that matches its caption, and mView_Report
        // relies on that position to choose the report.
        chkOption[i] = named(new QCheckBox(captions[i], fraRAZReport), indexed("chkOption", i));
        grid->addWidget(chkOption[i], i, 0);
    }
    Label1[1] = named(new QLabel(QStringLiteral("538 Year"), fraRAZReport), indexed("Label1", 1));
    Label1[1]->setAlignment(Qt::AlignCenter);
    cbo538Year = yearList(fraRAZReport, QStringLiteral("cbo538Year"));
    grid->addWidget(Label1[1], 2, 1);
    grid->addWidget(cbo538Year, 3, 1);
    grid->setColumnStretch(0, 1);
    fraRAZReport->hide();
    return fraRAZReport;
}

// Stacks the three HUD report boxes, the blue prompt, a separator, the hidden red CA note and the
// property and HUD year controls in a single column.
QGroupBox* frmPrintReport::buildHUDFrame() {
    fraHUDReport = named(new QGroupBox(QStringLiteral("HUD Tenant Demographics (Unit Status at Year End)"), this),
                         QStringLiteral("fraHUDReport"));
    fraHUDReport->setStyleSheet(kFrameCaptionStyle);
    const std::array<QString, 3> captions{QStringLiteral("&ALL Certifications"),
                                          QStringLiteral("ONLY Certs &Missing HUD Data"),
                                          QStringLiteral("Vaca&nt Units")};
    auto* column = new QVBoxLayout(fraHUDReport);
    for (int i = 0; i < 3; ++i) {
        chkHUDReport[i] = named(new QCheckBox(captions[i], fraHUDReport), indexed("chkHUDReport", i));
        column->addWidget(chkHUDReport[i]);
    }
    lblHUDOnly = named(new QLabel(QStringLiteral(" Select Which Propery(s) to Run"), fraHUDReport),
                       QStringLiteral("lblHUDOnly"));
    lblHUDOnly->setStyleSheet(kBlueText);
    Line1 = named(new QFrame(fraHUDReport), indexed("Line1", 1));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    lblCAInfo = named(new QLabel(QStringLiteral("For the 2013 and 2014 data collection cycle you'll need to run a "
                                                "separate report for each year."),
                                 fraHUDReport),
                      QStringLiteral("lblCAInfo"));
    lblCAInfo->setStyleSheet(kRedText);
    lblCAInfo->setAlignment(Qt::AlignCenter);
    lblCAInfo->setWordWrap(true);
    // The CA note starts hidden; nothing in this file shows it.
    lblCAInfo->hide();
    column->addWidget(lblHUDOnly);
    column->addWidget(Line1);
    column->addWidget(lblCAInfo);

    fraControls = named(new QFrame(fraHUDReport), QStringLiteral("fraControls"));
    auto* grid = new QGridLayout(fraControls);
    grid->setContentsMargins(0, 0, 0, 0);
    // Selected Property is element 1 but is laid out in row 0, above All Properties;
    // scopeConfirmed and mHUDReport read the array index, not the layout row.
    optAllOrProperty[1] =
        named(new QRadioButton(QStringLiteral("&Selected Property"), fraControls), indexed("optAllOrProperty", 1));
    optAllOrProperty[1]->setToolTip(QStringLiteral("Property"));
    optAllOrProperty[0] =
        named(new QRadioButton(QStringLiteral("All &Properties"), fraControls), indexed("optAllOrProperty", 0));
    // Both options start disabled and unchecked, and in that state scopeConfirmed asks nothing.
    for (QRadioButton* option : optAllOrProperty) {
        option->setEnabled(false);
    }
    Label1[0] = named(new QLabel(QStringLiteral("HUD Year"), fraControls), indexed("Label1", 0));
    Label1[0]->setAlignment(Qt::AlignCenter);
    cboHUDYear = yearList(fraControls, QStringLiteral("cboHUDYear"));
    grid->addWidget(optAllOrProperty[1], 0, 0);
    grid->addWidget(optAllOrProperty[0], 1, 0);
    grid->addWidget(Label1[0], 0, 1);
    grid->addWidget(cboHUDYear, 1, 1);
    grid->setColumnStretch(0, 1);
    column->addWidget(fraControls);
    return fraHUDReport;
}

// Puts the two frames on the left, taking any spare width, and the column of buttons on the right.
void frmPrintReport::buildControls() {
    auto* frames = new QVBoxLayout;
    frames->addWidget(buildRAZFrame());
    frames->addWidget(buildHUDFrame());
    frames->addStretch(1);

    cmdOKCancel[2] = button(this, indexed("cmdOKCancel", 2), QStringLiteral("&Close"), 975);
    cmdOKCancel[1] = button(this, indexed("cmdOKCancel", 1), QStringLiteral("&View"), 975);
    // As the default button, View answers the Enter key.
    cmdOKCancel[1]->setDefault(true);
    cmdHelp[1] = button(this, indexed("cmdHelp", 1), QStringLiteral("?"), 975);
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    cmdCAHelp = button(this, QStringLiteral("cmdCAHelp"), QStringLiteral("CA ONLY HELP"), 1050);
    cmdHelp[0] = button(this, indexed("cmdHelp", 0), QStringLiteral("?"), 480);
    cmdHelp[0]->setToolTip(QStringLiteral("Video Help"));
    cmdOKCancel[0] = button(this, indexed("cmdOKCancel", 0), QStringLiteral("Print"), 915);
    cmdOKCancel[3] = button(this, indexed("cmdOKCancel", 3), QStringLiteral("XML Test"), 915);
    auto* buttons = new QVBoxLayout;
    // Only Close, View and the View/Print Help button stay visible, stacked in that order at the
    // top of the column.
    for (QPushButton* b : {cmdOKCancel[2], cmdOKCancel[1], cmdHelp[1]}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // Commands that no step of the program offers the user.
    for (QPushButton* b : {cmdCAHelp, cmdHelp[0], cmdOKCancel[0], cmdOKCancel[3]}) {
        buttons->addWidget(b);
        b->hide();
    }

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    // A fixed-size constraint makes the window take its layout's size hint, so showing or hiding a
    // frame resizes the window and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(formbuild::px(5955));
}
