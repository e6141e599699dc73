// The home page on generated report files of growing size: the start into the home page and the
// three grids' row changes, each beside its floor (the same SELECTs the grids run, executed once
// on the same file straight through SQLite), and the memory each grid row holds.
//
// The start is what the program does with the file from its start-up window on: the in-place
// update, the main window's load (report-file stage, version detection, compaction when due,
// activation, first row change) and the first paint of the three grids; the window itself is
// built before the clock starts.
//
// Shapes (argument of each benchmark): today's default file (200 properties, 2,000 buildings,
// 20,000 units, 40,000 certifications) times 1, 5 and 25; one property with one building of
// 10,000 units; the 1x and 5x files with two household members per certification.
//
// The start's download of the state lists is sent to a port of this machine where nothing listens:
// the program's own work is measured, not the network's.
//
// Counters: floor_ms is the floor; x_floor the time over the floor; max_ms the slowest single
// row change; bytes_per_row the heap a grid holds per row once its visible rows are shown.
// Masters are generated once into the cache folder (see reportfile_generator.h).

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <chrono>
#include <map>

#include "common/global_instance_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/updatedb.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/homesort.h"
#include "platform/datagrid_qt.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile_generator.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Shape {
    const char* label;
    ReportFileSize size;
};

const Shape kShapes[] = {
    {"1x", ReportFileSize::times(1)},
    {"5x", ReportFileSize::times(5)},
    {"25x", ReportFileSize::times(25)},
    {"1x1x10000", {1, 1, 10000, 0}},
    {"1x+members", ReportFileSize::times(1, 2)},
    {"5x+members", ReportFileSize::times(5, 2)},
};

// No prompt is expected on these roads; should one come, it is answered at once.
class QuietUi : public ui::Backend {
public:
    int msgBox(const QString&, int style, const QString&) override {
        return (style & ui::ButtonsMask) == ui::vbOKOnly ? ui::vbOK : ui::vbCancel;
    }
    int showModal(QDialog&) override { return QDialog::Rejected; }
    QString openFileName(const ui::FileDialogRequest&) override { return {}; }
    QString saveFileName(const ui::FileDialogRequest&) override { return {}; }
    QString folderName(const ui::FileDialogRequest&) override { return {}; }
    bool shellOpen(const QString&) override { return true; }
    void doEvents() override {}
    void setBusy(bool) override {}
};

QString instanceName() { return QStringLiteral("dovrekin-bench-%1").arg(QCoreApplication::applicationPid()); }

QTemporaryDir& programFolder() {
    static QTemporaryDir folder;
    static const bool once = [] {
        paths::setProgramFolder(paths::toPath(folder.path()));
        if (!ui::hasBackend()) {
            ui::setBackend(std::make_unique<QuietUi>());
        }
        frmMain::setProgramEnd([] {});
        frmMain::setInstanceName(instanceName());
        return true;
    }();
    (void)once;
    return folder;
}

// The working copy of a shape's file, made once per run.
const GeneratedReportFile& fileOf(int shape) {
    static std::map<int, GeneratedReportFile> files;
    auto it = files.find(shape);
    if (it == files.end()) {
        it = files.emplace(shape, GeneratedReportFile::copyOfMaster(kShapes[shape].size)).first;
    }
    return it->second;
}

// A port on the loopback address that nothing listens on: a connection to it is refused at once.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::fprintf(stderr, "no loopback port\n");
        std::abort();
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

void nameInSettings(const GeneratedReportFile& file) {
    programFolder();
    const auto settings = paths::toPath(settingsPath(kSettingsIni));
    static const int port = closedPort();
    ini::write("FTPConfig", "ServerName", "127.0.0.1", settings);
    ini::write("FTPConfig", "Port", QString::number(port), settings);
    ini::write("Parameters", "DBPath", paths::fromPath(file.path().parent_path()), settings);
    ini::write("Parameters", "FileName", paths::fromPath(file.path().stem()), settings);
    ini::write("ReportingYear", "ReportPeriod", "2024", settings);
}

