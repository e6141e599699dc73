// The report window's commands: View, Print, Close and the test tenant-data document.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reports/frmPrintReport.h"
#include "reports/testxml.h"

namespace {

// The values match the indexes of cmdOKCancel, so the index a button passes in picks the command:
// 0 Print, 1 View, 2 Close, 3 XML Test.
enum Command { Print = 0, View = 1, Close = 2, XmlTest = 3 };

}  // namespace

void frmPrintReport::cmdOkCancel_Click(int index) {
    if (running_) {
        return;  // a View already running lets window events through; it is not started twice
    }
    FS_TRAP("frmPrintReport", "Sub cmdOKCancel_Click");
    try {
        switch (index) {
            case View:
            case Print:
                if (!anyReportChosen()) {
                    // In CA mode the message always says "Print", even when View was pressed.
                    ui::msgBox(gCAMode || index == Print ? QStringLiteral("Please select a Report(s) to Print.")
                                                         : QStringLiteral("Please select a Report(s) to View."),
                               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Report(s) Not Selected"));
                    return;
                }
                // Only View asks the user to confirm the property scope; Print goes straight to
                // the printer run.
                if (index == View && !scopeConfirmed()) {
                    return;
                }
                mView_Report(index == View ? ToWindow : ToPrinter);
                break;
            case Close:
                reject();
                break;
            case XmlTest:
                mWriteTestXml();
                break;
            default:
                break;
        }
    } catch (const AppError& e) {
        // An invalid-procedure-call error ends the command silently; every other application error
        // goes to the trap.
        if (e.number != err::InvalidProcedureCall) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

bool frmPrintReport::anyReportChosen() const {
    const auto checked = [](const QCheckBox* box) { return box->isChecked(); };
    return std::any_of(chkHUDReport.begin(), chkHUDReport.end(), checked) ||
           std::any_of(chkOption.begin(), chkOption.end(), checked);
}

// Asks whether the HUD reports are to cover the one property or every property listed.
bool frmPrintReport::scopeConfirmed() {
    QString question;
    // With Selected Property chosen and only one property listed, the question stays empty and the
    // run goes ahead unasked.
    if (optAllOrProperty[1]->isChecked()) {
        if (properties_.rows > 1) {
            question = QStringLiteral("Do want to run the report(s) only for the property:\r\n\r\n") +
                       properties_.currentProjectID;
        }
    } else if (optAllOrProperty[0]->isChecked()) {
        // With five properties listed this asks "Do want to run the report(s) for all (5)
        // properties?".
        question = QStringLiteral("Do want to run the report(s) for all (%1) properties?").arg(properties_.rows);
    }
    // With neither option checked the question is also empty, so the reports run without asking.
    return question.isEmpty() ||
           ui::msgBox(question, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Verify Selection")) == ui::vbYes;
}

void frmPrintReport::mWriteTestXml() {
    // Writes the test document from the open report file to "TEST XML.xml" in the program folder.
    testxml::write(paths::toPath(gDBFullPath), paths::join(paths::programFolder(), QStringLiteral("TEST XML.xml")));
}
