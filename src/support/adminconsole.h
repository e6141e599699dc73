#pragma once
// The administration console's switches: six program switches of the settings file, each a pair
// of options, and the FTP port. Support staff set them on a customer's installation; most act at
// the next start of the program.

#include <QString>

namespace adminconsole {

enum class Switch { ErrLogs, IsMonitor, SetHUDVerify, TurnOffUpdate, Version, IncAvgMessage };
inline constexpr Switch kSwitches[] = {Switch::ErrLogs,       Switch::IsMonitor, Switch::SetHUDVerify,
                                       Switch::TurnOffUpdate, Switch::Version,   Switch::IncAvgMessage};

struct SwitchDef {
    QString caption;     // the switch's frame
    QString options[2];  // the two options' captions
    QString section;
    QString key;
    QString values[2];        // what each option writes
    int otherwise = -1;       // the option shown when the key holds neither value; -1: none
    bool loadWrites = false;  // choosing it while the about box loads writes the key as a click does
};

const SwitchDef& definition(Switch which);

// The option the settings file stands for (values compared exactly, letter case included), or
// -1 when it stands for neither.
int optionFromSettings(Switch which);

// Writes the option's value. The HUD verify menu switch also turns HUD auto-verify on: either
// choice writes VerifyHUD "True".
void writeOption(Switch which, int option);

// The FTP port typed into the console.
enum class PortCheck { Empty, NotAPort, Port };
PortCheck checkPort(const QString& typed, int& port);
// Keeps it in [FTPConfig] Port.
void storePort(int port);

}  // namespace adminconsole
