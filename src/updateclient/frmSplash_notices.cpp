// The four start-up notices (California, general, West Virginia, Maryland), their texts, the
// "Do not show this notice again" boxes and the commands that close a notice or open a document.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/guidedocument.h"
#include "common/settings.h"
#include "platform/formbuild_qt.h"
#include "support/frmTechSupportScreenShot.h"
#include "updateclient/frmSplash.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Pale yellow fill for the two support-link labels, Label8 and Label9.
const QColor kPaleYellow(0xFF, 0xFF, 0xC0);

// Paragraphs are separated by one blank line. All four notice texts are built this way, so the
// read-only memos show them as separate paragraphs.
QString paragraphs(const QStringList& texts) { return texts.join(QStringLiteral("\n\n")); }

// The California notice text, shown in Text4 under the collection-schedule heading.
QString caNoticeText() {
    return paragraphs({
        QStringLiteral("With version 8.0 the Veltrane software replaces telephone-only support with a support "
                       "request form. You reach it from the Home Page with the 'Technical Support' button."),
        QStringLiteral("Use the form for any of these four kinds of request:"),
        QStringLiteral("1) Adding a property to the CTCAC database.\n"
                       "2) Delivery of a report file of an earlier year.\n"
                       "3) A software issue. A technical PDF document for your organization's IT department comes "
                       "with the answer where it helps.\n"
                       "4) Training."),
        QStringLiteral("Requests are processed within 24 to 48 hours. The answer comes by e-mail, with a link to "
                       "book an appointment with a Veltrane support technician when one is needed."),
    });
}

// The general notice text, shown in txtRAZNotices inside picRAZNotices.
QString razNoticeText() {
    return paragraphs({
        QStringLiteral("Set-aside: besides the 20/50 and 40/60 minimum set-aside elections a property may now be "
                       "designated \"Average Income\". To convert an existing property to Average Income please "
                       "contact Veltrane support."),
        QStringLiteral("Ethnicity: the ethnicity of each household member now has expanded categories. A member may "
                       "have more than one ethnicity; \"Not Hispanic or Latino\" and \"Did not respond\" cannot be "
                       "combined with any other."),
        QStringLiteral("Other programs: five new other-program types may be given with a certification: HUD CDBG, "
                       "other HUD programs, the National Housing Trust Fund, USDA, and other state or local "
                       "programs."),
        QStringLiteral("Buildings: the tax-credit value of each building can now be entered."),
        QStringLiteral("XML import: tenant data in the NAHMA LIHTC XML Data Transfer Standard is accepted up to "
                       "version 6.0."),
    });
}

// The West Virginia notice text. Its memo is centred, unlike the general and California ones.
QString wvNoticeText() {
    return paragraphs({
        QStringLiteral("Veltrane's contract with the Vava Vedazade Raroraz Izidodododo Zudi for monitoring services "
                       "and the RAZ data collection ended on December 31, 2018."),
        QStringLiteral("The 2017 tenant data are still collected in the usual way, with this same software."),
        QStringLiteral("For further information please contact the Fund."),
    });
}

// The Maryland notice text, laid out like the West Virginia one and also centred.
QString mdNoticeText() {
    return paragraphs({
        QStringLiteral("Veltrane's contract with the Revarevi Riziredidi zo Radoduz uzo Zozadovaz Idazuridari for "
                       "monitoring services and the RAZ data collection software ended on December 31, 2018."),
        QStringLiteral("The 2018 tenant data will not be collected."),
        QStringLiteral("For further information please contact the department."),
    });
}

// A notice frame is a child of the splash window. Its palette sets the Window colour to white, and
// the name it gets is the one the close commands and showNotice refer to through the frame fields.
QGroupBox* noticeFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = named(new QGroupBox(caption, parent), name);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    frame->setPalette(palette);
    return frame;
}

// Headings are 13 point, bold, centred and word-wrapped. The colour is set through the WindowText
// role and defaults to black; of the four notices, only the second California heading passes red.
QLabel* heading(QWidget* parent, const QString& name, const QString& text, const QColor& colour = Qt::black) {
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(13);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Every memo is read-only, 11 point, and always shows its vertical scroll bar, even when the text
// fits.
QPlainTextEdit* memo(QWidget* parent, const QString& name, const QString& text, bool centred = false) {
    auto* box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setPlainText(text);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = box->font();
    font.setPointSizeF(11);
    box->setFont(font);
    // The alignment must come after setPlainText. Replacing the text rebuilds the document's
    // blocks, so centring done earlier would be lost. Selecting the whole document makes the
    // merged format reach every paragraph at once.
    if (centred) {
        // Every paragraph centred, as the notice was laid out.
        QTextCursor cursor(box->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(format);
    }
    return box;
}

// The index goes into the object name and matches the array slot that chkDoNotShowAgain_Click
// reads: 0 is the general notice's box and 1 is the California notice's box.
QCheckBox* doNotShowAgain(QWidget* parent, int index) {
    auto* box = named(new QCheckBox(QStringLiteral("Do not show this notice again"), parent),
                      indexed("chkDoNotShowAgain", index));
    box->setStyleSheet(QStringLiteral("color: #0000C0;"));
    return box;
}

// Every notice command gets the same minimum width, on the same px scale the window size uses, so
// short captions such as "&Close" do not shrink.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* command = named(new QPushButton(caption, parent), name);
    command->setMinimumWidth(px(1800));
    return command;
}

// These links are boxed labels, not buttons, with a pointing-hand cursor. A QLabel paints its
// palette's Window colour only when auto-fill is on, which is why setAutoFillBackground precedes
// the yellow.
QLabel* supportLink(QWidget* parent, const QString& name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kPaleYellow);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    label->setMinimumHeight(px(360));
    return label;
}

