/*
 * Shows a picture file from the program folder in a fixed-size framed box under a Close button, in
 * a dialog that deletes itself when closed. The constructor builds the widgets first and loads the
 * picture second, because loading writes into the box. The button's click runs Command1_Click,
 * which closes the window.
 */
#include "support/frmTechSupportScreenShot.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/formbuild_qt.h"
#include "platform/paths.h"

using formbuild::named;
using formbuild::px;

namespace {

const QString kScreenShotFile = QStringLiteral("TechSupportScreenShot.bmp");

}  // namespace

frmTechSupportScreenShot::frmTechSupportScreenShot(QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    Form_Load();
}

void frmTechSupportScreenShot::buildControls() {
    setObjectName(QStringLiteral("frmTechSupportScreenShot"));
    // The customize hint drops the default frame buttons, leaving a title bar with only the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    Picture1 = named(new QLabel(this), "Picture1");
    Picture1->setFixedSize(px(12108), px(8256));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setFrameShape(QFrame::Box);
    Command1 = named(new QPushButton(QStringLiteral("Close"), this), "Command1");
    grid->addWidget(Command1, 0, 0, Qt::AlignRight);
    grid->addWidget(Picture1, 1, 0);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// A picture that is missing or unreadable is named in the box, which the window shows all the same.
void frmTechSupportScreenShot::Form_Load() {
    const QString file = paths::fromPath(paths::programFolder() / paths::toPath(kScreenShotFile));
    QPixmap picture;
    // QPixmap::load returns false when the file is absent or its format cannot be read, and that
    // selects the text branch.
    if (picture.load(file)) {
        Picture1->setPixmap(picture);
    } else {
        Picture1->setAlignment(Qt::AlignCenter);
        Picture1->setWordWrap(true);
        Picture1->setText(QStringLiteral("The screen shot '") + file + QStringLiteral("' could not be shown."));
    }
}

void frmTechSupportScreenShot::Command1_Click() { close(); }
