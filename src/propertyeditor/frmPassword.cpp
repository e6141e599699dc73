/*
 * Builds the administrator password dialog and runs its two commands. OK copies the typed text
 * into gAdminPasswordEntry and accepts without checking it. The certification button first checks
 * the typed text against the AdminPassword setting. Then, from the opener's flags and the button's
 * caption, it either marks certifications dated before the typed date not active or marks them all
 * active, opening the report file for that run. Form_Load reads gSetCertsNotActive and
 * gSetCertsActive, so the opener sets them before constructing the window.
 */
#include "propertyeditor/frmPassword.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/global_dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/certactivity.h"

using formbuild::named;
using formbuild::px;

namespace {

// The captions also act as a mode test: cmdClearTICS_Click compares the button's text with
// kCertsNotActive.
const QString kCertsNotActive = QStringLiteral("Set Certs Not Active");
const QString kCertsActive = QStringLiteral("Set Certs Active");

// The setting is read again on each click, and the match is an exact, case-sensitive comparison.
bool isAdminPassword(const QString& typed) {
    return typed == readSetting(QStringLiteral("AdminView"), QStringLiteral("AdminPassword"));
}

}  // namespace

frmPassword::frmPassword(QWidget* parent) : QDialog(parent) {
    buildControls();
    Form_Load();
}

void frmPassword::buildControls() {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Enter Super Secret Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* grid = new QGridLayout(this);
    txtPassword = named(new QLineEdit(this), QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMinimumWidth(px(1815));
    cmdGO = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdGO"));
    cmdGO->setDefault(true);
    lblDateIncAvgStarted =
        named(new QLabel(QStringLiteral("Date IncAvg Started"), this), QStringLiteral("lblDateIncAvgStarted"));
    lblDateIncAvgStarted->setAlignment(Qt::AlignCenter);
    txtDateIncAvgStarted = named(new QLineEdit(this), QStringLiteral("txtDateIncAvgStarted"));
    txtDateIncAvgStarted->setAlignment(Qt::AlignCenter);
    cmdClearTICS = named(new QPushButton(kCertsNotActive, this), QStringLiteral("cmdClearTICS"));
    // Off so that focusing this button never makes it the default, which keeps Enter on cmdGO.
    cmdClearTICS->setAutoDefault(false);
    grid->addWidget(txtPassword, 0, 0);
    grid->addWidget(cmdGO, 0, 1);
    grid->addWidget(lblDateIncAvgStarted, 1, 0);
    grid->addWidget(txtDateIncAvgStarted, 2, 0);
    grid->addWidget(cmdClearTICS, 1, 1, 2, 1);
    connect(cmdGO, &QPushButton::clicked, this, [this] { cmdGO_Click(); });
    connect(cmdClearTICS, &QPushButton::clicked, this, [this] { cmdClearTICS_Click(); });
}

// The opener's mode chooses the certification command; the password is always typed.
void frmPassword::Form_Load() {
    // An earlier right entry is no answer to this window.
    gAdminPasswordEntry.clear();
    // Example: with both flags true, notActive is false, the caption reads "Set Certs Active" and
    // the date box is disabled; with only gSetCertsNotActive, the date box is enabled.
    const bool notActive = gSetCertsNotActive && !gSetCertsActive;
    const bool any = gSetCertsNotActive || gSetCertsActive;
    cmdClearTICS->setText(gSetCertsActive ? kCertsActive : kCertsNotActive);
    cmdClearTICS->setEnabled(any);
    lblDateIncAvgStarted->setEnabled(notActive);
    txtDateIncAvgStarted->setEnabled(notActive);
}

void frmPassword::cmdGO_Click() {
    gAdminPasswordEntry = txtPassword->text();
    accept();
}

void frmPassword::cmdClearTICS_Click() {
    FS_TRAP("frmPassword", "Sub cmdClearTICS_Click");
    try {
        if (!isAdminPassword(txtPassword->text())) {
            ui::msgBox(QStringLiteral("Wrong"), ui::vbOKOnly);
            txtPassword->setFocus();
            return;
        }
        // When both flags are set, the caption is kCertsActive, so this branch is skipped and the
        // active command runs.
        if (gSetCertsNotActive && cmdClearTICS->text() == kCertsNotActive) {
            setCertsNotActive();
        } else if (gSetCertsActive) {
            setCertsActive();
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPassword::setCertsNotActive() {
    const QString typed = txtDateIncAvgStarted->text();
    const std::optional<QDate> date = parseTypedDate(typed);
    // A date that cannot be parsed stops the command before the file is opened.
    if (!date) {
        ui::msgBox(QStringLiteral("Invalid Date"), ui::vbOKOnly);
        return;
    }
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    // A zero result means no row was changed, so gDataChanged is left as it was.
    if (certactivity::setNotActiveBefore(db, gPropNumber, *date, appclock::now()) == 0) {
        ui::msgBox(QStringLiteral("No records before '") + typed + QStringLiteral("' were found."), ui::vbOKOnly);
        return;
    }
    gDataChanged = true;
}

void frmPassword::setCertsActive() {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    // Only a positive count marks the data changed.
    if (certactivity::setAllActive(db, gPropNumber, appclock::now()) > 0) {
        gDataChanged = true;
    }
}
