// The California property editor's controls: the property frame with the CTCAC# row and the
// set-aside election, the report frame, the boxes kept but not shown, and the buttons.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fieldcolours_qt.h"
#include "platform/formbuild_qt.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/propertyform_qt.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;
using propertyform::caption;

namespace {

// Boxes of the property row that the window keeps (their values travel with the row) but does
// not show: the contact, mailing and compliance entries.
struct CAHiddenBox {
    // Position in txtProperty that the box fills; indexed() also builds the box's object name from
    // it.
    int index;
    // Field of the property row the box is bound to; boundBox records it in bound_ next to the
    // box.
    const char* field;
    // Passed to setMaxLength. The two-character limit on PropMailState matches the site state box.
    int maxLength;
};
// Twelve boxes in all. Index 14 (PropMailState) is centred in buildHiddenBoxes and put in capitals
// by eventFilter when it loses the focus.
constexpr CAHiddenBox kCAHiddenBoxes[] = {
    {7, "PropSiteContact", 50},        {8, "PropSitePh1", 25},          {9, "PropSitePh2", 25},
    {10, "PropSiteFax", 25},           {11, "PropMailAdd1", 75},        {12, "PropMailAdd2", 75},
    {13, "PropMailCity", 50},          {14, "PropMailState", 2},        {15, "PropMailZip", 15},
    {48, "PropComplianceContact", 50}, {56, "PropCompliancePhone", 25}, {57, "PropComplianceEmail", 50},
};

// Makes a push button owned by parent and gives it an object name. An ampersand in text marks the
// Alt shortcut letter, as in "&Reconcile".
QPushButton* caButton(QWidget* parent, const QString& name, const QString& text) {
    return named(new QPushButton(text, parent), name);
}

}  // namespace

