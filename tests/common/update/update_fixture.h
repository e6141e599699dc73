#pragma once
// Shared set-up of the version detection and in-place update tests: a temporary program folder
// holding the report files, scripted message boxes, a fresh error trap and clean globals.

#include <gtest/gtest.h>

#include "common/announce_hook.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "legacy_report_builder.h"
#include "platform/paths.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class ReportFileTest : public ::testing::Test {
protected:
    ReportFileTest() {
        modZizeVedi::resetTrap();
        gDBRefused = false;
        gDBVersion.clear();
        gAnnounceMode.clear();
        gUpgradeDBPath = paths::fromPath(folder.path());
        gUpgradeFileName.clear();
        gUpdateDBFullPath.clear();
    }
    ~ReportFileTest() override {
        setAnnounceHandler({});
        modZizeVedi::resetTrap();
    }

    // Builds a report file of the layout in the program folder and returns its path.
    std::filesystem::path build(const QString& name, const LegacyLayout& layout) {
        const std::filesystem::path file = folder.file(name);
        buildReportFile(file, layout);
        return file;
    }

    TempProgramFolder folder;
    ScriptedUiScope ui;
};
