// The XML load of a generated vendor file of 5,000 units and 15,000 household members, against
// its floor: pugixml's parse of the same file plus one transaction inserting the same staging
// rows through prepared statements. Target: the load within twice the floor.
//   counters: parse_ms, insert_ms, floor_ms, load_ms, load_vs_floor (wall clock), cpu_load_vs_floor
//   (processor time, steadier on a busy machine; the floor's includes making its empty file)

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <pugixml.hpp>

#include "benchtiming.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "vendorfile_generator.h"
#include "xmlimport/stagingschema.h"
#include "xmlload_tool.h"

namespace {

using benchtiming::Clock;
using benchtiming::cpuMs;
using benchtiming::msSince;

// Writes the generated file, loads it once with the tool into rows.dat, and keeps every staged row
// in memory, so the floor's insert reads no database while it is timed.
struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path file;
    QByteArray text;
    std::map<QString, std::vector<std::vector<db::Value>>> rows;  // the staged rows, per table

    Fixture() {
        file = std::filesystem::path(dir.path().toStdString()) / "generated.xml";
        text = generatedVendorFile();
        QFile out(QString::fromStdString(file.string()));
        out.open(QIODevice::WriteOnly);
        out.write(text);
        out.close();
        const auto staging = std::filesystem::path(dir.path().toStdString()) / "rows.dat";
        // The result is not checked here; a failed load leaves the tables short, and the timed
        // load's check reports the failure.
        runXMLLoadTool(file, staging);
        db::Database db = db::Database::open(staging);
        for (const db::TableDef& t : xmlstaging::stagingTables()) {
            // Creates the table's entry even when it has no rows, so the at() lookup in insertRows
            // finds every staging table.
            rows[t.name];
            for (db::Recordset rs = db.openRecordset("SELECT * FROM [" + t.name + "]"); !rs.eof(); rs.moveNext()) {
                std::vector<db::Value> row;
                // Columns are read by position, as many as the table definition has, so each row
                // fits its INSERT's marks.
                for (int i = 0; i < static_cast<int>(t.fields.size()); ++i) {
                    row.push_back(rs.field(i));
                }
                rows[t.name].push_back(std::move(row));
            }
        }
    }
};

const Fixture& fixture() {
    // Built once on the first call, before the timed loop.
    static const Fixture f;
    return f;
}

void insertRows(const std::filesystem::path& staging) {
    db::Database db = db::Database::open(staging);
    // A negative cache_size counts KiB in SQLite: -131072 asks for 128 MiB.
    db.execute("PRAGMA cache_size = -131072");  // as the load sets its connection
    db.execute("PRAGMA synchronous = OFF");
    db::Transaction job(db);
    for (const db::TableDef& t : xmlstaging::stagingTables()) {
        QStringList marks;
        for (std::size_t i = 0; i < t.fields.size(); ++i) {
            marks << "?";
        }
        // The INSERT has no column list, so the values must follow the definition's field order,
        // as the rows read by position do; it is prepared once per table.
        db::Statement insert(db.connection(), "INSERT INTO [" + t.name + "] VALUES (" + marks.join(",") + ")");
        for (const auto& row : fixture().rows.at(t.name)) {
            insert.bind(row);
            insert.run();
            // The reset is needed before the same statement can be bound and run for the next row.
            insert.reset();
        }
    }
    job.commit();
}

void BM_XMLLoadAgainstFloor(benchmark::State& state) {
    const Fixture& f = fixture();
    const auto staging = std::filesystem::path(f.dir.path().toStdString()) / "XMLImport.dat";
    const auto floorFile = std::filesystem::path(f.dir.path().toStdString()) / "floor.dat";
    double parse = 0, insert = 0, load = 0, floorCpu = 0, loadCpu = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // The processor clock is not restarted before the insert, so floorCpu covers the parse,
        // recreating the empty file and the insert, while the wall-clock insert leaves the
        // recreation out.
        double cpu = cpuMs();
        pugi::xml_document doc;
        doc.load_buffer(f.text.constData(), static_cast<size_t>(f.text.size()), pugi::parse_default,
                        pugi::encoding_utf8);
        parse += msSince(start);

        xmlstaging::recreateStagingFile(floorFile);
        start = Clock::now();
        insertRows(floorFile);
        insert += msSince(start);
        floorCpu += cpuMs() - cpu;

        start = Clock::now();
        cpu = cpuMs();
        const XMLLoadToolResult result = runXMLLoadTool(f.file, staging);
        const double took = msSince(start);
        loadCpu += cpuMs() - cpu;
        load += took;
        // Only the tool's load is reported as the iteration's time.
        state.SetIterationTime(took / 1000.0);
        // 5,000 units is 250 buildings × 20; a shorter load marks the benchmark as errored.
        if (!result.loaded || result.units != 5000) {
            state.SkipWithError("the generated file did not load whole");
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parse / n;
    state.counters["insert_ms"] = insert / n;
    state.counters["floor_ms"] = (parse + insert) / n;
    state.counters["load_ms"] = load / n;
    // With a parse of 40 ms, an insert of 160 ms and a load of 350 ms, the ratio is 350 / 200 =
    // 1.75, inside the target of 2.
    state.counters["load_vs_floor"] = load / (parse + insert);
    state.counters["cpu_load_vs_floor"] = loadCpu / floorCpu;
}
BENCHMARK(BM_XMLLoadAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
