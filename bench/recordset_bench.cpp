// Record sets opened again and again on a writable report file, as the import's processing and the
// editors do row by row: the query, its row-id form and the table's key are looked up each time.
// Counter: us_per_open, the time one open of a one-row record set takes.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>

#include "common/reportschema.h"
#include "platform/db/database.h"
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

}  // namespace
