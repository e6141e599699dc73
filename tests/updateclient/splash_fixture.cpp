#include "splash_fixture.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QTemporaryDir>

#include "common/global_instance_qt.h"
#include "common/globals.h"
#include "common/reportschema.h"
#include "mainwindow/frmMain.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "test_config.h"

namespace {

QTemporaryDir* masterDir = nullptr;

std::filesystem::path masterFile() { return paths::toPath(masterDir->path()) / "Master.raz"; }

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

void SplashTest::SetUpTestSuite() {
    masterDir = new QTemporaryDir;
    createReportFile(masterFile(), std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
}

void SplashTest::TearDownTestSuite() {
    delete masterDir;
    masterDir = nullptr;
}

void SplashTest::SetUp() {
    resetStartState();
    std::filesystem::create_directories(reportsFolder());
    frmSplash::setProgramEnd([this] { ++programEnds; });
    frmMain::setProgramEnd([] {});
    frmMain::setInstanceName(instanceName());
}

void SplashTest::TearDown() {
    delete frmSplash::instance();
    delete frmMain::instance();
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

std::filesystem::path SplashTest::reportsFolder() const { return program.path() / "Reports"; }

std::filesystem::path SplashTest::reportFile(const QString& name, const QString& extension) {
    const auto file = reportsFolder() / paths::toPath(name + extension);
    std::filesystem::copy_file(masterFile(), file);
    return file;
}

void SplashTest::nameReportFile(const QString& name) {
    setting(QStringLiteral("Parameters"), QStringLiteral("DBPath"), paths::fromPath(reportsFolder()));
    setting(QStringLiteral("Parameters"), QStringLiteral("FileName"), name);
}

frmSplash& SplashTest::load() {
    auto* window = new frmSplash(drivenTiming());
    splash_ = window;
    window->Form_Load();
    return *window;
}

void SplashTest::runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QStringList SplashTest::visibleNotices() const {
    QStringList names;
    if (splash_) {
        for (const QGroupBox* frame : {splash_->fraCANotice, splash_->fraRAZNotice, splash_->fraWVNotice,
                                       splash_->fraMDNotice}) {
            if (frame->isVisible()) {
                names << frame->objectName();
            }
        }
    }
    return names;
}
