/*
 * The edition is decided once, by gSetUpdaterEdition, from whether the settings file exists in the
 * program folder. The settings-file and program choices below then read gAppMode and gCAMode.
 */
#include "updaterprogram/updateredition.h"

#include <QProcess>

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatepackage.h"
#include "platform/paths.h"

namespace {

const QString kMonitoringProgram = QStringLiteral("VeltraneLIHTCMonitoring");
const QString kRAZEditionProgram = QStringLiteral("Morlasket");

}  // namespace

bool gFileExists(const std::filesystem::path& path) {
    std::error_code ec;
    // Because of the error_code, an unreadable path answers false rather than throwing.
    return std::filesystem::is_regular_file(path, ec);
}

void gSetUpdaterEdition() {
    if (gFileExists(paths::join(paths::programFolder(), kSettingsIni))) {
        gAppMode = QStringLiteral("RAZ");
        // The comparison is exact: "true" or "TRUE" leaves gCAMode false.
        gCAMode = gReadIni(QStringLiteral("Parameters"), QStringLiteral("CA_MODE"), settingsPath(kSettingsIni)) ==
                  QLatin1String("True");
    } else {
        gAppMode = QStringLiteral("LIHTC");
        gCAMode = false;
    }
}

QString gEditionSettingsFile() {
    return settingsPath(gAppMode == QLatin1String("LIHTC") ? kMonitorSettingsIni : kSettingsIni);
}

QString gEditionProgram() {
    if (gAppMode == QLatin1String("LIHTC")) {
        return kMonitoringProgram;
    }
    // The RAZ-edition program is chosen only outside CA mode and only when its file exists; every
    // other case falls back to kMainProgram.
    if (!gCAMode && gFileExists(paths::join(paths::programFolder(), kRAZEditionProgram))) {
        return kRAZEditionProgram;
    }
    return kMainProgram;
}

void gStartEditionProgram() {
    const QString folder = paths::fromPath(paths::programFolder());
    // The program starts with the program folder as its working directory.
    QProcess::startDetached(paths::fromPath(paths::join(paths::programFolder(), gEditionProgram())), {}, folder);
}
