// The set-up dialog's controls and the arrangement of each mode.
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/globals.h"
#include "platform/formbuild_qt.h"
#include "reportfile/frmSetupReport.h"

namespace {

// The designed width, on the same scale as the heights applyModeLayout passes to fitModeSize; both
// go through px. The dialog gets wider than px(kDialogWidth) only when its layout's minimum width
// needs more room.
constexpr int kDialogWidth = 8775;

using formbuild::px;

using formbuild::indexed;
using formbuild::named;

// Every label made here wraps its words, so a long text makes the label taller, not wider. This is
// the height-for-width that fitModeSize measures to find room for the wrapped texts.
QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = named(new QLabel(text, parent), name);
    l->setWordWrap(true);
    return l;
}

// For boxes whose text the dialog's own steps set, such as a chosen file's name. The user can read
// and scroll them but not type in them.
QLineEdit* readOnlyBox(QWidget* parent, const QString& name) {
    auto* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    return box;
}

// A pointSize of 0 (the default) or less keeps the widget's own size and only makes it bold. For
// example, lblMultiBINMode passes 9.6 to get a larger bold face.
void makeBold(QWidget* widget, double pointSize = 0) {
    QFont font = widget->font();
    font.setBold(true);
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    widget->setFont(font);
}

// The frames' captions are bold, and the frame builders pass their children through plainFont so
// the texts inside are not bold too.
QGroupBox* boldFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = named(new QGroupBox(caption, parent), name);
    makeBold(frame);
    return frame;
}

// Children of a bold frame would inherit its bold face.
void plainFont(QWidget* widget) {
    // Starts from the widget's current font, which carries the inherited bold, and clears only the
    // bold flag, so the size and family stay as they were.
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
}

// The Multi BIN help, eight paragraphs as the help frame shows them.
QString multiBINHelpText() {
    // The paragraphs are kept apart here and joined below, so each one is easy to change on its
    // own.
    const QStringList paragraphs = {
        QStringLiteral("If your management software system is configured so that you have to create a separate XML "
                       "file for each BIN in a project then you may want to utilize the 'Multi BIN Import Mode' in "
                       "the Veltrane software."),
        QStringLiteral("The XML file that is created by your  management software for import into the Veltrane "
                       "software is based on the National Affordable Housing Manager's Association (NAHMA) LIHTC XML "
                       "Data Transfer Standard. This standard makes the basic assumption that an XML file generated "
                       "for a Tax Credit project will include all of the buildings legally associated with the "
                       "project."),
        QStringLiteral("Though uncommon, this situation occurs when a single project within your management software "
                       "has been configure in such a way that multiple BINs are not correctly associated with the "
                       "project."),
        QStringLiteral("You have two options:"),
        QStringLiteral("1) Reconfigure the project in your management software so that you don't need to create a "
                       "separate XML file for each BIN. You may need to contact the support representative(s)  for "
                       "your management system to accomplish this."),
        QStringLiteral("2) Use Veltrane's Multi BIN Import Mode by checking 'Use Multi BIN Mode' above. This will "
                       "allow you to import multiple XML files for a single property and maintain data integrity "
                       "throughout the process."),
        QStringLiteral("Please keep in mind that 'Multi BIN Mode' is only engaged during the current session. It is "
                       "disengaged when you close the Veltrane software so you'll need to turn it on each time you "
                       "start the software."),
        QStringLiteral("If you have any questions, please contact Veltrane support using the contact information "
                       "located in the Help\\About menu located at the top of the Veltrane main screen."),
    };
    // One blank line between paragraphs, so the read-only help box shows eight separate blocks.
    return paragraphs.join(QStringLiteral("\n\n"));
}

}  // namespace