// The frames are stacked in one column, and the affiliate area takes stretch 1, so it gets any
// extra height. The buttons sit top-aligned to the right. buildHiddenBoxes must come after
// buildPropertyFrame, because that call is what sets Frame8, the parent of the hidden boxes.
void frmPropertyCA::buildControls() {
    setObjectName(QStringLiteral("frmPropertyCA"));
    setWindowTitle(QStringLiteral("Property Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* row = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    column->addWidget(buildPropertyFrame());
    column->addWidget(buildReportFrame());
    column->addWidget(buildAffiliateArea(), 1);
    row->addLayout(column, 1);
    row->addWidget(buildButtons(), 0, Qt::AlignTop);
    buildHiddenBoxes(Frame8);
    setMinimumWidth(px(11400));
}

// Each box made here sends its events through this dialog's eventFilter. There it gets selection
// on focus and the trimming or key rules that apply to that box. The (box, field) pair kept in
// bound_ is what ties the box's value to the property row.
QLineEdit* frmPropertyCA::boundBox(QWidget* parent, const QString& name, const QString& field, int maxLength) {
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
    bound_.push_back({box, field});
    return box;
}

// The grid has eight columns, 0 to 7. Only columns 3 and 7 stretch, so widening the window widens
// the city span and the zip column.
QGroupBox* frmPropertyCA::buildPropertyFrame() {
    Frame8 = propertyform::frame(this, QStringLiteral("Frame8"), QStringLiteral("Property Information"));
    auto* grid = new QGridLayout(Frame8);

    txtPropName = boundBox(Frame8, QStringLiteral("txtPropName"), QStringLiteral("PropName"), 100);
    propertyform::makeBold(txtPropName);
    // Yellow holds only until the first text change: txtPropName_Change then recolours the box,
    // light blue when empty and the base colour when filled.
    gSetFieldBackground(*txtPropName, kRequiredYellow);
    grid->addWidget(caption(Frame8, QStringLiteral("Property Name:")), 0, 0, 1, 2);
    grid->addWidget(txtPropName, 0, 2, 1, 6);

    Label2 = named(caption(Frame8, QStringLiteral("Correct PIN format is: CA-YYYY-PPP")), QStringLiteral("Label2"));
    grid->addWidget(Label2, 1, 2, 1, 3);
    cmdResetPropjectID = caButton(Frame8, QStringLiteral("cmdResetPropjectID"), QStringLiteral("&Reconcile"));
    cmdResetPropjectID->setEnabled(false);
    cmdResetPropjectID->setFixedWidth(px(1800));
    // Spans rows 1 and 2 and is bottom-aligned, so it lines up with the VIZO# box rather than with
    // the format hint.
    grid->addWidget(cmdResetPropjectID, 1, 0, 2, 1, Qt::AlignBottom);
    lblPIN[79] = named(caption(Frame8, QStringLiteral("VIZO#:")), indexed("lblPIN", 79));
    // Without autofill the label's background palette colour would not be painted.
    lblPIN[79]->setAutoFillBackground(true);
    grid->addWidget(lblPIN[79], 2, 1, Qt::AlignRight);
    // eventFilter trims leading and trailing spaces from this box, and from the name and city
    // boxes, when the focus leaves it.
    txtProjectID = boundBox(Frame8, QStringLiteral("txtProjectID"), QStringLiteral("ProjectID"), 50);
    gSetFieldBackground(*txtProjectID, kRequestedBlue);
    grid->addWidget(txtProjectID, 2, 2, 1, 3);
    cmdVerifyFormat = caButton(Frame8, QStringLiteral("cmdVerifyFormat"), QStringLiteral("Chec&k Format"));
    grid->addWidget(cmdVerifyFormat, 2, 5);
    cmdProjectIDHelp = caButton(Frame8, QStringLiteral("cmdProjectIDHelp"), QStringLiteral("&Format Help"));
    grid->addWidget(cmdProjectIDHelp, 2, 6, 1, 2);

    txtPropAddress = boundBox(Frame8, QStringLiteral("txtPropAddress"), QStringLiteral("PropSiteAdd1"), 75);
    grid->addWidget(caption(Frame8, QStringLiteral("Physical Address:")), 3, 0, 1, 2);
    grid->addWidget(txtPropAddress, 3, 2, 1, 6);
    txtPropCity = boundBox(Frame8, QStringLiteral("txtPropCity"), QStringLiteral("PropSiteCity"), 50);
    // On losing the focus, eventFilter puts a state code in capitals only if gVerifyState accepts
    // it. Any other text is left as typed.
    txtPropState = boundBox(Frame8, QStringLiteral("txtPropState"), QStringLiteral("PropSiteState"), 2);
    txtPropState->setAlignment(Qt::AlignCenter);
    txtPropState->setFixedWidth(px(600));
    gSetFieldBackground(*txtPropState, kRequiredYellow);
    // eventFilter refuses any printable key here except ASCII digits and "-". Backspace, the
    // arrows and other keys that type nothing still pass.
    txtPropZip = boundBox(Frame8, QStringLiteral("txtPropZip"), QStringLiteral("PropSiteZip"), 15);
    grid->addWidget(caption(Frame8, QStringLiteral("City:")), 4, 0, 1, 2);
    grid->addWidget(txtPropCity, 4, 2, 1, 2);
    grid->addWidget(caption(Frame8, QStringLiteral("St:")), 4, 4, Qt::AlignRight);
    grid->addWidget(txtPropState, 4, 5);
    grid->addWidget(caption(Frame8, QStringLiteral("Zip:")), 4, 6, Qt::AlignRight);
    grid->addWidget(txtPropZip, 4, 7);

    auto* election =
        caption(Frame8, QStringLiteral("Federal Income Designation (Minimum Set Aside) For This Project:"));
    election->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(election, 5, 0, 1, 5);
    cboMinSetAside = named(new QComboBox(Frame8), QStringLiteral("cboMinSetAside"));
    cboMinSetAside->setMinimumWidth(px(2400));
    // eventFilter swallows every key press on this box except Tab, Backtab, Return, Enter and
    // Escape. The election can therefore change only by mouse, while focus moves and the dialog's
    // buttons still work.
    cboMinSetAside->installEventFilter(this);
    grid->addWidget(cboMinSetAside, 5, 5, 1, 2);
    cmdSetAsideHelp = caButton(Frame8, QStringLiteral("cmdSetAsideHelp"), QStringLiteral("?"));
    cmdSetAsideHelp->setToolTip(QStringLiteral("Help with setting the Federal Income Designation"));
    cmdSetAsideHelp->hide();
    grid->addWidget(cmdSetAsideHelp, 5, 7, Qt::AlignLeft);
    cmdConvertToIncAvg =
        caButton(Frame8, QStringLiteral("cmdConvertToIncAvg"), QStringLiteral("Convert to Average Income Set-Aside"));
    cmdConvertToIncAvg->hide();
    grid->addWidget(cmdConvertToIncAvg, 6, 2, 1, 4, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(7, 1);

    // The format help lies over the CTCAC# row and the address rows while it is open.
    txtCTCACHelp = named(new QPlainTextEdit(catext::ctcacHelp(), Frame8), QStringLiteral("txtCTCACHelp"));
    txtCTCACHelp->setReadOnly(true);
    txtCTCACHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtCTCACHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCTCACHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is in no layout, so this size stays fixed. Its position is left to whatever shows
    // it.
    txtCTCACHelp->resize(px(7000), px(2400));
    txtCTCACHelp->hide();
    return Frame8;
}

QGroupBox* frmPropertyCA::buildReportFrame() {
    Frame6 =
        propertyform::frame(this, QStringLiteral("Frame6"), QStringLiteral("Information About This Status Report"));
    auto* row = new QHBoxLayout(Frame6);
    txtProperty[19] = boundBox(Frame6, indexed("txtProperty", 19), QStringLiteral("ReportPrepedBy"), 50);
    QLabel* preparedBy = caption(Frame6, QStringLiteral("Report Prepared &By:"));
    // The buddy link makes Alt+B on the "&By" caption move the focus to the prepared-by box.
    preparedBy->setBuddy(txtProperty[19]);
    row->addWidget(preparedBy);
    // The prepared-by box takes stretch 2 against Label11's 1, so it takes two thirds of any spare
    // width.
    row->addWidget(txtProperty[19], 2);
    lblXMLVersion = named(caption(Frame6, QStringLiteral("XML Version #:")), QStringLiteral("lblXMLVersion"));
    // eventFilter handles a double-click on this label by calling lblXMLVersion_DblClick and
    // consumes the event.
    lblXMLVersion->installEventFilter(this);
    row->addWidget(lblXMLVersion);
    Label11 = named(caption(Frame6, QString()), QStringLiteral("Label11"));
    Label11->setAlignment(Qt::AlignCenter);
    Label11->setMinimumWidth(px(900));
    row->addWidget(Label11, 1);
    return Frame6;
}

// The boxes are bound like the visible ones, so their values load and save with the row while
// staying hidden.
void frmPropertyCA::buildHiddenBoxes(QWidget* parent) {
    for (const CAHiddenBox& hidden : kCAHiddenBoxes) {
        QLineEdit* box =
            boundBox(parent, indexed("txtProperty", hidden.index), QString::fromLatin1(hidden.field), hidden.maxLength);
        box->hide();
        txtProperty[static_cast<std::size_t>(hidden.index)] = box;
    }
    // This is safe only after the loop, which is what creates txtProperty[14].
    txtProperty[14]->setAlignment(Qt::AlignCenter);
    // The reporting period boxes were never bound to the row; nothing reads them.
    for (QLineEdit** box : {&txtFrom, &txtTo}) {
        *box = named(new QLineEdit(parent), box == &txtFrom ? QStringLiteral("txtFrom") : QStringLiteral("txtTo"));
        (*box)->setToolTip(QStringLiteral("Enter the EFFECTIVE DATE of the certification."));
        (*box)->setAlignment(Qt::AlignCenter);
        // This yellow lasts until the first edit, after which txtDate_Change recolours by
        // emptiness. On losing the focus, txtDate_LostFocus rewrites a date it can parse as
        // MM-dd-yyyy; otherwise it warns and takes the focus back.
        gSetFieldBackground(**box, kRequiredYellow);
        (*box)->installEventFilter(this);
        (*box)->hide();
    }
}

// The buttons are created in index order, OK then Cancel. The handlers pass the index on to
// cmdOkCancel_Click.
QWidget* frmPropertyCA::buildButtons() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    const char* captions[] = {"OK", "&Cancel"};
    const char* tips[] = {"Close the form and SAVE the changes.", "Close the form WITHOUT SAVING the changes."};
    for (int i = 0; i < 2; ++i) {
        cmdOKCancel[i] = caButton(panel, indexed("cmdOKCancel", i), QString::fromLatin1(captions[i]));
        cmdOKCancel[i]->setToolTip(QString::fromLatin1(tips[i]));
        cmdOKCancel[i]->setMinimumWidth(px(1215));
        column->addWidget(cmdOKCancel[i]);
    }
    // As the default button, OK is pressed by Enter from any box that does not consume the key.
    cmdOKCancel[0]->setDefault(true);
    cmdHelp[0] = caButton(panel, indexed("cmdHelp", 0), QStringLiteral("Video"));
    cmdHelp[0]->setToolTip(QStringLiteral("Video Help"));
    // This button is hidden and never added to the column. cmdHelp_Click acts on index 1 alone, so
    // clicking index 0 would do nothing anyway.
    cmdHelp[0]->hide();
    cmdHelp[1] = caButton(panel, indexed("cmdHelp", 1), QStringLiteral("Help"));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    column->addSpacing(px(300));
    column->addWidget(cmdHelp[1]);
    column->addStretch(1);
    return panel;
}

// Must run after buildControls, since every pointer it connects, txtFrom and txtTo among them, is
// created there.
void frmPropertyCA::connectHandlers() {
    connect(cmdOKCancel[0], &QPushButton::clicked, this, [this] { cmdOkCancel_Click(0); });
    connect(cmdOKCancel[1], &QPushButton::clicked, this, [this] { cmdOkCancel_Click(1); });
    for (int i = 0; i < 2; ++i) {
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] { cmdHelp_Click(i); });
    }
    connect(cmdResetPropjectID, &QPushButton::clicked, this, [this] { cmdResetPropjectID_Click(); });
    connect(cmdVerifyFormat, &QPushButton::clicked, this, [this] { cmdVerifyFormat_Click(); });
    connect(cmdProjectIDHelp, &QPushButton::clicked, this, [this] { cmdProjectIDHelp_Click(); });
    connect(txtProjectID, &QLineEdit::textChanged, this, [this] { txtProjectID_Change(); });
    connect(txtPropName, &QLineEdit::textChanged, this, [this] { txtPropName_Change(); });
    connect(txtPropState, &QLineEdit::textChanged, this, [this] { txtPropState_Change(); });
    for (QLineEdit* box : {txtFrom, txtTo}) {
        // Each lambda captures its own box pointer, so one handler serves both date boxes.
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtDate_Change(box); });
    }
    connect(cmdConvertToIncAvg, &QPushButton::clicked, this, [this] { cmdConvertToIncAvg_Click(); });
    // The affiliate handlers are wired last, once every shared control exists.
    connectAffiliateHandlers();
}
