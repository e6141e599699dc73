/*
 * Builds a fixed-size wait window with one bold 12-point label centred in it, then moves the
 * window to the middle of the primary screen's free area; nothing in it reacts to input.
 */
#include "filetransfer/frmCaPropsPrompt.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/formbuild_qt.h"

using formbuild::named;
using formbuild::px;

frmCaPropsPrompt::frmCaPropsPrompt(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCaPropsPrompt"));
    // A fixed frame without close, minimise or maximise: nothing to do but wait.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    lblLoading =
        named(new QLabel(QStringLiteral("Downloading CTCAC Properties ..."), this), QStringLiteral("lblLoading"));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSize(12);
    lblLoading->setFont(font);
    lblLoading->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblLoading);
    // The size is fixed before centring because the move below takes its offset from rect(); with
    // no primary screen the window keeps its default position.
    setFixedSize(px(4800), px(1200));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}
