/*
 * Loads and shows one building in the California window, on top of BuildingForm's shared boxes and
 * buttons. The constructor builds the controls and runs Form_Load. Form_Load refuses to load when
 * gPropNumber has no row in the report file. Otherwise it fills the header labels and either shows
 * the stored building or seeds the BIN and state boxes with "CA"; in Add mode Form_Activate swaps
 * that seed for gState and puts the caret after the state code. Each change recolours the BIN by
 * whether mFormatBIN_Silent accepts it, and leaving any box rewrites the BIN in standard form.
 */
#include "buildingeditor/frmBuildingsCA.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "buildingeditor/binformat.h"
#include "buildingeditor/buildingtexts.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// Passed to BuildingForm and to every FS_TRAP here, so trapped errors name this window.
const QString kCAModule = QStringLiteral("frmBuildingsCA");
// What the set-aside label shows for a building without a designation.
const QString kNoDesignation = QStringLiteral("Income Averaging");
const QString kCalifornia = QStringLiteral("CA");
// The caret stands after the state code and its hyphen.
constexpr int kCaretAfterState = 3;

// Opens the report file on each call; a Null scalar means the query found no row for the property.
bool propertyInFile() {
    db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath));
    return !reportFile.scalar(QStringLiteral("SELECT 1 FROM [Property] WHERE [PropNumber] = ?"), {gPropNumber})
                .isNull();
}

}  // namespace

frmBuildingsCA::frmBuildingsCA(QWidget* parent) : BuildingForm(parent, kCAModule) {
    setObjectName(QStringLiteral("frmBuildingsCA"));
    buildControls();
    Form_Load();
}

// ---- loading and activation -----------------------------------------------------------------------------

void frmBuildingsCA::Form_Load() {
    FS_TRAP(kCAModule, QStringLiteral("Sub Form_Load"));
    try {
        if (!propertyInFile()) {
            refuseLoading();  // no property to add a building to: the window is not shown
            return;
        }
        lblProperty->setText(gPropertyName);
        // Filled from gProjectID, the project ID of the current property.
        lblCTCAC_ID->setText(gProjectID);
        // A building without a designation of its own comes under the property's election, which
        // the property editor hands down to its buildings when it saves.
        lblIncomeAveraging->setText(buildingtext::setAsideElection(gMinSetAsideElection, kNoDesignation));
        if (gAddEditMode == QLatin1String("Edit")) {
            if (const std::optional<buildingstore::Fields> stored = loadStoredBuilding()) {
                showStoredBuilding(*stored);
            }
        } else {
            // The BIN starts with the state code, so the user types only what follows it.
            txtBuilding[BINBox]->setText(kCalifornia);
            txtBuilding[StateBox]->setText(kCalifornia);
        }
        gRemoveCloseMenu(*this, false);
    } catch (...) {
        refuseLoading();
        fsTrap.error();
    }
}

void frmBuildingsCA::showStoredBuilding(const buildingstore::Fields& stored) {
    static const std::array<QString, 5> fields = {
        QStringLiteral("BldgNumber"), QStringLiteral("BldgStreetAddress"), QStringLiteral("BldgCity"),
        QStringLiteral("BldgState"),  QStringLiteral("BldgZip"),
    };
    // Positions 0–4 are the BIN, address, city, state and ZIP box indexes.
    for (int index = 0; index < static_cast<int>(fields.size()); ++index) {
        txtBuilding[index]->setText(stored.at(fields[index]).toString());
    }
    const db::Value designation = stored.at(QStringLiteral("FederalIncomeDesignation"));
    // A Null designation keeps the property's election text from Form_Load; a set one passes that
    // text as the fallback.
    if (!designation.isNull()) {
        lblIncomeAveraging->setText(buildingtext::setAsideElection(designation.toInt(), lblIncomeAveraging->text()));
    }
    setTaxCreditValue(stored.at(QStringLiteral("TaxCreditValue")));
    // Comes last so that a stored "X" status makes the BIN blue whatever the format check said.
    if (stored.at(QStringLiteral("BINFormatStatus")).toString() == QLatin1String("X")) {
        colourBox(txtBuilding[BINBox], attentionBlue());
    }
}

