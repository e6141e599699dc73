// Filling the error dialog from the error record and showing it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "errortrap/frmZIZEVEDI.h"
#include "errortrap/modZizeVedi_messages.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "platform/ui.h"

using namespace modZizeVedi;

namespace {

// The index is clamped into 0..MaxLevels. level(-1) reads level 0, and any index above MaxLevels
// reads level MaxLevels.
const ErrorLevel& level(int index) { return state().fsErr[static_cast<std::size_t>(std::clamp(index, 0, MaxLevels))]; }

// The count n means levels 0 through n are in use, which is why the loops here run up to n
// inclusive.
int levelCount() { return std::clamp(state().fsErrLevelCount, 0, MaxLevels); }

// Names of the record are shown up to the first " << " they contain.
QString ownPart(const QString& name) {
    // Only the part before the first " << " is shown. "modA << modB" shows as "modA".
    const qsizetype chain = name.indexOf(QStringLiteral(" << "));
    return chain < 0 ? name : name.left(chain);
}

QString runtimeError(const ErrorLevel& e, bool withLine) {
    QString text = QStringLiteral("Runtime error ") + QString::number(e.number) + QStringLiteral(", ") + e.description;
    if (withLine && e.line >= 1) {
        text += QStringLiteral(" on line ") + QString::number(e.line);
    }
    return text;
}

class TraceLines {
public:
    explicit TraceLines(QListWidget* list) : list_(list) {}
    // Entries are numbered from 1 by their position in the list, then get the kind, a tab and one
    // extra tab per indent level. The call at index 1 with indent 1 reads " 2 : Call\t\ttext". The
    // 0-based index is returned.
    int add(const QString& kind, int indent, const QString& text) {
        const int index = list_->count();
        list_->addItem(QLatin1Char(' ') + QString::number(index + 1) + QStringLiteral(" : ") + kind +
                       QLatin1Char('\t') + QString(indent, QLatin1Char('\t')) + text);
        return index;
    }
    int count() const { return list_->count(); }

private:
    QListWidget* list_;
};

}  // namespace

void frmZIZEVEDI::fill() {
    // Filling runs in this order. The details pane comes forward, levels and trace are filled, and
    // errText is set to its last entry. errText_Click is called directly because activated does
    // not fire when the index is set by code.
    ErrType->setText(level(0).category);
    nsCtrlCalls->clear();
    Combo1->setCurrentIndex(0);
    nsHelp->setText(QStringLiteral("Help"));
    fillMessage();
    Text1->setPlainText(QStringLiteral("Type in what you where doing here."));
    showLevel(0);
    fillLevelList();
    fillTracePane();
    errText->setCurrentIndex(errText->count() - 1);
    errText_Click();
}

void frmZIZEVEDI::fillMessage() {
    const int n = levelCount();
    const QString exe = program().exeName;
    // With at most one level counted, the message names level 0. With more, it names the error of
    // level n as coming from a component.
    if (n <= 1) {
        lblErrCnt->setPlainText(QStringLiteral("An unexpected '") + level(0).description.toLower() +
                                QStringLiteral("' error occured in ") + exe + QLatin1Char('.'));
    } else {
        lblErrCnt->setPlainText(QStringLiteral("An unexpected '") + level(n).description.toLower() +
                                QStringLiteral("' error occured in a component used by ") + exe + QLatin1Char('.'));
    }
}

// The log file that the trap writes, named as it is: the dialog shows before the block is written.
void frmZIZEVEDI::fillLogFileNote() {
    const Settings& s = state().settings;
    // With writing turned off or no log path, the note says nothing was saved and the path box is
    // emptied.
    if (!s.fsWriteToDisk || s.fsLogFile.empty()) {
        Label1->setText(QStringLiteral("The error is not saved to a log file."));
        lblErrorLogPath->clear();
        return;
    }
    Label1->setText(QStringLiteral("The error has been saved to the file '") + paths::fromPath(s.fsLogFile.filename()) +
                    QStringLiteral("' at:"));
    lblErrorLogPath->setText(paths::fromPath(s.fsLogFile));
}

