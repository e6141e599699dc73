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

#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "xmlimport/stagingschema.h"
#include "xmlload_tool.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of this process in milliseconds: steadier than the wall clock on a busy machine.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

QByteArray person(const char* kind, int unit, int n) {
    const QByteArray id = QByteArray::number(unit * 10 + n);
    return QByteArray("<") + kind + " FirstName=\"First" + id + "\" LastName=\"Last" + QByteArray::number(unit) +
           "\" SSN=\"" + QByteArray::number(100000000 + unit * 10 + n) + "\"><Gender>F</Gender><DateOfBirth>1980-01-0" +
           QByteArray::number(n + 1) + "</DateOfBirth><Age>40</Age><Relationship>" + (n == 0 ? "H" : "C") +
           "</Relationship><isDisabled>N</isDisabled><FullTimeStudent>0</FullTimeStudent>"
           "<Races><Race>W</Race></Races><Ethnicities><Ethnicity>2</Ethnicity></Ethnicities></" +
           kind + ">";
}

// 250 buildings of 20 units, each unit one move-in of a household of three.
QByteArray generatedFile() {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project PropertyName=\"Big Court\" "
        "ProjectId=\"CA-2020-999\" VendorName=\"Bench\" CreateDate=\"2024-01-05\" "
        "ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\" "
        "NAHMAStandardVersion=\"5.0\">\n<Buildings>\n";
    for (int b = 0; b < 250; ++b) {
        xml += "<Building BIN=\"CA-20-" + QByteArray::number(10000 + b) +
               "\" FederalIncomeDesignation=\"60\" StreetAddress=\"" + QByteArray::number(b) +
               " Main St\" City=\"Fresno\" State=\"CA\" PostalCode=\"93701\" CountyName=\"Fresno\"><Units>\n";
        for (int u = 0; u < 20; ++u) {
            const int unit = b * 20 + u;
            xml += "<Unit UnitNumber=\"" + QByteArray::number(100 + u) +
                   "\" Bedrooms=\"2\" SqFt=\"850\"><Events><Event EventDate=\"2023-03-01\" EventType=\"MI\"><MoveIn>"
                   "<NumOccupants>3</NumOccupants><AnnualIncome>32000</AnnualIncome><TenantRent>950</TenantRent>"
                   "<UtilityAllowance>75</UtilityAllowance><FederalMaxEligibleIncome>45000</FederalMaxEligibleIncome>"
                   "<MostRestrictiveIncomeDesignation>60</MostRestrictiveIncomeDesignation>"
                   "<FederalRentAssistanceAmount>0</FederalRentAssistanceAmount>"
                   "<LIHTCQualificationDate>2023-03-01</LIHTCQualificationDate>"
                   "<ProgramType><TaxCredit>1</TaxCredit><HOME>0</HOME></ProgramType>" +
                   person("HeadOfHousehold", unit, 0) + "<Members>" + person("Member", unit, 1) +
                   person("Member", unit, 2) + "</Members></MoveIn></Event></Events></Unit>\n";
        }
        xml += "</Units></Building>\n";
    }
    return xml + "</Buildings>\n</Project>\n";
}

struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path file;
    QByteArray text;
    std::map<QString, std::vector<std::vector<db::Value>>> rows;  // the staged rows, per table

    Fixture() {
        file = std::filesystem::path(dir.path().toStdString()) / "generated.xml";
        text = generatedFile();
        QFile out(QString::fromStdString(file.string()));
        out.open(QIODevice::WriteOnly);
        out.write(text);
        out.close();
        const auto staging = std::filesystem::path(dir.path().toStdString()) / "rows.dat";
        runXMLLoadTool(file, staging);
        db::Database db = db::Database::open(staging);
        for (const db::TableDef& t : xmlstaging::stagingTables()) {
            rows[t.name];
            for (db::Recordset rs = db.openRecordset("SELECT * FROM [" + t.name + "]"); !rs.eof(); rs.moveNext()) {
                std::vector<db::Value> row;
                for (int i = 0; i < static_cast<int>(t.fields.size()); ++i) {
                    row.push_back(rs.field(i));
                }
                rows[t.name].push_back(std::move(row));
            }
        }
    }
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

void insertRows(const std::filesystem::path& staging) {
    db::Database db = db::Database::open(staging);
    db.execute("PRAGMA cache_size = -131072");  // as the load sets its connection
    db.execute("PRAGMA synchronous = OFF");
    db::Transaction job(db);
    for (const db::TableDef& t : xmlstaging::stagingTables()) {
        QStringList marks;
        for (std::size_t i = 0; i < t.fields.size(); ++i) {
            marks << "?";
        }
        db::Statement insert(db.connection(), "INSERT INTO [" + t.name + "] VALUES (" + marks.join(",") + ")");
        for (const auto& row : fixture().rows.at(t.name)) {
            insert.bind(row);
            insert.run();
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
        state.SetIterationTime(took / 1000.0);
        if (!result.loaded || result.units != 5000) {
            state.SkipWithError("the generated file did not load whole");
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parse / n;
    state.counters["insert_ms"] = insert / n;
    state.counters["floor_ms"] = (parse + insert) / n;
    state.counters["load_ms"] = load / n;
    state.counters["load_vs_floor"] = load / (parse + insert);
    state.counters["cpu_load_vs_floor"] = loadCpu / floorCpu;
}
BENCHMARK(BM_XMLLoadAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
