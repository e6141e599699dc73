// fsSTART: reads ErrCfg.ini once per process and sets the trap up.
#include <cmath>
#include <optional>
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

// The settings file in the program folder, whatever the letter case of its name (a file copied from
// Windows often comes as ERRCFG.INI). The exact name wins; among other spellings the first in name
// order does, so the choice is the same at every start.
std::filesystem::path findSettingsFile() {
    const std::filesystem::path folder = paths::programFolder();
    const QString wanted = QStringLiteral("ErrCfg.ini");
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / "ErrCfg.ini", ec))) {
        return folder / "ErrCfg.ini";
    }
    std::optional<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path name = it->path().filename();
        if (paths::fromPath(name).compare(wanted, Qt::CaseInsensitive) == 0 && (!found || name < *found)) {
            found = name;
        }
    }
    return folder / found.value_or("ErrCfg.ini");
}

// One key of the settings file, cut to the characters the trap keeps of it.
struct SettingsFile {
    std::filesystem::path path;

    QString read(const QString& section, const QString& key, const QString& defaultValue, int kept = -1) const {
        const QString value = ini::read(section, key, defaultValue, path);
        return kept < 0 ? value : value.left(kept);
    }
    bool exists() const {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    }
};

// A whole number of the text, rounded half to even; none when the text is not a number.
std::optional<double> wholeNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(std::nearbyint(value)) : std::nullopt;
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

// A 16-bit integer, rounded half to even; 0 when the text is not a number or out of range.
int smallInteger(const QString& text) {
    const double rounded = wholeNumber(text).value_or(0.0);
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

void readCircularLogSettings(const SettingsFile& file, Settings& s) {
    s.fsCircularLog = file.read(QStringLiteral("Log File"), QStringLiteral("CircularLog"), QStringLiteral("0"), 4)
                          .startsWith(QLatin1Char('1'));
    s.fsCircFile = resolveLogPath(
        file.read(QStringLiteral("CircularLog"), QStringLiteral("FileName"), QStringLiteral("circ0001.log")));
    if (s.fsCircularLog) {
        s.fsCircRecordSize = smallInteger(
            file.read(QStringLiteral("CircularLog"), QStringLiteral("RecordSize"), QStringLiteral("1024")));
        s.fsCircMaxRecords =
            smallInteger(file.read(QStringLiteral("CircularLog"), QStringLiteral("MaxRecords"), QStringLiteral("10")));
        s.fsCircularLog = startCircularLog();
    }
}

void readFileSettings(const SettingsFile& file, Settings& s) {
    s.fsMailAddress = file.read(QStringLiteral("email"), QStringLiteral("Address"), QString(), 254);
    s.fsWriteToDisk =
        numberAboveZero(file.read(QStringLiteral("log file"), QStringLiteral("Write To Disk"), QString(), 7));
    s.fsCaptureToDisk =
        numberAboveZero(file.read(QStringLiteral("log file"), QStringLiteral("Capture To Disk"), QString(), 7));
    if (s.fsWriteToDisk) {
        QString name = file.read(QStringLiteral("log file"), QStringLiteral("Log File"), QString()).trimmed();
        s.fsLogFile = resolveLogPath(name.isEmpty() ? QStringLiteral("error.log") : name);
    }
    s.fsSilentRun =
        negatedDigit(file.read(QStringLiteral("preferences"), QStringLiteral("Silent Run"), QStringLiteral("0"), 1));
    s.fsDisplayMode =
        negatedDigit(file.read(QStringLiteral("preferences"), QStringLiteral("Display Mode"), QStringLiteral("0"), 1));
    s.fsIncludeResources =
        negatedDigit(file.read(QStringLiteral("include"), QStringLiteral("Resources"), QStringLiteral("1"), 1));
    s.fsIncludeMemory =
        negatedDigit(file.read(QStringLiteral("include"), QStringLiteral("Memory"), QStringLiteral("1"), 1));
    s.fsIncludeArguments =
        negatedDigit(file.read(QStringLiteral("include"), QStringLiteral("Arguments"), QStringLiteral("1"), 1));
    s.fsIncludeUser =
        negatedDigit(file.read(QStringLiteral("include"), QStringLiteral("User"), QStringLiteral("1"), 1));
}

}  // namespace

void fsSTART() noexcept {
    State& st = state();
    if (st.fsInitialized == -1) {
        return;
    }
    SettingsFile file;
    try {
        file.path = findSettingsFile();
        readCircularLogSettings(file, st.settings);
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
        if (file.exists()) {
            readFileSettings(file, st.settings);
        }
        gWriteTraceLine(st.fsTracePrefix + gErrorMessage(20) + QStringLiteral("\r\n"));
    } catch (const AppError& e) {
        pfErr(e.number, QStringLiteral("fsSTART()"));
    } catch (...) {
        pfErr(err::InvalidProcedureCall, QStringLiteral("fsSTART()"));
    }
}
