// Record sets opened again and again on a writable report file, as the import's processing and the
// editors do row by row: the query, its row-id form and the table's key are looked up each time.
// And rows inserted through one prepared statement, as the report databases and the XML staging
// database are filled: each run first makes sure the write rules of the table stand.
// Counters: us_per_open, the time one open of a one-row record set takes; us_per_row, one insert.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>

#include "common/reportschema.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/paths.h"

namespace {

struct ReportFile {
    QTemporaryDir folder;
    db::Database db;
    ReportFile() {
        const auto file = paths::toPath(folder.filePath(QStringLiteral("Records.raz")));
        createReportFile(file, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
        db = db::Database::open(file);
        db.execute(QStringLiteral("INSERT INTO [Property] ([PropName]) VALUES ('Oak Court')"));
    }
};

void BM_OpenUpdatableRecordset(benchmark::State& state) {
    ReportFile file;
    const QString sql = QStringLiteral("SELECT * FROM [Property] WHERE [PropNumber] = ?");
    const auto start = std::chrono::steady_clock::now();
    long opens = 0;
    for (auto _ : state) {
        db::Recordset rs = file.db.openRecordset(sql, {1});
        benchmark::DoNotOptimize(rs.eof());
        ++opens;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["us_per_open"] = us / double(opens);
}

BENCHMARK(BM_OpenUpdatableRecordset)->Unit(benchmark::kMicrosecond);

void BM_InsertThroughOneStatement(benchmark::State& state) {
    ReportFile file;
    constexpr int kRows = 10000;
    double us = 0;
    for (auto _ : state) {
        db::Transaction job(file.db);
        db::Statement insert(file.db.connection(),
                             QStringLiteral("INSERT INTO [Lookups] ([Type], [Code], [Display]) VALUES (?, ?, ?)"));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRows; ++i) {
            insert.bind({QStringLiteral("BENCH"), QString::number(i), QStringLiteral("a code of the benchmark")});
            insert.run();
            insert.reset();
        }
        us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        // Undone with the job: every round inserts the same rows.
    }
    state.counters["us_per_row"] = us / kRows;
}

BENCHMARK(BM_InsertThroughOneStatement)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