void frmZIZEVEDI::showLevel(int index) {
    const ErrorLevel& e = level(index);
    ErrType->setText(e.category);
    ErrModule->setText(e.module + QLatin1Char(' '));
    errProject->setText(e.source);
    ErrProcedure->setText(e.procedure + QLatin1Char(' '));
    ErrLine->setText(e.line == 0 ? QStringLiteral(" line numbers not used - Code Pointer = 0")
                                 : QString::number(e.line) + QLatin1Char(' '));
    ErrNo->setText(QString::number(e.number) + QLatin1Char(' '));
}

void frmZIZEVEDI::fillLevelList() {
    const int n = levelCount();
    errText->clear();
    // There are n + 1 entries, numbered backwards. With n = 2 they read "Error 3" (level 0),
    // "Error 2" (level 1) and "Error 1" (level 2).
    for (int i = 0; i <= n; ++i) {
        errText->addItem(QStringLiteral("Error ") + QString::number(n - i + 1) + QStringLiteral(" - ") +
                         level(i).description);
    }
    errText->setCurrentIndex(0);
}

void frmZIZEVEDI::fillTracePane() {
    const ErrorLevel& zero = level(0);
    const QString failing = ownPart(zero.module) + QStringLiteral(" : ") + ownPart(zero.procedure);
    const QStringList& snapshot = state().fsTrailSnapshot;
    TraceLines lines(nsCtrlCalls);
    int indent = -1;
    int trapLine = 0;
    // Snapshot entry 0 is skipped. Each later entry becomes a Call one tab deeper, showing the
    // text after its first " : ". The entry "x : modA : Run" becomes "modA : Run". An entry that
    // contains level 0's "module : procedure" gets a Trap line under it.
    for (qsizetype i = 1; i < snapshot.size(); ++i) {
        QString entry = snapshot[i];
        entry.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const qsizetype sep = entry.indexOf(QStringLiteral(" : "));
        const QString text = (sep < 0 ? entry : entry.mid(sep + 3)).trimmed();
        lines.add(QStringLiteral("Call"), ++indent, text);
        if (text.contains(failing)) {
            trapLine = lines.add(QStringLiteral("Trap"), indent, runtimeError(zero, true));
        }
    }
    // trapLine stays 0 when no Trap was added. The Error line is added unless the Trap is the
    // list's last line. An empty snapshot leaves count 0, and 0 < -1 adds no Error line.
    if (trapLine < lines.count() - 1) {
        lines.add(QStringLiteral("Error"), indent, runtimeError(zero, false));
    }
    // Each deeper level adds its own Call line one tab further in, followed by its error.
    for (int j = 1; j <= levelCount(); ++j) {
        const ErrorLevel& e = level(j);
        lines.add(QStringLiteral("Call"), ++indent,
                  ownPart(e.source) + QStringLiteral(" : ") + ownPart(e.module) + QStringLiteral(" : ") +
                      ownPart(e.procedure));
        lines.add(QStringLiteral("Error"), indent, runtimeError(e, true));
    }
    // The first line that reports a runtime error is selected, which is either a Trap or an Error
    // line.
    const auto found = nsCtrlCalls->findItems(QStringLiteral("Runtime error"), Qt::MatchContains);
    if (!found.isEmpty()) {
        nsCtrlCalls->setCurrentItem(found.front());
    }
}

void frmZIZEVEDI::errText_Click() {
    // The index is -1 while errText is empty, as it is right after clear.
    if (errText->currentIndex() >= 0) {
        showLevel(errText->currentIndex());
    }
}

int gShowErrorDialog() {
    frmZIZEVEDI dialog;
    dialog.fill();
    ui::showModal(dialog);
    // A dialog that closes without OK having set an answer also reports 0.
    return dialog.answer().value_or(0);
}

void gInstallErrorDialog() {
    // The trap calls this function for each error it catches and takes the dialog's answer.
    modZizeVedi::setErrorDialog([]() -> std::optional<int> { return gShowErrorDialog(); });
}
