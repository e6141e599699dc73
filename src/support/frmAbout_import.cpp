// The spreadsheet import of bedroom counts and floor areas into the units of the open report file.
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "support/bedroomimport.h"
#include "support/frmAbout.h"

namespace {

const QString kVerifyImport = QStringLiteral("Verify Import Data");

// The path must be set, must not end in /NOTSET.raz and must name an existing file; a file-system
// error reads as not open.
bool reportFileIsOpen() {
    std::error_code ec;
    return !gDBFullPath.isEmpty() && !gDBFullPath.endsWith(QLatin1String("/NOTSET.raz")) &&
           std::filesystem::is_regular_file(paths::toPath(gDBFullPath), ec);
}

bool askImportIntoProperty() {
    return ui::msgBox(QStringLiteral("Do you want to import Number of Bedrooms and Square Footage from an Excel "
                                     "spreadsheet into the property '") +
                          gPropertyName + QStringLiteral("'?"),
                      ui::vbYesNo | ui::vbExclamation, kVerifyImport) == ui::vbYes;
}

// Only the first row's project id is shown, though later rows may name others.
bool askImportFromProject(const QString& workbook, const QString& projectID) {
    return ui::msgBox(QStringLiteral("The Excel file '") + QFileInfo(workbook).fileName() +
                          QStringLiteral("' contains unit information from ProjectID '") + projectID +
                          QStringLiteral("'. Do you want to import Number of Bedrooms and Square Footage from that "
                                         "property?"),
                      ui::vbYesNo | ui::vbExclamation, kVerifyImport) == ui::vbYes;
}

void importProblem(const QString& text) {
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Import Not Possible"));
}

}  // namespace

void frmAbout::cmdImportBedRommData_Click() {
    FS_TRAP("frmAbout", "Sub cmdImportBedRommData_Click");
    try {
        // Checked first, so nobody is asked about or picks a workbook for a report file that isn't
        // there.
        if (!reportFileIsOpen()) {
            importProblem(
                QStringLiteral("No report file is open. Open the report file whose units are to receive "
                               "the Number of Bedrooms and Square Footage, then import again."));
            return;
        }
        // Declining ends the import without a message.
        if (!askImportIntoProperty()) {
            return;
        }
        // The dialog opens in the current directory and lists only .xls files, the Excel 97-2003
        // format readSheet reads.
        const QString workbook =
            ui::openFileName({QStringLiteral("Open"), QDir::currentPath(), QString(), QStringLiteral("Excel (*.xls)")});
        // An empty name means the dialog was cancelled.
        if (workbook.isEmpty()) {
            return;
        }
        const bedroomimport::Sheet sheet = bedroomimport::readSheet(paths::toPath(workbook));
        if (sheet.result != xls::ReadResult::Read) {
            importProblem(bedroomimport::readProblem(sheet.result, QFileInfo(workbook).fileName()));
            return;
        }
        int updated = 0;
        // A sheet with only its heading skips the database and reports 0 units.
        if (!sheet.rows.empty()) {
            if (!askImportFromProject(workbook, sheet.rows.front().projectID.toString())) {
                return;
            }
            // A connection of its own to the open report file, made only once the user has agreed.
            db::Database report = db::Database::open(paths::toPath(gDBFullPath));
            const bedroomimport::Outcome outcome = bedroomimport::importUnits(report, sheet.rows);
            // A non-empty problem means importUnits returned before its commit; the refusal is
            // shown instead of a count.
            if (!outcome.problem.isEmpty()) {
                importProblem(outcome.problem);
                return;
            }
            updated = outcome.updated;
        }
        // Counts units updated, one per row that named a unit, not rows read.
        ui::msgBox(QStringLiteral("A total of '") + QString::number(updated) + QStringLiteral("' units were updated."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Units Updated"));
    } catch (...) {
        fsTrap.error();
    }
}
