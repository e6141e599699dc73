#pragma once
// The California property editor's tests: the California edition, a report file made from the
// template in a temporary program folder, a small state list (CAProps.dat) beside it, a builder
// for the file's rows, scripted prompts, and the editor opened as the home page opens it.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class frmPropertyCA;
class QDialog;
class QWidget;

class CAEditorTest : public ::testing::Test {
protected:
    CAEditorTest();
    ~CAEditorTest() override;

    // ---- the state list ---------------------------------------------------------------------------
    // CAProps.dat with these projects (number, name).
    void stateList(const std::vector<std::pair<QString, QString>>& projects);

    // ---- rows of the report file ------------------------------------------------------------------
    // A property that passes every check of OK as it stands.
    int property(const QString& name, const QString& projectID, const QString& election = QStringLiteral("20/50"));
    void building(int prop, const QString& bin, int designation = 50);
    // An active (unless `inactive`) certification of a unit of the property's first building.
    void certification(int prop, const QString& unitID, const db::Value& originalSetAside, int averaging,
                       int mostRestrictive, bool inactive = false, int income = 50);
    int owner(const QString& name, const QString& city = QStringLiteral("Fresno"));
    int generalPartner(const QString& name);
    int managementCompany(const QString& name);
    void execute(const QString& sql, const db::Params& params = {});
    db::Value value(const QString& sql, const db::Params& params = {});
    long long count(const QString& sql, const db::Params& params = {});
    QString field(int prop, const char* name);

    // ---- the editor -------------------------------------------------------------------------------
    // The editor in "Add" or "Edit" (gPropNumber = `prop`, with its CTCAC# and election as the
    // home page sets them), loaded and shown.
    std::unique_ptr<frmPropertyCA> openEditor(const QString& mode, int prop = 0);
    // Queues the next modal window: it must be `objectName`; `actions` drive it and must close it.
    void expectDialog(const QString& objectName, std::function<void(QDialog&)> actions);
    // Everything OK asks for on a new property, with the affiliates left empty.
    void fillRequired(frmPropertyCA& editor, const QString& name, const QString& projectID);
    // The entries a list offers, in order.
    static QStringList comboItems(const QWidget* combo);
    // Picks an entry of a list as the user does.
    static void pick(QWidget* combo, const QString& text);
    // OK, answering "Yes" to the question about the affiliates left empty.
    void okWithoutAffiliates(frmPropertyCA& editor);

    std::filesystem::path file;
    TempProgramFolder folder;
    ScriptedUiScope ui;
};
