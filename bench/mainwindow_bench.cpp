// The main window on a report file of 200 properties, 2,000 buildings and 20,000 units: the
// start that opens it into the home page (stage, compaction, version, activation, first row
// change), and one property row change.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "common/global_instance_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "mainwindow/frmMain.h"
#include "platform/datagrid_qt.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "reportfile_generator.h"

namespace {

// No prompt is expected on this road; should one come, it is answered at once.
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

struct Setup {
    GeneratedReportFile file;
    QTemporaryDir program;

    Setup() {
        paths::setProgramFolder(paths::toPath(program.path()));
        if (!ui::hasBackend()) {
            ui::setBackend(std::make_unique<QuietUi>());
        }
        const auto settings = paths::toPath(settingsPath(kSettingsIni));
        ini::write("Parameters", "DBPath", paths::fromPath(file.path().parent_path()), settings);
        ini::write("Parameters", "FileName", paths::fromPath(file.path().stem()), settings);
        ini::write("ReportingYear", "ReportPeriod", "2024", settings);
        frmMain::setProgramEnd([] {});
        frmMain::setInstanceName(instanceName());
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void BM_StartIntoHomePage(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        frmMain window;
        window.MDIForm_Load();
        benchmark::DoNotOptimize(window.grdUnits->rows());
        state.PauseTiming();
        window.releaseReportFile();
        gStopInstanceListening(instanceName());  // the next start is not a second copy
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartIntoHomePage)->Unit(benchmark::kMillisecond);

void BM_PropertyRowChange(benchmark::State& state) {
    setup();
    frmMain window;
    window.MDIForm_Load();
    gStopInstanceListening(instanceName());
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % window.datProperty.rowCount();
        window.datProperty.setCurrentRow(row);
        window.grdProperty_RowColChange();
        benchmark::DoNotOptimize(window.grdUnits->rows());
    }
}
BENCHMARK(BM_PropertyRowChange)->Unit(benchmark::kMillisecond);

}  // namespace
