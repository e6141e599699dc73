#pragma once
// The property editor's tests: a report file made from the template in a temporary program folder,
// a small builder for its rows, scripted prompts, and the editor and its dialogs opened as the home
// page opens them.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class frmProperty;
class QDialog;
class QWidget;

class PropertyEditorTest : public ::testing::Test {
protected:
    PropertyEditorTest();
    ~PropertyEditorTest() override;

    // ---- rows of the report file ------------------------------------------------------------------
    // A property with the fields the editor requires filled, in Texas unless `state` says otherwise.
    int property(const QString& name, const QString& election = QStringLiteral("20/50"),
                 const QString& state = QStringLiteral("TX"));
    void building(int prop, const QString& bin, bool multiple = false);
    // An active certification (IncAvgNotActive false unless `inactive`) with its designations.
    void certification(int prop, const QString& unitID, const db::Value& originalSetAside, int averaging,
                       int mostRestrictive, bool inactive = false, int income = 50);
    int owner(const QString& name, const QString& city = QStringLiteral("Austin"));
    int generalPartner(const QString& name);
    int managementCompany(const QString& name);
    void execute(const QString& sql, const db::Params& params = {});
    db::Value value(const QString& sql, const db::Params& params = {});
    long long count(const QString& sql, const db::Params& params = {});

    // ---- the editor -----------------------------------------------------------------------------------
    // The editor in "Add" or "Edit" (gPropNumber = `prop`), loaded and shown.
    std::unique_ptr<frmProperty> openEditor(const QString& mode, int prop = 0);
    // Queues the next modal window: it must be `objectName`; `actions` drive it and must close it.
    void expectDialog(const QString& objectName, std::function<void(QDialog&)> actions);
    // Everything the editor's required checks ask for, on a new property.
    void fillRequired(frmProperty& editor, const QString& name);
    // Picks an entry of a list-only combo as the user does.
    static void pick(QWidget* combo, const QString& text);

    std::filesystem::path file;
    TempProgramFolder folder;
    ScriptedUiScope ui;
};

// Every program-wide variable the editor reads or writes, back to how a start finds it.
void resetEditorState();
