#pragma once
// The building windows' tests: a report file copied from one made once per run, a property with a
// building that has a unit, a certification, a member with race and ethnicity codes and another
// program, the program-wide state the main window would set, and scripted message boxes.

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <filesystem>
#include <functional>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class QLineEdit;
class QWidget;

// What a user does to a box: leave it (the focus goes to the next box), type keys into it.
void leaveBox(QLineEdit* box);
void typeKeys(QWidget* target, const QString& keys);
// The background colour a box shows.
QColor background(const QLineEdit* box);

class BuildingTest : public ::testing::Test {
public:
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

    // The next prompt is `form` shown modally; `actions` must close it (OK or Cancel).
    template <class Form>
    void expectShown(Form& form, std::function<void(Form&)> actions) {
        ui->expectModal(ScriptedUi::shown([&form, actions](QDialog&) { actions(form); }));
    }
    // Shows `form` modally through the scripted windows.
    template <class Form>
    int run(Form& form, std::function<void(Form&)> actions) {
        expectShown(form, std::move(actions));
        return ui::showModal(form);
    }

    db::Value scalar(const QString& sql, const db::Params& params = {});
    void execute(const QString& sql, const db::Params& params = {});

    std::filesystem::path file;
    TempProgramFolder program;
    ScriptedUiScope ui;
    int propNumber = 0;  // the current property made by SetUp ("Oak Court", MD)
};

void PrintTo(const BuildingTest::Children& c, std::ostream* os);
