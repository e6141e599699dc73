// OK, Cancel and the building data check of the building windows.
#include <QLineEdit>
#include <QPushButton>

#include "buildingeditor/binformat.h"
#include "buildingeditor/buildingform_qt.h"
#include "buildingeditor/buildingtexts.h"
#include "common/globals.h"
#include "common/validationfocus_qt.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// Indexes into cmdOKCancel and the index passed to cmdOkCancel_Click.
enum Button { OK = 0, Cancel = 1 };

void exclaim(const QString& text, const QString& title) { ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, title); }

}  // namespace

// Escape and closing the window go through Cancel only while that button is enabled; otherwise
// they are ignored and the window stays open.
void BuildingForm::reject() {
    if (cmdOKCancel[Cancel]->isEnabled()) {
        cmdOkCancel_Click(Cancel);
    }
}

void BuildingForm::cmdOkCancel_Click(int index) {
    FS_TRAP(module_, QStringLiteral("Sub cmdOkCancel_Click"));
    try {
        // Reset on every click; saveOnOK sets it again just before its loud check.
        mOKPressed = false;
        if (index == OK) {
            if (!saveOnOK()) {
                return;  // refused: the window stays open with everything typed
            }
            closingSteps(QDialog::Accepted);
        } else {
            // Only Cancel ends the edit; any other index that is not OK closes the window without
            // it.
            if (index == Cancel) {
                cancelEdit();
            }
            closingSteps(QDialog::Rejected);
        }
    } catch (...) {
        // Nothing was stored (the save is one transaction) and the window stays open.
        fsTrap.error();
    }
}

// The checks run in order (BIN present, state present, BIN format, building data) and then the
// save; the first refusal returns false and the window stays open.
bool BuildingForm::saveOnOK() {
    if (txtBuilding[BINBox]->text().isEmpty()) {
        askForBIN();
        return false;
    }
    if (txtBuilding[StateBox]->text().isEmpty()) {
        exclaim(buildingtext::kMissingState, buildingtext::kMissingTitle);
        return false;
    }
    mOKPressed = true;
    // Cleared so the stored mark reflects only this OK: empty when the BIN passes, "X" when a
    // failing BIN is kept.
    mBINStatus.clear();
    if (!mFormatBIN(QStringLiteral("Loud"))) {
        // A bond property keeps its BIN without the question; the mark is stored all the same.
        if (!isBondProperty() && ui::msgBox(binformat::keepQuestion(txtBuilding[BINBox]->text()),
                                            ui::vbYesNo | ui::vbExclamation, binformat::kMessageTitle) != ui::vbYes) {
            return false;
        }
        mBINStatus = QStringLiteral("X");
    }
    // Bond properties skip the address, city and state question.
    if (!isBondProperty() && !mVerifyBldgData()) {
        return false;
    }
    return saveTheBuilding();
}

bool BuildingForm::saveTheBuilding() {
    buildingstore::Fields fields;
    // A false from addOwnFields stops the save before the report file is opened.
    if (!addOwnFields(fields)) {
        return false;
    }
    fields[QStringLiteral("BldgNumber")] = txtBuilding[BINBox]->text();
    fields[QStringLiteral("BldgStreetAddress")] = txtBuilding[AddressBox]->text();
    fields[QStringLiteral("BldgCity")] = txtBuilding[CityBox]->text();
    fields[QStringLiteral("BldgState")] = txtBuilding[StateBox]->text();
    fields[QStringLiteral("BldgZip")] = txtBuilding[ZipBox]->text();
    fields[QStringLiteral("BINFormatStatus")] = mBINStatus;
    fields[QStringLiteral("TaxCreditValue")] = taxCreditValue();
    const buildingstore::SaveRequest request = saveRequest(std::move(fields));
    db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
    // Each result other than Saved shows its own message and returns false, so the window stays
    // open with what was typed.
    switch (buildingstore::saveBuilding(reportFile, request)) {
        case buildingstore::SaveResult::Saved:
            break;
        case buildingstore::SaveResult::DuplicateBIN:
            exclaim(buildingtext::duplicateBuilding(txtBuilding[BINBox]->text()), buildingtext::kDuplicateTitle);
            return false;
        case buildingstore::SaveResult::BuildingGone:
            exclaim(buildingtext::buildingGone(gBldgNumber), buildingtext::kBuildingGoneTitle);
            return false;
        case buildingstore::SaveResult::PropertyGone:
            exclaim(buildingtext::kPropertyGone, buildingtext::kPropertyGoneTitle);
            return false;
    }
    // The globals take the typed values only for a new BIN; saveRequest reads gBldgNumber as
    // storedBIN, so a later save in this window carries the new BIN.
    if (buildingstore::isNewBIN(request)) {
        gBldgNumber = txtBuilding[BINBox]->text();
        gBldgStreetAddress = txtBuilding[AddressBox]->text();
        gBldgState = txtBuilding[StateBox]->text();
    }
    gDataChanged = true;
    return true;
}

buildingstore::SaveRequest BuildingForm::saveRequest(buildingstore::Fields fields) const {
    buildingstore::SaveRequest request;
    // Adding whenever the window is not editing an existing building.
    request.adding = !editing_;
    request.propNumber = gPropNumber;
    request.projectID = gProjectID;
    request.storedBIN = gBldgNumber;
    request.fields = std::move(fields);
    return request;
}

// Only an edit clears the changed flag; cancelling an add leaves it as it was.
void BuildingForm::cancelEdit() {
    if (editing_) {
        gDataChanged = false;
    }
}

void BuildingForm::closingSteps(int result) {
    // The dialog is closed first, then the validation window, when open, takes the focus.
    QDialog::done(result);
    if (gValidationOpen) {
        gFocusValidationWindow();
    }
}

bool BuildingForm::mVerifyBldgData() {
    FS_TRAP(module_, QStringLiteral("Function mVerifyBldgData"));
    bool result = true;
    try {
        // Reset on every call, then set if the address, city or state is empty; saveOnOK has
        // already refused an empty state.
        mHUDDataMissing = false;
        for (int index : {AddressBox, CityBox, StateBox}) {
            if (txtBuilding[index]->text().isEmpty()) {
                mHUDDataMissing = true;
            }
        }
        // Any answer but Yes refuses and clears the flag; Yes keeps the flag set and lets the save
        // go on.
        if (mHUDDataMissing && ui::msgBox(buildingtext::kHUDDataQuestion, ui::vbYesNo | ui::vbExclamation,
                                          buildingtext::kHUDDataTitle) != ui::vbYes) {
            result = false;
            mHUDDataMissing = false;
        }
    } catch (...) {
        fsTrap.error();
    }
    return result;
}
