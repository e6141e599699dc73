// The missing-information list of generated report files: today's default file (200 properties,
// 2,000 buildings, 20,000 units, 40,000 certifications) and five times that.
//   Run: the list read and checked (validation::validateReportFile), no window.
//   Window: the window's run on a hidden window, the rows put into its grid included.
// Target: the default file listed in at most 1 s, so that the window can list the file afresh
// every time it becomes active.
// Counters: ms, rows (rows of the list), ms_per_10k_units.

#include <benchmark/benchmark.h>

#include "benchtiming.h"
#include "common/globals.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "platform/ui_qt.h"
#include "reportfile_generator.h"
#include "verification/frmValidation.h"
#include "verification/validationgrid_qt.h"
#include "verification/validationrun.h"

namespace {

ReportFileSize shapeOf(const benchmark::State& state) {
    return ReportFileSize::times(static_cast<int>(state.range(0)));
}

void report(benchmark::State& state, double totalMs, std::size_t rows) {
    const ReportFileSize size = shapeOf(state);
    const double units = static_cast<double>(size.properties) * size.buildingsPerProperty * size.unitsPerBuilding;
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["ms_per_10k_units"] = ms * 10000.0 / units;
}

void BM_Validation_Run(benchmark::State& state) {
    GeneratedReportFile file = GeneratedReportFile::copyOfMaster(shapeOf(state));
    db::Database db = db::Database::open(file.path());
    double totalMs = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto start = benchtiming::Clock::now();
        rows = validation::validateReportFile(db).rows.size();
        totalMs += benchtiming::msSince(start);
    }
    report(state, totalMs, rows);
}

void BM_Validation_Window(benchmark::State& state) {
    GeneratedReportFile file = GeneratedReportFile::copyOfMaster(shapeOf(state));
    gDBFullPath = file.pathText();
    if (!ui::hasBackend()) {
        ui::setBackend(ui::makeQtBackend());  // the run lets window events run
    }
    frmValidation window;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = benchtiming::Clock::now();
        window.ValidateReport();
        totalMs += benchtiming::msSince(start);
    }
    report(state, totalMs, static_cast<std::size_t>(window.grdValidation->rows()));
    gDBFullPath.clear();
}

BENCHMARK(BM_Validation_Run)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Validation_Window)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
