#pragma once
// The start-up window's tests: a temporary program folder with its settings, report files copied
// from one made once per suite, scripted message boxes, a fixed clock, and the window's timer ticks
// driven by the test. The hand-over opens the real main window. The update check talks to a real
// FTP server on 127.0.0.1, which offers by default a signed description of the update installed
// (so the check finds the program up to date).

#include <gtest/gtest.h>

#include <QPointer>
#include <filesystem>
#include <functional>

#include "support/fixed_clock.h"
#include "support/local_ftp_server.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"
#include "support/test_signing_key.h"
#include "updateclient/frmSplash.h"

class SplashTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Quarnelis.ini unless another settings file is named.
    void setting(const QString& section, const QString& key, const QString& value,
                 const QString& file = QStringLiteral("Quarnelis.ini"));
    QString readSetting(const QString& section, const QString& key,
                        const QString& file = QStringLiteral("Quarnelis.ini")) const;
    bool hasSetting(const QString& section, const QString& key,
                    const QString& file = QStringLiteral("Quarnelis.ini")) const;

    // A report file "<name><extension>" in the reports folder, copied from the suite's master file.
    std::filesystem::path reportFile(const QString& name, const QString& extension = QStringLiteral(".raz"));
    std::filesystem::path reportsFolder() const;
    // DBPath (the reports folder) and FileName of Quarnelis.ini.
    void nameReportFile(const QString& name);

    // Puts `contents` on the server as the edition's file `name` ("RAZUpdateTEMP.ini", "RAZDownload.zip";
    // the California names in the California folder), signed with the test key unless `signedBy` is null.
    void offer(const QString& name, const QByteArray& contents, const TestSigningKey* signedBy);
    // A description of the update `number`.
    static QByteArray description(int number, const QString& subject = QStringLiteral("Spring fixes"));
    // Update.ini of the program folder with the installed update's number.
    void installedUpdate(int number);

    // A new start-up window (deleted by the test's end unless the hand-over took it) after its load;
    // `beforeLoad` may prepare the window first.
    frmSplash& load(const std::function<void(frmSplash&)>& beforeLoad = {});
    // The window of the last load(); null once the hand-over has deleted it.
    frmSplash* splash() const { return splash_.data(); }
    // Runs the deletions the hand-over left to the event loop.
    static void runDeferredDeletes();
    // The notice frames shown, by objectName.
    QStringList visibleNotices() const;

    static LocalFtpServer* server;
    TempProgramFolder program;
    TestSigningKey key;
    ScriptedUiScope ui;
    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 30))};
    int programEnds = 0;  // how often the program was ended

private:
    QPointer<frmSplash> splash_;
};

// The test's timing: ticks only when the test calls them, no pause before the end.
SplashTiming drivenTiming();
