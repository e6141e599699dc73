// The maintenance dialog's controls: the job labels, and the two question frames that lie over them.
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/formbuild_qt.h"
#include "reportfile/frmAnnounce.h"

namespace {

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

// Edge length in pixels of the standard icons drawn beside a question.
constexpr int kIconSize = 32;

// A centred, word-wrapped label in 13.2 point, used for the job page's two headings.
QLabel* heading(QWidget* parent, const QString& name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(13.2);
    label->setFont(font);
    return label;
}

QLabel* wrapped(QWidget* parent, const QString& name, const QString& text) {
    auto* label = named(new QLabel(text, parent), name);
    label->setWordWrap(true);
    return label;
}

// The white box behind a question's texts.
QFrame* whiteBox(QWidget* parent, const QString& name) {
    auto* box = named(new QFrame(parent), name);
    // Without auto-fill the white Window colour of the palette would not be painted behind the
    // texts.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    return box;
}

// The icon comes from the parent's style, so it matches the platform's own message-box icons; its
// fixed width of px(1044) less half of px(312) sets the column the texts start after.
QLabel* icon(QWidget* parent, const QString& name, QStyle::StandardPixmap which) {
    auto* image = named(new QLabel(parent), name);
    image->setPixmap(parent->style()->standardIcon(which).pixmap(kIconSize, kIconSize));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    image->setFixedWidth(px(1044) - px(312) / 2);
    return image;
}

}  // namespace

// The question frames are hidden until a question takes the window, and then cover the job labels.
void frmAnnounce::buildControls() {
    // The three parts share one vertical layout; hidden widgets take no room in it, so while both
    // frames are hidden only the job labels show.
    pageJob = buildJobPage();
    fraXMLImport = buildXMLImportFrame();
    fraHUDWarning = buildHUDWarningFrame();
    fraXMLImport->hide();
    fraHUDWarning->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageJob);
    layout->addWidget(fraXMLImport);
    layout->addWidget(fraHUDWarning);
}

QWidget* frmAnnounce::buildJobPage() {
    auto* page = named(new QWidget(this), QStringLiteral("pageJob"));
    lblTask = heading(page, QStringLiteral("lblTask"), QStringLiteral("File maintenance is being performed"));
    Label2 = heading(page, QStringLiteral("Label2"), QStringLiteral(" One Moment Please ..."));
    lblStatusBar = named(new QLabel(page), QStringLiteral("lblStatusBar"));
    lblStatusBar->setFrameShape(QFrame::Box);
    lblStatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblStatusBar->setStyleSheet(QStringLiteral("color: #0000C0;"));
    // The status bar keeps one fixed height whatever text the progress puts into it.
    lblStatusBar->setFixedHeight(px(312));
    lblEventCount = named(new QLabel(page), QStringLiteral("lblEventCount"));
    lblEventCount->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(page);
    // Side margins are the full px(324), top and bottom half of it.
    layout->setContentsMargins(px(324), px(324) / 2, px(324), px(324) / 2);
    layout->addWidget(lblTask);
    layout->addWidget(Label2);
    // The stretch keeps the headings at the top and pushes the status bar and event count to the
    // bottom.
    layout->addStretch();
    layout->addWidget(lblStatusBar);
    layout->addWidget(lblEventCount);
    return page;
}

