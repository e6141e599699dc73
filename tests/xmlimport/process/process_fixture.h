#pragma once
// Shared set-up of the processing tests: a temporary program folder with the interim template, an
// empty staging database, a report file with the property "Oak Manor" (CA-2020-001), the import's
// program-wide state as the set-up dialog leaves it before "Process XML", scripted message boxes,
// a fixed clock and a fresh error trap. Rows are staged as the XML load writes them.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/db/value.h"
#include "support/fixed_clock.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"
#include "xmlimport/xmlloadprompts.h"
#include "xmlimport/xmlprocess.h"
#include "xmlimport/xmlsession.h"

// The processing's questions as message boxes of the scripted double.
class ScriptedPrompts : public XMLLoadPrompts {
public:
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    std::optional<QDate> reportDate(const QString&, const QString&, const QString&) override;
};

using Columns = std::vector<std::pair<QString, db::Value>>;

class ProcessTest : public ::testing::Test {
protected:
    ProcessTest();
    ~ProcessTest() override;

    // ---- staging ----
    // A staged row; the project ID is the file's unless the row names one.
    void stage(const QString& table, Columns values);
    void stageProject(Columns values = {});
    void stageBuilding(const QString& bin, Columns values = {});
    void stageUnit(const QString& bin, const QString& unit, Columns values = {});
    // A certification of unit 101 in building CA-01 on 2023-05-01, type "MI", number 1, unless named.
    void stageEvent(Columns values = {});
    // A member of that certification (HUD_MemberNumber 1, MemberID "NONE" unless named).
    void stageMember(Columns values = {});
    // One building, one unit, one certification: the certification's values, then its members.
    void stageOneCertification(Columns event = {});

    // ---- the report file ----
    void addReportBuilding(const QString& bin);
    void addReportUnit(const QString& bin, const QString& unit);
    void addImportRecord(Columns values);

    // ---- the run ----
    bool process();

    // Rows of a query, each as its values joined by "|", a Null as "~".
    QStringList interimRows(const QString& sql);
    QStringList reportRows(const QString& sql);
    QStringList promptTitles();

    std::filesystem::path reportFile() const { return reportsDir_ / "Oak.raz"; }
    std::filesystem::path interimFile() const { return folder.file(QStringLiteral("XMLTempImport.dat")); }
    std::filesystem::path stagingFile() const { return folder.file(QStringLiteral("XMLImport.dat")); }

    TempProgramFolder folder;
    ScriptedUiScope ui;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    ScriptedPrompts prompts;
    XMLProcessRequest request;
    XMLImportSession session;
    int propNumber = 0;  // of "Oak Manor" in the report file

private:
    QTemporaryDir reports_;
    std::filesystem::path reportsDir_;
};

QStringList rowsOf(const std::filesystem::path& file, const QString& sql);
