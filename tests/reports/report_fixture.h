#pragma once
// The reports' tests: a report file made from the template (once per run) in a temporary program
// folder, with helpers that add properties, buildings, units, certifications, members and their
// codes, and read rows back from any database as texts.

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/db/database.h"
#include "support/scripted_ui.h"
#include "support/temp_program_folder.h"

using Fields = std::vector<std::pair<QString, db::Value>>;
// A row read back: column name to its value.
using RowText = std::map<QString, db::Value>;

struct CertKey {
    int prop = 0;
    QString bin;
    QString unit;
    QDate date;
    QString type;
    int number = 1;
};

struct MemberKey {
    CertKey cert;
    QString memberID;
    int number = 1;
};

class ReportFileTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    db::Database& db() { return db_; }
    std::filesystem::path reportFile() const { return file_; }

    // Adds a row of `table` with `fields`; returns its row id.
    long long insert(const QString& table, const Fields& fields);
    // Rows with sensible defaults; `extra` adds or replaces fields.
    int addProperty(const QString& name, const QString& projectID, const Fields& extra = {});
    void addBuilding(int prop, const QString& bin, const Fields& extra = {});
    void addUnit(int prop, const QString& bin, const QString& unit, const Fields& extra = {});
    CertKey addCertification(const CertKey& key, const Fields& extra = {});
    MemberKey addMember(const CertKey& cert, const QString& memberID, int number, const Fields& extra = {});
    void addCode(const QString& table, const MemberKey& member, const QString& code);
    void addOtherProgram(const CertKey& cert, const QString& name, const db::Value& incomeStatus);

    // Every row of `sql` on `database`, each as column -> value.
    static std::vector<RowText> rows(db::Database& database, const QString& sql, const db::Params& params = {});

    TempProgramFolder folder;
    ScriptedUiScope ui;

private:
    std::filesystem::path file_;
    db::Database db_;
};

// Expected columns of a row read back: column -> value as shown() gives it.
using Expected = std::vector<std::pair<QString, QString>>;
void expectColumns(const RowText& row, const Expected& expected);

// Fields with `extra` laid over `base` (same name: extra wins).
Fields merged(Fields base, const Fields& extra);
// A value's text for comparisons, "<null>" for Null.
QString shown(const db::Value& value);
inline const QString kNull = QStringLiteral("<null>");
