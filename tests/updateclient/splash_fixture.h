#pragma once
// The start-up window's tests: a temporary program folder with its settings, report files copied
// from one made once per suite, scripted message boxes, a fixed clock, and the window's timer ticks
// driven by the test. The hand-over opens the real main window.

#include <gtest/gtest.h>

#include <QPointer>
#include <filesystem>

#include "support/fixed_clock.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"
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

    // A new start-up window (deleted by the test's end unless the hand-over took it) after its load.
    frmSplash& load();
    // The window of the last load(); null once the hand-over has deleted it.
    frmSplash* splash() const { return splash_.data(); }
    // Runs the deletions the hand-over left to the event loop.
    static void runDeferredDeletes();
    // The notice frames shown, by objectName.
    QStringList visibleNotices() const;

    TempProgramFolder program;
    ScriptedUiScope ui;
    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 30))};
    int programEnds = 0;  // how often the program was ended

private:
    QPointer<frmSplash> splash_;
};

// The test's timing: ticks only when the test calls them, no pause before the end.
SplashTiming drivenTiming();
