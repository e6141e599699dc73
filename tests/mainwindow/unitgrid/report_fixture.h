/*
 * Gives each test its own copy of the template report in a temporary program folder, opened
 * through db::Database, with gDBFullPath pointing at it. The add helpers insert one row each into
 * Property, Buildings, Units and UnitEvents, binding their values in the order of the column list,
 * so a test builds only the records it needs before reading them back through the home-page
 * queries. Unit and Event carry defaults so that a case names only what differs. SavedGlobals
 * copies the program-wide values when the fixture is constructed and writes them back when it is
 * destroyed, so a test's settings do not reach the next test.
 */
#pragma once
// A real report file made from the template in a temporary program folder, with small builders for
// properties, buildings, units and certifications, and the program-wide values the home page reads
// (restored after each test).

#include "common/globals.h"
#include "platform/db/database.h"
#include "support/report_template.h"
#include "support/temp_program_folder.h"

#include <QString>
#include <gtest/gtest.h>

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // copy_file with default options fails if the target already exists, so each fixture
        // relies on its own folder member for a fresh path.
        file = folder.file("Report.raz");
        std::filesystem::copy_file(templateReportFile(), file);
        db = db::Database::open(file);
        // Code that reads the global path, such as the home-page queries, then finds this copy.
        gDBFullPath = QString::fromStdString(file.string());
    }

    void addProperty(int propNumber, const QString& name, const QString& hud = {}, const QString& pin = {})
    {
        // The site state is always 'CA'; hud and pin go into HUDMissingData and PINFormatStatus,
        // which are empty unless a test passes a mark such as "X".
        db.execute("INSERT INTO [Property] ([PropNumber], [PropName], [PropSiteState], [HUDMissingData], "
                   "[PINFormatStatus]) VALUES (?, ?, 'CA', ?, ?)",
                   {propNumber, name, hud, pin});
    }

    void addBuilding(int propNumber, const QString& bin, const QString& hud = {}, const QString& format = {})
    {
        db.execute("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [HUDMissingData], [BINFormatStatus]) "
                   "VALUES (?, ?, ?, ?)",
                   {propNumber, bin, hud, format});
    }

    // Defaults describe an occupied two-bedroom, 750 square foot LI unit with no HUD mark; beds,
    // sqft and unitType are db::Value so a case can pass db::Value() to store NULL.
    struct Unit {
        Unit(QString id, db::Value beds_ = 2, db::Value sqft_ = 750, bool vacant_ = false, db::Value unitType_ = "LI",
             QString hud_ = {})
            : unitID(std::move(id)), beds(std::move(beds_)), sqft(std::move(sqft_)), vacant(vacant_),
              unitType(std::move(unitType_)), hud(std::move(hud_))
        {
        }
        QString unitID;
        db::Value beds;
        db::Value sqft;
        bool vacant;
        db::Value unitType;
        QString hud;
    };
    void addUnit(int propNumber, const QString& bin, const Unit& u)
    {
        db.execute("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID], [NumOfBedrooms], [SquareFootage], "
                   "[isVacant], [UnitType], [HUDMissingData]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {propNumber, bin, u.unitID, u.beds, u.sqft, u.vacant, u.unitType, u.hud});
    }

    // Defaults give an "AR" certification number 1 of a LI unit with no Hawaii flags, no set-aside
    // and a federal designation of 60; originalSetAside and federalIncomeDesignation can also be
    // NULL.
    struct Event {
        Event(QString date_, int number_ = 1, db::Value unitType_ = "LI", bool hiBond_ = false, bool hiRHTF_ = false,
              bool incAvgNotActive_ = false, db::Value originalSetAside_ = {}, db::Value federalIncomeDesignation_ = 60,
              QString eventType_ = "AR")
            : date(std::move(date_)), number(number_), unitType(std::move(unitType_)), hiBond(hiBond_),
              hiRHTF(hiRHTF_), incAvgNotActive(incAvgNotActive_), originalSetAside(std::move(originalSetAside_)),
              federalIncomeDesignation(std::move(federalIncomeDesignation_)), eventType(std::move(eventType_))
        {
        }
        QString date;  // stored text, "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"
        int number;
        db::Value unitType;
        bool hiBond;
        bool hiRHTF;
        bool incAvgNotActive;
        db::Value originalSetAside;
        db::Value federalIncomeDesignation;
        QString eventType;
    };
    void addEvent(int propNumber, const QString& bin, const QString& unitID, const Event& e)
    {
        db.execute("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
                   "[EventNumber], [UnitType], [HI_Bond], [HI_RHTF], [IncAvgNotActive], [OriginalSetAside], "
                   "[FederalIncomeDesignation]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {propNumber, bin, unitID, e.date, e.eventType, e.number, e.unitType, e.hiBond, e.hiRHTF, e.incAvgNotActive,
                    e.originalSetAside, e.federalIncomeDesignation});
    }

    // The same path as text, as DataControl::setDatabaseName takes it.
    QString path() const { return QString::fromStdString(file.string()); }

    // Members are destroyed in reverse order, so db is closed before the folder holding its file
    // goes away.
    TempProgramFolder folder;
    std::filesystem::path file;
    db::Database db;

private:
    // The program-wide values these tests set, given back afterwards.
    struct SavedGlobals {
        // These initializers run when the fixture is constructed, before SetUp assigns
        // gDBFullPath, so the values from before the test are the ones restored.
        QString dbFullPath = gDBFullPath, reportingYear = gReportingYear, verifyHUD = gVerifyHUD, state = gState;
        int propNumber = gPropNumber;
        bool bondRHTF = gHawaiiBondRHTF, caMode = gCAMode;
        ~SavedGlobals()
        {
            gDBFullPath = dbFullPath;
            gReportingYear = reportingYear;
            gVerifyHUD = verifyHUD;
            gState = state;
            gPropNumber = propNumber;
            gHawaiiBondRHTF = bondRHTF;
            gCAMode = caMode;
        }
    } saved_;
};
