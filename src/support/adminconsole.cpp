/*
 * Keeps each console switch's settings-file section, key and the value each of its two options
 * writes, and reads and writes them with gReadIni and gWriteIni on the program's settings file. It
 * also checks a typed FTP port and stores it.
 */
#include "support/adminconsole.h"

#include "common/settings.h"

namespace adminconsole {

namespace {

// Indexed by the Switch value, so the order must match the enum: Switch::Version (4) is "Set
// Application Version", whose option 0 writes "False".
const SwitchDef kDefinitions[] = {
    {"Send Error Logs", {"Yes", "No"}, "Parameters", "Errors", {"True", "False"}, 1, false},
    {"Set isMonitor", {"Yes", "No"}, "Parameters", "isMonitor", {"True", "False"}, 1, false},
    {"Show HUD Verify Menu", {"Yes", "No"}, "Parameters", "VerifyHUDMenu", {"True", "False"}, -1, false},
    {"Turn Off Auto Update", {"ON", "OFF"}, "Update", "AutoUpdate", {"ON", "OFF"}, 0, true},
    {"Set Application Version", {"RAZ", "CA"}, "Parameters", "CA_MODE", {"False", "True"}, 0, true},
    {"IncAvg Import Message", {"On", "Off"}, "Parameters", "IncAvgMsg", {"ON", "OFF"}, -1, true},
};

QString settingsFile() { return settingsPath(kSettingsIni); }

}  // namespace

const SwitchDef& definition(Switch which) { return kDefinitions[static_cast<int>(which)]; }

int optionFromSettings(Switch which) {
    const SwitchDef& def = definition(which);
    const QString value = gReadIni(def.section, def.key, settingsFile());
    // The match is exact, so "true" in lower case matches neither value and falls to otherwise,
    // which is option 1 for Send Error Logs.
    for (int option = 0; option < 2; ++option) {
        if (value == def.values[option]) {
            return option;
        }
    }
    return def.otherwise;
}

void writeOption(Switch which, int option) {
    // Any other option, -1 included, writes nothing.
    if (option != 0 && option != 1) {
        return;
    }
    const SwitchDef& def = definition(which);
    gWriteIni(def.section, def.key, def.values[option], settingsFile());
    if (which == Switch::SetHUDVerify) {
        gWriteIni(QStringLiteral("Parameters"), QStringLiteral("VerifyHUD"), QStringLiteral("True"), settingsFile());
    }
}

PortCheck checkPort(const QString& typed, int& port) {
    if (typed.isEmpty()) {
        return PortCheck::Empty;
    }
    bool ok = false;
    // Emptiness is checked before trimming, so "  " gives NotAPort, not Empty.
    const int number = typed.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > 65535) {
        return PortCheck::NotAPort;
    }
    // port is changed only when the text is a port from 1 to 65535.
    port = number;
    return PortCheck::Port;
}

void storePort(int port) {
    gWriteIni(QStringLiteral("FTPConfig"), QStringLiteral("Port"), QString::number(port), settingsFile());
}

}  // namespace adminconsole