// Each frame builder sets its member pointers before the column below adds those frames. The order
// of adding gives the top-to-bottom order: status frame, new file, current file, version notice,
// status bar, import. connectHandlers comes last because it needs every control to exist.
void frmSetupReport::buildControls() {
    setObjectName(QStringLiteral("frmSetupReport"));
    // A fixed dialog border without minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // One page holds the frames of every mode. The layout for each mode then shows or hides them
    // rather than building them again.
    auto* frames = new QWidget(this);
    auto* column = new QVBoxLayout(frames);
    column->setContentsMargins(0, 0, 0, 0);
    buildStatusFrame();
    buildNewFileFrame();
    buildCurrentFileFrame();
    buildImportFrame();
    lblXMLVersionWarning = label(this, QStringLiteral("lblXMLVersionWarning"),
                                 QStringLiteral("All NAHMA versions are now supported including 4.0, 5.0 and 6.0"));
    // The version notice is built once and added to the column; none of the mode layouts shown
    // here hides it.
    lblXMLVersionWarning->setAlignment(Qt::AlignCenter);
    lblXMLVersionWarning->setFrameShape(QFrame::Box);
    lblXMLVersionWarning->setStyleSheet(QStringLiteral("background-color: #80FFFF; color: #404040;"));
    makeBold(lblXMLVersionWarning);
    // The status bar starts empty and hidden.
    lblStatusBar = label(this, QStringLiteral("lblStatusBar"), QString());
    lblStatusBar->setFrameShape(QFrame::Box);
    lblStatusBar->setStyleSheet(QStringLiteral("color: #0000C0;"));
    lblStatusBar->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, fraNewDatabase, fraCurrDatabase, lblXMLVersionWarning,
                                                      lblStatusBar, fraImportXML}) {
        column->addWidget(w);
    }
    // When the fixed dialog is taller than the visible frames need, this stretch takes the extra
    // height and keeps the frames at the top.
    column->addStretch(1);

    // The help frame must exist before the stack takes it in. Page 0 is the frames and page 1 is
    // the Multi BIN help, so the help replaces the frames while the right-hand button column stays
    // in view.
    buildMultiBINHelpFrame();
    pages_ = named(new QStackedWidget(this), QStringLiteral("pages"));
    pages_->addWidget(frames);
    pages_->addWidget(fraMultiBINHelp);

    // The pages take all extra width (stretch 1); the right column keeps only the width its
    // fixed-size buttons need.
    auto* top = new QHBoxLayout(this);
    top->addWidget(pages_, 1);
    top->addWidget(buildRightColumn());
    connectHandlers();
}

QWidget* frmSetupReport::buildRightColumn() {
    auto* right = new QWidget(this);
    auto* layout = new QVBoxLayout(right);
    layout->setContentsMargins(0, 0, 0, 0);
    // OK is the default button, so Enter in any box of the dialog presses OK.
    cmdOkCancel[0] = named(new QPushButton(QStringLiteral("OK"), right), indexed("cmdOkCancel", 0));
    cmdOkCancel[0]->setDefault(true);
    cmdOkCancel[1] = named(new QPushButton(QStringLiteral("&Cancel"), right), indexed("cmdOkCancel", 1));
    // Only index 1 of cmdHelp is created. cmdHelp[0] stays nullptr, so any code that walks the
    // array must skip it.
    cmdHelp[1] = named(new QPushButton(right), indexed("cmdHelp", 1));
    // The question mark the message boxes show. The style's own help-button picture is a desktop
    // theme's icon, and without one it is a life ring that at button size reads as four red blots.
    cmdHelp[1]->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    cmdHelp[1]->setToolTip(QStringLiteral("View/Print Help"));
    lblMultiBINMode = label(right, QStringLiteral("lblMultiBINMode"), QStringLiteral("Multi BIN Mode is ON"));
    lblMultiBINMode->setAlignment(Qt::AlignCenter);
    lblMultiBINMode->setFrameShape(QFrame::Box);
    lblMultiBINMode->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
    // A fixed size, so the notice takes the same room whatever its font. keepMultiBINPlace relies
    // on this to keep that room while the notice is hidden.
    lblMultiBINMode->setFixedSize(px(1215), px(795));
    makeBold(lblMultiBINMode, 9.6);
    // Hidden here. layoutXMLNew and layoutXMLCurr show it only when gMultiBINImport is the string
    // "True".
    lblMultiBINMode->hide();
    // Index 1, the OFF box, sits in the right column. Index 0, the ON box, sits in the help frame
    // that buildMultiBINHelpFrame builds.
    chkMultiBINImport[1] =
        named(new QCheckBox(QStringLiteral("Turn Multi BIN OFF"), right), indexed("chkMultiBINImport", 1));
    chkMultiBINImport[1]->hide();
    // OK, Cancel and Help get one fixed size, so their column keeps the same width in every mode.
    for (QPushButton* b : {cmdOkCancel[0], cmdOkCancel[1], cmdHelp[1]}) {
        b->setFixedSize(px(1020), px(350));
        layout->addWidget(b);
    }
    layout->addSpacing(8);
    layout->addWidget(lblMultiBINMode);
    // This stretch pushes the OFF box to the bottom of the column, below the notice and away from
    // the buttons.
    layout->addStretch(1);
    layout->addWidget(chkMultiBINImport[1]);
    return right;
}

