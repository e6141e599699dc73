// fsERROR: fills the error record, writes the error's trace line, shows the dialog and writes
// the logs that the settings ask for.
#include <array>
#include <utility>

#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_messages.h"
#include "errortrap/modZizeVedi_remote.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/ui.h"

using namespace modZizeVedi;

namespace {

// Object-defined error numbers arrive with this offset subtracted.
constexpr std::int64_t ObjectErrorOffset = 2147221504;

struct TrailProcedure {
    QString module;
    QString procedure;
};

// The failing procedure: the first non-empty trail entry from the current depth down.
TrailProcedure failingProcedure() {
    const State& st = state();
    for (int depth = std::min(st.fsLevel, MaxDepth); depth >= 1; --depth) {
        const QString& entry = st.fsTrail[static_cast<std::size_t>(depth)];
        if (entry.isEmpty()) continue;
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        QString rest = entry.mid(colon + 1);
        rest = rest.mid(rest.lastIndexOf(QLatin1Char('\t')) + 1);
        const QStringList parts = rest.split(QLatin1Char(':'));
        return {parts.value(0).trimmed(), parts.value(1).trimmed()};
    }
    return {};
}

// A passed name that differs from the trail's marks an error that came up from a deeper
// procedure that did not pop: both names are kept, the reporter's first.
QString reportedName(const QString& passed, const QString& fromTrail) {
    if (fromTrail.trimmed().toUpper() == passed.trimmed().toUpper()) {
        return fromTrail;
    }
    return passed + QStringLiteral(" << ") + fromTrail;
}

void fillLevelZero(const QString& module, const QString& procedure, const AppError& error) {
    State& st = state();
    ErrorLevel& e = st.fsErr[0];
    const QString source = error.source.isEmpty() ? st.fsProjectSource : error.source;
    e.source = source + (source == st.fsProjectSource ? QStringLiteral(" (local)") : QStringLiteral(" (remote)"));
    e.category = gErrorCategory(gClassifyError(error.number)) + gErrorMessage(16);
    const TrailProcedure failing = failingProcedure();
    e.module = reportedName(module, failing.module);
    e.procedure = reportedName(procedure, failing.procedure);
    e.line = error.line;
    e.number = error.number;
    for (ErrorLevel& level : st.fsErr) level.description.clear();
    st.fsErrLevelCount = 0;
    if (e.source.contains(QLatin1Char('!'))) {
        readRemoteChain();
    } else {
        e.helpFile.clear();
        e.helpContext = 0;
        e.description = standardMessage(error.number);
    }
    if (e.number < 0) {
        e.number += ObjectErrorOffset;
        e.description = standardMessage(static_cast<int>(e.number)) + QStringLiteral(" : ") + e.description;
    }
}

QString errorTraceLine() {
    const State& st = state();
    const ErrorLevel& e = st.fsErr[0];
    return st.fsTracePrefix + gErrorMessage(16).trimmed().toUpper() + QLatin1Char(' ') + QString::number(e.number) +
           QStringLiteral(" at ") + e.module + QStringLiteral(" : ") + e.procedure + QStringLiteral(" : Line ") +
           QString::number(e.line) + QStringLiteral(" : ") + e.description + QStringLiteral("\r\n");
}

void takeTrailSnapshot() {
    State& st = state();
    const int depth = std::clamp(st.fsLevel, 0, MaxDepth);
    st.fsTrailSnapshot.clear();
    st.fsTrailSnapshot.append(QLatin1Char(' ') + QString::number(depth));
    for (int i = 1; i <= depth; ++i) {
        st.fsTrailSnapshot.append(st.fsTrail[static_cast<std::size_t>(i)]);
    }
}

// The dialog, or a plain message box when the program registered none.
std::optional<int> showDialog() {
    if (const auto& dialog = errorDialog()) {
        return dialog();
    }
    const ErrorLevel& e = state().fsErr[0];
    ui::msgBox(QStringLiteral("An unexpected '") + e.description.toLower() + QStringLiteral("' error occured in ") +
                   program().exeName + QLatin1Char('.'),
               ui::vbOKOnly | ui::vbCritical, gErrorMessage(34) + QStringLiteral(":  ") + ui::appTitle());
    return 0;
}

// Each output is on its own: a failing one leaves the others to run.
template <class Step>
void skipOnFailure(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

// What the logs write about one error. Window events keep running while the dialog is up, and a
// trapped error that one of them raises fills the record anew once this dialog is answered; the
// logs written after the dialog must still be about this error.
struct ErrorRecord {
    std::array<ErrorLevel, MaxLevels + 1> levels;
    int levelCount = 0;
    QStringList trailSnapshot;
};

ErrorRecord savedRecord() {
    const State& st = state();
    return {st.fsErr, st.fsErrLevelCount, st.fsTrailSnapshot};
}

void restoreRecord(ErrorRecord record) {
    State& st = state();
    st.fsErr = std::move(record.levels);
    st.fsErrLevelCount = record.levelCount;
    st.fsTrailSnapshot = std::move(record.trailSnapshot);
}

void reportError() {
    State& st = state();
    skipOnFailure([] { gWriteTraceLine(errorTraceLine()); });
    skipOnFailure(takeTrailSnapshot);
    if (st.settings.fsSilentRun != -1 && ui::hasBackend()) {
        skipOnFailure([&st] {
            ErrorRecord mine = savedRecord();
            std::optional<int> answer;
            skipOnFailure([&answer] {
                ui::resetCursor();
                answer = showDialog();
            });
            restoreRecord(std::move(mine));
            st.fsDialogAnswer = answer;
        });
    }
    const bool mail = !st.settings.fsMailAddress.isEmpty();
    if (mail) {
        skipOnFailure(gSendErrorMail);
    }
    if (st.settings.fsWriteToDisk) {
        skipOnFailure(gWriteErrorLog);
    } else if (mail) {
        skipOnFailure(gWriteErrorRows);  // the mail records the error once, as the disk log would
    }
}

}  // namespace

std::optional<int> fsERROR(const QString& module, const QString& procedure, const AppError& error) noexcept {
    State& st = state();
    st.fsDialogAnswer.reset();
    try {
        waitWhileBusy();
        if (st.fsInitialized != -1) {
            fsSTART();
        }
        fillLevelZero(module, procedure, error);
    } catch (const AppError& failure) {
        pfErr(failure.number, QStringLiteral("fsERROR()"));
        st.fsBusy = false;
        return std::nullopt;
    } catch (...) {
        pfErr(err::InvalidProcedureCall, QStringLiteral("fsERROR()"));
        st.fsBusy = false;
        return std::nullopt;
    }
    reportError();
    st.fsBusy = false;
    return st.fsDialogAnswer;
}
