// The XML buttons. The import itself belongs to the XML import procedures; these handlers hand
// them the dialog's choices and act on what they report back.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/setupmessages.h"
#include "reportfile/xmlimportcancel.h"
#include "xmlimport/xmlload.h"
#include "xmlimport/xmlprocess.h"

namespace {


QString cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = row < 0 ? nullptr : grid.item(row, column);
    return item == nullptr ? QString() : item->text();
}

}  // namespace

void frmSetupReport::cmdBrowseXML_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdBrowseXML_Click"));
    try {
        if (gSetupMode == QLatin1String("XMLCurr") && txtCurrentDatabase->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please load the Veltrane Report file you want to import tenant data into."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Missing File Name"));
            cmdBrowse_Click();
            txtCurrentDatabase->setFocus();
            return;
        }
        const QString chosen =
            ui::openFileName({QString(), xml.LoadedFolder, QString(), QStringLiteral("XML Files (*.xml *.XML)")});
        if (chosen.isEmpty()) {
            return;
        }
        txtXMLFileName->setText(chosen);
        xml.XMLFileName = chosen;
        cmdLoadXML->setEnabled(true);
    } catch (...) {
        fsTrap.error();
    }
}

void frmSetupReport::cmdLoadXML_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdLoadXML_Click"));
    try {
        gXMLReload = false;
        fillSessionFromList();
        XMLtoAccess(xml);
        cmdProccessXML->setEnabled(true);
    } catch (...) {
        fsTrap.error();
    }
}

void frmSetupReport::cmdProccessXML_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdProccessXML_Click"));
    try {
        fillSessionFromList();
        if (gSetupMode == QLatin1String("XMLCurr") && xml.PropName.isEmpty()) {
            if (ui::msgBox(setupmsg::noPropertyFoundText(), ui::vbYesNo | ui::vbExclamation,
                           QStringLiteral("No Property Found")) == ui::vbYes) {
                cmdNewProperty_Click();
            }
            return;
        }
        takePropertySnapshot();
        m1_ProcessXML(xml);
        if (!xml.XMLProcessed) {
            return;
        }
        const QString done = QLatin1Char('\'') + QFileInfo(xml.XMLFileName).fileName() +
                             QStringLiteral("' was successfuly imported and processed.");
        if (gMultiBINImport != QLatin1String("True")) {
            ui::msgBox(done, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Import Completed"));
            cmdOkCancel_Click(0);
        } else if (ui::msgBox(done + setupmsg::kParagraph + QStringLiteral("Do you want to import another XML file?"),
                              ui::vbYesNo | ui::vbQuestion, QStringLiteral("Import Completed")) == ui::vbYes) {
            cmdBrowseXML_Click();
        }
        lblStatusBar->clear();
    } catch (...) {
        fsTrap.error();
    }
}

// What the import steps read of the dialog: the XML file, and the property of the list's current
// row (in "XMLNew" the property named in the dialog).
void frmSetupReport::fillSessionFromList() {
    xml.setupMode = gSetupMode;
    xml.XMLFileName = txtXMLFileName->text();
    if (gSetupMode == QLatin1String("XMLNew")) {
        xml.PropName = txtPropertyName->text().trimmed();
        xml.ProjectID.clear();
        xml.IsNewProperty = QStringLiteral("NewProp");
        return;
    }
    const int row = grdProperties->currentRow();
    xml.PropName = cellText(*grdProperties, row, colPropName);
    xml.ProjectID = cellText(*grdProperties, row, colProjectID);
    xml.IsNewProperty = cellText(*grdProperties, row, colIsNewProperty);
}

// The properties a report file holds before this dialog's first processing run into it, so that
// Cancel removes only what the import created, in every file the dialog imported into.
void frmSetupReport::takePropertySnapshot() {
    if (xml.ReportFilePath.isEmpty() || propertiesBeforeImport_.count(xml.ReportFilePath) != 0) {
        return;
    }
    std::error_code ec;
    const std::filesystem::path file = paths::toPath(xml.ReportFilePath);
    propertiesBeforeImport_[xml.ReportFilePath] =
        std::filesystem::is_regular_file(file, ec) ? xmlimportcancel::propertiesBefore(file) : std::vector<qint64>{};
}