void frmSetupReport::buildStatusFrame() {
    Frame1 = named(new QGroupBox(QStringLiteral("Status Report Setup Information"), this), QStringLiteral("Frame1"));
    Label1[0] = label(Frame1, indexed("Label1", 0),
                      QStringLiteral("Before you can begin to enter Property information into the Status Report this "
                                     "setup information must be entered."));
    Label1[0]->setStyleSheet(QStringLiteral("color: #FF0000;"));
    Label2[0] = label(Frame1, indexed("Label2", 0), QStringLiteral("1. The State the Property is located in"));
    makeBold(Label2[0]);
    lblPropState = label(Frame1, QStringLiteral("lblPropState"), QStringLiteral("&State:"));
    txtPropState = named(new QLineEdit(Frame1), QStringLiteral("txtPropState"));
    // Two characters at most, centred. The width is px(372) plus 8 pixels for the box's own
    // border.
    txtPropState->setMaxLength(2);
    txtPropState->setAlignment(Qt::AlignCenter);
    txtPropState->setFixedWidth(px(372) + 8);
    // The & in "&State:" makes Alt+S move focus to the buddy box. "Property &Name:" does the same
    // for Alt+N.
    lblPropState->setBuddy(txtPropState);
    lblPropertyName = label(Frame1, QStringLiteral("lblPropertyName"), QStringLiteral("Property &Name:"));
    txtPropertyName = named(new QLineEdit(Frame1), QStringLiteral("txtPropertyName"));
    lblPropertyName->setBuddy(txtPropertyName);
    cmdMultiBINHelp[0] =
        named(new QPushButton(QStringLiteral("Multiple BIN Files Help"), Frame1), indexed("cmdMultiBINHelp", 0));

    // Row 0 is the red instruction across all five columns. Row 1 is the heading with the help
    // button in column 4. Row 2 holds state and name, and column 3 stretches so the name box takes
    // the spare width.
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1[0], 0, 0, 1, 5);
    grid->addWidget(Label2[0], 1, 0, 1, 4);
    grid->addWidget(cmdMultiBINHelp[0], 1, 4);
    grid->addWidget(lblPropState, 2, 0);
    grid->addWidget(txtPropState, 2, 1);
    grid->addWidget(lblPropertyName, 2, 2);
    grid->addWidget(txtPropertyName, 2, 3, 1, 2);
    grid->setColumnStretch(3, 1);
}

