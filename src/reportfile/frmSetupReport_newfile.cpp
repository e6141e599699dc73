// The new report file's name and location: the name check, and the save dialog that chooses them.
// Nothing is created here; OK makes the file.
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/frmSetupReport.h"
#include "reportfile/newreportfile.h"
#include "reportfile/reportfile_hooks.h"
#include "reportfile/setupfilename.h"
#include "reportfile/setupmessages.h"

namespace {


}  // namespace

void frmSetupReport::mCheckFileName(const QString& name) {
    FS_TRAP(kModule, QStringLiteral("Sub mCheckFileName"));
    try {
        FileNameOK = true;
        const setupname::NameVerdict verdict = setupname::checkFileName(name);
        if (verdict.ok) {
            return;
        }
        ui::msgBox(verdict.text, ui::vbOKOnly | ui::vbExclamation, verdict.title);
        FileNameOK = false;
        if (gSetupMode == QLatin1String("New")) {
            txtNewDatabase->clear();
            txtNewDatabase->setFocus();
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmSetupReport::cmdSaveNewFile_Click() {
    FS_TRAP(kModule, QStringLiteral("Sub cmdSaveNewFile_Click"));
    try {
        // The user's report folder is made sure of and the save dialog starts in it.
        QString startFolder = newreport::reportsFolder();
        if (startFolder.isEmpty()) {
            startFolder = paths::fromPath(paths::programFolder());
        }
        LocationSet = false;
        const QString chosen =
            ui::saveFileName({QString(), startFolder, QString(), QStringLiteral("Veltrane Report File (*.raz)")});
        if (chosen.isEmpty()) {
            return;
        }
        const QString name = setupname::newFileName(chosen);
        const QString folder = QFileInfo(chosen).absolutePath();
        txtNewDatabase->setText(name);
        txtNewFilePath->setText(folder);
        if (!name.isEmpty() && name == ReportName && answerCurrentFileChosen(name)) {
            return;
        }
        if (gSetupMode == QLatin1String("XMLNew") && !name.isEmpty()) {
            // The import makes this file itself, without OK's check: the name is checked now.
            mCheckFileName(name);
            if (!FileNameOK) {
                FileNameOK = true;
                txtNewDatabase->clear();
                return;
            }
        }
        ChosenFolder = folder;
        LocationSet = true;
        ChosenFilePath = paths::fromPath(paths::join(paths::toPath(ChosenFolder), name + reportExtension()));
        xml.ReportFilePath = ChosenFilePath;
        cmdBrowseXML->setEnabled(true);
        cmdOkCancel[0]->setEnabled(true);
    } catch (...) {
        fsTrap.error();
    }
}

// The name of the report file in use was chosen. True when the operation ends here: the user
// either goes on with that file or is asked for another name.
bool frmSetupReport::answerCurrentFileChosen(const QString& name) {
    const bool xmlNew = gSetupMode == QLatin1String("XMLNew");
    if (!xmlNew && gSetupMode != QLatin1String("New")) {
        return false;
    }
    const int answer = ui::msgBox(setupmsg::currentFileText(name, xmlNew), ui::vbYesNo | ui::vbQuestion,
                                  QStringLiteral("Report File Currently Open"));
    if (answer != ui::vbYes) {
        txtNewDatabase->clear();
        txtNewDatabase->setFocus();
    } else if (xmlNew) {
        gSetupMode = QStringLiteral("XMLCurr");
        replaceByNewDialog(true);
    } else {
        cmdOkCancel_Click(1);
    }
    return true;
}

void frmSetupReport::replaceByNewDialog(bool throughFileOpen) {
    QWidget* owner = parentWidget();
    unloadDialog();
    const setupreport::MainWindowHooks& hooks = setupreport::mainWindowHooks();
    if (throughFileOpen && hooks.fileOpen) {
        hooks.fileOpen(gSetupMode);
    } else if (!throughFileOpen && hooks.showSetupDialog) {
        hooks.showSetupDialog();
    } else {
        showSetupReport(owner);
    }
}
