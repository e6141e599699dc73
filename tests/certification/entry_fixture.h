#pragma once
// The unit form's tests: a report file made from the template (once per run) with one property,
// building and unit, the program-wide current keys pointing at them, a fixed clock, scripted
// message boxes, and helpers to add rows, show the form and read the file back.

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "certification/entrykeys.h"
#include "platform/db/database.h"
#include "support/fixed_clock.h"
#include "support/scripted_ui.h"

class frmUnitsCAAdd;
class QWidget;

class EntryTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    static const QDate kToday;

    db::Database& db() { return db_; }
    std::filesystem::path file() const { return file_; }
    long long count(const QString& sql, const db::Params& params = {});
    db::Value value(const QString& sql, const db::Params& params = {});

    // Rows below the test's property and building.
    void addUnit(const QString& unitID, const QString& bin = kBin);
    unitentry::CertificationKey addCertification(const QString& unitID, const QDate& date, const QString& type,
                                                 int number, bool active = true, const QString& head = {});
    unitentry::MemberKey addMember(const unitentry::CertificationKey& certification, const QString& memberID,
                                   int number, bool head, const QString& last, const QString& first);
    void addCode(const QString& table, const unitentry::MemberKey& member, const QString& code);
    QStringList codes(const QString& table, const unitentry::MemberKey& member);

    // Makes a certification, or a member of it, the current one of the program-wide variables.
    void useCertification(const unitentry::CertificationKey& certification);
    void useMember(const unitentry::MemberKey& member, bool head);

    // Shows the form in `mode` (made now, so its load runs) and runs `actions` while it is open;
    // the actions must close it (OK that saves, or Cancel). Answers the dialog's result.
    int showForm(const QString& mode, const std::function<void(frmUnitsCAAdd&)>& actions);

    // Every row of the tables the form writes, as text: two equal dumps hold the same data.
    QString dump();

    // Types `text` into `field` key by key, as the user would (its key filter sees each key).
    static void type(QWidget* field, const QString& text);

    static const QString kBin;
    static const QString kUnit;
    int prop = 0;
    ScriptedUiScope ui;

private:
    QTemporaryDir dir_;
    std::filesystem::path file_;
    db::Database db_;
    FixedClock clock_{QDateTime(kToday, QTime(10, 30))};
};

// Every program-wide variable the form reads or writes, back to its start value.
void resetEntryState();
