// The certification list: how its rows read, what moving to a row does, the three orders, and the
// HUD event of the certification shown.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/hudevent.h"
#include "certification/markershape_qt.h"
#include "certification/sectioncontrols_qt.h"
#include "certification/ticlist.h"
#include "common/global_dates.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/ui.h"

namespace {

const QString kBlue = QStringLiteral("Blue");
const QString kHighLight = QStringLiteral("HighLight");

}  // namespace

void frmUnitsCAEvent::bindList() {
    grdUnitEvents->bind(datUnitEvents, tic::listColumns());
    // Every shown column fits without scrolling sideways.
    grdUnitEvents->setMinimumWidth(2 * grdUnitEvents->frameWidth() + grdUnitEvents->horizontalHeader()->length() +
                                   grdUnitEvents->verticalScrollBar()->sizeHint().width());
    grdUnitEvents->setStyleSet(kBlue, entryfields::hudRequestedColour());
    grdMembers->setStyleSet(kBlue, entryfields::hudRequestedColour());
    grdMembers->setStyleSet(kHighLight, palette().color(QPalette::Highlight));
    formatListRows();
}

// The type column shows each code's display text; the date column a short date; an "X" in the HUD
// column is light blue.
void frmUnitsCAEvent::formatListRows() {
    auto displays = std::make_shared<tic::TypeDisplays>(tic::eventTypeDisplays(dbReport));
    grdUnitEvents->records().setRowLoaded([displays](RowLoadedContext& row) {
        row.setText(tic::colType, tic::certTypeText(*displays, row.columnValue(tic::colTypeCode).toString()));
        row.setText(tic::colDate, tic::certDateText(row.columnValue(tic::colDate)));
        if (tic::hudCellMarked(row.text(tic::colHUD))) {
            row.setStyle(tic::colHUD, kBlue);
        }
    });
}

void frmUnitsCAEvent::grdUnitEvents_RowColChange() {
    FS_TRAP("frmUnitsCAEvent", "Sub grdUnitEvents_RowColChange");
    try {
        if (datUnitEvents.isEmpty()) {
            fraHide140Rule[0]->setVisible(false);
            fraHide140Rule[1]->setVisible(false);
            return;
        }
        gRaceEthnicityChanged = false;
        // The row's own date decides, not the box that still shows the certification left.
        txtEventDate->setText(tic::shownDate(datUnitEvents.field(QStringLiteral("EventDate")).toDate()));
        mIsHUDEvent();
        mRowColChange_Event();
        grdUnitEvents->setRedraw(true);
    } catch (...) {
        fsTrap.error();
    }
}

void frmUnitsCAEvent::grdUnitEvents_DblClick() {
    if (state_.command(1) == tic::TicCommand::Edit) {
        cmdEditCert_Click(1);
    }
}

void frmUnitsCAEvent::optSortBy_Click(int index) {
    FS_TRAP("frmUnitsCAEvent", "Sub optSortBy_Click");
    try {
        if (datUnitEvents.isEmpty() || state_.entryOpen()) {
            return;
        }
        listOrder_ = index;
        datUnitEvents.setRecordSource(
            tic::certificationList(unitentry::currentUnitKey(), static_cast<tic::ListOrder>(index)));
        datUnitEvents.refresh();
        selectListRow(0);
        grdUnitEvents_RowColChange();
        state_.setNewAllowed(datUnitEvents.field(QStringLiteral("EventType")).toString() !=
                             QLatin1String("Status Change"));
        applyState();
    } catch (...) {
        fsTrap.error();
    }
}

// Whether the certification whose date the effective-date box shows is the unit's HUD event; when
// it is not, its fields lose the HUD colours.
void frmUnitsCAEvent::mIsHUDEvent() {
    gIsHUDEvent = true;
    const std::optional<QDate> date = parseTypedDate(txtEventDate->text());
    if (!date) {
        return;
    }
    gIsHUDEvent =
        tic::isHUDEvent(dbReport, unitentry::currentUnitKey(), *date, tic::reportingYearNumber(gReportingYear));
    if (!gIsHUDEvent) {
        hideHudColouring();
    }
}

void frmUnitsCAEvent::hideHudColouring() {
    const QColor face = entryfields::buttonFaceColour();
    const QColor window = entryfields::windowColour();
    for (MarkerShape* bar : shpHUDBar) {
        bar->setFillColor(face);
    }
    lblMissingHudMemberData->setVisible(false);
    entryfields::setBackColour(fraRace, face);
    entryfields::setBackColour(txtRace, face);
    colourRaceAndEthnicityChecks(face);
    colourCertificationFields(window);
    colourStudentGroup(face);
    colourExplanations(face);
    colourProgramOptions(sectioncontrols::kAllPrograms, face);
}

// Reads the list again and makes the certification with this whole key current; false when the
// list no longer holds it (then its first row is current).
bool frmUnitsCAEvent::reselect(const unitentry::CertificationKey& key) {
    datUnitEvents.refresh();
    state_.setHasCertifications(!datUnitEvents.isEmpty());
    if (datUnitEvents.isEmpty()) {
        return false;
    }
    const int row = listRowOf(key);
    selectListRow(row < 0 ? 0 : row);
    return row >= 0;
}

// The list's row of the certification with this whole key; -1 when the list does not hold it.
int frmUnitsCAEvent::listRowOf(const unitentry::CertificationKey& key) const {
    for (int row = 0; row < datUnitEvents.rowCount(); ++row) {
        if (datUnitEvents.value(row, QStringLiteral("EventDate")).toDate() == key.eventDate &&
            datUnitEvents.value(row, QStringLiteral("EventType")).toString() == key.eventType &&
            datUnitEvents.value(row, QStringLiteral("EventNumber")).toInt() == key.eventNumber) {
            return row;
        }
    }
    return -1;
}

void frmUnitsCAEvent::selectListRow(int row) {
    grdUnitEvents->setBookmark(row);
    grdUnitEvents->clearSelectedRows();
    grdUnitEvents->addSelectedRow(row);
    gEventNumber = static_cast<short>(datUnitEvents.field(QStringLiteral("EventNumber")).toInt());
}