// A row of widgets: those before `nullptr` on the left, the rest on the right.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    // Each nullptr becomes a stretch. For example, {nullptr, Command1, nullptr} centres the
    // button, and {box, nullptr, button} pushes the button to the right edge. The layout has no
    // parent until the caller adds it with addLayout or uses it as the frame's layout.
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget == nullptr) {
            layout->addStretch();
        } else {
            layout->addWidget(widget);
        }
    }
    return layout;
}

}  // namespace

// Slot 0 of Label1 stays empty. The schedule heading, Label1[2], is added above the red feature
// heading, Label1[1], and Text4 takes all spare height through its stretch factor of 1.
void frmSplash::buildCANotice() {
    fraCANotice = noticeFrame(this, QStringLiteral("fraCANotice"), QString());
    Label1[2] = heading(fraCANotice, indexed("Label1", 2),
                        QStringLiteral("  2023/24 Collection Schedule: August 25, 2025  TO  October 31, 2025 "));
    Label1[1] = heading(fraCANotice, indexed("Label1", 1),
                        QStringLiteral("Information About Our New Technical Support  Feature"), Qt::red);
    Text4 = memo(fraCANotice, QStringLiteral("Text4"), caNoticeText());
    Command1 = button(fraCANotice, QStringLiteral("Command1"), QStringLiteral("View a Screen Shot of This New Feature"));
    chkDoNotShowAgain[1] = doNotShowAgain(fraCANotice, 1);
    cmdCloseNotice[0] = button(fraCANotice, indexed("cmdCloseNotice", 0), QStringLiteral("&Continue"));
    // The green background marks Continue as the way out of this notice. Closing through it starts
    // the hand-over timer.
    cmdCloseNotice[0]->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));

    auto* layout = new QVBoxLayout(fraCANotice);
    layout->addWidget(Label1[2]);
    layout->addWidget(Label1[1]);
    layout->addWidget(Text4, 1);
    layout->addLayout(row({nullptr, Command1, nullptr}));
    layout->addLayout(row({chkDoNotShowAgain[1], nullptr, cmdCloseNotice[0]}));
}

// The general notice's memo sits frameless inside picRAZNotices, an auto-filled panel. The panel,
// not the memo, gets the frame's stretch.
void frmSplash::buildRAZNotice() {
    fraRAZNotice = noticeFrame(this, QStringLiteral("fraRAZNotice"), QString());
    Label4 = heading(fraRAZNotice, QStringLiteral("Label4"), QStringLiteral("Welcome to version 7.0"));
    picRAZNotices = named(new QWidget(fraRAZNotice), QStringLiteral("picRAZNotices"));
    picRAZNotices->setAutoFillBackground(true);
    txtRAZNotices = memo(picRAZNotices, QStringLiteral("txtRAZNotices"), razNoticeText());
    txtRAZNotices->setFrameShape(QFrame::NoFrame);
    auto* white = new QVBoxLayout(picRAZNotices);
    white->addWidget(txtRAZNotices);
    chkDoNotShowAgain[0] = doNotShowAgain(fraRAZNotice, 0);
    // A symbol and a word, side by side: the link to a remote support session.
    Label8 = supportLink(fraRAZNotice, QStringLiteral("Label8"), QStringLiteral("\u260E"));
    Label8->setMinimumWidth(px(450));
    Label9 = supportLink(fraRAZNotice, QStringLiteral("Label9"), QStringLiteral("Support"));
    Label9->setMinimumWidth(px(1100));
    cmdCloseNotice[3] = button(fraRAZNotice, indexed("cmdCloseNotice", 3), QStringLiteral("View/&Print Info"));
    cmdCloseNotice[2] = button(fraRAZNotice, indexed("cmdCloseNotice", 2), QStringLiteral("&Close"));

    auto* links = new QHBoxLayout;
    // With no spacing, the symbol and the word meet and read as one boxed link. Both labels lead
    // to the same support-session question.
    links->setSpacing(0);
    links->addWidget(Label8);
    links->addWidget(Label9);
    // Traced through: the row starts as [box, stretch, View/Print, Close]. insertLayout(1) makes
    // it [box, links, stretch, …], and insertStretch(1) makes it [box, stretch, links, stretch,
    // View/Print, Close]. The links therefore float between the check box and the buttons.
    auto* bottom = row({chkDoNotShowAgain[0], nullptr, cmdCloseNotice[3], cmdCloseNotice[2]});
    bottom->insertLayout(1, links);
    bottom->insertStretch(1);
    auto* layout = new QVBoxLayout(fraRAZNotice);
    layout->addWidget(Label4);
    layout->addWidget(picRAZNotices, 1);
    layout->addLayout(bottom);
}

