// Activating the open report file on the home page (mSetDatabase): outdated HUD marks emptied, the
// property list bound in its sort order, the yearly HUD verification decided, the "Did not
// respond" codes kept current.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "common/rowsindex.h"
#include "errortrap/modZizeVedi.h"
#include "filetransfer/statelists.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homepagetexts.h"
#include "mainwindow/homesort.h"
#include "mainwindow/reportactivation.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"

using hometext::withAdvice;

namespace {

template <std::size_t N>
int checkedOption(const std::array<QRadioButton*, N>& options) {
    return formbuild::checkedIndex(options, 1);
}

// The file has just been opened for an XML import (the set-up dialog's mode is still set).
bool xmlImportActivation() { return gSetupMode == QLatin1String("XMLNew") || gSetupMode == QLatin1String("XMLCurr"); }

// Counts Property rows whose named field holds 'X'. The name is put into the SQL text as a column,
// so only fixed field names such as HUDMissingData are passed.
bool anyMarked(db::Database& db, const char* field) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Property] WHERE [%1] = 'X'").arg(QLatin1String(field)))
               .toLongLong() > 0;
}

}  // namespace

// Returns true on success and for the three error numbers reportMSetDatabaseError accepts. Every
// other failure returns false after the home page drops the file.
bool frmMain::mSetDatabase() {
    FS_TRAP("frmMain", "Sub mSetDatabase");
    // redrawOff records whether redrawing was switched off, so the AppError handler turns it back
    // on only when needed.
    bool redrawOff = false;
    try {
        db::Database db = db::Database::open(paths::toPath(gDBFullPath));
        rowsindex::ensureStartIndexes(db);
        // Outdated marks are emptied before the grid is bound, so the rows read next never show
        // them.
        if (activation::hudMarksOutdated(db, gCAMode, xmlImportActivation(), gReportingYear)) {
            activation::clearHudMarks(db);
        }
        setRedraw(false);
        redrawOff = true;
        datProperty.setDatabaseName(gDBFullPath);
        bindPropertyGrid(db);
        // At start-up the list stays on the row the binding chose. Later activations find the
        // previous gPropNumber again and scroll it to the saved visible row.
        if (!bStartingUp && datProperty.findFirst(QStringLiteral("PropNumber"), gPropNumber) >= 0) {
            grdProperty->scrollRowTo(datProperty.currentRow(), vPropGridRow);
        }
        selectCurrentRow(grdProperty);
        ui::doEvents();
        setPropertyStatusLabels();
        decideHudVerification(db);
        activation::maintainDidNotRespondCodes(db);
        // In the CA edition a pending gPropertyCARefresh skips project-ID validation for this one
        // activation and is then reset. Otherwise validation runs when the last level was Prop or
        // none, or when the current property has MissingHUDEvents.
        if (gCAMode && grdProperty->rows() > 0) {
            if (gPropertyCARefresh) {
                gPropertyCARefresh = false;
            } else if (gLastGridLevel == QLatin1String("Prop") || gLastGridLevel.isEmpty() ||
                       datProperty.field(QStringLiteral("MissingHUDEvents")).toBool()) {
                mProjectIDValidate();
            }
        }
        db.close();
        if (grdProperty->rows() < 6) {
            grdProperty->scrollBy(0, -6);
        }
        setRedraw(true);
        return true;
    } catch (const AppError& e) {
        if (redrawOff) {
            setRedraw(true);
        }
        return reportMSetDatabaseError(e, fsTrap);
    } catch (...) {
        setRedraw(true);
        fsTrap.error();
        // A failure that is not an AppError also leaves the home page with no report file, after
        // the trap has reported it.
        enterNoReportFileState();
        return false;
    }
}

void frmMain::bindPropertyGrid(db::Database& db) {
    int option = checkedOption(optSortProperty);
    // A missing-HUD sort with no property marked X in HUDMissingData, or a format sort with none
    // marked in PINFormatStatus, falls back to the name sort. That radio button is checked too, so
    // the choice shown matches the list.
    if ((option == homesort::PropMissingHUD && !anyMarked(db, "HUDMissingData")) ||
        (option == homesort::PropFormat && !anyMarked(db, "PINFormatStatus"))) {
        optSortProperty[homesort::PropName]->setChecked(true);
        option = homesort::PropName;
    }
    // When the option has no record source the current one is kept, and a grid with none yet gets
    // the name order, so refresh always has a source.
    if (const auto source = homesort::propertyRecordSource(option)) {
        datProperty.setRecordSource(*source);
    } else if (datProperty.recordSource().sql.isEmpty()) {
        datProperty.setRecordSource(*homesort::propertyRecordSource(homesort::PropName));
    }
    datProperty.refresh();
}

void frmMain::setPropertyStatusLabels() {
    // An empty file starts Timer1 and hides the missing-data notices. A file with properties stops
    // Timer1, sets the notice blue and shows the notices only in the CA edition.
    if (datProperty.isEmpty()) {
        Timer1->start();
        lblMissingHudPropData->setText(hometext::kAddProperty);
        shpFileMenu->hide();
        lblMissingHudBldgData->hide();
        lblMissingHudCertData->hide();
        lblgrdPropCaption->setText(QStringLiteral("(0) Properties"));
        return;
    }
    Timer1->stop();
    lblMissingHudPropData->setText(hometext::kMissingHudInformation);
    setNoticeColour(hometext::kNoticeBlue);
    shpFileMenu->hide();
    lblgrdPropCaption->setText(QStringLiteral("(%1) Properties").arg(grdProperty->rows()));
    lblMissingHudPropData->setVisible(gCAMode);
    lblMissingHudBldgData->setVisible(gCAMode);
    lblMissingHudCertData->setVisible(gCAMode);
}

