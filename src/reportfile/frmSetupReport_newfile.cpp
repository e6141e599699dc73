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

constexpr int kRefusalStyle = ui::vbOKOnly | ui::vbExclamation;

bool samePath(const std::filesystem::path& a, const QString& b) {
    if (b.isEmpty()) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::equivalent(a, paths::toPath(b), ec);
}

// What the user typed below the last folder of `folder` that exists: a name typed with "/" in the
// save dialog asks for folders that are not there.
QString typedBelowExistingFolder(const QString& folder, const QString& name) {
    std::filesystem::path existing = paths::toPath(folder);
    std::error_code ec;
    while (existing.has_relative_path() && !std::filesystem::is_directory(existing, ec)) {
        existing = existing.parent_path();
    }
    return paths::fromPath((paths::toPath(folder) / paths::toPath(name)).lexically_relative(existing));
}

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
        if (!name.isEmpty() && locationRefused(folder, name, true)) {
            return;
        }
        txtNewDatabase->setText(name);
        txtNewFilePath->setText(folder);
        if (!name.isEmpty() && name == ReportName && answerCurrentFileChosen(name)) {
            return;
        }
        if (gSetupMode == QLatin1String("XMLNew") && !name.isEmpty() && !xmlNewFileAccepted(folder, name)) {
            txtNewDatabase->clear();
            return;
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

// The import makes the new file itself, without OK's checks: the name is checked now, and an
// existing file of that name is replaced only when it is not in use and the user agrees (the save
// dialog does not ask; this dialog does).
bool frmSetupReport::xmlNewFileAccepted(const QString& folder, const QString& name) {
    mCheckFileName(name);
    if (!FileNameOK) {
        FileNameOK = true;
        return false;
    }
    const std::filesystem::path target = paths::join(paths::toPath(folder), name + reportExtension());
    std::error_code ec;
    return !std::filesystem::exists(target, ec) || mayReplaceExisting(folder, name);
}

// The location must take a new report file of that name; otherwise the user is told why and the
// name box is emptied. True when refused. A folder missing from what the save dialog `justChosen`
// returned comes from a name typed with "/": that gets the name check's message.
bool frmSetupReport::locationRefused(const QString& folder, const QString& name, bool justChosen) {
    const QString fileName = name + reportExtension();
    const newreport::LocationProblem problem = newreport::locationProblem(paths::toPath(folder), fileName);
    if (problem == newreport::LocationProblem::None) {
        return false;
    }
    const QString typed = typedBelowExistingFolder(folder, name);
    if (justChosen && problem == newreport::LocationProblem::FolderMissing && typed.contains(QLatin1Char('/'))) {
        mCheckFileName(typed);
        FileNameOK = true;
    } else {
        const int longest = newreport::longestFileName(paths::toPath(folder));
        const setupmsg::Refusal refusal = setupmsg::locationRefusal(problem, folder, fileName, longest);
        ui::msgBox(refusal.text, kRefusalStyle, refusal.title);
    }
    txtNewDatabase->clear();
    txtNewDatabase->setFocus();
    return true;
}

// An existing report file is never replaced while it is open (here or in another running copy);
// any other only after the user agreed to lose it. True when it may be replaced.
bool frmSetupReport::mayReplaceExisting(const QString& folder, const QString& name) {
    const std::filesystem::path target = paths::join(paths::toPath(folder), name + reportExtension());
    if (name == ReportName || samePath(target, gDBFullPath) || newreport::inUseElsewhere(target)) {
        ui::msgBox(setupmsg::fileOpenText(folder, name), kRefusalStyle, QStringLiteral("File Open"));
        txtNewDatabase->setFocus();
        return false;
    }
    if (ui::msgBox(setupmsg::replaceFileText(folder, name), ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2,
                   QStringLiteral("Verify Replace File")) != ui::vbYes) {
        txtNewDatabase->setFocus();
        return false;
    }
    return true;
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
