#pragma once
// A fresh report file in a temporary folder, made by createReportFile, with helpers that write a
// small hierarchy: property, building, unit, certification, member and the rows below them.

#include "common/reportschema.h"
#include "platform/db/database.h"
#include "test_config.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class ReportFileTest : public ::testing::Test {
protected:
    // One new report file per suite; each test works on a copy of it.
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static std::filesystem::path countiesCsv();
    std::filesystem::path folder() const { return dir.path().toStdString(); }

    // Inserts a property and returns its PropNumber.
    qint64 addProperty(const QString& name);
    void addBuilding(qint64 prop, const QString& bin);
    void addUnit(qint64 prop, const QString& bin, const QString& unit);
    void addEvent(qint64 prop, const QString& bin, const QString& unit, const QString& type = "MI", int number = 1);
    void addMember(qint64 prop, const QString& bin, const QString& unit, const QString& memberId, int memberNumber);
    void addRace(qint64 prop, const QString& bin, const QString& unit, const QString& memberId, int memberNumber,
                 const QString& race);
    void addEthnicity(qint64 prop, const QString& bin, const QString& unit, const QString& memberId,
                      int memberNumber, const QString& ethnicity);
    void addOtherProgram(qint64 prop, const QString& bin, const QString& unit, const QString& name);
    // A property with one building, unit, certification, two members with a race and an ethnicity
    // each, an other program, an additional set-aside and its machine record.
    qint64 addFullProperty(const QString& name, const QString& bin, const QString& unit);

    qint64 count(const QString& table, const QString& where = {}, const db::Params& params = {});

    static inline QTemporaryDir* masterDir = nullptr;
    QTemporaryDir dir;
    std::filesystem::path file;
    db::Database db;

    static inline const QString kEventDate = "2024-03-01";
};