// Whether the whole-file HUD verification runs now: after an XML import, and at the first
// activation of the file in a reporting year (the year marker), in the RAZ edition, unless the
// file holds no property or the current one is a Hawaii bond or trust-fund property.
void frmMain::decideHudVerification(db::Database& db) {
    activation::HudInputs in;
    in.caMode = gCAMode;
    in.xmlImport = xmlImportActivation();
    in.hasProperties = !datProperty.isEmpty();
    // With no properties the HI_BOND_RHTF field is not read and the flag stays false.
    in.currentBondRHTF = in.hasProperties && datProperty.field(QStringLiteral("HI_BOND_RHTF")).toBool();
    if (in.xmlImport) {
        // Clearing gSetupMode makes xmlImportActivation false from here on, so the next activation
        // of the file is treated as an ordinary one.
        gSetupMode.clear();
        if (in.hasProperties && !in.currentBondRHTF) {
            gAnnounceMode = QStringLiteral("HUDLocateMissing_ALL_Data");
            gHUDCheckRun = false;
            if (activation::verificationRuns(in)) {
                showHudVerification();
            }
            gHUDCheckRun = true;
        }
        // The XML branch returns before ensureYearMarker, so an import activation never writes the
        // year marker.
        return;
    }
    // Example: the first activation in a reporting year writes the marker, so gHUDCheckRun is
    // false, gHUDCheckRequested is true and the verification may run. A later activation writes
    // nothing, which leaves gHUDCheckRun true and runs no verification.
    in.markerWritten = activation::ensureYearMarker(db, gReportingYear);
    gHUDCheckRun = !in.markerWritten;
    gHUDCheckRequested = in.markerWritten;
    if (!gHUDCheckRun && in.hasProperties && !in.currentBondRHTF) {
        gAnnounceMode = QStringLiteral("HUDLocateMissing_ALL_Data");
        if (activation::verificationRuns(in)) {
            showHudVerification();
        }
    }
}

// The property rows were read before the verification marked them; the building and unit grids
// are filled after the activation.
void frmMain::showHudVerification() {
    showAnnounce(gAnnounceMode);
    grdProperty->refresh();
}

// Re-running MDIForm_Activate while the window is visible re-applies the column fixes and the
// property Add state after the announce.
void frmMain::showAnnounce(const QString& mode) {
    gAnnounceMode = mode;
    gShowAnnounce();
    if (isVisible()) {
        MDIForm_Activate();
    }
}

bool frmMain::reportMSetDatabaseError(const AppError& e, FsTrap& trap) {
    // These three numbers count as success: no message is shown, the file stays bound and the
    // caller gets true.
    if (e.number == 91 || e.number == err::NoCurrentRecord || e.number == 3001) {
        return true;
    }
    const QString path = QStringLiteral("'") + gDBFullPath;
    const QString again = QStringLiteral(" Try closing and re-starting the Veltrane software.");
    QString text;
    switch (e.number) {
        case err::DbFileNotFound:
            text = withAdvice(path + QStringLiteral("' appears to be an invalid file or an unavailable location.") +
                              again + QStringLiteral("(Error 3024, mSetDatabase)"));
            break;
        case err::DiskError:
            text = withAdvice(path + QStringLiteral("' appears unavailable because  of a disk or network error.") +
                              again + QStringLiteral("(Error 3043, mSetDatabase, Line 10)"));
            break;
        case err::CouldNotLock:
            // This message is not passed to withAdvice; it appends kSupportAdvice itself after two
            // line breaks.
            text = path + QStringLiteral("' appears to be locked or otherwise unavailable.") + again + hometext::kCRLF +
                   hometext::kCRLF + hometext::kSupportAdvice + QStringLiteral("(Error 3050, mSetDatabase, Line)");
            break;
        case err::CannotOpenFile:
        case err::FileInUse:
            text = withAdvice(path + QStringLiteral("' appears to be locked or otherwise unavailable.") + again +
                              QStringLiteral("(Error %1, mSetDatabase, Line)").arg(e.number));
            break;
        case err::TableNotFound:
            text = withAdvice(path + QStringLiteral("' appears unavailable because  of a disk or network error.") +
                              again + QStringLiteral("(Error 3078, mSetDatabase, Line 29)"));
            break;
        case 3197:
            text = withAdvice(path + QStringLiteral("' appears to be locked by another user or process.") + again +
                              QStringLiteral("(Error 3197, mSetDatabase)"));
            break;
        case err::UnrecognizedFormat:
        case err::DatabaseDamaged:
            text = withAdvice(QStringLiteral("There appears to be a problem accessing the database (Error %1, "
                                             "mSetDatabase, Line 10)")
                                  .arg(e.number));
            break;
        default:
            break;
    }
    // A number with no case leaves the text empty and goes to the error trap instead of a message
    // box.
    if (text.isEmpty()) {
        trap.error(e);
    } else {
        ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
    }
    // The file is not usable: the home page goes back to having none, whatever was bound.
    enterNoReportFileState();
    return false;
}