// The West Virginia frame's caption reads "12-2019 NOT IN USE". Its two commands fill slots 0 and
// 1 of cmdWVCloseNotice; slot 0 opens a document and slot 1 closes the notice.
void frmSplash::buildWVNotice() {
    fraWVNotice = noticeFrame(this, QStringLiteral("fraWVNotice"), QStringLiteral("12-2019 NOT IN USE"));
    Label5 = heading(fraWVNotice, QStringLiteral("Label5"),
                     QStringLiteral("West Virginia Special Notice Effective January 1, 2018"));
    Text1 = memo(fraWVNotice, QStringLiteral("Text1"), wvNoticeText(), true);
    cmdWVCloseNotice[0] = button(fraWVNotice, indexed("cmdWVCloseNotice", 0),
                                 QStringLiteral("CLICK HERE TO VIEW THE DECEMBER 27, 2017 NOTICE FROM ROZA"));
    cmdWVCloseNotice[1] = button(fraWVNotice, indexed("cmdWVCloseNotice", 1), QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(fraWVNotice);
    layout->addWidget(Label5);
    layout->addWidget(Text1, 1);
    layout->addLayout(row({nullptr, cmdWVCloseNotice[0], nullptr}));
    layout->addLayout(row({nullptr, cmdWVCloseNotice[1]}));
}

void frmSplash::buildMDNotice() {
    fraMDNotice = noticeFrame(this, QStringLiteral("fraMDNotice"), QStringLiteral("12-2019 NOT IN USE"));
    Label6 = heading(fraMDNotice, QStringLiteral("Label6"),
                     QStringLiteral("Maryland Special Notice Effective January 1, 2019"));
    Text3 = memo(fraMDNotice, QStringLiteral("Text3"), mdNoticeText(), true);
    // The Maryland notice's only command takes slot 2 of the West Virginia array.
    // cmdWVCloseNotice_Click maps that slot to hiding fraMDNotice.
    cmdWVCloseNotice[2] = button(fraMDNotice, indexed("cmdWVCloseNotice", 2), QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(fraMDNotice);
    layout->addWidget(Label6);
    layout->addWidget(Text3, 1);
    layout->addLayout(row({nullptr, cmdWVCloseNotice[2]}));
}

// ---- commands ---------------------------------------------------------------------------------------

void frmSplash::chkDoNotShowAgain_Click(int index) {
    // Each click writes straight to the Messaging section of the settings file: NoDisplay when the
    // box is now ticked, Display when it is cleared. Nothing waits for the notice to close.
    const QString file = settingsPath(kSettingsIni);
    const bool ticked = chkDoNotShowAgain[index]->isChecked();
    const QString flag = ticked ? QStringLiteral("NoDisplay") : QStringLiteral("Display");
    if (index == 0) {
        // The general notice's box switches the California notice off with it, but never back on.
        if (ticked) {
            gWriteIni(QStringLiteral("Messaging"), QStringLiteral("CASplashNotice"), flag, file);
        }
        gWriteIni(QStringLiteral("Messaging"), QStringLiteral("RAZSplashNotice"), flag, file);
    } else if (index == 1) {
        gWriteIni(QStringLiteral("Messaging"), QStringLiteral("CASplashNotice"), flag, file);
    }
}

// Closing a notice hides its frame and starts Timer1, so the hand-over to the main window comes on
// Timer1's second tick rather than at once. Index 3 only opens the update document and leaves the
// notice up. Index 1 has no button, so it and any unknown index do nothing.
void frmSplash::cmdCloseNotice_Click(int index) {
    switch (index) {
        case 0:
            fraCANotice->hide();
            Timer1->start();
            break;
        case 2:
            fraRAZNotice->hide();
            Timer1->start();
            break;
        case 3:
            gOpenGuideDocument(QStringLiteral("RAZ ver 7.6App Update Notice.pdf"));
            break;
        default:
            break;
    }
}

// Slot 0 opens the West Virginia document and keeps the notice open. Slots 1 and 2 hide their own
// frame and start Timer1, exactly as cmdCloseNotice_Click does for the other two notices.
void frmSplash::cmdWVCloseNotice_Click(int index) {
    switch (index) {
        case 0:
            gOpenGuideDocument(QStringLiteral("2018 VOVU NOTICE TO OWNERS.pdf"));
            break;
        case 1:
            fraWVNotice->hide();
            Timer1->start();
            break;
        case 2:
            fraMDNotice->hide();
            Timer1->start();
            break;
        default:
            break;
    }
}

// Each click creates another screen-shot window; nothing here reuses one already open.
void frmSplash::Command1_Click() {
    // Modeless and without an owner: it stays when the notice and this window are gone.
    auto* window = new frmTechSupportScreenShot(nullptr);
    window->show();
}
