// The console's switches as the settings file holds them, what each option writes, and the port.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "platform/ini.h"
#include "support/adminconsole.h"
#include "support/temp_program_folder.h"

namespace {

using adminconsole::Switch;

// One case: a switch, the raw text stored under its key, and the expected option index, where -1
// means neither option is shown chosen.
struct ReadCase {
    Switch which;
    const char* stored;  // nullptr: no key
    int option;
};

// Matching is exact and case-sensitive, and each switch has its own answer for an absent key. For
// example, an absent ErrLogs shows option 1, while an absent IncAvgMessage shows neither. Text
// that matches no rule, such as "TRUE" for SetHUDVerify, also shows neither, but for ErrLogs
// "true" falls to option 1.
TEST(AdminConsole, TheOptionShownFollowsTheExactValue) {
    const ReadCase cases[] = {
        {Switch::ErrLogs, "True", 0},         {Switch::ErrLogs, "true", 1},      {Switch::ErrLogs, nullptr, 1},
        {Switch::IsMonitor, "True", 0},       {Switch::IsMonitor, "False", 1},   {Switch::SetHUDVerify, "True", 0},
        {Switch::SetHUDVerify, "False", 1},   {Switch::SetHUDVerify, "", -1},    {Switch::SetHUDVerify, "TRUE", -1},
        {Switch::TurnOffUpdate, "OFF", 1},    {Switch::TurnOffUpdate, "ON", 0},  {Switch::TurnOffUpdate, nullptr, 0},
        {Switch::TurnOffUpdate, "off", 0},    {Switch::Version, "True", 1},      {Switch::Version, "true", 0},
        {Switch::Version, nullptr, 0},        {Switch::IncAvgMessage, "ON", 0},  {Switch::IncAvgMessage, "OFF", 1},
        {Switch::IncAvgMessage, nullptr, -1}, {Switch::IncAvgMessage, "On", -1},
    };
    for (const ReadCase& c : cases) {
        // Each case gets a fresh program folder, so no value from an earlier case is read.
        const TempProgramFolder folder;
        const adminconsole::SwitchDef& def = adminconsole::definition(c.which);
        SCOPED_TRACE(def.caption.toStdString() + " = " + (c.stored ? c.stored : "(none)"));
        if (c.stored != nullptr) {
            ini::write(def.section, def.key, QString::fromUtf8(c.stored), folder.file(kSettingsIni));
        }
        EXPECT_EQ(adminconsole::optionFromSettings(c.which), c.option);
    }
}

// Option 0 or 1 writes its switch's value under the switch's own section and key, for example
// ErrLogs 0 writes "True". The SetHUDVerify write also sets VerifyHUD, and an index that is not an
// option leaves the stored value unchanged.
TEST(AdminConsole, EachOptionWritesItsValue) {
    const TempProgramFolder folder;
    const auto value = [&](const char* section, const char* key) {
        return ini::read(section, key, "(none)", folder.file(kSettingsIni));
    };
    adminconsole::writeOption(Switch::ErrLogs, 0);
    EXPECT_EQ(value("Parameters", "Errors"), "True");
    adminconsole::writeOption(Switch::IsMonitor, 1);
    EXPECT_EQ(value("Parameters", "isMonitor"), "False");
    adminconsole::writeOption(Switch::TurnOffUpdate, 1);
    EXPECT_EQ(value("Update", "AutoUpdate"), "OFF");
    adminconsole::writeOption(Switch::Version, 1);
    EXPECT_EQ(value("Parameters", "CA_MODE"), "True");
    adminconsole::writeOption(Switch::IncAvgMessage, 0);
    EXPECT_EQ(value("Parameters", "IncAvgMsg"), "ON");
    // VerifyHUD is checked here, before the HUD switch is written, to show that none of the other
    // writes sets it.
    EXPECT_EQ(value("Parameters", "VerifyHUD"), "(none)");
    adminconsole::writeOption(Switch::SetHUDVerify, 1);
    EXPECT_EQ(value("Parameters", "VerifyHUDMenu"), "False");
    EXPECT_EQ(value("Parameters", "VerifyHUD"), "True") << "either choice turns HUD auto-verify on";
    adminconsole::writeOption(Switch::ErrLogs, 2);
    EXPECT_EQ(value("Parameters", "Errors"), "True") << "an index of no option writes nothing";
}

// Surrounding spaces are accepted, so " 2121 " gives 2121, but a lone space is NotAPort rather
// than Empty. Only 1 to 65535 counts as a port, and the output stays 0 for every case that is not
// a port.
TEST(AdminConsole, OnlyAUsablePortIsTaken) {
    const struct {
        const char* typed;
        adminconsole::PortCheck check;
        int port;
    } cases[] = {
        {"", adminconsole::PortCheck::Empty, 0},         {"21", adminconsole::PortCheck::Port, 21},
        {" 2121 ", adminconsole::PortCheck::Port, 2121}, {"65535", adminconsole::PortCheck::Port, 65535},
        {"0", adminconsole::PortCheck::NotAPort, 0},     {"65536", adminconsole::PortCheck::NotAPort, 0},
        {"-21", adminconsole::PortCheck::NotAPort, 0},   {"2l", adminconsole::PortCheck::NotAPort, 0},
        {" ", adminconsole::PortCheck::NotAPort, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        int port = 0;
        EXPECT_EQ(adminconsole::checkPort(QString::fromUtf8(c.typed), port), c.check);
        EXPECT_EQ(port, c.port);
    }
}

}  // namespace