void frmSetupReport::buildNewFileFrame() {
    fraNewDatabase =
        boldFrame(this, QStringLiteral("fraNewDatabase"), QStringLiteral("2. Set the NEW Status Report File Name"));
    auto* intro = label(fraNewDatabase, QStringLiteral("lblNewFileIntro"),
                        QStringLiteral("The new Report file name is used to identify the Report file that will be "
                                       "sent back to Veltrane for processing. Use a name that will clearly identify "
                                       "the property."));
    auto* how = label(fraNewDatabase, QStringLiteral("lblNewFileHow"),
                      QStringLiteral("Select 'Create File' to enter the new file name and set the location where the "
                                     "Report file will be saved. This location can either be on this computer or a "
                                     "server on your network."));
    auto* examples = label(fraNewDatabase, QStringLiteral("lblExamples"), QStringLiteral("Examples:"));
    auto* example = label(fraNewDatabase, QStringLiteral("lblExample"),
                          QStringLiteral("Magnolia Apartments or Riverview Estates II"));
    example->setStyleSheet(QStringLiteral("color: #0000FF;"));
    txtNewDatabase = readOnlyBox(fraNewDatabase, QStringLiteral("txtNewDatabase"));
    // The path box has no frame and a button-coloured background, so it reads like a label. It
    // still scrolls a long path and gets the full path as its tooltip (see connectHandlers).
    txtNewFilePath = readOnlyBox(fraNewDatabase, QStringLiteral("txtNewFilePath"));
    txtNewFilePath->setFrame(false);
    txtNewFilePath->setStyleSheet(QStringLiteral("background: palette(button);"));
    cmdSaveNewFile = named(new QPushButton(QStringLiteral("Set &File Name and Location"), fraNewDatabase),
                           QStringLiteral("cmdSaveNewFile"));
    // A minimum size only, so a larger system font can still widen the button to fit its caption.
    cmdSaveNewFile->setMinimumSize(px(1395), px(780));
    lblEventCount =
        label(fraNewDatabase, QStringLiteral("lblEventCount"), QStringLiteral("0 Certification Events Imported"));
    // Hidden in this frame. takeChosenFile in the browse step sets its text to a zero count when a
    // report file is taken up.
    lblEventCount->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{intro, how, examples, example, txtNewDatabase, txtNewFilePath,
                                                      cmdSaveNewFile, lblEventCount}) {
        plainFont(w);
    }

    // The button spans rows 2–4 in column 2, beside the examples and both boxes. Column 1
    // stretches, so the name and path boxes take the spare width.
    auto* grid = new QGridLayout(fraNewDatabase);
    grid->addWidget(intro, 0, 0, 1, 3);
    grid->addWidget(how, 1, 0, 1, 3);
    grid->addWidget(examples, 2, 0);
    grid->addWidget(example, 2, 1);
    grid->addWidget(txtNewDatabase, 3, 0, 1, 2);
    grid->addWidget(txtNewFilePath, 4, 0, 1, 2);
    grid->addWidget(cmdSaveNewFile, 2, 2, 3, 1);
    grid->addWidget(lblEventCount, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
}

void frmSetupReport::buildCurrentFileFrame() {
    // The caption is left empty; layoutCurr and layoutXMLCurr each give the frame its mode's
    // title.
    fraCurrDatabase = boldFrame(this, QStringLiteral("fraCurrDatabase"), QString());
    lblOpenCurrent = label(fraCurrDatabase, QStringLiteral("lblOpenCurrent"),
                           QStringLiteral("If you want to import the XML data into a different report file than the "
                                          "one that is currently loaded then browse for it. "));
    plainFont(lblOpenCurrent);
    lblFileToWorkWith =
        label(fraCurrDatabase, QStringLiteral("lblFileToWorkWith"), QStringLiteral("Currently Loaded Report File"));
    txtCurrentDatabase = readOnlyBox(fraCurrDatabase, QStringLiteral("txtCurrentDatabase"));
    cmdBrowse = named(new QPushButton(QStringLiteral("Browse for a &Report File..."), fraCurrDatabase),
                      QStringLiteral("cmdBrowse"));
    // Only the designed heights: the designed width is narrower than either caption of the button,
    // which must never be squeezed below its caption.
    cmdBrowse->setMinimumHeight(px(735));
    cmdNewProperty = named(new QPushButton(QStringLiteral("&Add a New Property"), fraCurrDatabase),
                           QStringLiteral("cmdNewProperty"));
    cmdNewProperty->setMinimumHeight(px(675));
    lblPropertiesCaption = label(fraCurrDatabase, QStringLiteral("lblPropertiesCaption"), QString());

    // The five headers follow PropertyColumn's order. The three hidden columns keep PropNumber,
    // IsNewProperty and XMLVersion with each row, where propertyCell can read them, without
    // showing them.
    grdProperties = named(new QTableWidget(0, 5, fraCurrDatabase), QStringLiteral("grdProperties"));
    grdProperties->setHorizontalHeaderLabels({QStringLiteral("Property Name"), QStringLiteral("ProjectID"),
                                              QStringLiteral("PropNumber"), QStringLiteral("IsNewProperty"),
                                              QStringLiteral("XMLVersion")});
    for (int hidden : {colPropNumber, colIsNewProperty, colXMLVersion}) {
        grdProperties->setColumnHidden(hidden, true);
    }
    // Whole-row, single selection with no editing: the list only picks a property, and
    // grdProperties_RowColChange reacts to each move.
    grdProperties->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProperties->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProperties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdProperties->horizontalHeader()->setSectionResizeMode(colPropName, QHeaderView::Stretch);
    grdProperties->verticalHeader()->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{txtCurrentDatabase, cmdBrowse, cmdNewProperty,
                                                      lblPropertiesCaption, grdProperties}) {
        plainFont(w);
    }

    // cmdBrowse spans rows 0–2 to the right of the texts. The list spans rows 4–5, and row 5
    // stretches, so the list takes the spare height while cmdNewProperty stays at its top.
    auto* grid = new QGridLayout(fraCurrDatabase);
    grid->addWidget(lblOpenCurrent, 0, 0);
    grid->addWidget(lblFileToWorkWith, 1, 0);
    grid->addWidget(txtCurrentDatabase, 2, 0);
    grid->addWidget(cmdBrowse, 0, 1, 3, 1);
    grid->addWidget(lblPropertiesCaption, 3, 0);
    grid->addWidget(grdProperties, 4, 0, 2, 1);
    grid->addWidget(cmdNewProperty, 4, 1, Qt::AlignTop);
    grid->setRowStretch(5, 1);
}