QFrame* frmAnnounce::buildXMLImportFrame() {
    auto* frame = named(new QFrame(this), QStringLiteral("fraXMLImport"));
    Picture2 = whiteBox(frame, QStringLiteral("Picture2"));
    Image2 = icon(Picture2, QStringLiteral("Image2"), QStyle::SP_MessageBoxInformation);
    // The Label1 slots are filled out of index order; the loop below fixes the order on screen as
    // 3, 0, 4.
    Label1[3] = wrapped(Picture2, indexed("Label1", 3),
                        QStringLiteral("Veltrane report files can contain multiple properties. "));
    Label1[0] = wrapped(Picture2, indexed("Label1", 0),
                        QStringLiteral("If this is the first time you're importing XML tenant data for a property you "
                                       "can choose to either import it into an existing file that has other "
                                       "properties already in it or you will need to create a new file for the new "
                                       "property. "));
    Label1[4] = wrapped(Picture2, indexed("Label1", 4),
                        QStringLiteral("If you are importing new or updated tenant data into a property that is "
                                       "already in a Veltrane report file select 'Import XML into an EXISTING "
                                       "File'."));
    auto* texts = new QVBoxLayout;
    for (int index : {3, 0, 4}) {
        texts->addWidget(Label1[static_cast<std::size_t>(index)]);
    }
    auto* box = new QHBoxLayout(Picture2);
    // The box has no left margin; the icon's fixed width gives the space on that side.
    box->setContentsMargins(0, px(216), px(400), px(216));
    box->addWidget(Image2);
    // Stretch factor 1 hands all width beyond the fixed icon column to the texts.
    box->addLayout(texts, 1);

    // cmdYesNo and Label1 are shared by both frames: slots 2 to 4 belong to this frame and 0 and 1
    // to the HUD warning, matching the cases of cmdYesNo_Click.
    cmdYesNo[3] =
        named(new QPushButton(QStringLiteral("Import XML into an &NEW RAZ File"), frame), indexed("cmdYesNo", 3));
    cmdYesNo[2] =
        named(new QPushButton(QStringLiteral("Import XML into an &EXISTING  RAZ File"), frame), indexed("cmdYesNo", 2));
    cmdYesNo[4] = named(new QPushButton(QStringLiteral("Cancel"), frame), indexed("cmdYesNo", 4));
    // As wide as designed, or as their captions need with this system's fonts.
    for (int index : {3, 2}) {
        QPushButton* button = cmdYesNo[static_cast<std::size_t>(index)];
        // The designed size is a floor: if a caption's sizeHint is wider than px(3315), that width
        // is used instead.
        button->setMinimumSize(std::max(px(3315), button->sizeHint().width()), px(350));
    }
    // Cancel is px(750) high because it spans both rows of the two import buttons.
    cmdYesNo[4]->setMinimumSize(std::max(px(1095), cmdYesNo[4]->sizeHint().width()), px(750));
    auto* buttons = new QGridLayout;
    buttons->setContentsMargins(px(285), px(100), px(285), px(100));
    // The stretching empty column 0 pushes the buttons to the right edge.
    buttons->setColumnStretch(0, 1);
    buttons->addWidget(cmdYesNo[3], 0, 1);
    buttons->addWidget(cmdYesNo[2], 1, 1);
    // Cancel stands in column 2 across rows 0 and 1.
    buttons->addWidget(cmdYesNo[4], 0, 2, 2, 1);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture2);
    layout->addLayout(buttons);
    layout->addStretch();
    for (int index : {3, 2, 4}) {
        // Each lambda captures its own index by value, so a click reaches cmdYesNo_Click with that
        // button's slot.
        connect(cmdYesNo[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
                [this, index] { cmdYesNo_Click(index); });
    }
    return frame;
}

QFrame* frmAnnounce::buildHUDWarningFrame() {
    auto* frame = named(new QFrame(this), QStringLiteral("fraHUDWarning"));
    Picture1 = whiteBox(frame, QStringLiteral("Picture1"));
    // The member Image1 is a single pointer though its object name carries index 0.
    Image1 = icon(Picture1, indexed("Image1", 0), QStyle::SP_MessageBoxWarning);
    Label1[2] =
        wrapped(Picture1, indexed("Label1", 2), QStringLiteral("Information highlighted in BLUE is required by HUD."));
    Label1[1] = wrapped(Picture1, indexed("Label1", 1),
                        QStringLiteral("Do you wish to proceed without providing the information?"));
    auto* texts = new QVBoxLayout;
    texts->addWidget(Label1[2]);
    texts->addWidget(Label1[1]);
    auto* box = new QHBoxLayout(Picture1);
    // The left margin here is px(180), unlike the XML frame, which has no left margin.
    box->setContentsMargins(px(180), px(300), px(300), px(300));
    box->addWidget(Image1);
    box->addLayout(texts, 1);

    chkTurnOffNotice = named(new QCheckBox(QStringLiteral("Turn of notice for this session"), frame),
                             QStringLiteral("chkTurnOffNotice"));
    cmdYesNo[0] = named(new QPushButton(QStringLiteral("&Yes"), frame), indexed("cmdYesNo", 0));
    cmdYesNo[1] = named(new QPushButton(QStringLiteral("&No"), frame), indexed("cmdYesNo", 1));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(px(180), px(165), px(400), px(165));
    // The check box sits at the left, and the stretch moves Yes and No to the right.
    buttons->addWidget(chkTurnOffNotice);
    buttons->addStretch();
    for (int index : {0, 1}) {
        // Yes and No keep one fixed minimum size and, unlike the import buttons, are not widened
        // to fit their captions.
        cmdYesNo[static_cast<std::size_t>(index)]->setMinimumSize(px(1035), px(350));
        buttons->addWidget(cmdYesNo[static_cast<std::size_t>(index)]);
        connect(cmdYesNo[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
                [this, index] { cmdYesNo_Click(index); });
    }

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Picture1);
    layout->addLayout(buttons);
    // The stretch holds the box and buttons at the top when the window is taller than they need.
    layout->addStretch();
    return frame;
}
