// The property's state and county.
#include <QComboBox>

#include "common/fieldcolours_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "propertyeditor/frmProperty.h"

void frmProperty::mSetupVeltraneStates() {
    FS_TRAP("frmProperty", "Sub mSetupVeltraneStates");
    try {
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        cboVeltraneState->addItems(statecounty::offeredStates(db));
    } catch (const AppError& e) {
        // A file this user may not open leaves the list empty; the load reports other failures.
        if (e.number != err::CannotOpenFile) {
            throw;
        }
    }
}

// Puts a state into the combo as the program does; a stored state the list lacks is added to it,
// so that the property keeps it.
void frmProperty::setStateText(const QString& state) {
    int index = cboVeltraneState->findText(state, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0 && !state.isEmpty()) {
        cboVeltraneState->addItem(state);
        index = cboVeltraneState->count() - 1;
    }
    cboVeltraneState->setCurrentIndex(index);
    cboVeltraneState_Change();
}

void frmProperty::cboVeltraneState_Change() {
    gColourRequired(*cboVeltraneState, cboVeltraneState->currentText().isEmpty());
}

// A state picked from the list: its counties are offered, and the county chosen for another state
// no longer applies.
void frmProperty::cboVeltraneState_Click() {
    FS_TRAP("frmProperty", "Sub cboVeltraneState_Click");
    try {
        const QString state = cboVeltraneState->currentText();
        fillCountyList(state);
        setCountyText(QString());
        dboCounty->setEnabled(true);
        for (const char* field :
             {"PropDisplayedName", "PropCountyCode", "PropCountyName", "PropMSACode", "PropMSAName"}) {
            datProperty.set(QString::fromLatin1(field), db::Value());
        }
        gState = state;
        cboVeltraneState_Change();
    } catch (...) {
        fsTrap.error();
    }
}

void frmProperty::fillCountyList(const QString& state) {
    db::Database db = db::Database::open(paths::toPath(gDBFullPath));
    datCounty = statecounty::countiesOf(db, state);
    const QSignalBlocker quiet(dboCounty);
    dboCounty->clear();
    for (const statecounty::County& county : datCounty) {
        dboCounty->addItem(county.displayedName);
    }
    dboCounty->setCurrentIndex(-1);
}

// Shows a county as the program does; a stored name the list lacks is shown as it is, without
// standing for a county of the list.
void frmProperty::setCountyText(const QString& county) {
    int index = dboCounty->findText(county, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0 && !county.isEmpty()) {
        dboCounty->addItem(county);
        index = dboCounty->count() - 1;
    }
    dboCounty->setCurrentIndex(index);
    dboCounty_Change();
}

void frmProperty::dboCounty_Change() { gColourRequired(*dboCounty, dboCounty->currentText().isEmpty()); }

void frmProperty::dboCounty_CloseUp() {
    FS_TRAP("frmProperty", "Sub dboCounty_CloseUp");
    const int row = dboCounty->currentIndex();
    if (row >= 0 && row < static_cast<int>(datCounty.size())) {
        const statecounty::County& county = datCounty[static_cast<std::size_t>(row)];
        datProperty.set(QStringLiteral("PropDisplayedName"), county.displayedName);
        datProperty.set(QStringLiteral("PropCountyCode"), county.countyCode);
        datProperty.set(QStringLiteral("PropCountyName"), county.displayedName);
        datProperty.set(QStringLiteral("PropMSACode"), county.msaCode);
        datProperty.set(QStringLiteral("PropMSAName"),
                        county.msaName.isEmpty() ? db::Value() : db::Value(county.msaName));
    }
    dboCounty_Change();
}
