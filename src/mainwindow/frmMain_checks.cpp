// The home page's checks and support links: the HUD verification button, the validation window,
// the remote-support question and the notices.
#include <filesystem>

#include "certification/frmUnitsCAEvent.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/statelists.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "platform/datagrid_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/frmProperty.h"
#include "verification/frmValidation.h"

using hometext::kCRLF;

namespace {

// True only when a path is set and names an existing regular file. The error_code overload makes a
// filesystem error count as false instead of throwing.
bool reportFileOpen() {
    std::error_code ec;
    return !gDBFullPath.isEmpty() && std::filesystem::is_regular_file(paths::toPath(gDBFullPath), ec);
}

}  // namespace

// The button reports completion with a message; a double-click on the frame runs the same
// verification silently.
void frmMain::cmdVerifyHUD_Click() { runHudVerification(true); }

void frmMain::Frame1_DblClick() { runHudVerification(false); }

// The maintenance dialog re-marks missing HUD data (every property while a whole-file check is
// requested, else the current one). Without a report file there is nothing to verify, and no
// "Process Completed" either.
void frmMain::runHudVerification(bool sayDone) {
    if (!reportFileOpen()) {
        return;
    }
    // gHUDCheckRun is false only while the announce runs, the same pattern decideHudVerification
    // uses for an XML import, and it is left true afterwards.
    gHUDCheckRun = false;
    showAnnounce(QStringLiteral("HUDLocateMissing_ALL_Data"));
    gHUDCheckRun = true;
    // Each bound grid is read again so the marks just written show as the blue highlights the
    // message describes.
    refreshGrids();
    if (sayDone) {
        ui::msgBox(QStringLiteral("The HUD data verification process has been performed.") + kCRLF + kCRLF +
                       QStringLiteral("Blue highlights indicate areas missing HUD requested data."),
                   ui::vbOKOnly | ui::vbInformation, QStringLiteral("Process Completed"));
    }
}

void frmMain::cmdValidate_Click() {
    FS_TRAP("frmMain", "Sub cmdValidate_Click");
    frmValidation::showWindow();
}

// Nothing happens when no property list is bound or the place's property number is not in it.
// Otherwise that property becomes current and is scrolled to the saved visible row.
void frmMain::showValidationPlace(const validation::Place& place, bool openEditor) {
    FS_TRAP("frmMain", "Sub showValidationPlace");
    try {
        if (!datProperty.hasRecordset() || datProperty.findFirst(QStringLiteral("PropNumber"), place.propNumber) < 0) {
            return;
        }
        grdProperty->scrollRowTo(datProperty.currentRow(), vPropGridRow);
        // The row change makes the building and unit of these numbers current when they are listed.
        bPropGridNav = false;
        bBldgGridNav = false;
        // An empty bin or unit ID leaves gBldgNumber or gUnitID unchanged.
        if (!place.bin.isEmpty()) {
            gBldgNumber = place.bin;
        }
        if (!place.unitID.isEmpty()) {
            gUnitID = place.unitID;
        }
        mRowChangeProp();
        selectCurrentRow(grdProperty);
        // The editor opens only after the row change, so it works on the records the place names.
        if (openEditor) {
            openValidationEditor(place);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// Each editor maps to an existing command click. For example, Editor::Management sets start tab 2
// and runs the property Edit command, and Editor::NewBuilding runs the building Add command.
void frmMain::openValidationEditor(const validation::Place& place) {
    using validation::Editor;
    const Editor editor = place.editor;
    switch (editor) {
        case Editor::Property:
        case Editor::Owner:
        case Editor::Management:
        case Editor::Totals:
            // The property editor's tabs: information, owner, management, buildings and units.
            frmProperty::setStartTab(editor == Editor::Owner        ? 1
                                     : editor == Editor::Management ? 2
                                     : editor == Editor::Totals     ? 3
                                                                    : 0);
            cmdProperty_Click(1);
            break;
        case Editor::NewBuilding:
            cmdBuilding_Click(0);
            break;
        case Editor::Building:
            cmdBuilding_Click(1);
            break;
        case Editor::NewUnit:
            cmdUnit_Click(0);
            break;
        case Editor::Unit:
            cmdUnit_Click(1);
            break;
        case Editor::Certifications:
            // When the place carries a certification spot, its date, type and number become the
            // start certification. The number is narrowed to short and the first key member is
            // left empty.
            if (const std::optional<validation::CertificationSpot>& spot = place.certification) {
                frmUnitsCAEvent::setStartCertification(unitentry::CertificationKey{
                    {}, spot->eventDate, spot->eventType, static_cast<short>(spot->eventNumber)});
            }
            cmdUnit_Click(3);
            frmUnitsCAEvent::setStartCertification(std::nullopt);  // the window did not open: not the next one
            break;
        // With no editor named, the place is only navigated to.
        case Editor::None:
            break;
    }
}

void frmMain::cmdGetCAFiles_Click() {}

// longForm adds the paragraph about answering the prompts. Only a Yes opens the page stored under
// Support/RemoteSupportPage in the settings.
void frmMain::askRemoteSupport(bool longForm) {
    QString text = QStringLiteral("This will allow Veltrane support to access your computer with your permission.") +
                   kCRLF + kCRLF +
                   QStringLiteral("A support technician must on the telephone with you for this to work.");
    if (longForm) {
        text += kCRLF + kCRLF +
                QStringLiteral(
                    "If you select Yes to continue please respond to all the screen prompts in the "
                    "affirmative (i.e. Yes, Ok, Allow, Unblock, etc.)");
    }
    text += kCRLF + kCRLF + QStringLiteral("Do you want to continue?");
    if (ui::msgBox(text, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Access")) == ui::vbYes) {
        ui::shellOpen(readSetting(QStringLiteral("Support"), QStringLiteral("RemoteSupportPage")));
    }
}

// Label3 asks the short form of the question; lblLogMeIn asks the long form.
void frmMain::Label3_Click() { askRemoteSupport(false); }

void frmMain::lblLogMeIn_Click() { askRemoteSupport(true); }

void frmMain::lblLogMeIn_DblClick() {}

// The index is ignored, so every label of this array shows the same notice.
void frmMain::Label5_Click(int /*index*/) {
    ui::msgBox(QStringLiteral("FROM: The Compliance Program Analyst at the Rudaruvuro Rud Adozuz Ivoziruvid "
                              "Eravizuvi (CTCAC).") +
                   kCRLF + kCRLF +
                   QStringLiteral("For 2021, if a project did not complete a household\u2019s 2021 recertification due "
                                  "to IRS Notice 2020-53 and CTCAC guidance,") +
                   QStringLiteral("then no data for that household is required to be reported to Veltrane (initial "
                                  "certifications are still required to be reported).") +
                   kCRLF + kCRLF +
                   QStringLiteral("If your property continued to complete recertifications, then you should be "
                                  "submitting the 2021 data to Veltrane."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("CTCAC 2021 Covid Response"));
}

void frmMain::lblITSupport_Click() {
    gOpenGuideDocument(QStringLiteral("CA_Veltrane Install and Config Info (2024).pdf"));
}

// A double-click starts the download of requested CA properties.
void frmMain::lblGetDB_DblClick() { mDownloadRequestedCAProps(); }

void frmMain::lblGetRazFile_DblClick() {}