void frmBuildingsCA::Form_Activate() {
    FS_TRAP(kCAModule, QStringLiteral("Sub Form_Activate"));
    try {
        // A property without a site state leaves the "CA" of loading in both boxes.
        if (gAddEditMode == QLatin1String("Add") && !gState.isEmpty()) {
            txtBuilding[BINBox]->setText(gState);
            txtBuilding[StateBox]->setText(gState);
        }
        // The caret is placed after the state code in both modes when the window activates.
        txtBuilding[BINBox]->setFocus();
        placeCaretAfterStateCode();
    } catch (...) {
        fsTrap.error();
    }
}

void frmBuildingsCA::placeCaretAfterStateCode() {
    QLineEdit* bin = txtBuilding[BINBox];
    bin->deselect();
    // Kept inside the text, so a BIN of "CA" puts the caret at 2.
    bin->setCursorPosition(std::min(kCaretAfterState, static_cast<int>(bin->text().size())));
}

// ---- entry ----------------------------------------------------------------------------------------------

void frmBuildingsCA::txtBuilding_Change(int /*index*/) {
    FS_TRAP(kCAModule, QStringLiteral("Sub txtBuilding_Change"));
    try {
        // ZIP is the last of the five boxes buildInformationFrame creates, so while it is missing
        // the other boxes may be too.
        if (txtBuilding[ZipBox] == nullptr) {
            return;  // the boxes are still being made
        }
        QLineEdit* bin = txtBuilding[BINBox];
        // Empty BIN: yellow. Filled BIN: the window background when mFormatBIN_Silent accepts it,
        // blue otherwise.
        if (bin->text().isEmpty()) {
            colourBox(bin, requiredYellow());
        } else {
            colourBox(bin, mFormatBIN_Silent() ? windowBackground() : attentionBlue());
        }
        for (int index : {AddressBox, CityBox, ZipBox}) {
            colourByText(txtBuilding[index], attentionBlue());
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmBuildingsCA::txtBuilding_GotFocus(int index) {
    FS_TRAP(kCAModule, QStringLiteral("Sub txtBuilding_GotFocus"));
    // Only the BIN box in a mode other than Edit gets the caret after the state code; every other
    // case selects the box's text.
    if (index == BINBox && gAddEditMode != QLatin1String("Edit")) {
        placeCaretAfterStateCode();
    } else {
        gSelText(txtBuilding[index]);
    }
}

// Leaving any box writes the BIN in its standard form; leaving the BIN box also checks it.
void frmBuildingsCA::txtBuilding_LostFocus(int index) {
    QLineEdit* bin = txtBuilding[BINBox];
    // Cleaned first, so that standardForm works on the cleaned text; this happens on leaving any
    // box, not only the BIN.
    bin->setText(mCleanString(bin->text()));
    bin->setText(binformat::standardForm(bin->text()));
    if (index == BINBox) {
        // Only leaving the BIN box runs the format check.
        mFormatBIN(QStringLiteral("Silent"));
    }
}

bool frmBuildingsCA::txtBuilding_KeyPress(int index, const QKeyEvent& key) {
    // Only the ZIP box passes true to isDiscardedKey.
    return !isDiscardedKey(key, index == ZipBox);
}

void frmBuildingsCA::askForBIN() {
    ui::msgBox(QStringLiteral("Please enter a 'BIN'."), ui::vbOKOnly | ui::vbExclamation, buildingtext::kMissingTitle);
    txtBuilding[BINBox]->setFocus();
}

// Adds no fields and never refuses, so OK writes only what BuildingForm gathers.
bool frmBuildingsCA::addOwnFields(buildingstore::Fields& /*fields*/) { return true; }

// OK, Cancel and the help button are the buttons BuildingForm treats as locked by help.
QList<QPushButton*> frmBuildingsCA::buttonsLockedByHelp() const { return {cmdOKCancel[0], cmdOKCancel[1], cmdHelp[1]}; }

// ---- help -----------------------------------------------------------------------------------------------

void frmBuildingsCA::cmdHelp_Click(int index) {
    FS_TRAP(kCAModule, QStringLiteral("Sub cmdHelp_Click"));
    try {
        // Only index 1 does anything; index 0 is ignored.
        if (index == 1) {
            // The guide PDF is looked for in a Guide folder beneath the program folder.
            const auto guide = paths::join(paths::programFolder(), QStringLiteral("Guide"));
            ui::shellOpen(paths::fromPath(paths::join(guide, QStringLiteral("Buildings.pdf"))));
        }
    } catch (...) {
        fsTrap.error();
    }
}
