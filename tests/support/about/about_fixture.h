#pragma once
// The about box's tests: a temporary program folder with its settings file, scripted prompts, the
// program-wide state the window reads and writes put back as a start finds it, and the home page's
// hooks recorded.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>

#include "support/frmAbout.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class AboutTest : public ::testing::Test {
protected:
    AboutTest();
    ~AboutTest() override;

    void setting(const char* section, const char* key, const QString& value);
    // The value in the settings file, "(none)" when the key is missing.
    QString stored(const char* section, const char* key) const;

    // The window as the home page opens it, shown, and its activation run.
    std::unique_ptr<frmAbout> open(const QString& mode = QStringLiteral("About"));

    // A report file from the template with units of two buildings of "Oak Court", made the open file.
    std::filesystem::path reportFile();
    QString unitValues(const QString& bin, const QString& unitID);

    static QString clipboard();

    TempProgramFolder folder;
    ScriptedUiScope ui;
    int announced = 0;  // maintenance dialogs shown, in the mode they were given
    QString announceMode;
    int gridRefreshes = 0;
    int hudPresentations = 0;  // the home page asked to show the HUD switches anew
    int updateChecks = 0;
};
