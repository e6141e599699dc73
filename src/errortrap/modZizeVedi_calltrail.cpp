#include "errortrap/modZizeVedi_calltrail.h"

#include <chrono>
#include <thread>

#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/clock.h"
#include "platform/sysinfo.h"
#include "platform/ui.h"

namespace modZizeVedi {

// While the error dialog is open, window events still run; a trapped procedure that one of them
// starts waits here until the dialog is answered, so the trail and the record stay consistent.
void waitWhileBusy() {
    while (state().fsBusy && ui::hasBackend()) {
        ui::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool anyTraceSink() {
    const Settings& s = state().settings;
    return s.fsCaptureToDisk || s.fsCircularLog;
}

}  // namespace modZizeVedi

using namespace modZizeVedi;

namespace {

QString depthText(int depth) { return QLatin1Char(' ') + QString::number(depth); }

// Drops " : " and the arguments: everything from the line's second colon on, and the blanks before it.
QString withoutArguments(const QString& line) {
    const qsizetype first = line.indexOf(QLatin1Char(':'));
    const qsizetype second = first < 0 ? -1 : line.indexOf(QLatin1Char(':'), first + 1);
    if (second < 0) {
        return line;
    }
    QString cut = line.left(second);
    while (cut.endsWith(QLatin1Char(' '))) {
        cut.chop(1);
    }
    return cut;
}

QString resourceParts(const Settings& s) {
    QString text;
    if (s.fsIncludeResources != 0) {
        text += QStringLiteral(" : [res =") + depthText(sysinfo::memoryLoadPercent()) + QLatin1Char('%');
    }
    if (s.fsIncludeMemory != 0) {
        text += s.fsIncludeResources != 0 ? QStringLiteral(", mem = ") : QStringLiteral(" : [mem = ");
        text += QString::number(sysinfo::freePhysicalMemory()) + QLatin1Char(']');
    } else if (s.fsIncludeResources != 0) {
        text += QLatin1Char(']');
    }
    if (s.fsIncludeUser != 0) {
        text += QStringLiteral(" : ");
    }
    return text;
}

}  // namespace

QString gFormatSeconds(double seconds) { return QString::asprintf("%09.3f", seconds); }

QString gBuildTraceLine(bool leaving) {
    State& st = state();
    const std::int64_t elapsed = appclock::milliseconds() - st.fsLevelTime[0];
    st.fsLevelTime[static_cast<std::size_t>(st.fsLevel)] = elapsed;

    QString entry = st.fsTrail[static_cast<std::size_t>(st.fsLevel)];
    if (leaving) {
        const qsizetype sep = entry.indexOf(QStringLiteral(" : "));
        entry = sep < 0 ? entry : entry.mid(sep + 3);
    }
    QString line = st.fsTracePrefix + QLatin1Char('[') +
                   QStringLiteral("%1").arg(st.fsTraceCount, 5, 10, QLatin1Char('0')) + QStringLiteral("] [") +
                   gFormatSeconds(static_cast<double>(elapsed) / 1000.0) +
                   (leaving ? QStringLiteral("] <-") : QStringLiteral("] ->")) + entry;
    if (st.settings.fsIncludeArguments != -1) {
        line = withoutArguments(line);
    }
    return line + resourceParts(st.settings) + QStringLiteral("\r\n");
}

void fsPUSH(const QString& module, const QString& procedure, const QString& arguments) noexcept {
    try {
        State& st = state();
        if (st.fsInitialized != -1) {
            fsSTART();
        }
        waitWhileBusy();
        ++st.fsLevel;
        const bool traced = anyTraceSink();
        if (st.fsLevel > MaxDepth || st.fsTrail.empty()) {
            // Too deep for the trail: only the depth counts, so that the pops find their entries again.
            st.fsTraceCount += traced ? 1 : 0;
            return;
        }
        QString& entry = st.fsTrail[static_cast<std::size_t>(st.fsLevel)];
        entry = QString(st.fsLevel - 1, QLatin1Char('\t')) + module + QStringLiteral(" : ") + procedure +
                QStringLiteral(" : ") + arguments;
        if (traced) {
            ++st.fsTraceCount;
            gWriteTraceLine(gBuildTraceLine(false));
        }
        entry = depthText(st.fsLevel) + QStringLiteral(" : ") + entry;
    } catch (...) {
        // The trail never fails its caller.
    }
}

void fsPOP(const QString& module, const QString& procedure, const QString& /*arguments*/) noexcept {
    try {
        State& st = state();
        if (st.fsInitialized != -1) {
            return;
        }
        waitWhileBusy();
        if (st.fsLevel > MaxDepth) {
            --st.fsLevel;
            return;
        }
        if (st.fsLevel <= 0) {
            st.fsLevel = 0;  // a pop with nothing pushed
            return;
        }
        QString& entry = st.fsTrail[static_cast<std::size_t>(st.fsLevel)];
        if (!entry.contains(module + QStringLiteral(" : ") + procedure)) {
            st.fsLevel = 0;  // unbalanced: later pushes overwrite the entries
            return;
        }
        if (anyTraceSink()) {
            ++st.fsTraceCount;
            gWriteTraceLine(gBuildTraceLine(true));
        }
        entry.clear();
        --st.fsLevel;
    } catch (...) {
        // The trail never fails its caller.
    }
}
