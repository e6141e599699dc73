// The folders the about box derives from a report file's path, and its mail links.
#include <gtest/gtest.h>

#include <QUrl>

#include "common/settings.h"
#include "platform/ini.h"
#include "support/supportlinks.h"
#include "support/temp_program_folder.h"

namespace {

// The folder is the text before the last '/', and the second form keeps that '/'; a path with no
// separator comes back whole from both, and a file at the root gives "" and "/".
TEST(SupportLinks, TheReportFileFolderIsTheTextBeforeTheLastSeparator) {
    const struct {
        const char* path;
        const char* folder;
        const char* withSeparator;
    } cases[] = {
        {"/home/ann/Reports/Oak.raz", "/home/ann/Reports", "/home/ann/Reports/"},
        {"/NOTSET.raz", "", "/"},
        {"", "", ""},
        {"Oak.raz", "Oak.raz", "Oak.raz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(supportlinks::reportFileFolder(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
        EXPECT_EQ(supportlinks::reportFileFolderWithSeparator(QString::fromUtf8(c.path)),
                  QString::fromUtf8(c.withSeparator));
    }
    const QString deep = QStringLiteral("/") + QString(300, QLatin1Char('d')) + QStringLiteral("/Oak.raz");
    // One '/' and 300 'd's make 301 characters, so no length limit cuts the folder.
    EXPECT_EQ(supportlinks::reportFileFolder(deep).size(), 301) << "a long folder is kept whole";
}

TEST(SupportLinks, MailLinksAreWholeURLsWithTheirSubject) {
    // The address holds a space, yet the link still parses in strict mode and decodes back to it,
    // so the space is encoded in the link.
    const QUrl help(supportlinks::helpDeskMailLink(QStringLiteral("help desk@dovrekin.com")), QUrl::StrictMode);
    ASSERT_TRUE(help.isValid());
    EXPECT_EQ(help.scheme(), "mailto");
    EXPECT_EQ(help.path(), "help desk@dovrekin.com");
    EXPECT_EQ(help.query(QUrl::FullyDecoded), "subject=User Request&body=");
    // An agency link carries its own subject and, like the help desk link, an empty body.
    const QUrl agency(supportlinks::agencyMailLink(supportlinks::agencyContact(1)), QUrl::StrictMode);
    ASSERT_TRUE(agency.isValid());
    EXPECT_EQ(agency.query(QUrl::FullyDecoded), "subject=Information Request&body=");
}

TEST(SupportLinks, TheHelpDeskAndRemotePageAreSettings) {
    const TempProgramFolder folder;
    EXPECT_EQ(supportlinks::helpDeskAddress(true), kDefaultHUDHelpMail);
    EXPECT_EQ(supportlinks::helpDeskAddress(false), kDefaultRAZHelpMail);
    // Written after the defaults were read, yet the next calls return these values, so the
    // settings file is read at each call.
    ini::write("Support", "RAZHelpMail", "raz@example.org", folder.file(kSettingsIni));
    ini::write("Support", "RemoteSupportPage", "https://help.example.org/join", folder.file(kSettingsIni));
    EXPECT_EQ(supportlinks::helpDeskAddress(false), "raz@example.org");
    EXPECT_EQ(supportlinks::remoteSupportPage(), "https://help.example.org/join");
    EXPECT_TRUE(supportlinks::makerWebSite(true).endsWith("/states/california"));
    EXPECT_FALSE(supportlinks::makerWebSite(false).endsWith("/states/california"));
}

}  // namespace
