// Running the chosen reports: each report database is built afresh before the report that reads
// it, and each report goes to its preview window or to the printer.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <optional>

#include "common/globals.h"
#include "common/reportgeneratorproblem.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/reportengine/reportengine_qt.h"
#include "platform/ui.h"
#include "reports/frmPrintReport.h"
#include "reports/hudreport.h"
#include "reports/report538.h"
#include "reports/reportcontents.h"
#include "reports/reportdatabases.h"

namespace {

using reportcontent::HudReport;

const QString kCRLF = QStringLiteral("\r\n");
// mHUDReport treats this number as its own failure, which it reports as a report-generator
// problem.
constexpr int kInvalidArgument = 3001;  // the database engine's "invalid argument"

// The reports in the order they run, with the box that chooses each.
enum class Run { HudAll, HudMissing, HudVacant, GeneralInformation, Buildings, UnitCertifications, Report538 };

struct RunSpec {
    Run run;
    QString title;  // of the preview window
    reportengine::Zoom zoom;
};

// Row i must describe the report that the i-th box of mView_Report chooses; if one list is
// reordered without the other, a report runs under the wrong title and zoom.
const RunSpec kRuns[] = {
    {Run::HudAll, reportcontent::title(HudReport::AllCertifications), reportengine::Zoom::fitWidth()},
    {Run::HudMissing, reportcontent::title(HudReport::MissingData), reportengine::Zoom::fitWidth()},
    {Run::HudVacant, reportcontent::title(HudReport::VacantUnits), reportengine::Zoom::fitWidth()},
    {Run::GeneralInformation, reportcontent::kGeneralInformationTitle, reportengine::Zoom::percent(90)},
    {Run::Buildings, reportcontent::kBuildingInformationTitle, reportengine::Zoom::percent(90)},
    {Run::UnitCertifications, reportcontent::kUnitCertificationsTitle, reportengine::Zoom::percent(100)},
    {Run::Report538, reportcontent::k538Title, reportengine::Zoom::percent(100)},
};

// HudAll gives AllCertifications, HudMissing gives MissingData, and any other run, in practice
// HudVacant, gives VacantUnits.
HudReport hudReportOf(Run run) {
    return run == Run::HudAll       ? HudReport::AllCertifications
           : run == Run::HudMissing ? HudReport::MissingData
                                    : HudReport::VacantUnits;
}

reportengine::Content hudContent(Run run) {
    // The vacant-units report reads the all-certifications database; only HudMissing reads the
    // missing-data one, just as mView_Report sets mHUDReportAll for those two cases.
    const hudreport::Build build =
        run == Run::HudMissing ? hudreport::Build::MissingData : hudreport::Build::AllCertifications;
    db::Database hud = reportdb::open(hudreport::database(build));
    return reportcontent::hudReport(hud, hudReportOf(run));
}

// A report of the open report file, for the current property.
reportengine::Content reportFileContent(Run run) {
    db::Database reportFile = db::Database::open(paths::toPath(gDBFullPath), true);
    switch (run) {
        case Run::GeneralInformation:
            return reportcontent::generalInformation(reportFile, gPropNumber);
        case Run::Buildings:
            return reportcontent::buildingInformation(reportFile, gPropNumber);
        // The default case covers UnitCertifications; only the three report-file runs reach this
        // function.
        default:
            return reportcontent::unitCertifications(reportFile, gPropNumber);
    }
}

// Clears the flag that holds the window's commands while reports run.
struct RunningFlag {
    // The destructor clears the flag on every exit from mView_Report, including the return after a
    // cancelled print and a caught exception.
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
    bool& flag_;
};

}  // namespace

// Goes through the seven boxes in kRuns order; for each checked box it builds that report's
// database, lays out the content, and then previews it or sends it to the printer.
void frmPrintReport::mView_Report(short sDestination) {
    FS_TRAP("frmPrintReport", "Sub mView_Report");
    RunningFlag running(running_);
    ui::BusyCursor busy;
    try {
        const std::array<QCheckBox*, 7> boxes{chkHUDReport[0], chkHUDReport[1], chkHUDReport[2], chkOption[0],
                                              chkOption[1],    chkOption[2],    chkOption[3]};
        // unloadAfterFailure sets unloaded_ after the window has closed, so the reports after the
        // failed one are never started.
        for (std::size_t i = 0; i < boxes.size() && !unloaded_; ++i) {
            if (!boxes[i]->isChecked()) {
                continue;
            }
            const RunSpec& spec = kRuns[i];
            std::optional<reportengine::Content> report;
            switch (spec.run) {
                case Run::HudAll:
                case Run::HudMissing:
                case Run::HudVacant:
                    // HudAll and HudVacant both rebuild the all-certifications database, so when
                    // both boxes are checked it is built twice.
                    mHUDReportAll = spec.run != Run::HudMissing;
                    if (mHUDReport()) {
                        report = hudContent(spec.run);
                    }
                    break;
                case Run::Report538:
                    if (m538Report()) {
                        db::Database the538 = reportdb::open(reportdb::Which::Report538);
                        report = reportcontent::report538(the538, cbo538Year->currentText());
                    }
                    break;
                default:
                    report = reportFileContent(spec.run);
                    break;
            }
            // Lets window events through while reports run; running_ keeps cmdOkCancel_Click from
            // starting a second run.
            ui::doEvents();
            if (!report || unloaded_) {
                continue;  // the build has told the user why
            }
            if (sDestination == ToWindow) {
                reportengine::preview(*report, spec.title, spec.zoom, this);
            } else if (!reportengine::print(*report, this)) {
                ui::msgBox(QStringLiteral("Print Job Cancelled"), ui::vbOKOnly);
                return;
            }
        }
    } catch (...) {
        fsTrap.error();
    }
}

