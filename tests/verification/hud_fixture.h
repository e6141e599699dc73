#pragma once
// Report files for the HUD verification tests: a copy of a template-made file (made once per run)
// in a temporary program folder, with helpers that add complete records (every field HUD asks for
// filled) and let a test take out what it wants missing, and that read the marks back.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <map>

#include "common/maintenanceview.h"
#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

using Fields = std::map<QString, db::Value>;

struct CertKey {
    int prop = 0;
    QString bin;
    QString unit;
    QString date;
    QString type;
    int number = 1;
};

class HudFile {
public:
    HudFile(const TempProgramFolder& folder, const QString& name = QStringLiteral("Verify"));

    db::Database& db() { return db_; }
    const std::filesystem::path& path() const { return path_; }

    // Each adds a complete record; `fields` replace or add columns.
    int property(const QString& name, const Fields& fields = {});
    void building(int prop, const QString& bin, const Fields& fields = {});
    void unit(int prop, const QString& bin, const QString& unitID, const Fields& fields = {});
    CertKey certification(int prop, const QString& bin, const QString& unitID, const QString& date,
                          const QString& type = QStringLiteral("R"), const Fields& fields = {});
    // A member with a race and an ethnicity row (none when the code is Null).
    void member(const CertKey& cert, const QString& memberID, const Fields& fields = {},
                const db::Value& race = QStringLiteral("W"), const db::Value& ethnicity = QStringLiteral("NH"));

    // Marks as text; "<null>" for a Null.
    QString propertyMark(int prop);
    bool verifyRan(int prop);
    QString buildingMark(int prop, const QString& bin);
    QString binStatus(int prop, const QString& bin);
    QString unitMark(int prop, const QString& bin, const QString& unitID);
    bool vacant(int prop, const QString& bin, const QString& unitID);
    QString certificationMark(const CertKey& cert);
    QString memberMark(const CertKey& cert, const QString& memberID);
    // Rows anywhere whose mark is neither "", "X" nor Null.
    long long strayMarks();

    void execute(const QString& sql, const db::Params& params = {}) { db_.execute(sql, params); }
    // A row of `table` with `fields`, `overrides` replacing or adding columns.
    void insert(const QString& table, Fields fields, const Fields& overrides);

private:
    QString text(const QString& sql, const db::Params& params);

    std::filesystem::path path_;
    db::Database db_;
};

// Records what the verification shows.
class RecordingView : public MaintenanceView {
public:
    void setTask(const QString& caption) override { task = caption; }
    void showProgressBar() override { barShown = true; }
    void advance(qint64 done, qint64 total) override {
        ++advances;
        lastDone = done;
        lastTotal = total;
    }
    void fileSkipped(const QString&, int) override {}
    void letEventsRun() override { ++eventRuns; }

    QString task;
    bool barShown = false;
    int advances = 0;
    qint64 lastDone = 0;
    qint64 lastTotal = 0;
    int eventRuns = 0;
};

// Program-wide state as the main window leaves it, for the reporting year 2024, restored after.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempProgramFolder folder;
    ScriptedUiScope ui;
};

// Expected marks.
inline const QString kNone;
inline const QString kX = QStringLiteral("X");

inline const QString kBin1 = QStringLiteral("CA-24-00001");
inline const QString kBin2 = QStringLiteral("CA-24-00002");
