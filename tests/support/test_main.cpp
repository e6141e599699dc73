// The main of every test executable: one offscreen QApplication for the whole run, a scripted ui
// backend so that a stray message box fails the test instead of waiting for a click, and a
// temporary program folder so that nothing a test writes lands in the build tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstring>
#include <optional>

#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

namespace {

// A death test's child process ends by dying, so it would never remove a temporary folder.
bool isDeathTestChild(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strstr(argv[i], "internal_run_death_test") != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's texts and number formats are those of a US English desktop; tests must not
    // depend on the machine they run on.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ui::setAppTitle(QStringLiteral("Dovrekin"));
    ui::setBackend(std::make_unique<ScriptedUi>());
    const bool deathTestChild = isDeathTestChild(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    std::optional<TempProgramFolder> programFolder;
    if (!deathTestChild) {
        programFolder.emplace();
    }
    return RUN_ALL_TESTS();
}
