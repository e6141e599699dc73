// The window's spine: the load that lists the unit's certifications and shows the first, the
// activation that tidies the shown certification after every child window, and the close guard.
#include "certification/frmUnitsCAEvent.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "certification/entryfields_qt.h"
#include "certification/hudevent.h"
#include "certification/markershape_qt.h"
#include "certification/ticlist.h"
#include "certification/ticmessages.h"
#include "certification/ticopen.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// A function-local static, so one key is shared by every window of this class in the process;
// setStartCertification writes it and Form_Load takes it.
std::optional<unitentry::CertificationKey>& startCertification() {
    static std::optional<unitentry::CertificationKey> key;
    return key;
}

}  // namespace

// The key waits until the next window's Form_Load takes it; a second call before then replaces it,
// and passing nullopt clears it.
void frmUnitsCAEvent::setStartCertification(const std::optional<unitentry::CertificationKey>& key) {
    startCertification() = key;
}

// buildControls must run first because Form_Load writes into the controls; the load runs inside
// the constructor, so loadFailed() is already known before the caller shows the window.
frmUnitsCAEvent::frmUnitsCAEvent(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUnitsCAEvent"));
    buildControls();
    Form_Load();
}

frmUnitsCAEvent::~frmUnitsCAEvent() = default;

void frmUnitsCAEvent::Form_Load() {
    FS_TRAP("frmUnitsCAEvent", "Sub Form_Load");
    // std::exchange reads and clears the key in one step, so it applies to this window only, even
    // when the load gives up at the next check.
    const std::optional<unitentry::CertificationKey> start = std::exchange(startCertification(), std::nullopt);
    std::error_code missing;
    // The error_code overload of is_regular_file does not throw; a path it cannot inspect counts
    // as missing, the same as an empty path.
    if (gDBFullPath.isEmpty() || !std::filesystem::is_regular_file(paths::toPath(gDBFullPath), missing)) {
        const tic::Message message = tic::missingReportFileMessage(gDBFullPath);
        ui::msgBox(message.text, message.style, message.title);
        failLoad();
        return;
    }
    iFormLoading = 1;
    Timer1->stop();
    gRemoveCloseMenu(*this, false);
    // Order matters: the database is opened before the unit and list are read, and the base
    // controls are set before the edition and Hawaii layouts change them.
    try {
        dbReport = db::Database::open(paths::toPath(gDBFullPath));
        loadUnit();
        loadCertifications();
        txtHUDYear->setText(gReportingYear);
        mSetControls_Base();
        applyEditionLayout();
        if (!gCAMode) {
            applyHawaiiLayouts();
        }
        // With no certifications, the member and other-program sources get empty row sets, so
        // their grids show nothing instead of stale rows.
        if (datUnitEvents.isEmpty()) {
            showNoCertification();
        } else {
            selectFirstCertification(start);
        }
        // The state learns whether any certification exists; applyState then turns that into
        // captions and enabled flags.
        state_.opened(!datUnitEvents.isEmpty());
        stopBlinking();
        applyState();
    } catch (const AppError& e) {
        // loadErrorMessage gives a message only for error numbers it recognises; any other
        // AppError goes to the trap. Either way the window is marked failed.
        if (const std::optional<tic::Message> message = tic::loadErrorMessage(e.number, gDBFullPath, gCAMode)) {
            ui::msgBox(message->text, message->style, message->title);
        } else {
            fsTrap.error(e);
        }
        failLoad();
        return;
    } catch (...) {
        fsTrap.error();
        failLoad();
        return;
    }
    iFormLoading = 0;
    gRaceEthnicityChanged = false;
    // expandedTo takes the larger value of each dimension, so the window is never smaller than its
    // size hint.
    resize(sizeHint().expandedTo(QSize(formbuild::px(12000), formbuild::px(9060))));
}

// The unit row and the unit's certifications, latest first; the stored totals of rent assistance
// are made whole and rows of an old layout go, in one transaction.
void frmUnitsCAEvent::loadUnit() {
    const unitentry::UnitKey unit = unitentry::currentUnitKey();
    datUnits.setDatabase(dbReport);
    // The parameters fill the three ? placeholders in order: property number, building number,
    // unit ID.
    datUnits.setRecordSource(QStringLiteral("SELECT * FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND "
                                            "[UnitID] = ?"),
                             {unit.propNumber, unit.bin, unit.unitID});
    datUnits.refresh();
    // Without a Units row, the unit ID falls back to gUnitID, bedrooms and square footage stay
    // blank, and the vacant box stays unchecked.
    const bool haveUnit = !datUnits.isEmpty();
    txtUnitID->setText(haveUnit ? datUnits.field(QStringLiteral("UnitID")).toString() : gUnitID);
    txtNumBedrooms->setText(haveUnit ? datUnits.field(QStringLiteral("NumOfBedrooms")).toString() : QString());
    txtSqFt->setText(haveUnit ? datUnits.field(QStringLiteral("SquareFootage")).toString() : QString());
    chkVacantUnit->setChecked(haveUnit && datUnits.field(QStringLiteral("isVacant")).toBool());
    // An empty bedroom count gets the HUD-requested colour; any other value gets the button-face
    // colour. So a unit with no Units row always shows this field as requested.
    entryfields::setBackColour(txtNumBedrooms, txtNumBedrooms->text().isEmpty() ? entryfields::hudRequestedColour()
                                                                                : entryfields::buttonFaceColour());
}