// ---- the floor ----------------------------------------------------------------------------------

void bind(sqlite3_stmt* st, const db::Params& params) {
    int i = 1;
    for (const db::Value& v : params) {
        switch (v.type()) {
            case db::Value::Type::Integer:
                sqlite3_bind_int64(st, i, v.toLongLong());
                break;
            case db::Value::Type::Real:
                sqlite3_bind_double(st, i, v.toDouble());
                break;
            case db::Value::Type::Text: {
                const QByteArray text = v.toString().toUtf8();
                sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case db::Value::Type::Null:
                sqlite3_bind_null(st, i);
                break;
        }
        ++i;
    }
}

// Runs each query once, reading every value of every row, and with `opening` opens the file
// first; the best of five.
double floorMs(const std::filesystem::path& file, const std::vector<RecordSource>& sources, bool opening = false) {
    double best = 1e9;
    sqlite3* handle = nullptr;
    for (int round = 0; round < 6; ++round) {
        const auto start = Clock::now();
        if (opening || handle == nullptr) {
            sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
        }
        std::size_t bytes = 0;
        for (const RecordSource& source : sources) {
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = source.sql.toUtf8();
            if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "floor query failed: %s\n", sqlite3_errmsg(handle));
                std::abort();
            }
            bind(st, source.params);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    if (sqlite3_column_type(st, c) == SQLITE_TEXT) {
                        bytes += std::size_t(sqlite3_column_bytes(st, c));
                    } else {
                        bytes += std::size_t(sqlite3_column_int64(st, c));
                    }
                }
            }
            sqlite3_finalize(st);
        }
        if (opening) {
            sqlite3_close(handle);
            handle = nullptr;
        }
        benchmark::DoNotOptimize(bytes);
        if (round > 0) {  // the first round warms the connection's page cache
            best = std::min(best, msSince(start));
        }
    }
    sqlite3_close(handle);
    return best;
}

// What the grids show at the start: every property in name order, the buildings of the first
// property, the units of its first building.
std::vector<RecordSource> startQueries() {
    return {*homesort::propertyRecordSource(homesort::PropName), homesort::buildingRecordSource(homesort::BldgBIN, 1),
            homesort::unitRecordSource(homesort::UnitByID, 1, GeneratedReportFile::bin(1, 1))};
}

std::vector<RecordSource> propertyChangeQueries(int prop) {
    return {homesort::buildingRecordSource(homesort::BldgBIN, prop),
            homesort::unitRecordSource(homesort::UnitByID, prop, GeneratedReportFile::bin(prop, 1))};
}

// ---- the window ---------------------------------------------------------------------------------

// Paints what the three grids show now, as the next frame would.
void paintGrids(frmMain& window) {
    for (DataGrid* grid : {window.grdProperty, window.grdBuildings, window.grdUnits}) {
        benchmark::DoNotOptimize(grid->viewport()->grab());
    }
}

// A main window on the shape's file, started as the program starts (the start-up window's in-place
// update first) and shown at its start size.
std::unique_ptr<frmMain> startedWindow(int shape) {
    nameInSettings(fileOf(shape));
    auto window = std::make_unique<frmMain>();
    gUpdateDBFullPath = fileOf(shape).pathText();
    gUpdateDB();
    window->MDIForm_Load();
    gStopInstanceListening(instanceName());
    window->show();
    paintGrids(*window);
    return window;
}

void setCounters(benchmark::State& state, double floor, double max) {
    state.SetLabel(kShapes[state.range(0)].label);
    state.counters["floor_ms"] = floor;
    state.counters["max_ms"] = max;
}

