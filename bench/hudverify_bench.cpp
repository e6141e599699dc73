// The whole-file HUD verification of a generated report file of 5,000 units (50 properties of 10
// buildings of 10 units), 10,000 certifications (last year's and this year's per unit) and 15,000
// household members (three on each of this year's certifications). Target: at most 1 s per 10,000
// certifications.
//   first_run: on a fresh copy, where nearly every mark is written;
//   second_run: on a file just verified, where nothing changes (the reading and judging alone).
//   counters: ms, ms_per_10k_certifications, rows_written

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/db/database.h"
#include "reportfile_generator.h"
#include "verification/hudverifyrun.h"

namespace {

using Clock = std::chrono::steady_clock;

const ReportFileSize kShape{50, 10, 10, 3, true};
constexpr double kCertifications = 2.0 * 50 * 10 * 10;

const hudverify::RunOptions kEveryProperty{true, 0, false, QStringLiteral("2024")};

void report(benchmark::State& state, double totalMs, int rowsWritten) {
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["ms_per_10k_certifications"] = ms * 10000.0 / kCertifications;
    state.counters["rows_written"] = rowsWritten;
}

void verifyWholeFile(benchmark::State& state, bool alreadyVerified) {
    double totalMs = 0;
    int rowsWritten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GeneratedReportFile file = GeneratedReportFile::copyOfMaster(kShape);
        db::Database db = db::Database::open(file.path());
        if (alreadyVerified) {
            hudverify::verifyReportFile(db, kEveryProperty);
        }
        state.ResumeTiming();
        const auto start = Clock::now();
        rowsWritten = hudverify::verifyReportFile(db, kEveryProperty).rowsWritten;
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.PauseTiming();
        db.close();
        state.ResumeTiming();
    }
    report(state, totalMs, rowsWritten);
}

void BM_HudVerification_FirstRun(benchmark::State& state) { verifyWholeFile(state, false); }
void BM_HudVerification_SecondRun(benchmark::State& state) { verifyWholeFile(state, true); }

BENCHMARK(BM_HudVerification_FirstRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HudVerification_SecondRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
