// Choosing the vendor XML file and its pre-scan, and what the import steps read of the dialog. The
// import itself belongs to the XML import procedures; these handlers hand them the dialog's choices
// and act on what they report back.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/setupmessages.h"
#include "reportfile/xmlimportcancel.h"
#include "xmlimport/xmldocument.h"
#include "xmlimport/xmlloadmessages.h"
#include "xmlimport/xmlprescan.h"

namespace {

constexpr int kXMLFrameMessage = ui::vbOKOnly | ui::vbExclamation;

}  // namespace

void frmSetupReport::cmdBrowseXML_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdBrowseXML_Click"));
    try {
        if (gSetupMode == QLatin1String("XMLNew") && txtNewDatabase->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please enter a name for the new Veltrane Report File."), kXMLFrameMessage,
                       QStringLiteral("Missing File Name"));
            txtNewDatabase->setFocus();
            return;
        }
        if (gSetupMode == QLatin1String("XMLCurr") && txtCurrentDatabase->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please load the Veltrane Report file you want to import tenant data into."),
                       kXMLFrameMessage, QStringLiteral("Missing File Name"));
            cmdBrowse_Click();
            txtCurrentDatabase->setFocus();
            return;
        }
        const QString chosen = chooseXMLFile();
        if (chosen.isEmpty()) {
            return;
        }
        ui::BusyCursor busy;
        const QFileInfo file(chosen);
        xml.XMLFolder = file.path();
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("XMLPath"), xml.XMLFolder, settingsPath(kSettingsIni));
        markEarlierLoad(file.fileName());
        txtXMLFileName->setText(file.fileName());
        lblPropName->hide();
        fraWorking->show();
        growToContents();
        ui::doEvents();
        gXMLSourceFile = chosen;
        xml.XMLFileName = chosen;
        if (prescanXMLFile(chosen, file.fileName())) {
            askToLoad(file.fileName());
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The open dialog starts where the last XML file was chosen.
QString frmSetupReport::chooseXMLFile() {
    QString folder = gReadIni(QStringLiteral("Parameters"), QStringLiteral("XMLPath"), settingsPath(kSettingsIni));
    if (folder.isEmpty()) {
        folder = QDir::currentPath();
    }
    return ui::openFileName(
        {QStringLiteral("Select XML File to Import"), folder, QString(), QStringLiteral("XML File (*.xml *.XML)")});
}

// The file just loaded, chosen again, can still be processed; another one must be loaded first.
void frmSetupReport::markEarlierLoad(const QString& name) {
    if (xml.LoadedXMLFile.isEmpty()) {
        return;
    }
    if (name != xml.LoadedXMLFile) {
        cmdProccessXML->setEnabled(false);
        lblProcessingXML->hide();
        return;
    }
    lblProcessingXML->setText(xmlmsg::chosenAgainStatus());
    lblProcessingXML->show();
    growToContents();
    cmdProccessXML->setEnabled(true);
}

// Size, version, event types that will not come in, and income averaging against the property's
// set-aside election. False when the file is not to be loaded (the dialog may have closed).
bool frmSetupReport::prescanXMLFile(const QString& path, const QString& name) {
    xmldocument::FileText text;
    try {
        text = xmldocument::readFile(paths::toPath(path));
    } catch (const AppError& e) {
        if (e.number != err::FileNotFound && e.number != err::PathFileAccess) {
            throw;
        }
        ui::msgBox(xmlmsg::cannotReadText(path), kXMLFrameMessage, QStringLiteral("Access Error"));
        endPrescan();
        return false;
    }
    lblFileSizeHeading->show();
    lblFileSize->show();
    lblFileSize->setText(xmlprescan::sizeText(xmlprescan::sizeInMegabytes(text.bytes)));
    growToContents();
    // Only this file's own markers count: a file without any must not show the version of the file
    // chosen before it.
    gXMLVersion = xmlprescan::detectVersion(text.utf8, true, QString());
    if (xmlprescan::hasAdjustment(text.utf8)) {
        ui::msgBox(xmlmsg::invalidEventTypesText(), kXMLFrameMessage, QStringLiteral("Invalid EventTypes"));
    }
    gXMLIncomeAveraging = xmlprescan::usesIncomeAveraging(text.utf8);
    if (!gXMLIncomeAveraging || gMinSetAsideElection == 99) {
        return true;
    }
    if (gMinSetAsideElection == 0) {
        if (ui::msgBox(xmlmsg::averageIncomeQuestion(name), ui::vbYesNo | ui::vbExclamation,
                       QStringLiteral("'Average Income' SetAside Designation")) == ui::vbYes) {
            return true;
        }
        endPrescan();
        return false;
    }
    ui::msgBox(xmlmsg::averageIncomeConversion(name, gMinSetAsideElection, gCAMode), kXMLFrameMessage,
               QStringLiteral("'Average Income' Designation Conversion"));
    unloadDialog();
    return false;
}

void frmSetupReport::endPrescan() {
    fraWorking->hide();
    lblPropName->show();
}

void frmSetupReport::askToLoad(const QString& name) {
    const int answer = ui::msgBox(xmlmsg::verifyLoadXMLText(name), ui::vbYesNo | ui::vbQuestion,
                                  QStringLiteral("Verify Load XML File"));
    lblFileVersionHeading->show();
    lblFileVersion->show();
    lblFileVersion->setText(gXMLVersion);
    growToContents();
    ui::doEvents();
    cmdLoadXML->setEnabled(true);
    endPrescan();
    ui::doEvents();
    if (answer == ui::vbYes) {
        xml.AskBeforeLoad = false;
        cmdLoadXML_Click();
    }
    xml.AskBeforeLoad = true;
}

// What the import steps read of the dialog: the XML file, and the property of the list's current
// row (in "XMLNew" the property named in the dialog).
void frmSetupReport::fillSessionFromList() {
    xml.setupMode = gSetupMode;
    xml.XMLFileName = xml.XMLFolder.isEmpty()
                          ? txtXMLFileName->text()
                          : paths::fromPath(paths::join(paths::toPath(xml.XMLFolder), txtXMLFileName->text()));
    if (gSetupMode == QLatin1String("XMLNew")) {
        xml.PropName = txtPropertyName->text().trimmed();
        xml.ProjectID.clear();
        xml.IsNewProperty = QStringLiteral("NewProp");
        return;
    }
    const int row = grdProperties->currentRow();
    xml.PropName = propertyCell(row, colPropName);
    xml.ProjectID = propertyCell(row, colProjectID);
    xml.IsNewProperty = propertyCell(row, colIsNewProperty);
}

QString frmSetupReport::propertyCell(int row, int column) const {
    const QTableWidgetItem* item = row < 0 ? nullptr : grdProperties->item(row, column);
    return item == nullptr ? QString() : item->text();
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
