// The Transfer command of the main window: the checks before a report file may be sent, then the
// send package (transferpackage_qt.cpp). Every refusal tells why and ends the command with the
// report file, the settings and the logs as they were.

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/homepagehooks.h"
#include "filetransfer/projectidcheck.h"
#include "filetransfer/sendchecks.h"
#include "filetransfer/statelists.h"
#include "filetransfer/transferpackage_qt.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/frmPropertyCAGet.h"
#include "propertyeditor/hudprojectlist.h"
#include "verification/frmValidation.h"
#include "verification/hudverification.h"
#include "verification/validationrun.h"

namespace {

int askOrTell(const sendcheck::Message& message) { return ui::msgBox(message.text, message.style, message.title); }

QString settingsValue(const char* section, const char* key) {
    return gReadIni(QLatin1String(section), QLatin1String(key), settingsPath(kSettingsIni));
}

// Maryland's data go to its own agency.
bool marylandRefused() {
    if (settingsValue("Parameters", "State") != QLatin1String("MD")) {
        return false;
    }
    askOrTell(sendcheck::maryland());
    return true;
}

// With automatic updates off the program does not exchange files with the server.
bool autoUpdateDeclined() {
    if (settingsValue("Update", "AutoUpdate") != QLatin1String("OFF")) {
        return false;
    }
    if (askOrTell(sendcheck::autoUpdateOff()) != ui::vbYes) {
        return true;
    }
    gWriteIni(QStringLiteral("Update"), QStringLiteral("AutoUpdate"), QStringLiteral("ON"), settingsPath(kSettingsIni));
    return false;
}

QWidget* homeWindow() {
    const transfer::HomePageHooks& hooks = transfer::homePageHooks();
    return hooks.owner ? hooks.owner() : nullptr;
}

// The current property's project ID must be a designated HUD project; the user may pick one and
// edit the property, and starts the command again afterwards.
bool designatedHUDProjectPasses() {
    const std::optional<bool> designated = isDesignatedHUDProject(gProjectID);
    if (!designated) {
        askOrTell(sendcheck::hudListUnavailable());
        return false;
    }
    if (*designated) {
        return true;
    }
    const sendcheck::Message question = sendcheck::notDesignatedHUDProject(
        gProjectID, gPropertyName, readSetting(QStringLiteral("Support"), QStringLiteral("Phone")));
    if (askOrTell(question) != ui::vbYes) {
        return false;
    }
    gShowMode = QStringLiteral("RAZ_PIN");
    {
        frmPropertyCAGet list(homeWindow());
        ui::showModal(list);
    }
    gAddEditMode = QStringLiteral("Edit");
    if (gPropPicked) {
        frmProperty editor(homeWindow());
        ui::showModal(editor);
        transfer::callHook(transfer::homePageHooks().propertyEdited);
    }
    return false;
}

bool propertyPasses(const sendcheck::PropertyToSend& property, bool& reconciled) {
    if (property.name.isEmpty()) {
        askOrTell(sendcheck::missingName());
        return false;
    }
    if (property.state.isEmpty()) {
        askOrTell(sendcheck::missingState(property.name));
        return false;
    }
    if (gCAMode) {
        if (!reconciled) {
            reconciled = true;
            const std::optional<bool> clean = gRunProjectIDValidation(ListProblem::Tell);
            if (clean == false) {
                mProjectIDValidateMessage();
            }
            if (clean != true) {
                return false;
            }
        }
        if (property.pinFormatStatus == QLatin1String("X")) {
            askOrTell(sendcheck::badCTCACFormat(property.name));
            return false;
        }
    }
    if (!gIsMonitor && gState == QLatin1String("HI") && !designatedHUDProjectPasses()) {
        return false;
    }
    return property.badBins == 0 || askOrTell(sendcheck::badBins(property.name, property.badBins)) != ui::vbYes;
}

// RAZ edition: the user may still send a report with missing information, or look at it in the
// validation window (the one already open, if the user has it open).
bool missingInformationPasses(db::Database& report) {
    const bool problemFound = validation::validateReportFile(report).problemFound;
    gValidationRun = !problemFound;
    if (!problemFound || askOrTell(sendcheck::missingInformation()) == ui::vbOK) {
        return true;
    }
    frmValidation::showWindow();
    return false;
}

bool checksPass(db::Database& report) {
    const std::vector<sendcheck::PropertyToSend> properties = sendcheck::propertiesInNameOrder(report);
    if (properties.empty()) {
        askOrTell(sendcheck::noData());
        return false;
    }
    bool reconciled = false;
    for (const sendcheck::PropertyToSend& property : properties) {
        if (!propertyPasses(property, reconciled)) {
            return false;
        }
    }
    if (!gCAMode && !missingInformationPasses(report)) {
        return false;
    }
    if (gHUDValidationWarnUser()) {
        transfer::callHook(transfer::homePageHooks().refreshGrids);
    }
    return true;
}

// The errors the command tells itself: the report file, or a file made from it, cannot be used
// (missing, in use, locked, not readable).
bool toldAsAccessError(const AppError& e) {
    int named = e.number;
    switch (e.number) {
        case err::InvalidProcedureCall:
        case err::BadFileNameOrNumber:
        case err::FileNotFound:
        case err::DiskError:
        case err::DbFileNotFound:
        case err::PathNotValid:
        case err::FileInUse:
        case err::CouldNotLock:
        case err::CannotOpenFile:
            break;
        case 3001:
            named = err::DiskError;
            break;
        case 196344:
        case -196344:
            named = 196344;
            break;
        default:
            return false;
    }
    askOrTell(sendcheck::accessError(gDBFullPath, named));
    return true;
}

}  // namespace

void mTransferToVeltrane() {
    FS_TRAP("frmMain", "Sub mnuFileTransferToVeltrane_Click");
    try {
        if (marylandRefused() || autoUpdateDeclined()) {
            return;
        }
        db::Database report = db::Database::open(paths::toPath(gDBFullPath));
        bool passed = false;
        {
            ui::BusyCursor busy;
            passed = checksPass(report);
        }
        if (passed) {
            gSendReportPackage(report);
        }
    } catch (const AppError& e) {
        if (e.number == err::ObjectNotSet || toldAsAccessError(e)) {
            return;
        }
        fsTrap.error(e);
    } catch (...) {
        fsTrap.error();
    }
}
