#pragma once
// The technical-support window's tests: a temporary program folder, scripted prompts, a fixed
// clock, and the window opened as the home page opens it.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/database.h"
#include "support/fixed_clock.h"
#include "support/frmTechSupport.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

class TechSupportTest : public ::testing::Test {
protected:
    TechSupportTest();
    ~TechSupportTest() override;

    // The window, shown.
    std::unique_ptr<frmTechSupport> open();
    // Name, phone and e-mail typed, then the focus leaves the e-mail box.
    void contact(frmTechSupport& window, const QString& name = QStringLiteral("Ann Lee"));
    // The add-property panel's fields.
    void typeProperty(frmTechSupport& window, const QString& ctcac, const QString& name,
                      const QString& setAside = QStringLiteral("40\\60"));
    void typeHistorical(frmTechSupport& window, const QString& ctcac, const QString& name);
    // A cell of the grid's row typed over, as the user edits it.
    static void editCell(QTableWidget* grid, int row, int column, const QString& text);
    static QStringList column(const QTableWidget* grid, int column);

    long long masterCount(const char* table);
    QString expectedTicketName() const { return QStringLiteral("Ann Lee [08-26-25, 02-05-09 PM].dat"); }

    TempProgramFolder folder;
    ScriptedUiScope ui;
    FixedClock clock{QDateTime(QDate(2025, 8, 26), QTime(14, 5, 9))};
};
