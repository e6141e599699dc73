/*
 * Holds the trap's process-wide singletons, each a function-local static built on first use: the
 * State record and the program, dialog, vendor and help settings.
 */
#include "errortrap/modZizeVedi_state.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/paths.h"

namespace modZizeVedi {
namespace {

std::optional<TrapProgram>& programSetting() {
    static std::optional<TrapProgram> setting;
    return setting;
}

std::function<std::optional<int>()>& dialogSetting() {
    static std::function<std::optional<int>()> show;
    return show;
}

std::function<QString()>& vendorSetting() {
    static std::function<QString()> source;
    return source;
}

std::filesystem::path& helpSetting() {
    static std::filesystem::path document;
    return document;
}

TrapProgram runningProgram() {
    TrapProgram p;
    // Without an application object the name stays empty and the version falls to "0.0.0".
    if (QCoreApplication::instance()) {
        p.exeName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        p.version = QCoreApplication::applicationVersion();
    }
    if (p.version.isEmpty()) {
        p.version = QStringLiteral("0.0.0");
    }
    return p;
}

}  // namespace

State& state() {
    static State s;
    return s;
}

const TrapProgram& program() {
    // Filled once from the running executable; after that only setProgram changes it.
    if (!programSetting()) {
        programSetting() = runningProgram();
    }
    return *programSetting();
}

void setProgram(const TrapProgram& p) { programSetting() = p; }

void setErrorDialog(std::function<std::optional<int>()> show) { dialogSetting() = std::move(show); }

const std::function<std::optional<int>()>& errorDialog() { return dialogSetting(); }

void setXmlVendorSource(std::function<QString()> source) { vendorSetting() = std::move(source); }

// With no source registered the vendor is the empty text.
QString xmlVendor() { return vendorSetting() ? vendorSetting()() : QString(); }

void setHelpDocument(const std::filesystem::path& document) { helpSetting() = document; }

std::filesystem::path helpDocument() {
    if (!helpSetting().empty()) {
        return helpSetting();
    }
    return paths::programFolder() / "Guide" / "CTCAC_Help.pdf";
}

// Only State is rebuilt; the program, dialog, vendor and help settings live in separate statics
// and keep their values.
void resetTrap() { state() = State{}; }

}  // namespace modZizeVedi
