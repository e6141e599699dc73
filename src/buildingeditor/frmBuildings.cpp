/*
 * Loads, shows and checks one building in the RAZ window, on top of the boxes and buttons
 * BuildingForm shares with the other building windows. The constructor builds the controls and
 * then runs Form_Load. In Edit mode Form_Load fills the boxes through showStoredBuilding; in Add
 * mode it only colours the address boxes. While loading, mLoading is set so that
 * txtBuilding_Change does not recompute the fraction from half-filled counts; Form_Activate
 * recomputes it afterwards. addOwnFields adds the counts, date and flag to the fields OK writes,
 * and stops at the first count that is not a whole number.
 */
#include "buildingeditor/frmBuildings.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "buildingeditor/buildingtexts.h"
#include "buildingeditor/datecombo_qt.h"
#include "buildingeditor/unitcounts.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// Passed to BuildingForm and to every FS_TRAP here, so trapped errors name this window.
const QString kRAZModule = QStringLiteral("frmBuildings");

// The boxes whose colour tells whether they are filled: BIN, address, city, ZIP.
bool isColouredBox(int index) {
    // Only these four boxes get a colour that depends on their text; the state box stays grey.
    return index == BuildingForm::BINBox || index == BuildingForm::AddressBox || index == BuildingForm::CityBox ||
           index == BuildingForm::ZipBox;
}

// Indexes 6 through 11 are the six count boxes; index 5, the fraction, is outside the range.
bool isCountBox(int index) { return index >= frmBuildings::FirstCountBox && index <= frmBuildings::LastCountBox; }

// Counts positions from the first count box, so index 6 becomes 0 and index 8 (QualifiedBox)
// becomes 2.
unitcounts::Box countOf(int index) { return static_cast<unitcounts::Box>(index - frmBuildings::FirstCountBox); }

// A count as the file keeps it: Null when the box is empty; nothing when the text is no whole number.
std::optional<db::Value> storedCount(const QString& text) {
    // Built once. A leading minus sign is allowed, so "-3" passes, while "3.5", " 3" and "+3" do
    // not.
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    if (text.isEmpty()) {
        // An empty box is stored as Null, not as zero.
        return db::Value();
    }
    if (!wholeNumber.match(text).hasMatch()) {
        return std::nullopt;
    }
    return db::Value(text.toInt());
}

}  // namespace

// buildControls must run first, because Form_Load writes into the boxes and labels that it
// creates.
frmBuildings::frmBuildings(QWidget* parent) : BuildingForm(parent, kRAZModule) {
    setObjectName(QStringLiteral("frmBuildings"));
    buildControls();
    Form_Load();
}

// ---- loading and activation -----------------------------------------------------------------------------

