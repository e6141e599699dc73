/*
 * Sets up splash-screen starts against a local FTP server shared by the whole suite. SetUp resets
 * the program-wide globals, installs the test key's public half and writes FTP settings that point
 * at the server. It also records update 12 as installed and publishes a signed description of
 * update 12 in both the RAZ and CA folders. TearDown deletes the windows and the server's Updates
 * and ErrorLogs folders and restores the hooks. Tests publish files with offer, add report files,
 * then call load, which builds the splash and runs Form_Load.
 */
#include "splash_fixture.h"

#include <QCoreApplication>
#include <QGroupBox>

#include "common/global_instance_qt.h"
#include "common/globals.h"
#include "common/updatepackage.h"
#include "mainwindow/frmMain.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "support/report_template.h"

namespace {

// The process id keeps test processes that run at the same time from sharing an instance name.
QString instanceName() { return QStringLiteral("dovrekin-splash-test-%1").arg(QCoreApplication::applicationPid()); }

// The program-wide values a start sets, back to how a new run finds them.
void resetStartState() {
    gCAMode = false;
    gIsMonitor = false;
    gCalledFromRAZAnalysis = false;
    gUpdateDBFullPath.clear();
    gUpdateDBUnfinished.clear();
    gDBFullPath.clear();
    gDBPath.clear();
    gFileName.clear();
    gState.clear();
    gStartupSetup = false;
    gDBRefused = false;
    gPropNumber = 0;
    gFTPServerName.clear();
    gFTPPort = 0;
    gFTPMode = 0;
    gUserName.clear();
    gRAZVersion.clear();
}

}  // namespace

SplashTiming drivenTiming() { return {3600 * 1000, 0}; }

LocalFtpServer* SplashTest::server = nullptr;

// One server for all tests of the suite; the files each test leaves are removed in TearDown
// instead.
void SplashTest::SetUpTestSuite() { server = new LocalFtpServer(); }

void SplashTest::TearDownTestSuite() {
    delete server;
    server = nullptr;
}

void SplashTest::SetUp() {
    ASSERT_TRUE(server->running());
    resetStartState();
    setUpdatePublicKeyForTests(key.publicKey());
    setting("FTPConfig", "ServerName", "127.0.0.1");
    setting("FTPConfig", "Port", QString::number(server->port()));
    setting("FTPConfig", "Mode", "1");
    setting("FTPConfig", "UserName", server->user());
    setting("FTPConfig", "Password", server->password());
    installedUpdate(12);
    for (const char* edition : {"RAZ", "CA"}) {
        // The offered number equals the installed one, so by default nothing newer is on offer.
        server->writeFile(QStringLiteral("Updates/%1/RAZUpdateTEMP.ini").arg(QLatin1String(edition)), description(12));
        key.signFile(server->root() / "Updates" / edition / "RAZUpdateTEMP.ini");
    }
    std::filesystem::create_directories(reportsFolder());
    // Program ends are counted instead of ending the test process.
    frmSplash::setProgramEnd([this] { ++programEnds; });
    frmMain::setProgramEnd([] {});
    frmMain::setInstanceName(instanceName());
}

void SplashTest::TearDown() {
    setUpdatePublicKeyForTests({});
    std::error_code ec;
    std::filesystem::remove_all(server->root() / "Updates", ec);
    std::filesystem::remove_all(server->root() / "ErrorLogs", ec);
    delete frmSplash::instance();
    delete frmMain::instance();
    // Windows released with deleteLater are only destroyed once the deferred deletes are sent,
    // here before the hooks and the instance listening go away.
    runDeferredDeletes();
    frmSplash::setProgramEnd({});
    frmMain::setProgramEnd({});
    gStopInstanceListening(instanceName());
    resetStartState();
}

void SplashTest::setting(const QString& section, const QString& key, const QString& value, const QString& file) {
    ini::write(section, key, value, program.file(file));
}

QString SplashTest::readSetting(const QString& section, const QString& key, const QString& file) const {
    return ini::read(section, key, QString(), program.file(file));
}

bool SplashTest::hasSetting(const QString& section, const QString& key, const QString& file) const {
    return ini::hasKey(section, key, program.file(file));
}

void SplashTest::offer(const QString& name, const QByteArray& contents, const TestSigningKey* signedBy) {
    // The edition folder follows CA_MODE at the time of the call, so a test sets CA_MODE before
    // offering.
    const bool california = readSetting(QStringLiteral("Parameters"), QStringLiteral("CA_MODE")) == "True";
    const QString remote = QStringLiteral("Updates/") + (california ? "CA/" : "RAZ/") + name;
    const auto file = server->writeFile(remote, contents);
    std::error_code ec;
    // Any old signature is removed first, so an offer with signedBy null leaves the file unsigned.
    std::filesystem::remove(paths::toPath(paths::fromPath(file) + ".sig"), ec);
    if (signedBy != nullptr) {
        signedBy->signFile(file);
    }
}

QByteArray SplashTest::description(int number, const QString& subject) {
    // For example, description(13, "X") gives Number=13 and Version=5.0.13, with CRLF line ends.
    return "[Update]\r\nNumber=" + QByteArray::number(number) + "\r\nVersion=5.0." + QByteArray::number(number) +
           "\r\nUpdateDate=March 2026\r\nSubject=" + subject.toUtf8() + "\r\nText=Faster start\r\n";
}

void SplashTest::installedUpdate(int number) { setting("Update", "Number", QString::number(number), "Update.ini"); }

std::filesystem::path SplashTest::reportsFolder() const { return program.path() / "Reports"; }

std::filesystem::path SplashTest::reportFile(const QString& name, const QString& extension) {
    const auto file = reportsFolder() / paths::toPath(name + extension);
    // copy_file without options throws when the file already exists, so each name can be made only
    // once per test.
    std::filesystem::copy_file(templateReportFile(), file);
    return file;
}

void SplashTest::nameReportFile(const QString& name) {
    setting(QStringLiteral("Parameters"), QStringLiteral("DBPath"), paths::fromPath(reportsFolder()));
    setting(QStringLiteral("Parameters"), QStringLiteral("FileName"), name);
}

// splash_ is set before the hook runs, so visibleNotices sees this window, and Form_Load runs only
// after the hook.
frmSplash& SplashTest::load(const std::function<void(frmSplash&)>& beforeLoad) {
    auto* window = new frmSplash(drivenTiming());
    splash_ = window;
    if (beforeLoad) {
        beforeLoad(*window);
    }
    window->Form_Load();
    return *window;
}

void SplashTest::runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList SplashTest::visibleNotices() const {
    QStringList names;
    if (splash_) {
        for (const QGroupBox* frame :
             {splash_->fraCANotice, splash_->fraRAZNotice, splash_->fraWVNotice, splash_->fraMDNotice}) {
            if (frame->isVisible()) {
                names << frame->objectName();
            }
        }
    }
    return names;
}
