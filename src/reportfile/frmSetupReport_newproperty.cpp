// Naming a new property for an XML import into an existing report file. Nothing is written to the
// file here: the import writes the property; this only adds it to the list, marked "NewProp".
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmInputBox.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/reportproperties.h"
#include "reportfile/setupmessages.h"

namespace {

const QString kPlaceholderProjectID = QStringLiteral("TempID");

}  // namespace

void frmSetupReport::cmdNewProperty_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdNewProperty_Click"));
    try {
        for (bool again = true; again;) {
            again = false;
            if (!reportFileSet()) {
                newPropertyWithoutReportFile();
                return;
            }
            const QString name =
                InputBox(setupmsg::propertyNamePrompt(), QStringLiteral("Property Name"), QString(), this).trimmed();
            if (name.isEmpty()) {
                ui::msgBox(setupmsg::missingPropertyNameText(grdProperties->rowCount() > 0),
                           ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing Property Name"));
                return;
            }
            const QString typedID =
                InputBox(setupmsg::projectIdPrompt(), QStringLiteral("Enter the Project ID (CTCAC#)"), QString(), this)
                    .trimmed();
            // The placeholder stands for "not known yet": several properties may carry it.
            if (refusedAsDuplicate(name, typedID, &again)) {
                continue;
            }
            const QString projectID = typedID.isEmpty() ? kPlaceholderProjectID : typedID;
            addPropertyRow({name, projectID, QString(), QString(), QString()}, QStringLiteral("NewProp"));
            selectPropertyRow(grdProperties->rowCount() - 1);
            xml.NewPropertyAdded = true;
            xml.NewPropertyProjectID = projectID;
            xml.NewPropertyName = name;
            cmdBrowseXML->setEnabled(true);
            gMinSetAsideElection = 0;
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The settings name a report file ("NOTSET" or an empty name mean none, as for the main window)
// and it is there to be checked against.
bool frmSetupReport::reportFileSet() const {
    if (ReportName.trimmed().isEmpty() || ReportName.compare(QLatin1String("NOTSET"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_regular_file(paths::toPath(reportFilePathOf(ReportFolder, ReportName)), ec);
}

// No report file is set: the user creates one for the import (the dialog starts afresh in
// "XMLNew") or chooses an existing one.
bool frmSetupReport::newPropertyWithoutReportFile() {
    if (ui::msgBox(setupmsg::noReportFileText(), ui::vbYesNo | ui::vbExclamation,
                   QStringLiteral("Report File Not Loaded")) == ui::vbYes) {
        gSetupMode = QStringLiteral("XMLNew");
        replaceByNewDialog(false);
        return true;
    }
    cmdBrowse_Click();
    return false;
}

// The report file already holds a property of that name, or of that Project ID (letter case
// aside). `again` tells whether the user wants to enter other values.
bool frmSetupReport::refusedAsDuplicate(const QString& name, const QString& projectId, bool* again) {
    db::Database db = db::Database::open(paths::toPath(reportFilePathOf(ReportFolder, ReportName)));
    QString text;
    QString title;
    if (reportproperties::propertyNameExists(db, name)) {
        text = setupmsg::propertyExistsText(name);
        title = QStringLiteral("Invalid Property Name");
    } else if (!projectId.isEmpty() && reportproperties::projectIdExists(db, projectId)) {
        text = setupmsg::projectIdExistsText(projectId);
        title = QStringLiteral("Invalid ProjectID");
    }
    db.close();
    if (text.isEmpty()) {
        return false;
    }
    *again = ui::msgBox(text, ui::vbYesNo | ui::vbExclamation, title) == ui::vbYes;
    return true;
}