void frmSetupReport::buildImportFrame() {
    fraImportXML =
        boldFrame(this, QStringLiteral("fraImportXML"), QStringLiteral("3.  Select an XML File (*.XML) to Import "));
    auto* intro = label(fraImportXML, QStringLiteral("lblImportIntro"),
                        QStringLiteral("After creating an XML file from your Property Management software, browse "
                                       "for it so it can be imported."));
    txtXMLFileName = readOnlyBox(fraImportXML, QStringLiteral("txtXMLFileName"));
    cmdBrowseXML = named(new QPushButton(QStringLiteral("Browse for an &XML File..."), fraImportXML),
                         QStringLiteral("cmdBrowseXML"));
    cmdLoadXML = named(new QPushButton(QStringLiteral("&Load XML"), fraImportXML), QStringLiteral("cmdLoadXML"));
    cmdLoadXML->setEnabled(false);
    cmdProccessXML =
        named(new QPushButton(QStringLiteral("&Process XML"), fraImportXML), QStringLiteral("cmdProccessXML"));
    cmdProccessXML->setEnabled(false);

    auto* grid = new QGridLayout(fraImportXML);
    grid->addWidget(intro, 0, 0, 1, 4);
    grid->addWidget(txtXMLFileName, 1, 0, 1, 3);
    grid->addWidget(cmdBrowseXML, 1, 3);
    // The summary rows start at row 2, under the file-name row. addSummary puts each one on the
    // next row and advances the counter.
    int row = 2;
    // `value` is a reference to the member pointer, so assigning to it sets the member itself.
    // `heading` is optional and is filled only for the two summary rows whose captions other code
    // needs.
    auto addSummary = [&](const QString& caption, QLabel*& value, const QString& name, QLabel** heading = nullptr) {
        QLabel* captionLabel = label(fraImportXML, name + QStringLiteral("Heading"), caption);
        if (heading != nullptr) {
            *heading = captionLabel;
        }
        value = label(fraImportXML, name, QString());
        plainFont(captionLabel);
        plainFont(value);
        grid->addWidget(captionLabel, row, 0);
        grid->addWidget(value, row, 1, 1, 2);
        ++row;
    };
    // Rows in order: name 2, project ID 3, create date 4, start 5, end 6, buildings 7, units 8,
    // events 9. That leaves row at 10.
    addSummary(QStringLiteral("XML Prop Name:"), lblPropName, QStringLiteral("lblPropName"));
    addSummary(QStringLiteral("XML Project ID:"), lblProjectID, QStringLiteral("lblProjectID"), &lblXMLID);
    // addSummary named this caption "lblProjectIDHeading". Renaming it gives it the object name of
    // the lblXMLID member it was stored in.
    lblXMLID->setObjectName(QStringLiteral("lblXMLID"));
    addSummary(QStringLiteral("Create Date:"), lblCreateDate, QStringLiteral("lblCreateDate"));
    addSummary(QStringLiteral("Report Start Date:"), lblStartDate, QStringLiteral("lblStartDate"));
    addSummary(QStringLiteral("Report End Date:"), lblEndDate, QStringLiteral("lblEndDate"));
    addSummary(QStringLiteral("Num of Buildings (w/events):"), lblNumBldgs, QStringLiteral("lblNumBldgs"));
    addSummary(QStringLiteral("Num of Units (w/events):"), lblNumUnits, QStringLiteral("lblNumUnits"));
    addSummary(QStringLiteral("Num of Events (total):"), lblNumEvents, QStringLiteral("lblNumEvents"),
               &lblNumEventsHeading);
    // The event-count row is built but starts hidden, caption and value both.
    lblNumEventsHeading->hide();
    lblNumEvents->hide();
    // Load and Process sit in column 3 beside the first two summary rows. Rows 4–7 of that column
    // take the file version and size below them.
    grid->addWidget(cmdLoadXML, 2, 3);
    grid->addWidget(cmdProccessXML, 3, 3);

    lblProcessingXML = label(fraImportXML, QStringLiteral("lblProcessingXML"), QString());
    lblProcessingXML->setStyleSheet(QStringLiteral("color: #FF0000;"));
    lblProcessingXML->hide();
    lblFileVersionHeading =
        label(fraImportXML, QStringLiteral("lblFileVersionHeading"), QStringLiteral("File Version"));
    lblFileVersion = label(fraImportXML, QStringLiteral("lblFileVersion"), QString());
    lblFileSizeHeading = label(fraImportXML, QStringLiteral("lblFileSizeHeading"), QStringLiteral("File Size"));
    lblFileSize = label(fraImportXML, QStringLiteral("lblFileSize"), QString());
    for (QLabel* l : {lblFileVersionHeading, lblFileVersion, lblFileSizeHeading, lblFileSize}) {
        l->hide();
    }
    lblFileVersion->setFrameShape(QFrame::Box);
    lblFileSize->setFrameShape(QFrame::Box);
    // With row at 10, the processing message takes row 10 across all columns, and row moves on to
    // 11 for fraWorking.
    grid->addWidget(lblProcessingXML, row++, 0, 1, 4);
    grid->addWidget(lblFileVersionHeading, 4, 3);
    grid->addWidget(lblFileVersion, 5, 3);
    grid->addWidget(lblFileSizeHeading, 6, 3);
    grid->addWidget(lblFileSize, 7, 3);

    fraWorking = named(new QFrame(fraImportXML), QStringLiteral("fraWorking"));
    fraWorking->setFrameShape(QFrame::Box);
    auto* working = label(fraWorking, QStringLiteral("lblWorking"), QStringLiteral("Verifying XML File..."));
    makeBold(working);
    (new QVBoxLayout(fraWorking))->addWidget(working);
    // The "Verifying XML File..." frame is built hidden under the processing message.
    fraWorking->hide();
    grid->addWidget(fraWorking, row, 0, 1, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{intro, txtXMLFileName, cmdBrowseXML, cmdLoadXML, cmdProccessXML,
                                                      lblProcessingXML, lblFileVersion, lblFileSize}) {
        plainFont(w);
    }
}

