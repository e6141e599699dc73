// The answers of the maintenance dialog's two questions.
#include <QCheckBox>
#include <filesystem>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmAnnounce.h"
#include "reportfile/reportfile_hooks.h"

namespace {

// Without an installed propertyCount hook this gives 0, so the existing-file answer then takes the
// missing-property path.
int propertyCount() {
    const auto& count = setupreport::mainWindowHooks().propertyCount;
    return count ? count() : 0;
}

// Does nothing when the main window installed no fileOpen hook.
void fileOpen(const QString& mode) {
    if (const auto& open = setupreport::mainWindowHooks().fileOpen) {
        open(mode);
    }
}

// A new report file was made and taken up: the set-up was accepted and the main window holds a
// report file that exists.
bool newFileTakenUp() {
    // The error_code overload of is_regular_file makes a failed check return false instead of
    // throwing. gSetupCancelled is true here when the set-up ended Accepted, as
    // frmSetupReport::unloadDialog maps it.
    std::error_code ec;
    return gSetupCancelled && !gFileName.isEmpty() && !gDBFullPath.isEmpty() &&
           std::filesystem::is_regular_file(paths::toPath(gDBFullPath), ec);
}

}  // namespace

void frmAnnounce::cmdYesNo_Click(int index) {
    FS_TRAP("frmAnnounce", "Sub cmdYesNo_Click");
    try {
        switch (index) {
            case 0:
                gAnnounceAnswer = QStringLiteral("Yes");
                break;
            case 1:
                gAnnounceAnswer = QStringLiteral("No");
                break;
            case 2:
                // With no property in the loaded file, the answer becomes "ShowAddProp" instead of
                // an import, after the user is told why.
                if (propertyCount() == 0) {
                    ui::msgBox(QStringLiteral("The current RAZ database file '") + gUpgradeFileName +
                                   QStringLiteral("' does not contain any properties. You'll need to add a new "
                                                  "property before you can Import XML data into the RAZ database."),
                               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Property"));
                    gXMLImportAnswer = QStringLiteral("ShowAddProp");
                } else {
                    gXMLImportAnswer = QStringLiteral("XMLCurr");
                }
                break;
            // answerNewFile closes the dialog itself only when the user agrees, so this case
            // returns before switchStep and unloadDialog; a No leaves the dialog open on the
            // question.
            case 3:
                answerNewFile();
                return;
            case 4:
                gXMLImportAnswer = QStringLiteral("Cancel");
                break;
            // An index outside 0 to 4 changes no answer and leaves the dialog open.
            default:
                return;
        }
        // The answer global is set first, then the HUD switch is read, and only then is the dialog
        // closed.
        switchStep();
        unloadDialog();
    } catch (const AppError& e) {
        // A SilentExit error ends the click without any report.
        if (e.number != err::SilentExit) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The import into a new file: the file is made first, and the import follows only into a file
// that was really made and opened.
void frmAnnounce::answerNewFile() {
    const int answer =
        ui::msgBox(QStringLiteral("An RAZ database must first be created before you can Import an XML file.\n\n"
                                  "Do you want to create a NEW RAZ database file now?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Createw New RAZ File"));
    if (answer != ui::vbYes) {
        return;
    }
    // The flag is raised and the dialog closed before the new-file set-up is opened.
    gAddPropFromXML = true;
    unloadDialog();
    // Reset so that newFileTakenUp sees true only when this set-up was accepted, not a value left
    // by an earlier one.
    gSetupCancelled = false;
    fileOpen(QStringLiteral("New"));
    // Pending events run before the result of the set-up is checked.
    ui::doEvents();
    if (newFileTakenUp()) {
        fileOpen(QStringLiteral("XMLCurr"));
    }
}

void frmAnnounce::switchStep() {
    if (gAnnounceMode != QLatin1String("HUDWarning")) {
        return;
    }
    // A ticked check box turns the notice off, so gHUDWarningYes becomes false.
    gHUDWarningYes = !chkTurnOffNotice->isChecked();
    if (const auto& show = setupreport::mainWindowHooks().showHudWarningSwitch) {
        show(gHUDWarningYes);
    }
}
