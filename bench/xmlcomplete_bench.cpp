// The completion of the generated import of 5,000 units and 15,000 household members (the processed
// vendor file of the processing benchmark) into a new report file, against a single-transaction
// insert of the same rows into another new report file. Target: the completion within twice the
// insert (it also removes the rows each imported row replaces, applies the set-aside rules, looks
// up the trust-fund programs and keeps a copy of the 8 MB vendor file).
//   counters: insert_ms, complete_ms, complete_vs_insert (wall clock), cpu_complete_vs_insert

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "benchtiming.h"
#include "common/globals.h"
#include "common/reportschema.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "vendorfile_generator.h"
#include "xmlimport/interimschema.h"
#include "xmlimport/interimsource.h"
#include "xmlimport/rowstatements.h"
#include "xmlimport/xmlcomplete.h"
#include "xmlimport/xmlloadprompts.h"
#include "xmlimport/xmlprocess.h"
#include "xmlimport/xmlsession.h"
#include "xmlload_tool.h"

namespace {

using benchtiming::Clock;
using benchtiming::cpuMs;
using benchtiming::msSince;

// The program folder with the report-file template, and the generated file loaded and processed once.
struct Fixture {
    // The program folder for the whole run; the fixture is a function-local static, so the folder
    // lasts until the program exits.
    QTemporaryDir dir;
    std::filesystem::path root;
    std::filesystem::path vendor;
    std::filesystem::path reportTemplate;
    // The session as processing left it; the benchmark never completes this one, only sessions
    // initialised from it.
    XMLImportSession processed;
    // Stays false when the load or the processing fails, and the benchmark then skips rather than
    // timing a partial import.
    bool ready = false;

    // The order matters: the program folder is set before any file is made, the vendor file is
    // loaded before the interim file and the template exist, and processing runs last, into a copy
    // of the template.
    Fixture() {
        root = paths::toPath(dir.path());
        paths::setProgramFolder(root);
        vendor = root / "generated.xml";
        QFile out(paths::fromPath(vendor));
        out.open(QIODevice::WriteOnly);
        out.write(generatedVendorFile());
        out.close();
        // A failed load returns here with no interim file, template or processed session, and
        // ready stays false.
        if (!runXMLLoadTool(vendor, root / "XMLImport.dat").loaded) {
            return;
        }
        xmlinterim::createInterimFile(root / "XMLInterim.dat");
        reportTemplate = root / "Template.raz";
        createReportFile(reportTemplate, std::filesystem::path(DOVREKIN_DATA_DIR) / "us-counties-fips.csv");
        const std::filesystem::path target = root / "Processed.raz";
        // copy_file with default options fails if the target exists; the temporary folder is new,
        // so Processed.raz never does.
        std::filesystem::copy_file(reportTemplate, target);
        XMLProcessRequest request = defaultProcessRequest();
        request.processMode = "New";
        request.targetFileName = "Processed";
        request.xmlFileName = "generated.xml";
        request.propState = "CA";
        request.reportFile = target;
        DecliningPrompts prompts;
        processed.setupMode = "XMLNew";
        gPropNumber = 0;
        ready = m1_ProcessXML(request, processed, prompts);
        // The global source path is set only after processing, so it is in place before any
        // completion runs.
        gXMLSourceFile = paths::fromPath(vendor);
    }

    // The old copy is removed first because copy_file would refuse to overwrite it; every
    // iteration thus starts from an identical empty report file.
    std::filesystem::path freshReport(const QString& name) const {
        const std::filesystem::path file = root / name.toStdString();
        std::filesystem::remove(file);
        std::filesystem::copy_file(reportTemplate, file);
        return file;
    }
};

// Built on the first call, inside the benchmark but before its timed loop, so the fixture's load
// and processing are never timed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Every interim table the completion writes, read and inserted row by row in one transaction
// through statements prepared once.
void insertTheSameRows(const std::filesystem::path& interimFile, const std::filesystem::path& reportFile) {
    db::Database interim = db::Database::open(interimFile, true);
    db::Database report = db::Database::open(reportFile);
    db::Transaction job(report);
    RowStatements rows(report);
    // Each table is read from the interim file under its first name, with the second passed to
    // SourceTable::read as its fallback; the first four have none. Every insert goes into the
    // table under its first name.
    const std::pair<const char*, const char*> tables[] = {{"Property", ""},
                                                          {"Buildings", ""},
                                                          {"Units", ""},
                                                          {"XMLVerify", ""},
                                                          {"UnitEvents", "XMLUnitEvents"},
                                                          {"Member", "XMLMember"},
                                                          {"Race", "XMLMember_Race"},
                                                          {"Ethnicities", "XMLMember_Ethnicities"},
                                                          {"OtherProgram", "XMLOtherProgram"}};
    for (const auto& [table, fallback] : tables) {
        const SourceTable source = SourceTable::read(interim, table, fallback);
        QStringList names;
        for (const QString& c : source.columns()) {
            names << "[" + c + "]";
        }
        // For three columns the marks are "?, ?, ?, " with the last two characters chopped: "?, ?,
        // ?".
        const QString sql = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                                .arg(table, names.join(", "), QStringLiteral("?, ").repeated(names.size()).chopped(2));
        for (int row = 0; row < source.rowCount(); ++row) {
            rows.run(sql, source.row(row));
        }
    }
    // Nothing reaches the report file until this single commit, after every table.
    job.commit();
}

void BM_XMLCompleteAgainstInsert(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) {
        state.SkipWithError("the generated file was not loaded and processed");
        return;
    }
    double insert = 0, insertCpu = 0, complete = 0, completeCpu = 0;
    for (auto _ : state) {
        // The fresh copy is made before the clock starts, so the copying is not counted as part of
        // the insert.
        const std::filesystem::path floor = f.freshReport("Floor.raz");
        auto start = Clock::now();
        double cpu = cpuMs();
        // Reads the interim file the fixture's processing wrote, so the floor inserts exactly the
        // rows the completion imports.
        insertTheSameRows(xmlinterim::defaultInterimFile(), floor);
        insert += msSince(start);
        insertCpu += cpuMs() - cpu;

        // The completion works on a local session initialised from the fixture's, with its report
        // path pointed at a new Big.raz, so each iteration starts from the same processed state.
        XMLImportSession session = f.processed;
        session.ReportFilePath = paths::fromPath(f.freshReport("Big.raz"));
        start = Clock::now();
        cpu = cpuMs();
        m6_CompleteImport(session);
        const double took = msSince(start);
        completeCpu += cpuMs() - cpu;
        complete += took;
        // Manual time in seconds: only the completion is reported as the iteration's time, while
        // the insert appears in the counters.
        state.SetIterationTime(took / 1000.0);
        db::Database report = db::Database::open(paths::toPath(session.ReportFilePath));
        // The check runs after timing. 15,000 members is 250 buildings × 20 units × 3; a shortfall
        // marks the benchmark as errored.
        if (!session.ImportCompleted || report.scalar("SELECT COUNT(*) FROM [Member]").toLongLong() != 15000) {
            state.SkipWithError("the import was not completed whole");
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["insert_ms"] = insert / n;
    state.counters["complete_ms"] = complete / n;
    // A ratio of totals equals the ratio of the means: an insert of 1,200 ms and a completion of
    // 2,100 ms over three runs give 1.75, inside the target of 2.
    state.counters["complete_vs_insert"] = complete / insert;
    state.counters["cpu_complete_vs_insert"] = completeCpu / insertCpu;
}
// Exactly three iterations, each timed by hand and shown in milliseconds.
BENCHMARK(BM_XMLCompleteAgainstInsert)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
