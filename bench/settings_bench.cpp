// Settings-file reads: every read takes the file from disk again (no copy is kept in memory), and
// the start reads some forty keys, so one read of an installed file must stay cheap. A file near the
// size limit shows the worst a read can cost; a larger one is refused without being read.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "common/settings.h"
#include "platform/ini.h"
#include "platform/paths.h"

namespace {

std::filesystem::path writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& contents) {
    const std::filesystem::path path = paths::toPath(dir.filePath(QString::fromLatin1(name)));
    paths::writeFileAtomic(path, contents);
    return path;
}

// Every key of the main settings file, section by section, as an installation holds them.
QByteArray installedSettings() {
    QByteArray text;
    QString section;
    for (const IniKey& entry : settingsKeys()) {
        if (entry.section != section) {
            section = entry.section;
            text += "[" + section.toUtf8() + "]\r\n";
        }
        text += entry.key.toUtf8() + "=" + entry.defaultValue.toUtf8() + "\r\n";
    }
    return text;
}

// `size` bytes of comment lines before the settings, so the wanted key is found last.
QByteArray paddedSettings(qsizetype size) {
    const QByteArray tail = installedSettings();
    const QByteArray comment = "; " + QByteArray(60, 'x') + "\r\n";
    QByteArray text;
    while (text.size() + comment.size() + tail.size() <= size) {
        text += comment;
    }
    return text + tail;
}

void readLastKey(benchmark::State& state, const QByteArray& contents) {
    QTemporaryDir dir;
    const std::filesystem::path file = writeFile(dir, "Quarnelis.ini", contents);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ini::read("Misc", "ShowExcelImport", {}, file));
    }
    state.counters["bytes"] = static_cast<double>(contents.size());
}

void BM_ReadInstalledFile(benchmark::State& state) { readLastKey(state, installedSettings()); }
BENCHMARK(BM_ReadInstalledFile)->Unit(benchmark::kMicrosecond);

void BM_ReadLargestFile(benchmark::State& state) { readLastKey(state, paddedSettings(ini::kMaxFileSize)); }
BENCHMARK(BM_ReadLargestFile)->Unit(benchmark::kMillisecond);

void BM_ReadOversizedFile(benchmark::State& state) { readLastKey(state, paddedSettings(8 * 1024 * 1024)); }
BENCHMARK(BM_ReadOversizedFile)->Unit(benchmark::kMicrosecond);

void BM_WriteInstalledFile(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path file = writeFile(dir, "Quarnelis.ini", installedSettings());
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ini::write("Parameters", "Errors", (++n % 2) ? "True" : "False", file));
    }
}
BENCHMARK(BM_WriteInstalledFile)->Unit(benchmark::kMicrosecond);

}  // namespace
