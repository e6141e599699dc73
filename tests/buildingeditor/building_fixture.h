#pragma once
// The building windows' tests: a report file copied from one made once per run, a property with a
// building that has a unit, a certification, a member with race and ethnicity codes and another
// program, the program-wide state the main window would set, and scripted message boxes.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class BuildingTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A property of the file, made current as the home page makes it (gPropNumber, gState...).
    int addProperty(const QString& name, const QString& state, bool bondRHTF = false);
    void makeCurrent(int propNumber);
    void addBuilding(int propNumber, const QString& bin, const QString& address = QStringLiteral("1 Main St"));
    // A unit of the building with one certification, one member, a race and an ethnicity code and
    // another program.
    void addHousehold(int propNumber, const QString& bin, const QString& unitID);

    // The rows of each table below the building that name the BIN, in any letter case.
    struct Children {
        long long units, certifications, members, races, ethnicities, programs;
        bool operator==(const Children&) const = default;
    };
    Children childrenOf(int propNumber, const QString& bin);

    db::Value scalar(const QString& sql, const db::Params& params = {});
    void execute(const QString& sql, const db::Params& params = {});

    std::filesystem::path file;
    TempProgramFolder program;
    ScriptedUiScope ui;
    int propNumber = 0;  // the current property made by SetUp ("Oak Court", MD)
};

void PrintTo(const BuildingTest::Children& c, std::ostream* os);