void frmUnitsCAEvent::loadCertifications() {
    const unitentry::UnitKey unit = unitentry::currentUnitKey();
    {
        // commit is reached only when both calls return; an exception skips it and propagates to
        // Form_Load's catch.
        db::Transaction tx(dbReport);
        tic::deleteStatusChanges(dbReport, unit);
        tic::calcRentAssist(dbReport, unit);
        tx.commit();
    }
    if (gState == QLatin1String("HI")) {
        mSetRHTF();
    }
    bindList();
    datUnitEvents.setDatabase(dbReport);
    // The list is read latest first, which matches listOrder_'s starting value of 1.
    datUnitEvents.setRecordSource(tic::certificationList(unit, tic::ListOrder::Latest));
    datUnitEvents.refresh();
    datMembers.setDatabase(dbReport);
    datOtherPrograms.setDatabase(dbReport);
}

// The latest certification is the selected one, or the one asked for at the start, with its first
// member current.
void frmUnitsCAEvent::selectFirstCertification(const std::optional<unitentry::CertificationKey>& start) {
    // A negative row from listRowOf is clamped to 0. For example, a start key not in the list
    // gives -1, and max(-1, 0) selects row 0, the latest certification.
    const int row = start ? std::max(listRowOf(*start), 0) : 0;
    datUnitEvents.setCurrentRow(row);
    // These globals are set from the chosen row before the bars, members and row-change handler
    // read them.
    gEventDate = datUnitEvents.field(QStringLiteral("EventDate"));
    gEventType = datUnitEvents.field(QStringLiteral("EventType")).toString();
    gEventNumber = static_cast<short>(datUnitEvents.field(QStringLiteral("EventNumber")).toInt());
    // The bars as the file holds the first certification; showing it judges them again.
    showHudBarsFromFile();
    selectListRow(row);
    datMembers.setRecordSource(tic::memberList(currentKey()));
    datMembers.refresh();
    if (datMembers.isEmpty()) {
        // A chained assignment sets all three names to "none" when the certification has no
        // members.
        gMemberFirstName = gMemberLastName = gMemberMiddleInitial = QStringLiteral("none");
    } else {
        gMemberFirstName = datMembers.field(QStringLiteral("FirstName")).toString();
        gMemberLastName = datMembers.field(QStringLiteral("LastName")).toString();
        gMemberMiddleInitial = datMembers.field(QStringLiteral("MiddleInitial")).toString();
    }
    // The row-change handler runs only after the globals and the members list match the selected
    // row.
    grdUnitEvents_RowColChange();
    // A household member the grid found lacking HUD data, on a tax-credit certification.
    if (gBldgHighlighted && chkOtherProgram[0]->isChecked()) {
        lblMissingHudMemberData->setVisible(true);
        shpHUDBar[0]->setFillColor(entryfields::hudRequestedColour());
        gBldgHighlighted = false;
    }
}

// The empty row sets keep the grids bound, but they show no rows.
void frmUnitsCAEvent::showNoCertification() {
    datMembers.setRecordSource(tic::noRows(QStringLiteral("Member")));
    datMembers.refresh();
    datOtherPrograms.setRecordSource(tic::noRows(QStringLiteral("OtherProgram")));
    datOtherPrograms.refresh();
}

// The stored totals of rent assistance of the unit's certifications made whole.
void frmUnitsCAEvent::mCalcRentAssist() {
    // Any exception goes to the trap through fsTrapped and does not reach the caller.
    fsTrapped(QStringLiteral("frmUnitsCAEvent"), QStringLiteral("Sub mCalcRentAssist"),
              [this] { tic::calcRentAssist(dbReport, unitentry::currentUnitKey()); });
}

void frmUnitsCAEvent::applyEditionLayout() {
    lblTIC->setText(gCAMode ? QStringLiteral("CTCAC TENANT DEMOGRAPHIC & INCOME CERTIFICATION")
                            : QStringLiteral("TENANT INCOME & DEMOGRAPHIC CERTIFICATION"));
    lblProjectID->setText(gCAMode ? QStringLiteral("CTCAC #:") : QStringLiteral("Project ID:"));
    picMemberNotice->setVisible(!gCAMode);
    cmdOccupancyHelp->setVisible(!gCAMode);
    // The element is checked for null, since the builders may leave index 3 unset.
    if (cmdClearOptionCntrls[3] != nullptr) {
        // The LIHTC status can be cleared in Hawaii only.
        cmdClearOptionCntrls[3]->setVisible(gState == QLatin1String("HI"));
    }
}

