// A settings file that the program may not write (an administrator's lock) and that names no report
// file yet: the start treats it as naming none, as it would write it, and asks the first-use question.
#include <QPushButton>

#include "homepage_fixture.h"
#include "platform/paths.h"

namespace {

struct LockedCase {
    std::string name;
    QByteArray settings;
    QString backupName;  // DBPathBUP.ini's FileName, "" when there is none
};

void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }

class LockedSettings : public HomePageTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedSettings, AskTheFirstUseQuestionWhenNoFileIsNamed) {
    const LockedCase& c = GetParam();
    const auto file = program.writeFile("Quarnelis.ini", c.settings);
    if (!c.backupName.isEmpty()) {
        reportFile(c.backupName);
        program.writeFile("DBPathBUP.ini", "[Parameters]\nDBPath=" + paths::fromPath(reportsFolder()).toUtf8() +
                                               "\nFileName=" + c.backupName.toUtf8() + "\n");
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    ui->expectMsgBox(ui::vbCancel, "This is the first time", "New Report File Options");

    start();

    EXPECT_EQ(messageTitles(), QStringList{"New Report File Options"});
    EXPECT_FALSE(window().cmdProperty[1]->isEnabled());
    EXPECT_EQ(program.readFile("Quarnelis.ini"), c.settings) << "the locked file is left as it is";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(
    Start, LockedSettings,
    ::testing::Values(LockedCase{"NoFileName", "[Parameters]\nState=TX\n", ""},
                      LockedCase{"NoFileNameAndABackupItCannotTake", "[Parameters]\nState=TX\n", "Oak Court"},
                      LockedCase{"NotSet", "[Parameters]\nFileName=NOTSET\n", ""}),
    [](const ::testing::TestParamInfo<LockedCase>& info) { return info.param.name; });

}  // namespace
