// The HUD report build for every property of a generated report file of 5,000 units (50 properties
// of 10 buildings of 10 units), 10,000 certifications (last year's and this year's per unit) and
// 15,000 household members (three on each of this year's certifications): emptying, compacting and
// filling HUDReportAll.dat with this year's 5,000 certifications and their members, as the report
// window does before the all-certifications report. Target: at most 1 s per 10,000 certifications.
//   counters: ms, ms_per_10k_certifications (wall clock), cpu_ms_per_10k_certifications (processor time,
//   steadier on a busy machine), rows_written

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "benchtiming.h"
#include "platform/paths.h"
#include "reportfile_generator.h"
#include "reports/hudreport.h"
#include "reports/reportdatabases.h"

namespace {

const ReportFileSize kShape{50, 10, 10, 3, true};
constexpr double kCertificationsOfTheYear = 50.0 * 10 * 10;

void BM_HudReportBuild_AllProperties(benchmark::State& state) {
    GeneratedReportFile file = GeneratedReportFile::copyOfMaster(kShape);
    QTemporaryDir programFolder;
    paths::setProgramFolder(paths::toPath(programFolder.path()));
    hudreport::Request request;
    request.hudYear = QStringLiteral("2024");
    request.reportFile = file.path();
    double totalMs = 0;
    double totalCpuMs = 0;
    for (auto _ : state) {
        const auto start = benchtiming::Clock::now();
        const double cpuStart = benchtiming::cpuMs();
        hudreport::empty(request.build);
        reportdb::compact(hudreport::database(request.build));
        hudreport::fill(request);
        totalMs += benchtiming::msSince(start);
        totalCpuMs += benchtiming::cpuMs() - cpuStart;
    }
    db::Database hud = reportdb::open(reportdb::Which::HUDAll);
    const double ms = totalMs / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["ms_per_10k_certifications"] = ms * 10000.0 / kCertificationsOfTheYear;
    state.counters["cpu_ms_per_10k_certifications"] =
        totalCpuMs / static_cast<double>(state.iterations()) * 10000.0 / kCertificationsOfTheYear;
    state.counters["rows_written"] =
        hud.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM [UnitEvents]) + (SELECT COUNT(*) FROM [Members]) + "
                                  "(SELECT COUNT(*) FROM [Units]) + (SELECT COUNT(*) FROM [Buildings])"))
            .toDouble();
    hud.close();
    paths::setProgramFolder({});
}

BENCHMARK(BM_HudReportBuild_AllProperties)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
