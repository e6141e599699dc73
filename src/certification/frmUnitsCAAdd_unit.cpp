// The unit frame: its boxes and the unit save.
#include <QCheckBox>
#include <QLineEdit>

#include "certification/entryfields_qt.h"
#include "certification/entrymessages.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/unitsave.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

using namespace unitentry;

void frmUnitsCAAdd::connectUnitFrame() {
    // Unit ID, bedrooms and square footage recolour on every change and select their text on
    // focus; only bedrooms and square footage are limited to digits, backspace and clipboard keys.
    for (QLineEdit* box : {txtUnitID, txtNumBedrooms, txtSqFt}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtUnitField_Change(box); });
        entryfields::onFocus(box, [box] { gSelText(box); });
    }
    for (QLineEdit* box : {txtNumBedrooms, txtSqFt}) {
        entryfields::filterKeys(box, [](int code) {
            return entryfields::isDigitKey(code) || code == entryfields::kBackspace ||
                   entryfields::isClipboardKey(code);
        });
    }
}

void frmUnitsCAAdd::txtUnitField_Change(QLineEdit* box) {
    // An empty box takes the required colour, any text the window colour.
    entryfields::setBackColour(box,
                               box->text().isEmpty() ? entryfields::requiredColour() : entryfields::windowColour());
}

void frmUnitsCAAdd::fillStoredUnit() {
    db::Params params;
    // unitWhere builds the WHERE clause for the current unit key, adding its values to params for
    // the query.
    const QString where = unitWhere(currentUnitKey(), params);
    db::Recordset unit = db_.openRecordset(QStringLiteral("SELECT * FROM [Units] WHERE ") + where, params);
    // No row raises NoCurrentRecord to the caller instead of leaving the boxes blank.
    if (unit.eof()) {
        throw AppError(err::NoCurrentRecord);
    }
    txtUnitID->setText(unit[QStringLiteral("UnitID")].toString());
    txtNumBedrooms->setText(unit[QStringLiteral("NumOfBedrooms")].toString());
    txtSqFt->setText(unit[QStringLiteral("SquareFootage")].toString());
    chkVacantUnit->setChecked(unit[QStringLiteral("isVacant")].toBool());
}

UnitEntry frmUnitsCAAdd::unitEntry() const {
    return UnitEntry{txtUnitID->text(), txtNumBedrooms->text(), txtSqFt->text(), chkVacantUnit->isChecked()};
}

void frmUnitsCAAdd::mSaveUnit(const QString& sAddEdit) {
    FS_TRAP("frmUnitsCAAdd", "Sub mSaveUnit");
    bSaveFailed = false;
    const UnitEntry entry = unitEntry();
    try {
        // The refusal's field indexes the boxes in order 0 unit ID, 1 bedrooms, 2 square footage;
        // focus goes there and the save stops.
        if (const std::optional<UnitRefusal> refusal = checkUnitEntry(entry)) {
            ui::msgBox(refusal->text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Information"));
            const std::array<QLineEdit*, 3> boxes{txtUnitID, txtNumBedrooms, txtSqFt};
            boxes.at(static_cast<std::size_t>(refusal->field))->setFocus();
            bSaveFailed = true;
            return;
        }
        // sAddEdit "Add" inserts, any other value updates the current unit; a Duplicate result
        // names the unit ID and gBldgNumber and returns focus to the unit ID.
        if (saveUnit(db_, currentUnitKey(), entry, sAddEdit == QLatin1String("Add")) == UnitSaveResult::Duplicate) {
            ui::msgBox(duplicateUnitText(entry.unitID, gBldgNumber), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Duplicate Unit Exists"));
            txtUnitID->setFocus();
            bSaveFailed = true;
            return;
        }
        // gUnitID changes only after a save that was neither refused nor a duplicate and raised
        // nothing.
        gUnitID = entry.unitID;
    } catch (const AppError& e) {
        reportSaveError(e, QStringLiteral("mSaveUnit"), fsTrap);
    } catch (...) {
        fsTrap.error();
        bSaveFailed = true;
    }
}
