// The BIN check procedures of the building windows.
#include <QLineEdit>

#include "buildingeditor/binformat.h"
#include "buildingeditor/buildingform_qt.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

namespace {

// A check left by an error returns the verdict it held at that moment; error 9999 leaves without
// a message of its own.
void trapBINError(FsTrap& trap, const AppError& e) {
    if (e.number != err::SilentExit) {
        trap.error(e);
    }
}

}  // namespace

// Sets mLettersFound as a side effect; after a trapped error it returns the typed text unchanged.
QString BuildingForm::mCleanString(const QString& text) {
    FS_TRAP(moduleName(), QStringLiteral("Function mCleanString"));
    try {
        const binformat::Cleaned cleaned = binformat::clean(text);
        mLettersFound = cleaned.lettersFound;
        return cleaned.text;
    } catch (const AppError& e) {
        trapBINError(fsTrap, e);
    } catch (...) {
        fsTrap.error();
    }
    return text;
}

// Leaves the box untouched and skips the state code; a trapped error gives true, so the error
// itself blocks nothing.
bool BuildingForm::mFormatBIN_Silent() {
    FS_TRAP(moduleName(), QStringLiteral("Function mFormatBIN_Silent"));
    try {
        const binformat::Cleaned cleaned = binformat::clean(txtBuilding[BINBox]->text());
        mLettersFound = cleaned.lettersFound;
        return binformat::passesLettersAndLength(cleaned);
    } catch (const AppError& e) {
        trapBINError(fsTrap, e);
    } catch (...) {
        fsTrap.error();
    }
    return true;
}

// "Loud" shows the first fault and stops before any rewrite; any other mode runs every test and
// rewrites the box. The result is false on any fault.
bool BuildingForm::mFormatBIN(const QString& mode) {
    FS_TRAP(moduleName(), QStringLiteral("Function mFormatBIN"));
    QLineEdit* box = txtBuilding[BINBox];
    bool result = true;
    try {
        const bool loud = mode == QLatin1String("Loud");
        const binformat::Verdict verdict = binformat::check(box->text());
        mLettersFound = verdict.cleaned.lettersFound;
        // The mark is set for a HUD form's state-code fault in either mode; saveOnOK clears it
        // before its own call.
        if (verdict.fault == binformat::Fault::StateCode && isHUDForm()) {
            mBINStatus = QStringLiteral("X");
        }
        if (loud && !verdict.ok()) {
            ui::msgBox(binformat::message(verdict), ui::vbOKOnly | ui::vbExclamation, binformat::kMessageTitle);
            if (verdict.fault == binformat::Fault::Letters) {
                // Only a letters fault changes the box in the loud path, and then it shows the
                // cleaned text without hyphens.
                box->setText(verdict.cleaned.text);
            }
            box->setFocus();
            // A HUD bond property's state-code fault keeps the box's current colour; every other
            // fault turns it blue.
            const bool keepColour = verdict.fault == binformat::Fault::StateCode && isHUDForm() && isBondProperty();
            if (!keepColour) {
                colourBox(box, attentionBlue());
            }
            return false;
        }
        // Silently every test runs and the box is rewritten whatever their verdict.
        result = verdict.ok();
        // Cleaned and then masked: "md 08 10101" becomes "MD0810101", then "MD-08-10101".
        box->setText(verdict.cleaned.text);
        box->setText(binformat::standardForm(box->text()));
        // Reached in loud mode only when the verdict is ok, so this is the success box; saveOnOK
        // sets mOKPressed first, which keeps it from showing during OK.
        if (loud && !mOKPressed) {
            ui::msgBox(binformat::message(verdict), ui::vbOKOnly | ui::vbExclamation, binformat::kSuccessTitle);
        }
        if (!result) {
            colourBox(box, attentionBlue());
        }
    } catch (const AppError& e) {
        trapBINError(fsTrap, e);
    } catch (...) {
        fsTrap.error();
    }
    return result;
}

// The verdict is ignored: the button only shows it and rewrites the box.
void BuildingForm::cmdVerifyFormat_Click() { mFormatBIN(QStringLiteral("Loud")); }
