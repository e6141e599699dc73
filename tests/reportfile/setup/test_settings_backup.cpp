// The location backup never loses a known location to an empty value.

#include "reportfile/setupsettings.h"
#include "setup_fixture.h"

namespace {

// Both calls write the same backup file, DBPathBUP.ini, which must still hold the first pair
// afterwards.
TEST_F(SetupReportTest, TheLocationBackupKeepsItsValuesWhenGivenEmptyOnes) {
    setupsettings::backupLocation(QStringLiteral("/srv/reports"), QStringLiteral("Oak"));
    // An empty path and a name of only spaces must leave the stored DBPath and FileName unchanged.
    setupsettings::backupLocation(QString(), QStringLiteral("  "));
    EXPECT_EQ(setting("DBPath", "DBPathBUP.ini"), "/srv/reports");
    EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), "Oak");

    // recordReportFile, given an empty path and name, must not blank the backup pair either.
    setupsettings::recordReportFile(QString(), QString(), QStringLiteral("CA"));
    EXPECT_EQ(setting("DBPath", "DBPathBUP.ini"), "/srv/reports");
    EXPECT_EQ(setting("FileName", "DBPathBUP.ini"), "Oak");
}

}  // namespace
