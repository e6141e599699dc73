// The certification type box: the self-certification layout, the notices over the fields a type
// does not need, the set-aside help button and the 140 percent answer of a recertification.
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/optiongroups_qt.h"
#include "certification/ticlist.h"
#include "certification/typerules.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"

// The type choices are loaded from the report database. Signals are blocked while the box is
// filled, so filling it does not start the type handlers.
void frmUnitsCAEvent::loadEventTypeList() {
    datEventType.setDatabase(dbReport);
    datEventType.setRecordSource(tic::eventTypeChoices());
    datEventType.refresh();
    const QSignalBlocker quiet(dboEventType);
    entryfields::fillCodeCombo(dboEventType, datEventType);
}

// The type box's key releases.
bool frmUnitsCAEvent::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases in the type box call dboEventType_KeyUp. Every event still goes on to
    // QDialog's filter, so none is swallowed.
    if (watched == dboEventType && event->type() == QEvent::KeyRelease) {
        dboEventType_KeyUp();
    }
    return QDialog::eventFilter(watched, event);
}

// Runs the full type chain, including the set-aside help button. Grid drawing is paused only
// around the highlighting and is restored in the catch too. The member row is marked again only
// when there are members.
void frmUnitsCAEvent::dboEventType_CloseUp() {
    FS_TRAP("frmUnitsCAEvent", "Sub dboEventType_CloseUp");
    try {
        typeSelfCertSwitch();
        typeMoveInNotice();
        typeSetAsideHelp();
        type140Test();
        grdMembers->setRedraw(false);
        typeHighlight();
        grdMembers->setRedraw(true);
        if (!datMembers.isEmpty()) {
            grdMembers->addSelectedRow(grdMembers->bookmark());
        }
    } catch (...) {
        grdMembers->setRedraw(true);
        fsTrap.error();
    }
}

// Runs the same chain as the close-up except the set-aside help button, and without pausing grid
// drawing.
void frmUnitsCAEvent::dboEventType_KeyUp() {
    FS_TRAP("frmUnitsCAEvent", "Sub dboEventType_KeyUp");
    try {
        typeSelfCertSwitch();
        typeMoveInNotice();
        type140Test();
        typeHighlight();
    } catch (...) {
        fsTrap.error();
    }
}

// The self-certification layout changes with the type only while an entry is open. Otherwise the
// selected row's type code has already decided it in mRowColChange_Event.
void frmUnitsCAEvent::dboEventType_Change() {
    if (gEditingEvent) {
        typeSelfCertSwitch();
    }
    typeMoveInNotice();
    typeSetAsideHelp();
    typeHighlight();
}

void frmUnitsCAEvent::typeSelfCertSwitch() {
    mSelfCert(entryfields::comboCode(dboEventType) == QLatin1String("SELF") ? QStringLiteral("ON")
                                                                            : QStringLiteral("OFF"));
}

void frmUnitsCAEvent::typeMoveInNotice() {
    const tic::TypeNotices notices = tic::typeNotices(dboEventType->currentText());
    // The first notice is always hidden. The second shows when the shown type does not need the
    // move-in fields.
    fraHide140Rule[0]->setVisible(false);
    fraHide140Rule[1]->setVisible(notices.moveInNotRequired);
}

void frmUnitsCAEvent::typeSetAsideHelp() {
    // The set-aside help button is hidden for a type whose notices mark it as self-certification.
    cmdSetAsideHelp[0]->setVisible(!tic::typeNotices(dboEventType->currentText()).selfCertification);
}

// A recertification answers whether the household's income exceeds 140 percent of the limit.
void frmUnitsCAEvent::type140Test() {
    // Only the type shown as "Recertification" is tested. For any other type, lbl140, opt140 and
    // txtExceeds140 keep whatever they held.
    if (dboEventType->currentText() != QLatin1String("Recertification")) {
        return;
    }
    const tic::Test140 test = tic::test140(txtIncomeLimit->text(), txtTotalIncome->text());
    lbl140->setText(test.limitText);
    optiongroup::choose(opt140, test.option);
    txtExceeds140->setText(test.code);
}

void frmUnitsCAEvent::typeHighlight() {
    // Highlighting applies only while an entry is open, using the CA or plain colour routines
    // according to gCAMode.
    if (!gEditingEvent) {
        return;
    }
    if (gCAMode) {
        mSetBackColorHUDBar_Controls_CA();
        mSetBackColor_CA();
    } else {
        mSetBackColorHUDBar_Controls();
        mSetBackColor();
    }
}
