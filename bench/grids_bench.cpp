// One fill of each home-page grid on a report file of 200 properties, 2,000 buildings and 20,000
// units (40,000 certifications): the record source's one query, reading its rows, and formatting
// the rows of a first screen (the rest are formatted when they are shown).

#include <benchmark/benchmark.h>

#include "mainwindow/homesort.h"
#include "mainwindow/unitgrid.h"
#include "platform/recordtablemodel.h"
#include "reportfile_generator.h"

namespace {

// At most this many rows are formatted per iteration; a result with fewer rows stops at rowCount
// instead.
constexpr int kScreenRows = 30;

// Built on first use and shared by every benchmark here; each caller reaches it before its timed
// loop, so generation is never timed.
const GeneratedReportFile& reportFile() {
    static const GeneratedReportFile file;
    return file;
}

// Each field becomes a column keyed and captioned by its own name, 80 wide, with identical flags
// for all.
std::vector<GridColumn> boundColumns(const QStringList& fields) {
    std::vector<GridColumn> columns;
    for (const QString& field : fields) columns.push_back({field, field, 80, true, false, false});
    return columns;
}

void fill(benchmark::State& state, const RecordSource& source, std::vector<GridColumn> columns,
          RecordTableModel::RowLoaded rowLoaded) {
    DataControl data;
    data.setDatabaseName(reportFile().pathText());
    data.setRecordSource(source);
    RecordTableModel model(data);
    model.setColumns(std::move(columns));
    model.setRowLoaded(std::move(rowLoaded));
    // Each round runs the record source's query again through refresh, then formats column 0 of
    // the first rows; 200 properties give min(30, 200) = 30 formatted rows.
    for (auto _ : state) {
        data.refresh();
        for (int row = 0; row < std::min(kScreenRows, data.rowCount()); ++row)
            benchmark::DoNotOptimize(model.displayText(row, 0));
    }
    // The row count of the last refresh, so the sort orders can be compared by rows returned as
    // well as time.
    state.counters["rows"] = data.rowCount();
}

void BM_PropertyGridFill(benchmark::State& state) {
    // The benchmark argument selects the sort order; the property source is dereferenced, unlike
    // the building and unit sources.
    fill(state, *homesort::propertyRecordSource(static_cast<int>(state.range(0))),
         boundColumns({"HUDMissingData", "PINFormatStatus", "InvalidProjectID", "ProjectID", "PropName", "PropSiteCity",
                       "MinSetAsideElection", "PropMngmntName", "PropOwnerName", "PropGpName", "HI_BOND_RHTF",
                       "HasIssues", "MissingHUDEvents", "PropConvertToIncAvg"}),
         [](RowLoadedContext& row) {
             // Cell 0 is styled blue only when its text is exactly X, adding per-row handler work
             // to the fill.
             if (row.text(0) == "X") row.setStyle(0, "Blue");
         });
}
BENCHMARK(BM_PropertyGridFill)->Arg(homesort::PropName)->Arg(homesort::PropMissingHUD)->Unit(benchmark::kMillisecond);

void BM_BuildingGridFill(benchmark::State& state) {
    // The buildings of property 100, in the order given by the argument.
    fill(state, homesort::buildingRecordSource(static_cast<int>(state.range(0)), 100),
         boundColumns({"HUDMissingData", "BINFormatStatus", "BldgNumber", "BldgStreetAddress", "BldgCity", "BldgZip",
                       "BldgCounty"}),
         [](RowLoadedContext& row) {
             if (row.text(0) == "X") row.setStyle(0, "Blue");
         });
}
BENCHMARK(BM_BuildingGridFill)->Arg(homesort::BldgBIN)->Arg(homesort::BldgMissingHUD)->Unit(benchmark::kMillisecond);

void BM_UnitGridFill(benchmark::State& state) {
    unitgrid::Context context;
    // The lambda captures a copy, so the unit handler sees the same year and HUD setting on every
    // call.
    context.reportingYear = "2024";
    context.verifyHUD = "ON";
    // A second data control on the same file, separate from the one fill makes for the grid,
    // handed to the unit row handler.
    DataControl certifications;
    certifications.setDatabaseName(reportFile().pathText());
    // The units of property 100 under the BIN that GeneratedReportFile::bin gives for its building
    // 5.
    fill(state, homesort::unitRecordSource(static_cast<int>(state.range(0)), 100, GeneratedReportFile::bin(100, 5)),
         unitgrid::columns(), unitgrid::rowLoadedHandler(certifications, [context] { return context; }));
}
BENCHMARK(BM_UnitGridFill)
    ->Arg(homesort::UnitByID)
    ->Arg(homesort::UnitMissingHUD)
    ->Arg(homesort::UnitStatus)
    ->Unit(benchmark::kMillisecond);

}  // namespace
