// Before anything is written, every building and unit of the file that the report file does not
// hold for the current property is confirmed by the user, twice, or the run stops: an unknown BIN
// or unit number may be a number that differs between the management software and the report file.
// Letter case does not make a BIN or unit number unknown (the database compares text without it).
#include "common/globals.h"
#include "platform/ui.h"
#include "xmlimport/processmessages.h"
#include "xmlimport/xmlprocessor.h"

namespace {

constexpr int kConfirmStyle = ui::vbOKCancel | ui::vbExclamation;
constexpr int kContinueStyle = ui::vbYesNo | ui::vbQuestion;

}  // namespace

bool XMLProcessor::reconcileBuildingsAndUnits() {
    newBuildings_ = 0;
    newUnits_ = 0;
    noNewBuildingPrompt_ = false;
    noNewUnitPrompt_ = false;
    db::Recordset buildings = staging_.openRecordset(QStringLiteral("SELECT [BIN] FROM [building] ORDER BY [BIN]"));
    for (; !buildings.eof(); buildings.moveNext()) {
        const QString bin = buildings[QStringLiteral("BIN")].toString();
        if (!buildingAccepted(bin) || !unitsOfBuildingAccepted(bin)) {
            ask(processmsg::importCanceledText(), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Import Canceled"));
            return false;
        }
    }
    return true;
}

bool XMLProcessor::buildingAccepted(const QString& bin) {
    const bool known =
        !report_
             .scalar(QStringLiteral("SELECT 1 FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?"),
                     {gPropNumber, bin})
             .isNull();
    if (known || noNewBuildingPrompt_) {
        return true;
    }
    if (newBuildings_ > 1 && ask(processmsg::continuingBuildingsText(newBuildings_), kContinueStyle,
                                 QStringLiteral("Verify Continuing Building Import")) == ui::vbYes) {
        noNewBuildingPrompt_ = true;  // this one and every later one, without being counted
        return true;
    }
    if (!confirmedTwice(processmsg::newBuildingText(bin), processmsg::newBuildingAgainText(bin),
                        QStringLiteral("Verify Import New Building"))) {
        return false;
    }
    ++newBuildings_;
    return true;
}

// The file's units of the building under the current property's Project ID. Once the user chose
// to import new units without being asked, the rest of the building's units are not looked at.
bool XMLProcessor::unitsOfBuildingAccepted(const QString& bin) {
    db::Recordset units = staging_.openRecordset(
        QStringLiteral(
            "SELECT [BIN], [UnitNumber] FROM [unit] WHERE [ProjectID] = ? AND [BIN] = ? ORDER BY [UnitNumber]"),
        {gProjectID, bin});
    for (; !units.eof(); units.moveNext()) {
        const QString unitBIN = units[QStringLiteral("BIN")].toString();
        const QString unitNumber = units[QStringLiteral("UnitNumber")].toString();
        const bool known = !report_
                                .scalar(QStringLiteral("SELECT 1 FROM [Units] WHERE [PropNumber] = ? AND "
                                                       "[BldgNumber] = ? AND [UnitID] = ?"),
                                        {gPropNumber, unitBIN, unitNumber})
                                .isNull();
        if (known) {
            continue;
        }
        if (noNewUnitPrompt_) {
            return true;
        }
        if (newUnits_ > 1 && ask(processmsg::continuingUnitsText(newUnits_), kContinueStyle,
                                 QStringLiteral("Verify Continuing Unit Import")) == ui::vbYes) {
            noNewUnitPrompt_ = true;
            return true;
        }
        if (!confirmedTwice(processmsg::newUnitText(unitNumber, bin), processmsg::newUnitAgainText(unitNumber, bin),
                            QStringLiteral("Verify Import New Unit"))) {
            return false;
        }
        ++newUnits_;
    }
    return true;
}

bool XMLProcessor::confirmedTwice(const QString& first, const QString& second, const QString& title) {
    return ask(first, kConfirmStyle, title) == ui::vbOK && ask(second, kConfirmStyle, title) == ui::vbOK;
}
