// fsSTART: reads ErrCfg.ini once per process and sets the trap up.
#include <cmath>
#include <system_error>

#include "errortrap/modZizeVedi.h"
#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_messages.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/paths.h"

using namespace modZizeVedi;

namespace {

std::filesystem::path settingsPath() { return paths::programFolder() / "ErrCfg.ini"; }

QString readSetting(const QString& section, const QString& key, const QString& defaultValue, int kept = -1) {
    const QString value = ini::read(section, key, defaultValue, settingsPath());
    return kept < 0 ? value : value.left(kept);
}

// The leading decimal number of a text, 0 when it does not begin with one (leading blanks skipped).
double leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('+') || t[end] == QLatin1Char('-'))) ++end;
    while (end < t.size() && t[end].isDigit()) ++end;
    if (end < t.size() && t[end] == QLatin1Char('.')) {
        ++end;
        while (end < t.size() && t[end].isDigit()) ++end;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

bool numberAboveZero(const QString& text) { return leadingNumber(text) > 0.0; }

// A 16-bit integer, rounded half to even; 0 when out of range.
int smallInteger(const QString& text) {
    const double rounded = std::nearbyint(leadingNumber(text));
    return rounded < -32768.0 || rounded > 32767.0 ? 0 : static_cast<int>(rounded);
}

// "1" gives -1 (on), "0" gives 0; only the first character counts.
int negatedDigit(const QString& text) { return !text.isEmpty() && text[0].isDigit() ? -text[0].digitValue() : 0; }

// A log path from the settings: a bare or relative name lands in the program folder and may not
// climb out of it; only an absolute path names a place elsewhere. Windows separators are accepted.
std::filesystem::path resolveLogPath(QString name) {
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const std::filesystem::path given = paths::toPath(name);
    if (given.is_absolute()) {
        return given.lexically_normal();
    }
    const std::filesystem::path folder = paths::programFolder().lexically_normal();
    const std::filesystem::path joined = (folder / given).lexically_normal();
    const std::filesystem::path inside = joined.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") {
        return folder / given.filename();
    }
    return joined;
}

void readCircularLogSettings(Settings& s) {
    s.fsCircularLog = readSetting(QStringLiteral("Log File"), QStringLiteral("CircularLog"), QStringLiteral("0"), 4)
                          .startsWith(QLatin1Char('1'));
    s.fsCircFile = resolveLogPath(
        readSetting(QStringLiteral("CircularLog"), QStringLiteral("FileName"), QStringLiteral("circ0001.log")));
    if (s.fsCircularLog) {
        s.fsCircRecordSize = smallInteger(
            readSetting(QStringLiteral("CircularLog"), QStringLiteral("RecordSize"), QStringLiteral("1024")));
        s.fsCircMaxRecords = smallInteger(
            readSetting(QStringLiteral("CircularLog"), QStringLiteral("MaxRecords"), QStringLiteral("10")));
        s.fsCircularLog = startCircularLog();
    }
}

void readFileSettings(Settings& s) {
    s.fsMailAddress = readSetting(QStringLiteral("email"), QStringLiteral("Address"), QString()).trimmed();
    s.fsWriteToDisk =
        numberAboveZero(readSetting(QStringLiteral("log file"), QStringLiteral("Write To Disk"), QString(), 7));
    s.fsCaptureToDisk =
        numberAboveZero(readSetting(QStringLiteral("log file"), QStringLiteral("Capture To Disk"), QString(), 7));
    if (s.fsWriteToDisk) {
        QString name = readSetting(QStringLiteral("log file"), QStringLiteral("Log File"), QString()).trimmed();
        s.fsLogFile = resolveLogPath(name.isEmpty() ? QStringLiteral("error.log") : name);
    }
    s.fsSilentRun =
        negatedDigit(readSetting(QStringLiteral("preferences"), QStringLiteral("Silent Run"), QStringLiteral("0"), 1));
    s.fsDisplayMode = negatedDigit(
        readSetting(QStringLiteral("preferences"), QStringLiteral("Display Mode"), QStringLiteral("0"), 1));
    s.fsIncludeResources =
        negatedDigit(readSetting(QStringLiteral("include"), QStringLiteral("Resources"), QStringLiteral("1"), 1));
    s.fsIncludeMemory =
        negatedDigit(readSetting(QStringLiteral("include"), QStringLiteral("Memory"), QStringLiteral("1"), 1));
    s.fsIncludeArguments =
        negatedDigit(readSetting(QStringLiteral("include"), QStringLiteral("Arguments"), QStringLiteral("1"), 1));
    s.fsIncludeUser =
        negatedDigit(readSetting(QStringLiteral("include"), QStringLiteral("User"), QStringLiteral("1"), 1));
}

bool settingsFileExists() {
    std::error_code ec;
    return std::filesystem::is_regular_file(settingsPath(), ec);
}

}  // namespace

void fsSTART() noexcept {
    State& st = state();
    if (st.fsInitialized == -1) {
        return;
    }
    try {
        readCircularLogSettings(st.settings);
    } catch (...) {
        st.settings.fsCircularLog = false;
    }
    st.fsTrail.assign(MaxDepth + 1, QString());
    st.fsLevelTime.assign(MaxDepth + 1, 0);
    st.fsLevel = 0;
    st.fsInitialized = -1;
    try {
        const QDateTime now = appclock::now();
        st.fsTrail[0] = gErrorMessage(32) + QStringLiteral(" <") + dateText(now) + QStringLiteral(", ") +
                        timeText(now) + QLatin1Char('>');
        st.fsTracePrefix = QLatin1Char('[') + program().exeName + QStringLiteral("] ");
        st.fsProjectSource = program().exeName;
        st.fsLevelTime[0] = appclock::milliseconds();
        if (settingsFileExists()) {
            readFileSettings(st.settings);
        }
        gWriteTraceLine(st.fsTracePrefix + gErrorMessage(20) + QStringLiteral("\r\n"));
    } catch (const AppError& e) {
        pfErr(e.number, QStringLiteral("fsSTART()"));
    } catch (...) {
        pfErr(err::InvalidProcedureCall, QStringLiteral("fsSTART()"));
    }
}