// The two conditions are independent; a Hawaii property with gHawaiiBondRHTF gets both layouts,
// and either one shows fraHI_Only[1].
void frmUnitsCAEvent::applyHawaiiLayouts() {
    if (gHawaiiBondRHTF) {
        fraHI_Only[1]->setVisible(true);
        lblBondRhftOnly->setVisible(true);
        lblLowIncome_Status->setText(QStringLiteral("a. Low Income Status"));
        lblLowIncome_Status->setAlignment(Qt::AlignCenter);
        optUnitType[0]->setText(QStringLiteral("Low Income"));
        optUnitType[1]->setVisible(false);
        optUnitType[2]->setVisible(false);
    }
    if (gState == QLatin1String("HI")) {
        fraHI_Only[1]->setVisible(true);
        cboBOND_RHTF->setVisible(true);
        // addItems appends, so the two entries are added once per call; Form_Load is the caller
        // shown here.
        cboBOND_RHTF->addItems({QStringLiteral("RHRF"), QStringLiteral("NEW ONE")});
    }
}

// The window closes as soon as it would show; the caller learns of it through loadFailed().
void frmUnitsCAEvent::failLoad() {
    loadFailed_ = true;
    // With this attribute, showing the window still runs showEvent, but nothing appears on screen;
    // showEvent then ends the dialog.
    setAttribute(Qt::WA_DontShowOnScreen, true);
}

void frmUnitsCAEvent::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (loadFailed_) {
        // A zero-delay single shot runs after the show finishes, so done() is not called while the
        // show event is still being handled.
        QTimer::singleShot(0, this, [this] { unload(QDialog::Rejected); });
        return;
    }
    // Activation is queued the same way, so it runs after the window is on screen.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// ---- activation ----------------------------------------------------------------------------------

void frmUnitsCAEvent::Form_Activate() {
    FS_TRAP("frmUnitsCAEvent", "Sub Form_Activate");
    try {
        grdUnitEvents->setColumnWidth(tic::colHead, formbuild::px(2640));
        // An empty list returns before any field is read from a row that does not exist.
        if (datUnitEvents.isEmpty()) {
            return;
        }
        reformatShownCertification();
        if (!gEditingEvent) {
            // While a certification is open for entry these hold the user's choices.
            cboFederalIncomeDesignation->setCurrentText(
                datUnitEvents.field(QStringLiteral("FederalIncomeDesignation")).toString());
            lblRentDesignation->setText(datUnitEvents.field(QStringLiteral("FederalRentDesignation")).toString());
        }
        if (!datMembers.isEmpty()) {
            // The members grid's current row is marked selected again after activation.
            grdMembers->addSelectedRow(grdMembers->bookmark());
        }
    } catch (...) {
        // Activation swallows every exception into the trap, so afterChildWindow never throws.
        fsTrap.error();
    }
}

// ---- state -------------------------------------------------------------------------------------------

void frmUnitsCAEvent::applyState() {
    // The look is computed once from state_, and every control below takes its part of it.
    const tic::WindowLook look = state_.look();
    // The bound 3 matches the size of cmdEditCert and of look.editCert.
    for (int i = 0; i < 3; ++i) {
        cmdEditCert[i]->setText(look.editCert[i].caption);
        cmdEditCert[i]->setToolTip(look.editCert[i].toolTip);
        cmdEditCert[i]->setEnabled(look.editCert[i].enabled);
    }
    cmdEditUnit->setEnabled(look.editUnitEnabled);
    cmdClose->setEnabled(look.closeEnabled);
    for (QRadioButton* order : optSortBy) {
        order->setEnabled(look.sortEnabled);
    }
    grdUnitEvents->setEnabled(look.listEnabled);
    lblfraHideEvents->setText(look.modeLine);
    entryfields::setBackColour(lblfraHideEvents, QColor::fromRgba(look.modeLineColour));
    placeLeadingMarker(look.markerPlace);
    tabDetails->setEnabled(look.sectionsEnabled);
    // The event frame accepts input only when the sections are enabled and a certification is open
    // for entry.
    fraEvent->setEnabled(look.sectionsEnabled && state_.entryOpen());
}

void frmUnitsCAEvent::afterChildWindow() {
    // Activation runs before applyState, so the command states are applied last, after the shown
    // certification is tidied.
    Form_Activate();
    applyState();
}

// ---- closing ------------------------------------------------------------------------------------------

// The window closes through its Close button only: the title bar, Alt+F4 and Esc do nothing.
void frmUnitsCAEvent::closeEvent(QCloseEvent* event) {
    // unloading_ is set only by unload, so every close request before it is ignored.
    if (unloading_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

// An empty override, so Esc and any reject() call leave the dialog open; the dialog ends only
// through done() in unload.
void frmUnitsCAEvent::reject() {}

void frmUnitsCAEvent::unload(int result) {
    // The flag is set before done(), so a close event raised while the dialog ends passes the
    // guard; Timer1 is stopped so Timer1_Timer does not fire afterwards.
    unloading_ = true;
    Timer1->stop();
    done(result);
}
