// The system-information pane: the report on the computer, built once per dialog.
#include <QPlainTextEdit>
#include <optional>

#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_displayfacts_qt.h"
#include "errortrap/modZizeVedi_sysreport.h"
#include "platform/ui.h"

void frmZIZEVEDI::BuildSystemInfo() {
    std::optional<ui::BusyCursor> busy;
    if (ui::hasBackend()) {
        busy.emplace();
        ui::doEvents();
    }
    systemInfoBuilt_ = true;
    SetArgsText(modZizeVedi::buildSystemReport(modZizeVedi::currentDisplayFacts()));
}

void frmZIZEVEDI::SetArgsText(const QString& text) {
    // The report's lines end in CR LF for printing; the text box wants plain line ends.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    nsCtrlArgs->setPlainText(shown);
}
