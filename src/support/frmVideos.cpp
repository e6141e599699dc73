/*
 * Builds the training-materials dialog: a banner, a note beside the close button, two columns of
 * guide-chapter rows taken from trainingguide::entries(), and a logo button beneath them. Each
 * row's button calls cmdPlay_Click with its entry's index. That call opens the entry's document,
 * or the PDF reader's download page for an entry without one. The logo opens the training-video
 * page. The constructor builds the controls before Form_Load, whose size depends on the finished
 * layout.
 */
#include "support/frmVideos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/guidedocument.h"
#include "common/makerlogo_qt.h"
#include "errortrap/modZizeVedi.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"
#include "support/supportlinks.h"
#include "support/trainingguide.h"

using formbuild::indexed;
using formbuild::named;
using formbuild::px;

namespace {

// Builds one chapter row and records its button and label in the window's maps under entry.index.
// A second entry with the same index would replace those map slots while both rows stay on screen.
QWidget* videosEntryRow(frmVideos& window, const trainingguide::Entry& entry, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* play = named(new QToolButton(row), indexed("cmdPlay", entry.index));
    play->setIcon(window.style()->standardIcon(QStyle::SP_FileDialogContentsView));
    play->setToolTip(QStringLiteral("Open User Guide"));
    auto* caption = named(new QLabel(entry.caption, row), indexed("lblPlay", entry.index));
    line->addWidget(play);
    line->addWidget(caption, 1);
    window.cmdPlay[entry.index] = play;
    window.lblPlay[entry.index] = caption;
    // The index is copied, so the slot does not depend on the entry outliving the row. The window
    // is the connection's context, so the connection ends when the window is destroyed.
    const int index = entry.index;
    QObject::connect(play, &QToolButton::clicked, &window, [&window, index] { window.cmdPlay_Click(index); });
    return row;
}

}  // namespace

frmVideos::frmVideos(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

void frmVideos::buildControls() {
    setObjectName(QStringLiteral("frmVideos"));
    setWindowTitle(QStringLiteral("Veltrane Training Materials"));
    // Only a title and a close button; there is no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Selected by object name, so only the dialog and the chapter frame turn white, not the
    // widgets inside them.
    setStyleSheet(QStringLiteral("QDialog#frmVideos, QGroupBox#fraChapters { background: white; }"));
    auto* page = new QVBoxLayout(this);

    lblBanner = named(new QLabel(QStringLiteral("Veltrane - VIZO Training Materials"), this), "lblBanner");
    lblBanner->setAlignment(Qt::AlignCenter);
    lblBanner->setStyleSheet(QStringLiteral("background: #000080; color: white; font-size: 14pt; padding: 6px;"));
    page->addWidget(lblBanner);

    auto* frame = named(new QGroupBox(QStringLiteral("User Guide Chapters"), this), "fraChapters");
    page->addWidget(frame, 1);
    auto* grid = new QGridLayout(frame);
    lblNote = named(
        new QLabel(QStringLiteral("NOTE: The materials here were compiled with a primary focus on collecting HUD "
                                  "Tenant Demographic data as part of Veltrane's work with California to meet HUD "
                                  "requirements. Please keep in mind that though there are minor discrepancies "
                                  "between the graphics in the guide and what you will encounter in the software "
                                  "the information provided is correct and will be helpful."),
                   frame),
        "lblNote");
    lblNote->setWordWrap(true);
    lblNote->setStyleSheet(QStringLiteral("background: #FFFFC0; padding: 4px;"));
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), frame), "cmdClose");
    grid->addWidget(lblNote, 0, 0);
    grid->addWidget(cmdClose, 0, 1, Qt::AlignTop | Qt::AlignRight);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    int position = 0;
    // Entries fill the left column up to kLeftColumnEntries and the rest go right. For example,
    // with a limit of 5, the sixth entry starts the right column.
    for (const trainingguide::Entry& entry : trainingguide::entries()) {
        (position++ < trainingguide::kLeftColumnEntries ? left : right)->addWidget(videosEntryRow(*this, entry, frame));
    }
    // The stretches keep the rows at the top of each column when the columns differ in length.
    left->addStretch(1);
    right->addStretch(1);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    // The two columns span both grid columns, beneath the note and the close button.
    grid->addLayout(columns, 1, 0, 1, 2);

    Image2 = named(new QToolButton(frame), "Image2");
    Image2->setAutoRaise(true);
    Image2->setIcon(QIcon(gMakerLogo(QSize(px(1800), px(600)))));
    Image2->setIconSize(QSize(px(1800), px(600)));
    // The logo sits right-aligned on the third grid row, across both columns.
    grid->addWidget(Image2, 2, 0, 1, 2, Qt::AlignRight);

    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(Image2, &QToolButton::clicked, this, [this] { Image2_Click(); });
}

// The size is fixed at the layout's hint, grown in each dimension to at least the given minimum,
// so the window cannot be resized.
void frmVideos::Form_Load() { setFixedSize(sizeHint().expandedTo(QSize(px(9840), px(6690)))); }

void frmVideos::cmdPlay_Click(int index) {
    const trainingguide::Entry* entry = trainingguide::entry(index);
    // An index without an entry does nothing.
    if (entry == nullptr) {
        return;
    }
    if (entry->document.isEmpty()) {
        ui::shellOpen(supportlinks::adobeReaderPage());
    } else {
        gOpenGuideDocument(entry->document);
    }
}

void frmVideos::Image2_Click() { ui::shellOpen(supportlinks::trainingVideoPage()); }

void frmVideos::cmdClose_Click() { done(QDialog::Rejected); }
