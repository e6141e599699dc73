// Record sets opened again and again on a writable report file, as the import's processing and the
// editors do row by row: the query, its row-id form and the table's key are looked up each time.
// And rows inserted through one prepared statement, as the report databases and the XML staging
// database are filled: each run first makes sure the write rules of the table stand.
// And rows read field by field by name, their dates as dates, as the checks and the grids' row
// handlers read them.
// Counters: us_per_open, the time one open of a one-row record set takes; us_per_row, one insert;
// ns_per_field, one field read by name; ns_per_date, one stored date read as a date.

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

void BM_ReadFieldsByName(benchmark::State& state) {
    ReportFile file;
    {
        db::Transaction job(file.db);
        for (int i = 0; i < 1000; ++i) {
            file.db.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ReportPeriodFrom]) VALUES (?, ?)"),
                            {QStringLiteral("Property %1").arg(i), QDate(2020, 1, 1).addDays(i)});
        }
        job.commit();
    }
    // Every field of the table, as the editors and checks open it; names near its start, middle and end.
    db::Recordset rs = file.db.openRecordset(QStringLiteral("SELECT * FROM [Property] ORDER BY [PropNumber]"));
    const QString names[] = {QStringLiteral("PropName"), QStringLiteral("ReportPeriodFrom"),
                             QStringLiteral("RAZFileName")};
    const int date = int(rs.fieldNames().indexOf(QStringLiteral("ReportPeriodFrom")));
    double fieldNs = 0;
    double dateNs = 0;
    for (auto _ : state) {
        long fields = 0;
        long dates = 0;
        auto start = std::chrono::steady_clock::now();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            for (const QString& name : names) {
                benchmark::DoNotOptimize(rs.field(name));
                ++fields;
            }
        }
        fieldNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / fields;
        start = std::chrono::steady_clock::now();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            benchmark::DoNotOptimize(rs.field(date).toDate());
            ++dates;
        }
        dateNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / dates;
    }
    state.counters["ns_per_field"] = fieldNs;
    state.counters["ns_per_date"] = dateNs;
}

BENCHMARK(BM_ReadFieldsByName)->Unit(benchmark::kMillisecond);

}  // namespace
