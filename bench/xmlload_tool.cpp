/*
 * Runs the vendor XML load with no display and reports its counts. It installs a backend that
 * prints each message box to the error stream and declines it, but only when no backend is set
 * yet, so a program that already has one keeps it. It then calls XMLtoAccess with prompts that
 * route every question through ui::msgBox, so that backend both prints and answers it.
 */
#include "xmlload_tool.h"

#include <iostream>

#include "common/globals.h"
#include "platform/ui.h"
#include "xmlimport/xmlload.h"
#include "xmlimport/xmlloadprompts.h"

namespace {

// Message boxes and windows of a run without a display: each is written out and declined.
class DecliningBackend : public ui::Backend {
public:
    // Prints "[title] text" and returns whatever DecliningPrompts answers for the same text, style
    // and title.
    int msgBox(const QString& text, int style, const QString& title) override {
        std::cerr << "[" << title.toStdString() << "] " << text.toStdString() << "\n";
        return DecliningPrompts().msgBox(text, style, title);
    }
    int showModal(QDialog&) override { return 0; }
    QString openFileName(const ui::FileDialogRequest&) override { return {}; }
    QString saveFileName(const ui::FileDialogRequest&) override { return {}; }
    QString folderName(const ui::FileDialogRequest&) override { return {}; }
    bool shellOpen(const QString&) override { return false; }
    void doEvents() override {}
    void setBusy(bool) override {}
};

class ReportingPrompts : public DecliningPrompts {
public:
    // Sends the question through the installed backend rather than answering it directly, so with
    // DecliningBackend it is printed before it is declined.
    int msgBox(const QString& text, int style, const QString& title) override { return ui::msgBox(text, style, title); }
};

}  // namespace

XMLLoadToolResult runXMLLoadTool(const std::filesystem::path& file, const std::filesystem::path& staging) {
    if (!ui::hasBackend()) {
        ui::setBackend(std::make_unique<DecliningBackend>());
    }
    XMLLoadRequest request;
    request.file = file;
    // Made absolute so parent_path always gives a folder: a bare "rows.dat" puts SystemLog.dat in
    // the working folder.
    request.staging = std::filesystem::absolute(staging);
    request.errorLog = request.staging.parent_path() / "SystemLog.dat";
    ReportingPrompts prompts;
    gXMLIncomeAveraging = false;
    const XMLLoadOutcome outcome = XMLtoAccess(request, prompts, XMLLoadProgress{});
    XMLLoadToolResult result;
    result.loaded = outcome.loaded;
    result.version = gXMLVersion;
    // A count the outcome leaves empty is reported as 0.
    result.buildings = outcome.buildings.value_or(0);
    result.units = outcome.units.value_or(0);
    result.events = outcome.events.value_or(0);
    return result;
}
