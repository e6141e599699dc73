#pragma once
// The main window's tests: a temporary program folder with its settings, report files copied from
// one made by createReportFile, a small builder for their rows, scripted message boxes and modal
// windows, and a record of the maintenance dialog's tasks.

#include <gtest/gtest.h>

#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>

#include "mainwindow/frmMain.h"
#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class QDialog;

// Rows of a report file for a test.
class ReportRows {
public:
    explicit ReportRows(const std::filesystem::path& file);

    // Adds a property and answers its PropNumber.
    int property(const QString& name, const QString& setAside = {}, const QString& state = QStringLiteral("TX"),
                 bool bondRHTF = false);
    void building(int prop, const QString& bin, const QString& address = QStringLiteral("1 Main St"));
    void unit(int prop, const QString& bin, const QString& unitID);
    void certification(int prop, const QString& bin, const QString& unitID, const QString& date, int number = 1,
                       const QString& unitType = QStringLiteral("LI"));
    void set(const QString& sql, const db::Params& params = {});
    // Leaves room for a compaction to reclaim: rows about as large as the new file, added and deleted.
    void leaveFreePages();
    long long count(const QString& sql, const db::Params& params = {});
    void close() { db_.close(); }

private:
    db::Database db_;
};

class HomePageTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A new report file "<name>.raz" in the reports folder, copied from the suite's master file.
    std::filesystem::path reportFile(const QString& name = QStringLiteral("Oak Court"));
    std::filesystem::path reportsFolder() const;
    // Writes [Parameters] DBPath and FileName (and any other key) of Quarnelis.ini.
    void setting(const QString& section, const QString& key, const QString& value);
    void settingsNameFile(const QString& name, const QString& folder = {});
    QString readSetting(const QString& section, const QString& key,
                        const QString& file = QStringLiteral("Quarnelis.ini"));

    // A main window after its load, shown offscreen and activated, as the program starts it.
    frmMain& start();
    frmMain& window() { return *window_; }

    // A modal-window expectation: the window must be `objectName`; `actions` run while it is shown
    // (set the globals a real window would answer with), then it closes.
    void expectWindow(const QString& objectName, std::function<void()> actions = {});
    // Titles of the message boxes shown so far.
    QStringList messageTitles() const;
    // From now on the maintenance dialog's showing runs the real whole-file HUD verification (and
    // records nothing), as the program's dialog does.
    void verifyWhenAnnounced();

    TempProgramFolder program;
    ScriptedUiScope ui;
    QStringList announced;        // gAnnounceMode of each maintenance-dialog showing
    QList<bool> announcedForAll;  // gHUDCheckRequested at each showing: every property

private:
    std::unique_ptr<frmMain> window_;
};

// Every program-wide variable the home page reads or writes, back to how a start finds it.
void resetProgramState();