// Returns runBuild's result; an invalid-argument error from the database engine is shown as a
// report-generator problem and closes the window.
bool frmPrintReport::mHUDReport() {
    FS_TRAP("frmPrintReport", "Sub mHUDReport");
    const OwnFailure generator{kInvalidArgument, QStringLiteral("Access Error"),
                               reportGeneratorProblemText(QStringLiteral("3001, mHUDReport"))};
    return runBuild(fsTrap, generator, [this] {
        hudreport::Request request;
        request.build = mHUDReportAll ? hudreport::Build::AllCertifications : hudreport::Build::MissingData;
        request.hudYear = cboHUDYear->currentText();
        request.allProperties = optAllOrProperty[0]->isChecked();
        request.propNumber = gPropNumber;
        request.caMode = gCAMode;
        request.reportFile = paths::toPath(gDBFullPath);
        ui::doEvents();
        // Empties the database, then compacts it, then fills it, so the fill always starts from an
        // empty, compacted database.
        hudreport::empty(request.build);
        ui::doEvents();
        // The string picks which database mCompact_HUD compacts; any other string would compact
        // nothing.
        mCompact_HUD(mHUDReportAll ? QStringLiteral("All") : QStringLiteral("Missing"));
        hudreport::fill(request);
    });
}

bool frmPrintReport::m538Report() {
    FS_TRAP("frmPrintReport", "Sub m538Report");
    // A duplicate-key error is the 538 build's own failure; it is told with this message and
    // closes the window.
    const OwnFailure duplicate{err::DuplicateKey, QStringLiteral("Process Error"),
                               QStringLiteral("There was a problem generating the 538 report (Error 3022).") + kCRLF +
                                   kCRLF +
                                   QStringLiteral("Try running the report again. If the problem persists please "
                                                  "contact Veltrane support at the numbers found in the Help\\About "
                                                  "menu at the top of the Home Page.")};
    return runBuild(fsTrap, duplicate, [this] {
        report538::empty();
        ui::doEvents();
        mCompact_586();
        report538::fill({cbo538Year->currentText(), gPropNumber, paths::toPath(gDBFullPath)});
    });
}

// Returns true only when the build returns normally; an AppError with the own number shows
// own.text and closes the window, and any other AppError or exception goes to the trap, with false
// in every failure case.
bool frmPrintReport::runBuild(FsTrap& trap, const OwnFailure& own, const std::function<void()>& build) {
    try {
        build();
        return true;
    } catch (const AppError& e) {
        if (e.number != own.number) {
            trap.error(e);
            return false;
        }
        ui::msgBox(own.text, ui::vbOKOnly | ui::vbExclamation, own.title);
        unloadAfterFailure();
    } catch (...) {
        trap.error();
    }
    return false;
}

void frmPrintReport::mCompact_HUD(const QString& sWhichOne) {
    FS_TRAP("frmPrintReport", "Sub mCompact_HUD");
    // Only "All" and "Missing" are recognised; any other value returns without compacting
    // anything.
    const bool missing = sWhichOne == QLatin1String("Missing");
    if (!missing && sWhichOne != QLatin1String("All")) {
        return;
    }
    const reportdb::Which which = missing ? reportdb::Which::HUDMissing : reportdb::Which::HUDAll;
    try {
        reportdb::compact(which);
        ui::doEvents();
    } catch (const AppError& e) {
        // When another process holds the file exclusively, the user is shown its path; a damaged
        // database is ignored silently; neither case stops mHUDReport from going on to fill the
        // database.
        if (e.number == err::OpenedExclusively) {
            ui::msgBox(QStringLiteral("RAZ Report File Name: ") + paths::fromPath(reportdb::path(which)) + kCRLF +
                           kCRLF + e.description + QStringLiteral("' (error 3356)") + kCRLF + kCRLF,
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("File In Use"));
        } else if (e.number != err::DatabaseDamaged) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPrintReport::mCompact_586() {
    FS_TRAP("frmPrintReport", "Sub mCompact_586");
    try {
        reportdb::compact(reportdb::Which::Report538);
        ui::doEvents();
    } catch (const AppError& e) {
        // A database held by another program or damaged is filled as it is.
        if (e.number != err::PermissionDenied && e.number != err::DatabaseDamaged &&
            e.number != err::OpenedExclusively) {
            // Errors are not passed on, so m538Report still fills the database after a failed
            // compact.
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmPrintReport::unloadAfterFailure() {
    // The flag is set before reject so that mView_Report, which checks unloaded_ after each
    // report, stops the remaining runs.
    unloaded_ = true;
    reject();
}
