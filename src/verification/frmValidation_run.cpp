// The run that lists the report file, the user's place across runs, Locate Problems, and the way
// from a row to its place on the home page.
#include <QPointer>
#include <algorithm>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "verification/frmValidation.h"
#include "verification/validationgrid_qt.h"
#include "verification/validationrun.h"
#include "verification/validationtexts.h"

namespace {

frmValidation::PlaceHandler& placeHandler() {
    static frmValidation::PlaceHandler handler;
    return handler;
}

bool reportFileNamed() {
    return !gDBFullPath.isEmpty() && !gDBFullPath.endsWith(QLatin1String("NOTSET.raz"), Qt::CaseInsensitive);
}

}  // namespace

void frmValidation::setPlaceHandler(PlaceHandler handler) { placeHandler() = std::move(handler); }

// A run that fails has not shown the file complete: it clears gValidationRun as a missing item does.
void frmValidation::ValidateReport() {
    FS_TRAP("frmValidation", "Sub ValidateReport");
    HandlerScope scope(*this);
    try {
        grdValidation->setRedraw(false);
        ui::doEvents();
        if (!reportFileNamed()) {
            showRows({});
            return;
        }
        ui::BusyCursor busy;
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        grdValidation->list().clear();
        validation::ValidationResult result = validation::validateReportFile(db);
        db.close();
        if (result.problemFound) {
            gValidationRun = false;
        }
        showRows(std::move(result.rows));
    } catch (const AppError& e) {
        grdValidation->setRedraw(true);
        gValidationRun = false;
        if (!showAccessError(e.number)) {
            fsTrap.error(e);
        }
    } catch (...) {
        grdValidation->setRedraw(true);
        gValidationRun = false;
        fsTrap.error();
    }
}

bool frmValidation::showAccessError(int number) {
    const std::optional<validationtext::AccessMessage> message = validationtext::accessMessage(number, gDBFullPath);
    if (!message) {
        return false;
    }
    ui::msgBox(message->text, ui::vbOKOnly | ui::vbExclamation, validationtext::kAccessErrorTitle);
    if (message->closesWindow) {
        close();
    }
    return true;
}

void frmValidation::showRows(std::vector<validation::Row> rows) {
    grdValidation->list().setRows(std::move(rows));
    restorePosition();
}

// The row the user last clicked (as the timer saw it) is current again, as far below the top of
// the grid as it was. The place is a row number: rows added or dropped above it shift what it holds.
void frmValidation::restorePosition() {
    const int rows = grdValidation->rows();
    if (rows > 0) {
        grdValidation->setCurrentRow(savedBookmark_ < 0 ? 0 : std::min(savedBookmark_, rows - 1));
        grdValidation->makeCurrentRowTop();
        grdValidation->scrollRows(-savedOffset_);
    }
    ui::doEvents();
    grdValidation->setRedraw(true);
}

void frmValidation::Timer1_Timer() {
    savedBookmark_ = grdValidation->currentRow();
    savedOffset_ = grdValidation->currentOffset();
}

// From the current row down: the first problem is shown on the home page, and the row below it
// becomes current, so that the next press goes on from there.
void frmValidation::cmdLocate_Click() {
    FS_TRAP("frmValidation", "Sub cmdLocate_Click");
    HandlerScope scope(*this);
    try {
        const int rows = grdValidation->rows();
        int found = -1;
        for (int row = std::max(grdValidation->currentRow(), 0); row < rows && found < 0; ++row) {
            if (validation::isLocatableProblem(grdValidation->list().row(row))) {
                found = row;
            }
        }
        if (found < 0) {
            ui::msgBox(validationtext::kNoMoreProblems, ui::vbOKOnly | ui::vbInformation,
                       validationtext::kSearchCompleteTitle);
            return;
        }
        grdValidation->setCurrentRow(std::min(found + 1, rows - 1));
        showPlace(found, false);
    } catch (...) {
        fsTrap.error();
    }
}

void frmValidation::grdValidation_DblClick() { showPlace(grdValidation->currentRow(), true); }

void frmValidation::showPlace(int row, bool openEditor) {
    if (!placeHandler() || row < 0 || row >= grdValidation->rows()) {
        return;
    }
    const validation::Place place = grdValidation->list().row(row).place;
    if (place.propNumber != 0) {
        placeHandler()(place, openEditor);
    }
}
