// The upgrade of a 4.1.1 report file of growing size: every row goes through the current layout's
// rules one at a time, so the time should grow with the rows and no faster.
//
// Shapes (argument): 20 properties of 10 buildings of 10 units (2,000 units, 4,000 certifications,
// 8,000 members and races) and five times that. The file is a generated current file turned back
// into a 4.1.1 one (its version row and the one field only current files have).
//
// Counters: rows the upgrade copied, rows_per_s.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QTemporaryDir>
#include <chrono>

#include "common/maintenanceview.h"
#include "common/reportschema.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile/upgrade4_1.h"
#include "reportfile_generator.h"

namespace {

class QuietUi : public ui::Backend {
public:
    int msgBox(const QString&, int, const QString&) override { return ui::vbOK; }
    int showModal(QDialog&) override { return QDialog::Rejected; }
    QString openFileName(const ui::FileDialogRequest&) override { return {}; }
    QString saveFileName(const ui::FileDialogRequest&) override { return {}; }
    QString folderName(const ui::FileDialogRequest&) override { return {}; }
    bool shellOpen(const QString&) override { return true; }
    void doEvents() override {}
    void setBusy(bool) override {}
};

struct CountingView : MaintenanceView {
    void setTask(const QString&) override {}
    void showProgressBar() override {}
    void advance(qint64 done, qint64) override { rows = done; }
    void fileSkipped(const QString&, int) override {}
    void letEventsRun() override {}
    qint64 rows = 0;
};

// A program folder with the template, made once per run.
const QTemporaryDir& programFolder() {
    static QTemporaryDir folder;
    static const bool once = [] {
        paths::setProgramFolder(paths::toPath(folder.path()));
        ui::setBackend(std::make_unique<QuietUi>());
        createReportFile(paths::join(paths::toPath(folder.path()), QStringLiteral("Quarnelis.dat")),
                         std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
        return true;
    }();
    (void)once;
    return folder;
}

void makeVersion411(const std::filesystem::path& file) {
    db::Database db = db::Database::open(file);
    // Old files carry none of the layer's currency triggers, which name every currency field.
    db.execute("DROP TRIGGER IF EXISTS [UnitEvents_CurrencyInsert]");
    db.execute("DROP TRIGGER IF EXISTS [UnitEvents_CurrencyUpdate]");
    db.execute("ALTER TABLE [UnitEvents] DROP COLUMN [HouseholdIncomeAtMostRecentQualificationDate]");
    db.execute("UPDATE [DB_FileInfo] SET [DB_Version] = '4.1.1'");
}

void BM_Upgrade411(benchmark::State& state) {
    programFolder();
    const ReportFileSize size{20 * static_cast<int>(state.range(0)), 10, 10, 2};
    qint64 rows = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GeneratedReportFile file = GeneratedReportFile::copyOfMaster(size);
        makeVersion411(file.path());
        QString folder = paths::fromPath(file.path().parent_path());
        QString name = paths::fromPath(file.path().filename());
        QString version = QStringLiteral("4.1.1");
        CountingView view;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        mUpdateDB_4_1(folder, name, version, view);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rows = view.rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["rows_per_s"] = seconds > 0 ? static_cast<double>(rows) * state.iterations() / seconds : 0;
}

}  // namespace

BENCHMARK(BM_Upgrade411)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);