void frmSetupReport::buildMultiBINHelpFrame() {
    fraMultiBINHelp =
        named(new QGroupBox(QStringLiteral("Multi BIN Support"), this), QStringLiteral("fraMultiBINHelp"));
    chkMultiBINImport[0] =
        named(new QCheckBox(QStringLiteral("Use Multi BIN Mode"), fraMultiBINHelp), indexed("chkMultiBINImport", 0));
    cmdMultiBINHelp[1] =
        named(new QPushButton(QStringLiteral("Close Help"), fraMultiBINHelp), indexed("cmdMultiBINHelp", 1));
    // The help text is set once from multiBINHelpText and is read-only, so the user can scroll and
    // select it but not change it.
    Text1 = named(new QPlainTextEdit(multiBINHelpText(), fraMultiBINHelp), QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    auto* grid = new QGridLayout(fraMultiBINHelp);
    grid->addWidget(chkMultiBINImport[0], 0, 0);
    grid->addWidget(cmdMultiBINHelp[1], 0, 1, Qt::AlignRight);
    grid->addWidget(Text1, 1, 0, 1, 2);
}

void frmSetupReport::connectHandlers() {
    // Each lambda passes the control's index, so a single handler serves both members of a control
    // array, for example cmdMultiBINHelp_Click(0) and (1).
    connect(cmdOkCancel[0], &QPushButton::clicked, this, [this] { cmdOkCancel_Click(0); });
    connect(cmdOkCancel[1], &QPushButton::clicked, this, [this] { cmdOkCancel_Click(1); });
    connect(cmdHelp[1], &QPushButton::clicked, this, [this] { cmdHelp_Click(1); });
    connect(cmdMultiBINHelp[0], &QPushButton::clicked, this, [this] { cmdMultiBINHelp_Click(0); });
    connect(cmdMultiBINHelp[1], &QPushButton::clicked, this, [this] { cmdMultiBINHelp_Click(1); });
    connect(chkMultiBINImport[0], &QCheckBox::clicked, this, [this] { chkMultiBINImport_Click(0); });
    connect(chkMultiBINImport[1], &QCheckBox::clicked, this, [this] { chkMultiBINImport_Click(1); });
    connect(cmdSaveNewFile, &QPushButton::clicked, this, [this] { cmdSaveNewFile_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdNewProperty, &QPushButton::clicked, this, [this] { cmdNewProperty_Click(); });
    connect(cmdBrowseXML, &QPushButton::clicked, this, [this] { cmdBrowseXML_Click(); });
    connect(cmdLoadXML, &QPushButton::clicked, this, [this] { cmdLoadXML_Click(); });
    connect(cmdProccessXML, &QPushButton::clicked, this, [this] { cmdProccessXML_Click(); });
    // This fires on every move of the current cell, including the moves made while the list is
    // filled. takeChosenFile raises Loading around the filling and then calls the handler itself
    // once, for the first row.
    connect(grdProperties, &QTableWidget::currentCellChanged, this, [this] { grdProperties_RowColChange(); });
    // Each box also gets the dialog's eventFilter. txt_Change runs once now, so every box starts
    // in the state its change handler gives it, not only after its first edit.
    for (QLineEdit* box : {txtPropState, txtCurrentDatabase, txtNewDatabase, txtPropertyName, txtXMLFileName}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { txt_Change(box); });
        box->installEventFilter(this);
        txt_Change(box);
    }
    // A long name or path shows only its tail in the box: the whole of it is the box's tooltip.
    for (QLineEdit* box : {txtCurrentDatabase, txtNewDatabase, txtNewFilePath, txtXMLFileName}) {
        // textChanged carries the new text, and that text becomes the tooltip. txtNewFilePath is
        // in this loop but not in the one above, so it gets a tooltip but no txt_Change.
        connect(box, &QLineEdit::textChanged, box, &QWidget::setToolTip);
    }
}

// ---- the modes ----------------------------------------------------------------------------------

void frmSetupReport::applyModeLayout(const QString& mode) {
    // Each mode shows its frames and then fixes its designed height, from 4665 for New up to 8820
    // for XMLCurr. A mode string matching none of the four changes neither the layout nor the
    // size.
    if (mode == QLatin1String("New")) {
        layoutNew();
        fitModeSize(4665);
    } else if (mode == QLatin1String("Curr")) {
        layoutCurr();
        fitModeSize(5490);
    } else if (mode == QLatin1String("XMLNew")) {
        layoutXMLNew();
        fitModeSize(8000);
    } else if (mode == QLatin1String("XMLCurr")) {
        layoutXMLCurr();
        fitModeSize(8820);
    }
}

// The designed size unless this system's fonts need more room: more width for the frames' titles
// and the buttons' captions, which never wrap, then more height for the wrapped texts. The dialog
// cannot be resized, so nothing may be cut off.
void frmSetupReport::fitModeSize(int heightTwips) {
    // Activating first makes the minimum sizes reflect the frames the mode layout just showed or
    // hid.
    layout()->activate();
    // For example, if a larger font needs more than px(8775) for a frame title or button caption,
    // the layout's minimum width wins.
    const int width = std::max(px(kDialogWidth), layout()->totalMinimumSize().width());
    // The wrapped labels give the layout a height-for-width, which is the height needed at exactly
    // the width chosen above. Without one, the plain minimum height is used.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalMinimumSize().height();
    // A fixed size, so the border allows no resizing. The height is the designed one or the needed
    // one, whichever is larger.
    setFixedSize(width, std::max(px(heightTwips), needed));
}

// Where Multi BIN mode can be switched, its notice and its OFF box keep their room while hidden:
// switching it on or off then moves none of the frames and cuts none of their texts.
void frmSetupReport::keepMultiBINPlace(bool keep) {
    // With retainSizeWhenHidden, a hidden widget keeps its place in the layout, so showing it
    // later changes no size. Without it, the hidden widget gives its room away.
    for (QWidget* w : std::initializer_list<QWidget*>{lblMultiBINMode, chkMultiBINImport[1]}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(keep);
        w->setSizePolicy(policy);
    }
}

// New mode shows only the status and new-file frames. OK starts disabled, and this layout does not
// enable it.
void frmSetupReport::layoutNew() {
    setWindowTitle(QStringLiteral("Status Report File Setup - CREATE a New Report File"));
    fraNewDatabase->show();
    fraCurrDatabase->hide();
    fraImportXML->hide();
    lblPropertyName->hide();
    txtPropertyName->hide();
    cmdMultiBINHelp[0]->hide();
    lblMultiBINMode->hide();
    keepMultiBINPlace(false);
    cmdOkCancel[0]->setEnabled(false);
    cmdHelp[1]->show();
}

// Open mode hides cmdNewProperty and Help, and OK is enabled from the start. The box shows
// ReportName, which is "NOTSET" when the settings name no file.
void frmSetupReport::layoutCurr() {
    setWindowTitle(QStringLiteral("Status Report File Setup - OPEN an Existing Report File"));
    fraNewDatabase->hide();
    fraCurrDatabase->show();
    fraCurrDatabase->setTitle(QStringLiteral("2. Select an EXISTING Status Report File (*.raz) to Open"));
    lblOpenCurrent->setText(QStringLiteral("Browse for the Status Report file you want to open."));
    lblPropertiesCaption->setText(QStringLiteral("Properties"));
    cmdBrowse->setText(QStringLiteral("Browse for a Different &Report File..."));
    cmdNewProperty->hide();
    txtCurrentDatabase->setText(ReportName);
    fraImportXML->hide();
    lblPropertyName->hide();
    txtPropertyName->hide();
    cmdMultiBINHelp[0]->hide();
    lblMultiBINMode->hide();
    keepMultiBINPlace(false);
    cmdOkCancel[0]->setEnabled(true);
    cmdHelp[1]->hide();
}

// XML into a new file: the XML browse button and OK both start disabled. The Multi BIN notice is
// shown only when gMultiBINImport is "True", and keepMultiBINPlace(true) keeps its room when it is
// hidden.
void frmSetupReport::layoutXMLNew() {
    setWindowTitle(QStringLiteral("Status Report File Setup - IMPORT XML Into a New Report File"));
    fraNewDatabase->show();
    fraCurrDatabase->hide();
    fraImportXML->show();
    lblPropertyName->show();
    txtPropertyName->show();
    cmdMultiBINHelp[0]->show();
    lblMultiBINMode->setVisible(gMultiBINImport == QLatin1String("True"));
    keepMultiBINPlace(true);
    cmdBrowseXML->setEnabled(false);
    cmdOkCancel[0]->setEnabled(false);
    cmdHelp[1]->show();
}

// XML into an existing file: the XML browse button, OK and Add a New Property are all available
// from the start. The property-name box stays hidden, because the property comes from the list.
void frmSetupReport::layoutXMLCurr() {
    setWindowTitle(QStringLiteral("Status Report File Setup - IMPORT XML Into an Existing Report File"));
    fraNewDatabase->hide();
    fraCurrDatabase->show();
    fraCurrDatabase->setTitle(
        QStringLiteral("2. Set the Property or a Different Report file to Import the XML data into"));
    lblPropertiesCaption->setText(QStringLiteral("Select Property to Import XML Data Into"));
    cmdBrowse->setText(QStringLiteral("Browse for a Different &Report File..."));
    cmdNewProperty->show();
    txtCurrentDatabase->setText(ReportName);
    fraImportXML->show();
    lblPropertyName->hide();
    txtPropertyName->hide();
    cmdMultiBINHelp[0]->show();
    lblMultiBINMode->setVisible(gMultiBINImport == QLatin1String("True"));
    keepMultiBINPlace(true);
    cmdBrowseXML->setEnabled(true);
    cmdOkCancel[0]->setEnabled(true);
    cmdHelp[1]->show();
}
