#pragma once
// Shared set-up of the upgrade tests: a temporary program folder with the template, a folder of
// report files beside it, scripted prompts, a fresh error trap, and a view that records what an
// upgrade shows.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "common/maintenanceview.h"
#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

struct RecordingView : MaintenanceView {
    void setTask(const QString& caption) override { tasks << caption; }
    void showProgressBar() override { barShown = true; }
    void advance(qint64 done, qint64 total) override { steps.push_back({done, total}); }
    void advanceHistory(qint64 done, qint64 total) override { historySteps.push_back({done, total}); }
    void addMark() override { ++marks; }
    void fileSkipped(const QString& file, int reason) override {
        skipped << QStringLiteral("%1:%2").arg(file).arg(reason);
    }
    void letEventsRun() override {}

    QStringList tasks;
    bool barShown = false;
    std::vector<std::pair<qint64, qint64>> steps;
    std::vector<std::pair<qint64, qint64>> historySteps;
    int marks = 0;
    QStringList skipped;
};

class UpgradeTest : public ::testing::Test {
protected:
    UpgradeTest();
    ~UpgradeTest() override;

    std::filesystem::path reports() const { return reportsDir.path().toStdString(); }
    std::filesystem::path file(const char* name) const { return reports() / name; }
    std::filesystem::path backupArchive() const;

    // Runs the upgrade of `name` in the reports folder with its version's routine; the prompts it
    // shows must have been scripted before.
    void upgrade400(const char* name);
    void upgrade411(const char* name);
    // "3.5.1", "3.5.2" or "3.5.3".
    void upgrade35(const char* name, const char* version);
    bool upgrade350(const char* name);

    // The prompts every upgrade shows first.
    void expectNotice(const char* baseName);

    // The last message names each kind of row left out that the 3.5 and 4.0.0 fixtures hold: a
    // duplicate and an orphan building, an orphan unit, a duplicate and an orphan certification,
    // and a duplicate member.
    void expectSixKindsToldLeftOut();
    // The version check takes the upgraded report file `name` up without another upgrade.
    void expectTakenUpWithoutUpgrade(const char* name);

    static QByteArray bytes(const std::filesystem::path& path);
    // One value of the first row a query returns.
    static db::Value value(const std::filesystem::path& report, const QString& sql, const db::Params& params = {});
    static qint64 count(const std::filesystem::path& report, const QString& table, const QString& where = {},
                        const db::Params& params = {});
    // Each row of a query as "a|b|c", in the query's order.
    static QStringList rows(const std::filesystem::path& report, const QString& sql, const db::Params& params = {});
    // The archive's entry names.
    QStringList archiveEntries() const;

    TempProgramFolder folder;
    QTemporaryDir reportsDir;
    ScriptedUiScope ui;
    RecordingView view;
};
