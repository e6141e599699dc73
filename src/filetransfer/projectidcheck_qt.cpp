// The home page's CTCAC# reconciliation: the run with its banner and issue controls, the issues
// message, the "Show Issues" and "Help" buttons and the "Validate CTCAC IDs" command.
#include "common/globals.h"
#include "common/guidedocument.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/homepagehooks.h"
#include "filetransfer/issuesreport_qt.h"
#include "filetransfer/issuestexts.h"
#include "filetransfer/projectidcheck.h"
#include "filetransfer/reconcile.h"
#include "filetransfer/statelists.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// What the last run found; the issues message reads it.
reconcile::Findings& lastFindings() {
    // Holds the findings of the latest run that produced any; a run that finds no usable list or
    // fails before its findings leaves it unchanged. Before any run it holds a default Findings,
    // which reads as clean with no issue.
    static reconcile::Findings findings;
    return findings;
}

// The home page reconciles whenever it activates the report file; a missing list is told there
// once a run, not at every activation.
bool& toldListProblem() {
    // Set once a TellOnce run has shown the list problem; nothing in this file clears it again.
    static bool told = false;
    return told;
}

}  // namespace

// Returns nothing when the state list could not be used or an error was trapped before the
// findings came back; otherwise it returns whether the run was clean. The busy cursor and the
// validating indicator bracket the whole run, and doEvents lets the indicator paint before the
// work starts and after it ends.
std::optional<bool> gRunProjectIDValidation(ListProblem tell) {
    FS_TRAP("frmMain", "Function mProjectIDValidate");
    const transfer::HomePageHooks& hooks = transfer::homePageHooks();
    ui::BusyCursor busy;
    transfer::callHook(hooks.showValidating, true);
    ui::doEvents();
    gSelectedProjectID.clear();
    gSelectedPropName.clear();
    std::optional<bool> clean;
    try {
        const reconcile::Outcome outcome = reconcile::reconcileProjectIDs(paths::toPath(gDBFullPath), gReportingYear);
        if (outcome.findings) {
            lastFindings() = *outcome.findings;
            transfer::callHook(hooks.marksWritten);
            clean = outcome.findings->clean;
            transfer::callHook(hooks.showIssueControls, !*clean);
            if (*clean) {
                transfer::callHook(hooks.returnToCurrentProperty);
            }
        } else if (tell == ListProblem::Tell || !toldListProblem()) {
            // With Tell the message shows every time and the flag is left alone. With TellOnce it
            // shows only while the flag is unset, and the flag is then set, so later TellOnce runs
            // stay quiet.
            toldListProblem() = toldListProblem() || tell == ListProblem::TellOnce;
            ui::msgBox(outcome.problem, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("CTCAC Property List"));
        }
    } catch (...) {
        fsTrap.error();
    }
    transfer::callHook(hooks.showValidating, false);
    ui::doEvents();
    return clean;
}

// A run without findings counts as not clean here.
bool mProjectIDValidate() { return gRunProjectIDValidation(ListProblem::TellOnce).value_or(false); }

void mProjectIDValidateMessage() {
    FS_TRAP("frmMain", "Sub mProjectIDValidateMessage");
    try {
        const reconcile::Findings& f = lastFindings();
        const QString text = issuestext::issuesMessage(f.invalidProjectID, f.dupeProps, f.missingHUDEvents,
                                                       readSetting(QStringLiteral("Support"), QStringLiteral("Phone")));
        // Yes opens the property issues report; No just closes the message.
        if (ui::msgBox(text, ui::vbYesNo | ui::vbExclamation, issuestext::kIssuesTitle) == ui::vbYes) {
            gShowPropertyIssuesReport();
        }
    } catch (...) {
        fsTrap.error();
    }
}

void mValidateProjectIDs() {
    const std::optional<bool> clean = gRunProjectIDValidation(ListProblem::Tell);
    if (!clean) {
        return;
    }
    if (*clean) {
        ui::msgBox(QStringLiteral("No Issues Found"), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("No Issues Found"));
    } else {
        mProjectIDValidateMessage();
    }
}

// The report opens even after a clean run, following the "No Issues" note, and is then sorted by
// issue; a run without findings opens nothing.
void mShowIssues() {
    const std::optional<bool> clean = gRunProjectIDValidation(ListProblem::Tell);
    if (!clean) {
        return;
    }
    if (*clean) {
        ui::msgBox(QStringLiteral("No Issues"), ui::vbOKOnly);
    }
    gShowPropertyIssuesReport();
    transfer::callHook(transfer::homePageHooks().sortByIssues);
}

void mShowIssuesHelp() { gOpenGuideDocument(QStringLiteral("CA ProjectID Verification _2019_.pdf")); }
