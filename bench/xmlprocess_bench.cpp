// The XML processing of a loaded vendor file of 5,000 units and 15,000 household members into the
// interim database, against the load of the same file into the staging database. Target: the
// processing within four times the load (it reads every staged row again, looks each household member
// up, and writes as many rows as the load).
//   counters: load_ms, process_ms, process_vs_load (wall clock), cpu_process_vs_load (processor time)

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

#include "benchtiming.h"
#include "common/globals.h"
#include "common/reportschema.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "vendorfile_generator.h"
#include "xmlimport/interimschema.h"
#include "xmlimport/xmlloadprompts.h"
#include "xmlimport/xmlprocess.h"
#include "xmlimport/xmlsession.h"
#include "xmlload_tool.h"

namespace {

using benchtiming::Clock;
using benchtiming::cpuMs;
using benchtiming::msSince;

// The program folder with the interim template, a new report file, and the file loaded once.
struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path root;
    std::filesystem::path report;
    double loadMs = 0;
    double loadCpuMs = 0;
    bool loaded = false;

    Fixture() {
        root = paths::toPath(dir.path());
        paths::setProgramFolder(root);
        const std::filesystem::path file = root / "generated.xml";
        QFile out(paths::fromPath(file));
        out.open(QIODevice::WriteOnly);
        out.write(generatedVendorFile());
        out.close();
        const auto start = Clock::now();
        const double cpu = cpuMs();
        loaded = runXMLLoadTool(file, root / "XMLImport.dat").loaded;
        loadMs = msSince(start);
        loadCpuMs = cpuMs() - cpu;
        xmlinterim::createInterimFile(root / "XMLInterim.dat");
        report = root / "Big.raz";
        createReportFile(report, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void BM_XMLProcessAgainstLoad(benchmark::State& state) {
    const Fixture& f = fixture();
    if (!f.loaded) {
        state.SkipWithError("the generated file did not load");
        return;
    }
    XMLProcessRequest request = defaultProcessRequest();
    request.processMode = "New";
    request.targetFileName = "Big";
    request.xmlFileName = "generated.xml";
    request.propState = "CA";
    request.reportFile = f.report;
    DecliningPrompts prompts;
    double process = 0, processCpu = 0;
    for (auto _ : state) {
        XMLImportSession session;
        session.setupMode = "XMLNew";
        gPropNumber = 0;
        const auto start = Clock::now();
        const double cpu = cpuMs();
        const bool processed = m1_ProcessXML(request, session, prompts);
        const double took = msSince(start);
        processCpu += cpuMs() - cpu;
        process += took;
        state.SetIterationTime(took / 1000.0);
        db::Database interim = db::Database::open(request.interim);
        if (!processed || interim.scalar("SELECT COUNT(*) FROM [XMLMember]").toLongLong() != 15000) {
            state.SkipWithError("the generated file was not processed whole");
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = f.loadMs;
    state.counters["process_ms"] = process / n;
    state.counters["process_vs_load"] = process / n / f.loadMs;
    state.counters["cpu_process_vs_load"] = processCpu / n / f.loadCpuMs;
}
BENCHMARK(BM_XMLProcessAgainstLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