void frmBuildings::Form_Load() {
    FS_TRAP(kRAZModule, QStringLiteral("Sub Form_Load"));
    // While this is set, txtBuilding_Change colours the boxes but skips recomputeFraction.
    mLoading = true;
    try {
        // Left empty here; Form_Activate fills it from the loaded counts.
        txtBuilding[FractionBox]->clear();
        lblProperty->setText(gPropertyName);
        chkMultipleBldg->setEnabled(gMultiBldgProject);
        lblIncomeAveraging->setText(buildingtext::setAsideElection(gMinSetAsideElection, QString()));
        if (gAddEditMode == QLatin1String("Edit")) {
            // If no stored building comes back, the boxes keep the state they were built with.
            if (const std::optional<buildingstore::Fields> stored = loadStoredBuilding()) {
                showStoredBuilding(*stored);
            }
        } else {
            // Runs the change handler on each empty coloured box, so that their start colour
            // follows the same rule as typing.
            for (int index : {BINBox, AddressBox, CityBox, ZipBox}) {
                txtBuilding_Change(index);
            }
        }
        gRemoveCloseMenu(*this, false);
    } catch (const AppError& e) {
        // Marks the window as not loaded, so the caller does not show it.
        refuseLoading();
        // A database in an unrecognized format gets its own message; every other AppError goes to
        // fsTrap.
        if (e.number == err::UnrecognizedFormat) {
            ui::msgBox(QStringLiteral("There appears to be a problem accessing the database (Error 3343 (Unrecognized "
                                      "database format.))") +
                           buildingtext::kCRLF + buildingtext::kCRLF +
                           QStringLiteral("If the problem persists, please contact Veltrane support at the numbers "
                                          "found in the Help\\About menu at the top of the Home Page."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
        } else {
            fsTrap.error(e);
        }
    } catch (...) {
        refuseLoading();
        fsTrap.error();
    }
    // Reached after success and after either catch, so later edits do recompute the fraction.
    mLoading = false;
}

void frmBuildings::showStoredBuilding(const buildingstore::Fields& stored) {
    // Each position is a text-box index. Slot 5 (FractionBox) is empty and is skipped, because the
    // fraction is computed rather than stored; slots 6–11 follow the count boxes in the same order
    // as countFields in addOwnFields.
    static const std::array<QString, 12> fields = {
        QStringLiteral("BldgNumber"),
        QStringLiteral("BldgStreetAddress"),
        QStringLiteral("BldgCity"),
        QStringLiteral("BldgState"),
        QStringLiteral("BldgZip"),
        QString(),
        QStringLiteral("TotalUnits"),
        QStringLiteral("TotalTaxCredit"),
        QStringLiteral("TotalUnitsQualTaxCredit"),
        QStringLiteral("TotalUnitsQualTaxCreditLastYr"),
        QStringLiteral("TotalVacantTaxCreditUnits"),
        QStringLiteral("TotalOccupiedTaxCreditUnits"),
    };
    for (int index = 0; index < static_cast<int>(fields.size()); ++index) {
        if (!fields[index].isEmpty()) {
            txtBuilding[index]->setText(stored.at(fields[index]).toString());
            // Recolours each box from its loaded text; the fraction is not recomputed here because
            // mLoading is set.
            txtBuilding_Change(index);
        }
    }
    dtePlacedInService->setValue(stored.at(QStringLiteral("PlacedInService")));
    chkMultipleBldg->setChecked(stored.at(QStringLiteral("MultipleBldgProject")).toBool());
    setTaxCreditValue(stored.at(QStringLiteral("TaxCreditValue")));
    // Comes after the loop so that a stored "X" status turns the BIN blue, overriding the colour
    // the change handler gave it.
    if (stored.at(QStringLiteral("BINFormatStatus")).toString() == QLatin1String("X")) {
        colourBox(txtBuilding[BINBox], attentionBlue());
    }
}

void frmBuildings::Form_Activate() {
    FS_TRAP(kRAZModule, QStringLiteral("Sub Form_Activate"));
    try {
        // In Add mode the state box is rewritten from gState on every activation.
        if (gAddEditMode == QLatin1String("Add")) {
            txtBuilding[StateBox]->setText(gState);
        }
        // Runs on each activation, so the fraction reflects counts that were loaded while mLoading
        // suppressed it.
        recomputeFraction();
    } catch (...) {
        fsTrap.error();
    }
}

// ---- entry ----------------------------------------------------------------------------------------------

void frmBuildings::recomputeFraction() {
    // When applicableFraction gives nothing, the box keeps its previous text.
    if (const std::optional<QString> fraction =
            unitcounts::applicableFraction(txtBuilding[TotalUnitsBox]->text(), txtBuilding[QualifiedBox]->text())) {
        txtBuilding[FractionBox]->setText(*fraction);
    }
}

void frmBuildings::txtBuilding_Change(int index) {
    FS_TRAP(kRAZModule, QStringLiteral("Sub txtBuilding_Change"));
    try {
        // Only the total-units and qualified counts feed the fraction.
        if (!mLoading && (index == TotalUnitsBox || index == QualifiedBox)) {
            recomputeFraction();
        }
        // For a bond property the boxes keep the yellow they were built with.
        if (!isBondProperty() && isColouredBox(index)) {
            colourByText(txtBuilding[index], attentionBlue());
        }
    } catch (...) {
        fsTrap.error();
    }
}

bool frmBuildings::txtBuilding_KeyPress(int index, const QKeyEvent& key) {
    // ZIP and the count boxes pass true to isDiscardedKey, every other box false; a key it
    // discards is refused by returning false.
    return !isDiscardedKey(key, index == ZipBox || isCountBox(index));
}

bool frmBuildings::isBondProperty() const { return gHawaiiBondRHTF; }

void frmBuildings::askForBIN() {
    ui::msgBox(QStringLiteral("Please enter a BIN number or select CANCEL to close the window without saving changes."),
               ui::vbOKOnly | ui::vbExclamation, buildingtext::kMissingTitle);
}

// ---- what OK writes ---------------------------------------------------------------------------------

bool frmBuildings::addOwnFields(buildingstore::Fields& fields) {
    // Position i names the field of count box FirstCountBox + i; countOf gives that position.
    static const std::array<QString, 6> countFields = {
        QStringLiteral("TotalUnits"),
        QStringLiteral("TotalTaxCredit"),
        QStringLiteral("TotalUnitsQualTaxCredit"),
        QStringLiteral("TotalUnitsQualTaxCreditLastYr"),
        QStringLiteral("TotalVacantTaxCreditUnits"),
        QStringLiteral("TotalOccupiedTaxCreditUnits"),
    };
    for (int index = FirstCountBox; index <= LastCountBox; ++index) {
        const std::optional<db::Value> count = storedCount(txtBuilding[index]->text());
        // The first count that is not a whole number stops the loop: earlier counts are already in
        // fields, but the date and flag are not added, and false is returned.
        if (!count) {
            ui::msgBox(buildingtext::notAWholeNumber(unitcounts::caption(countOf(index)), txtBuilding[index]->text()),
                       ui::vbOKOnly | ui::vbExclamation, buildingtext::kInvalidEntryTitle);
            txtBuilding[index]->setFocus();
            return false;
        }
        fields[countFields[countOf(index)]] = *count;
    }
    // Null when the date box is empty.
    fields[QStringLiteral("PlacedInService")] = dtePlacedInService->value();
    fields[QStringLiteral("MultipleBldgProject")] = chkMultipleBldg->isChecked();
    return true;
}

// ---- unit counts ------------------------------------------------------------------------------------

bool frmBuildings::mValidateTotalUnits() {
    FS_TRAP(kRAZModule, QStringLiteral("Function mValidateTotalUnits"));
    try {
        unitcounts::Texts counts;
        // The counts are handed over as raw text; unitcounts::validateTotalUnits does the checking
        // against the report file.
        for (int index = FirstCountBox; index <= LastCountBox; ++index) {
            counts[countOf(index)] = txtBuilding[index]->text();
        }
        db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
        const std::optional<unitcounts::Failure> failure =
            unitcounts::validateTotalUnits(reportFile, gPropNumber, txtBuilding[BINBox]->text(), counts, gTotalUnits);
        if (!failure) {
            return true;
        }
        ui::msgBox(failure->message, ui::vbOKOnly | ui::vbExclamation, buildingtext::kInvalidEntryTitle);
        // Clears every box the failure names; entries below zero name no box.
        for (int box : failure->boxes) {
            if (box >= 0) {
                txtBuilding[FirstCountBox + box]->clear();
            }
        }
        // The focus goes to the first box the failure lists.
        txtBuilding[FirstCountBox + failure->boxes[0]]->setFocus();
    } catch (...) {
        fsTrap.error();
    }
    // Reached after a failure and after a trapped exception alike.
    return false;
}
