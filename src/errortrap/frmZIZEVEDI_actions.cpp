// The error dialog's buttons, keys, panes and closing.
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextDocument>

#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/ui.h"

namespace {

// Twips are turned into pixels by integer division: 1250/15 = 83, 750/15 = 50 and 1500/15 = 100.
constexpr int CollapsedTextHeight = 1250 / 15;
constexpr int ExpandedTextHeight = 750 / 15;
constexpr int ExpandShift = 1500 / 15;

void printOnDefaultPrinter(const QString& text) {
    // Without a default printer, Print does nothing.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        return;  // no printer: nothing to print on
    }
    QPrinter printer;
    QTextDocument document;
    document.setPlainText(text);
    document.print(&printer);
}

// The hook is a function-local static, so it is set to the default printer on first use.
frmZIZEVEDI::PrintHook& printHook() {
    static frmZIZEVEDI::PrintHook hook = printOnDefaultPrinter;
    return hook;
}

// Something that fails while the dialog is up leaves only that step undone.
template <class Step>
void tolerant(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

// An empty hook puts the default printer back rather than leaving nothing to call.
void frmZIZEVEDI::setPrintHook(PrintHook hook) { printHook() = hook ? std::move(hook) : printOnDefaultPrinter; }

void frmZIZEVEDI::cmdMore_Click() {
    // The frame's hidden state decides the direction, so each click toggles. Expanding shrinks the
    // message from 83 to 50 pixels and moves the window up 100 pixels. Collapsing undoes both, so
    // the window returns to where it was.
    const bool expand = fraDetails->isHidden();
    lblErrCnt->setFixedHeight(expand ? ExpandedTextHeight : CollapsedTextHeight);
    fraDetails->setVisible(expand);
    cmdMore->setText(expand ? QStringLiteral("&Less") : QStringLiteral("&More"));
    move(x(), y() + (expand ? -ExpandShift : ExpandShift));
}

// Looking errors up in a knowledge base served only the development environment.
void frmZIZEVEDI::cmdWWW_Click() {}

void frmZIZEVEDI::Combo1_Click() {
    const int pane = Combo1->currentIndex();
    // The index is -1 only while the combo has no items.
    if (pane < 0) return;
    panes_->setCurrentIndex(pane);
    // The system report is built on a visit to pane 2 only while systemInfoBuilt_ is false. A
    // failure inside leaves the pane as far as it got.
    if (pane == 2 && !systemInfoBuilt_) {
        tolerant([this] {
            nsCtrlArgs->clear();
            BuildSystemInfo();
        });
        if (ui::hasBackend()) ui::resetCursor();
    }
}

void frmZIZEVEDI::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmZIZEVEDI::Form_Activate() {
    // fsBusy marks the dialog as up. Only OK clears it again.
    modZizeVedi::state().fsBusy = true;
    tolerant([this] {
        // A display mode other than 0 builds the system report as soon as the dialog shows, not on
        // the first visit to pane 2.
        if (modZizeVedi::state().settings.fsDisplayMode != 0) {
            BuildSystemInfo();
        }
        if (ui::hasBackend()) ui::resetCursor();
        nsCtrlContinue->setFocus();
        // The report starts at its first line rather than where filling left the cursor.
        nsCtrlArgs->moveCursor(QTextCursor::Start);
    });
}

void frmZIZEVEDI::Form_KeyDown(int key) {
    if (key == Qt::Key_F1) {
        nsHelp_Click();
    }
}

void frmZIZEVEDI::nsHelp_Click() {
    tolerant([] {
        // Without a UI backend, F1 and Help open nothing.
        if (ui::hasBackend()) ui::shellOpen(paths::fromPath(modZizeVedi::helpDocument()));
    });
}

QString frmZIZEVEDI::detailsText() const {
    const std::array<std::pair<const QLabel*, QString>, 7> rows = {{{nsCtrlLabel7, ErrType->text()},
                                                                    {nsCtrlProjLab, errProject->text()},
                                                                    {nsCtrlLabel1, ErrModule->text()},
                                                                    {nsCtrlLabel2, ErrProcedure->text()},
                                                                    {nsCtrlLabel4, ErrLine->text()},
                                                                    {nsCtrlLabel5, ErrNo->text()},
                                                                    {nsCtrlLabel6, errText->currentText()}}};
    QStringList lines;
    for (const auto& [label, value] : rows) {
        // leftJustified pads but does not cut. A caption of "Line" gets 12 blanks before its
        // value. A caption longer than 16 characters is kept whole, with its value right after it.
        lines.append(label->text().leftJustified(16, QLatin1Char(' ')) + value);
    }
    return lines.join(QLatin1Char('\n'));
}

QString frmZIZEVEDI::traceText() const {
    QStringList lines;
    for (int i = 0; i < nsCtrlCalls->count(); ++i) lines.append(nsCtrlCalls->item(i)->text());
    return lines.join(QLatin1Char('\n'));
}

void frmZIZEVEDI::fsPrint_Click() {
    tolerant([this] {
        // The busy cursor lasts only while the print hook runs and exists only with a UI backend.
        std::optional<ui::BusyCursor> busy;
        if (ui::hasBackend()) busy.emplace();
        // The printed text follows Combo1's choice, which is also the pane in front. An index of
        // -1 prints nothing.
        switch (Combo1->currentIndex()) {
            case 0:
                printHook()(detailsText());
                break;
            case 1:
                printHook()(traceText());
                break;
            case 2:
                printHook()(nsCtrlArgs->toPlainText());
                break;
            default:
                break;
        }
    });
}

void frmZIZEVEDI::nsCtrlContinue_Click() {
    answer_ = 0;
    modZizeVedi::state().fsBusy = false;
    // done closes the dialog directly, so the empty reject and the refusing closeEvent do not stop
    // OK.
    done(QDialog::Accepted);
}

// Only OK closes the dialog: the window manager's close and Escape are refused.
void frmZIZEVEDI::closeEvent(QCloseEvent* event) {
    // While the dialog is visible, every close request is ignored. Once done has hidden it, the
    // close goes through.
    if (isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// An empty reject makes Escape, and any other call to reject, do nothing.
void frmZIZEVEDI::reject() {}