void BM_Start(benchmark::State& state) {
    const int shape = int(state.range(0));
    startedWindow(shape).reset();  // the session before: what a start leaves is what the next one finds
    const double floor = floorMs(fileOf(shape).path(), startQueries(), true);
    double total = 0;
    double max = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<frmMain>();
        state.ResumeTiming();
        const auto start = Clock::now();
        gUpdateDBFullPath = fileOf(shape).pathText();  // what the start-up window does with the file
        gUpdateDB();
        window->MDIForm_Load();
        window->show();
        paintGrids(*window);
        const double ms = msSince(start);
        state.PauseTiming();
        total += ms;
        max = std::max(max, ms);
        window->releaseReportFile();
        gStopInstanceListening(instanceName());  // the next start is not a second copy
        window.reset();
        state.ResumeTiming();
    }
    setCounters(state, floor, max);
    state.counters["x_floor"] = total / double(state.iterations()) / floor;
}

void BM_PropertyRowChange(benchmark::State& state) {
    const int shape = int(state.range(0));
    auto window = startedWindow(shape);
    const double floor =
        floorMs(fileOf(shape).path(), propertyChangeQueries(std::min(2, window->datProperty.rowCount())));
    int row = 0;
    double max = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        row = (row + 1) % window->datProperty.rowCount();
        window->datProperty.setCurrentRow(row);
        window->grdProperty_RowColChange();
        paintGrids(*window);
        max = std::max(max, msSince(start));
    }
    setCounters(state, floor, max);
}

void BM_BuildingRowChange(benchmark::State& state) {
    const int shape = int(state.range(0));
    auto window = startedWindow(shape);
    const double floor = floorMs(fileOf(shape).path(), {propertyChangeQueries(1).back()});
    int row = 0;
    double max = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        row = (row + 1) % window->datBuildings.rowCount();
        window->datBuildings.setCurrentRow(row);
        window->grdBuildings_RowColChange();
        paintGrids(*window);
        max = std::max(max, msSince(start));
    }
    setCounters(state, floor, max);
}

// The user moves through the unit grid, by clicks far apart: the grid scrolls and shows new rows.
void BM_UnitRowChange(benchmark::State& state) {
    const int shape = int(state.range(0));
    auto window = startedWindow(shape);
    DataGrid& grid = *window->grdUnits;
    int row = 0;
    double max = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        row = (row + 997) % grid.rows();
        grid.setCurrentIndex(grid.model()->index(row, 1));
        paintGrids(*window);
        max = std::max(max, msSince(start));
    }
    setCounters(state, 0, max);
}

// Heap held per row by a grid refilled from its data control, once its visible rows are shown.
double bytesPerRow(frmMain& window, DataControl& data, DataGrid& grid) {
    const RecordSource source = data.recordSource();
    data.setRecordSource(source.sql + QStringLiteral(" LIMIT 0"), source.params);
    data.refresh();
    malloc_trim(0);
    const auto before = mallinfo2().uordblks;
    data.setRecordSource(source);
    data.refresh();
    paintGrids(window);
    const auto after = mallinfo2().uordblks;
    return double(after - before) / std::max(1, grid.rows());
}

void BM_GridMemory(benchmark::State& state) {
    const int shape = int(state.range(0));
    auto window = startedWindow(shape);
    double property = 0;
    double unit = 0;
    for (auto _ : state) {
        property = bytesPerRow(*window, window->datProperty, *window->grdProperty);
        unit = bytesPerRow(*window, window->datUnits, *window->grdUnits);
    }
    state.SetLabel(kShapes[shape].label);
    state.counters["property_bytes_per_row"] = property;
    state.counters["unit_bytes_per_row"] = unit;
    state.counters["property_rows"] = window->grdProperty->rows();
    state.counters["unit_rows"] = window->grdUnits->rows();
}

void allShapes(benchmark::internal::Benchmark* b) {
    for (int shape = 0; shape < int(std::size(kShapes)); ++shape) {
        b->Arg(shape);
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Start)->Apply(allShapes)->Iterations(5);
BENCHMARK(BM_PropertyRowChange)->Apply(allShapes);
BENCHMARK(BM_BuildingRowChange)->Apply(allShapes);
BENCHMARK(BM_UnitRowChange)->Apply(allShapes);
BENCHMARK(BM_GridMemory)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
