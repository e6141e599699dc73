// Laying a large report out on pages and writing it as PDF: a HUD report of 50 properties of 10
// buildings of 10 units each (129 pages, 550 headings, each kept on the page of what it introduces).
// Target: at most 8 s for the whole report (6.1 s measured, 4.6 s of it without keeping headings).
//   counters: ms (wall clock), cpu_ms (processor time, steadier on a busy machine)

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "benchtiming.h"
#include "platform/reportengine/reportengine_qt.h"

namespace {

reportengine::Content largeHudReport() {
    using reportengine::Align;
    reportengine::Content report(QStringLiteral("HUD Report: All Certifications"));
    for (int p = 1; p <= 50; ++p) {
        report.heading(QStringLiteral("Property %1").arg(p));
        report.fields({{QStringLiteral("Project ID:"), QStringLiteral("TX-%1").arg(p)},
                       {QStringLiteral("City:"), QStringLiteral("Austin")}});
        for (int b = 1; b <= 10; ++b) {
            report.heading(QStringLiteral("Building TX-%1-%2").arg(p).arg(b), 2);
            report.fields({{QStringLiteral("Address:"), QStringLiteral("%1 Main St").arg(b)},
                           {QStringLiteral("City:"), QStringLiteral("Austin")}});
            auto& units = report.table({{QStringLiteral("Unit"), 2},
                                        {QStringLiteral("Bedrooms"), 1, Align::Right},
                                        {QStringLiteral("Head of household"), 4},
                                        {QStringLiteral("Move-in"), 2},
                                        {QStringLiteral("Income"), 2, Align::Right}});
            for (int u = 1; u <= 10; ++u) {
                units.rows.push_back({QStringLiteral("%1%2").arg(b).arg(u, 2, 10, QLatin1Char('0')),
                                      QString::number(u % 4), QStringLiteral("Tenant %1").arg(u),
                                      QStringLiteral("01/%1/2024").arg(u, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("%1").arg(20000 + u * 1000)});
            }
        }
    }
    return report;
}

void BM_ReportPages_LargeHudReportToPdf(benchmark::State& state) {
    const reportengine::Content report = largeHudReport();
    QTemporaryDir folder;
    const std::filesystem::path pdf = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    double totalMs = 0;
    double totalCpuMs = 0;
    for (auto _ : state) {
        const auto start = benchtiming::Clock::now();
        const double cpuStart = benchtiming::cpuMs();
        reportengine::exportPdf(report, pdf);
        totalMs += benchtiming::msSince(start);
        totalCpuMs += benchtiming::cpuMs() - cpuStart;
    }
    state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = totalCpuMs / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ReportPages_LargeHudReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
