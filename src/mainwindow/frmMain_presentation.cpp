// What the start-up sets on the window for display: captions and menus by edition, the HUD
// auto-verify controls, grid captions and the named cell styles, file-name menus and geometry.
#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "common/globals.h"
#include "common/settings.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/unitgrid.h"
#include "platform/datagrid_qt.h"

namespace {

constexpr int kTwipsPerPixel = 15;

QColor fromRgb(RecordTableModel::Rgb rgb) { return QColor::fromRgba(rgb); }

// The program's version numbers; the build does not hand the window any other.
QStringList versionParts() {
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) {
        version = QStringLiteral("5.0.0");
    }
    QStringList parts = version.split(QLatin1Char('.'));
    while (parts.size() < 3) {
        parts << QStringLiteral("0");
    }
    return parts.mid(0, 3);
}

}  // namespace

QString frmMain::versionText() const { return versionParts().join(QLatin1Char('.')); }

void frmMain::applyEditionPresentation() {
    grdProperty->setColumnCaption(1, QStringLiteral("FMT"));
    // The invalid-project-id column serves the California edition's reconciliation only.
    grdProperty->setColumnVisible(2, gCAMode);
    grdUnits->setColumnVisible(unitgrid::colVacant, false);
    mnuFileHudWarning->setVisible(true);
    if (gCAMode) {
        lblDisplay->setText(QStringLiteral("Veltrane - CTCAC Tenant Demographic Report"));
        mnuValidate->setVisible(false);
        mnuHelpCAReadMe->setVisible(true);
        mnuFileTransferValidateProjectID->setVisible(true);
        picDeadline->setVisible(true);
    } else {
        lblDisplay->setText(QStringLiteral("Veltrane - LIHTC End of Year Status Report"));
        mnuValidate->setVisible(true);
        mnuHelpVIZO->setVisible(false);
        mnuHelpRAZReadMe->setVisible(true);
        picDeadline->setVisible(false);
    }
    grdUnits->setColumnCaption(unitgrid::colTicStatus, QStringLiteral("TIC Current Status"));
}

void frmMain::applyHudAutoVerifyPresentation() {
    const QString file = settingsPath(kSettingsIni);
    mnuFileHudVerify->setVisible(gReadIni(QStringLiteral("Parameters"), QStringLiteral("VerifyHUDMenu"), file) ==
                                 QLatin1String("True"));
    // A value that is neither switch counts as the default (on).
    QString verify = gReadIni(QStringLiteral("Parameters"), QStringLiteral("VerifyHUD"), file);
    if (verify != QLatin1String("True") && verify != QLatin1String("False")) {
        verify = settingDefault(QStringLiteral("Parameters"), QStringLiteral("VerifyHUD"));
    }
    const bool on = verify == QLatin1String("True");
    gVerifyHUD = on ? QStringLiteral("ON") : QStringLiteral("OFF");
    mnuFileHudVerify->setText(on ? QStringLiteral("Turn HUD Auto Verify OFF")
                                 : QStringLiteral("Turn HUD Auto Verify ON"));
    cmdVerifyHUD->setVisible(!on);
    Shape1->setVisible(!on);
    lblHUDAutoVerify->setVisible(on && mnuFileHudVerify->isVisible());
    // Rows shown before the switch was read show its marks ("OFF") from now on.
    for (DataGrid* grid : {grdProperty, grdBuildings, grdUnits}) {
        grid->records().reformat();
    }
}

void frmMain::applyHighlightStyles() {
    const QColor highlight = palette().color(QPalette::Highlight);
    for (DataGrid* grid : {grdProperty, grdBuildings, grdUnits}) {
        grid->setStyleSet(gridstyle::HighLight, highlight);
        grid->setStyleSet(gridstyle::Blue, fromRgb(gridstyle::BlueRgb));
    }
}

void frmMain::applyGridCaptionsAndStyles() {
    grdProperty->setColumnCaption(2, QStringLiteral("PR#"));
    applyHighlightStyles();
    for (DataGrid* grid : {grdProperty, grdBuildings, grdUnits}) {
        grid->setStyleSet(gridstyle::Yellow, fromRgb(gridstyle::YellowRgb));
        grid->setStyleSet(gridstyle::Blank, fromRgb(gridstyle::BlankRgb));
    }
    grdProperty->setStyleSet(gridstyle::HotYellow, fromRgb(gridstyle::HotYellowRgb));
    grdProperty->setStyleSet(gridstyle::Red, fromRgb(gridstyle::RedRgb));
}

void frmMain::applyWindowCaption() {
    const QString edition = gCAMode ? QStringLiteral("Veltrane - CTCAC Tenant Demographic Report (Ver: ")
                                    : QStringLiteral("Veltrane - RAZ Tenant Demographic Report (Ver: ");
    setWindowTitle(edition + versionText() + QStringLiteral(")"));
}

void frmMain::applyFileNameMenus(bool keepFileNameMenu) {
    mnuFileNameUsed->setText(QStringLiteral("RAZ Report File Name: ") + gFileName);
    if (!keepFileNameMenu) {
        mnuFileName->setText(QStringLiteral("RAZ Report File Name:  ") + gFileName);
    }
}

// The start size, or larger where this system's fonts need more room for the grids' designed
// rows, but never larger than the screen.
void frmMain::applyWindowGeometry() {
    picStatus->move(3420 / kTwipsPerPixel, 1980 / kTwipsPerPixel);
    if (isMaximized() || isMinimized()) {
        return;
    }
    QSize size = QSize(11750 / kTwipsPerPixel, 9000 / kTwipsPerPixel).expandedTo(sizeHint());
    if (const QScreen* shown = screen()) {
        size = size.boundedTo(shown->availableGeometry().size());
    }
    resize(size);
    move(0, 0);
}
