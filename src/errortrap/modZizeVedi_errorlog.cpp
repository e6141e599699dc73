// The error log block, the AppError rows and the Errors switch of the settings file.
#include <algorithm>

#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_logtables.h"
#include "errortrap/modZizeVedi_messages.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/sysinfo.h"

using namespace modZizeVedi;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Detail lines use print zones of 14 columns: the label in the second zone, the value from column 29.
QString detailLine(const QString& label, const QString& value) {
    QString line = QString(14, QLatin1Char(' ')) + label;
    qsizetype valueColumn = 28;
    while (line.size() > valueColumn) valueColumn += 14;
    return line.leftJustified(valueColumn, QLatin1Char(' ')) + value + CrLf;
}

QString shiftedLabel(int message) { return QLatin1Char(' ') + gErrorMessage(message).trimmed(); }

QString entryLines(int level) {
    if (level > MaxLevels) {
        return CrLf + CrLf + CrLf;
    }
    const ErrorLevel& e = state().fsErr[static_cast<std::size_t>(level)];
    return CrLf + detailLine(gErrorMessage(38), e.category) + detailLine(shiftedLabel(61), e.source) +
           detailLine(shiftedLabel(19), e.module) + detailLine(shiftedLabel(30), e.procedure) +
           detailLine(gErrorMessage(35), QString::number(e.line)) +
           detailLine(gErrorMessage(36), QString::number(e.number)) + detailLine(gErrorMessage(37), e.description) +
           CrLf + CrLf;
}

bool isUpdater() { return program().flavour == Flavour::Updater; }

// The values of one row: those of the last level of the record.
db::Params rowValues(bool withVendor) {
    const State& st = state();
    const ErrorLevel& e = st.fsErr[static_cast<std::size_t>(std::min(st.fsErrLevelCount, MaxLevels))];
    const QString user = isUpdater() ? QString() : sysinfo::userName();
    const QString computer = isUpdater() ? QString() : sysinfo::computerName();
    db::Value vendor;
    if (withVendor && !isUpdater()) vendor = xmlVendor();
    return {gErrorMessage(68),
            gErrorMessage(69),
            gErrorMessage(70),
            user,
            computer,
            e.module,
            e.procedure,
            QString::number(e.line),
            QString::number(e.number),
            e.description,
            e.category,
            e.source,
            vendor,
            db::Value(appclock::now())};
}

void addRow(const std::filesystem::path& file, bool withVendor) {
    try {
        db::Database database = openLogDatabase(file, {appErrorTable()});
        database.execute(QStringLiteral("INSERT INTO [AppError] ([AppPath], [AppName], [AppVersion], [UserName], "
                                        "[CPUName], [Module], [Procedure], [LineNumber], [ErrNumber], [ErrText], "
                                        "[ErrType], [ErrSource], [XMLVendor], [Date]) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         rowValues(withVendor));
    } catch (...) {
        // A log database that cannot be written costs only its own row.
    }
}

// The updater serves monitoring installations too, which have no Quarnelis.ini and must not get
// one: its presence marks an installation of the report program.
void setErrorsSwitch() {
    try {
        const std::filesystem::path settings = paths::programFolder() / "Quarnelis.ini";
        std::error_code ec;
        if (isUpdater() && !std::filesystem::exists(settings, ec)) {
            return;
        }
        ini::write(QStringLiteral("Parameters"), QStringLiteral("Errors"), QStringLiteral("True"), settings);
    } catch (...) {
        // Skipped like every other sink.
    }
}

}  // namespace

QString gBuildErrorLogBlock() {
    QString block = QString(65, QLatin1Char('*')) + CrLf;
    block += gErrorMessage(20) + CrLf + gErrorMessage(68) + CrLf + gErrorMessage(69) + CrLf + gErrorMessage(70) + CrLf +
             gErrorMessage(71) + CrLf;
    for (int level = 0; level <= state().fsErrLevelCount; ++level) {
        block += entryLines(level);
    }
    block += gErrorMessage(31) + CrLf + QString(65, QLatin1Char('=')) + CrLf + CrLf;
    return block;
}

void gWriteErrorRows() {
    addRow(errorLogPath(), true);
    addRow(systemLogPath(), false);
    setErrorsSwitch();
}

void gWriteErrorLog() {
    try {
        std::filesystem::path& logFile = state().settings.fsLogFile;
        if (logFile.empty()) {
            logFile = paths::programFolder() / "fsError.log";
        }
        appendToFile(logFile, gBuildErrorLogBlock());
    } catch (...) {
        // A log file that cannot be written costs only the block.
    }
    gWriteErrorRows();
}
