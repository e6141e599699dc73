#pragma once
// Shared set-up of the completion tests: a temporary program folder with the interim template and
// a fresh interim database, a report file made from the template holding the property "Oak Manor"
// (40/60), the vendor file the import came from, the import's program-wide state as the
// processing leaves it, scripted message boxes and a fresh error trap. Rows are written into both
// databases column by column, as the processing and the user's earlier work would have left them.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/db/value.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"
#include "xmlimport/xmlsession.h"

using Columns = std::vector<std::pair<QString, db::Value>>;

class CompleteTest : public ::testing::Test {
protected:
    CompleteTest();
    ~CompleteTest() override;

    // ---- the interim database (as the processing and the conversion leave it) ----
    void interimRow(const QString& table, Columns values);
    // The property row of the import (PropNumber propNumber, unless named).
    void interimProperty(Columns values = {});
    void interimBuilding(const QString& bin, Columns values = {});
    void interimUnit(const QString& bin, const QString& unit, Columns values = {});
    // A converted certification of unit `unit` of building CA-01 on 2023-05-01, "MI", number 1,
    // into UnitEvents (or `table`), unless named.
    void interimCertification(Columns values = {}, const QString& table = QStringLiteral("UnitEvents"));
    // A member of that certification ("NONE", number 1 unless named), a race or ethnicity row of
    // it, an other program of the certification.
    void interimMember(Columns values = {}, const QString& table = QStringLiteral("Member"));
    void interimCode(const QString& table, const QString& code, Columns values = {});
    void interimProgram(const QString& name, Columns values = {},
                        const QString& table = QStringLiteral("OtherProgram"));
    // One building CA-01, one unit 101 and one move-in with a head of household.
    void oneCertification(Columns certification = {});

    // A row below a certification: its key as the member-level tables name it, then `more`.
    Columns householdRow(Columns values, const Columns& more) const;

    // ---- the report file ----
    void reportRow(const QString& table, Columns values);
    void reportExecute(const QString& sql, const std::vector<db::Value>& params = {});
    // Building CA-01 and unit 101 of "Oak Manor".
    void reportBuildingAndUnit(Columns building = {}, Columns unit = {});

    // ---- the run ----
    void complete();

    // Rows of a query, each as its values joined by "|", a Null as "~".
    QStringList interimRows(const QString& sql);
    QStringList reportRows(const QString& sql);
    QStringList promptTitles();

    std::filesystem::path reportFile() const { return reportsDir_ / "Oak.raz"; }
    std::filesystem::path interimFile() const { return folder.file(QStringLiteral("XMLTempImport.dat")); }
    std::filesystem::path archiveFile(const QString& name) const {
        return folder.file(QStringLiteral("Uploaded/XMLFiles/") + name);
    }

    TempProgramFolder folder;
    ScriptedUiScope ui;
    XMLImportSession session;
    int propNumber = 0;  // of "Oak Manor"
    std::filesystem::path vendorFile;

private:
    QTemporaryDir reports_;
    std::filesystem::path reportsDir_;
};
