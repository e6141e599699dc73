#pragma once
// The state property list window's tests: a temporary program folder with a small state list
// (five California projects, or Hawaii and Texas projects for the RAZ edition), a report file made
// from the template as the open file, scripted prompts, and the window opened as a caller opens it.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/state_list_file.h"
#include "support/temp_program_folder.h"

class QDialog;
class frmPropertyCAGet;

class LookupTest : public ::testing::Test {
protected:
    LookupTest();
    ~LookupTest() override;

    // ---- the lists (each sets the edition) ------------------------------------------------------
    // The California projects: Sunset Villas (CA-2010-123, San Francisco, 3 BINs, 20/50, with its
    // management company, owner and general partner), Oak Court (CA-2010-140, Fresno, 12 BINs, 40/60,
    // the same management company), Golden Lofts (CA-2011-007, SAN FRANCISCO EAST, income averaging),
    // Elm Yard (CA-2012-003, no BINs or election), Birch Row (CA-2016-050, 0 BINs).
    static std::vector<StateListEntry> caEntries();
    void caList(const std::vector<StateListEntry>& entries = caEntries());
    // Aloha Gardens (HI-2010-001, Honolulu), Kona Vista (HI-2011-002, Kailua-Kona) and Lone Star
    // (TX-2010-003, Austin, Texas).
    void razList();
    void setting(const QString& section, const QString& key, const QString& value);

    // ---- the report file ("Oak Court.raz", open as gDBFullPath) --------------------------------------
    int property(const QString& name, const QString& projectID);
    void execute(const QString& sql, const db::Params& params = {});
    db::Value value(const QString& sql, const db::Params& params = {});
    long long count(const QString& table);

    // ---- the window ----------------------------------------------------------------------------------
    // Constructed (its load runs) and shown, as ui::showModal shows it.
    std::unique_ptr<frmPropertyCAGet> openWindow();
    // The numbers of the rows the list shows, in order.
    static QStringList shownNumbers(const frmPropertyCAGet& window);
    // Makes the row of `number` the chosen one, as a click does.
    static void choose(frmPropertyCAGet& window, const QString& number);
    // The BINs of the review's grid (its empty row for a new building left out): the "CTCAC BIN"
    // and "Corrected BIN" cells.
    static QStringList reviewBINs(const frmPropertyCAGet& window, int column = 0);
    // The next modal window must be `objectName`; `actions` drive it and must close it.
    void expectDialog(const QString& objectName, std::function<void(QDialog&)> actions);

    TempProgramFolder folder;
    ScriptedUiScope ui;
    std::filesystem::path file;
};
