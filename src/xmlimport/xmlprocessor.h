#pragma once
// The processing run behind m1_ProcessXML, one stage per file:
//   xmlprocessor.cpp            the frame: interim reset, the checks, the import options, errors
//   xmlprocess_reconcile.cpp    buildings and units the report file does not know, confirmed
//   xmlprocess_property.cpp     the project ID and name of the import, the interim property row
//   xmlprocess_buildings.cpp    buildings and units into the interim database
//   xmlprocess_events.cpp       certifications into XMLUnitEvents, with their other programs
//   xmlprocess_members.cpp      household members, their races and ethnicities
//   xmlprocess_record.cpp       the import record and the end of a run
//
// Every value reaches SQL as a bound parameter; dates are bound in their canonical form.

#include <QDate>
#include <QString>
#include <memory>

#include "platform/db/database.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlprocess.h"

struct XMLImportSession;
class XMLLoadPrompts;

namespace xmlprocessing {
// A date as the databases keep and compare it (canonical text); no value for one that is no date.
db::Value canonicalDate(const db::Value& value);
// A date as the messages show it ("M/d/yyyy"); "" for none.
QString shownDate(const QDate& date);
}  // namespace xmlprocessing

class XMLProcessor {
public:
    XMLProcessor(const XMLProcessRequest& request, XMLImportSession& session, XMLLoadPrompts& prompts,
                 const XMLProcessProgress& progress);
    ~XMLProcessor();
    XMLProcessor(const XMLProcessor&) = delete;
    XMLProcessor& operator=(const XMLProcessor&) = delete;

    // The run; true when it reached its end.
    bool run();

private:
    // One certification of the staging event table, as its rows are selected by.
    struct Certification {
        db::Value projectID;  // the file's project ID, as staged
        db::Value bin;
        db::Value unitNumber;
        db::Value eventDate;
        db::Value eventType;
        db::Value eventNumber;
    };
    // One household member of a certification.
    struct Member {
        db::Value memberID;
        db::Value hudMemberNumber;
    };

    // xmlprocessor.cpp
    bool process();
    bool resetInterim();
    bool importOptionsAccepted();
    bool projectInFile();
    void readMinSetAside();
    bool currentPropertyHasBuildings();
    bool askReimport();
    bool writeInterim();
    bool handleError(const AppError& e);
    int ask(const QString& text, int style, const QString& title);
    void letEventsRun() const;
    // The certification's key as the rows below it carry it, under the import's Project ID.
    void setMemberLevelKey(xmlstaging::StagingWriter::Row& row, const Certification& c) const;
    // RecordSource "XMLImport", RecordDate and XMLImportDate today, XMLVersion the file's.
    static void setImportProvenance(xmlstaging::StagingWriter::Row& row);

    // xmlprocess_reconcile.cpp
    bool reconcileBuildingsAndUnits();
    bool buildingAccepted(const QString& bin);
    bool unitsOfBuildingAccepted(const QString& bin);
    bool confirmedTwice(const QString& first, const QString& second, const QString& title);

    // xmlprocess_property.cpp
    bool writeProperty();
    bool settleImportNames();
    bool chooseBetween(const QString& question, const QString& fromFile, const QString& added, QString* chosen);
    void addPropertyRow();
    int seriesPropertyNumber();

    // xmlprocess_buildings.cpp
    void writeBuildings();
    void writeUnits();

    // xmlprocess_events.cpp
    void translateCertifications();
    void translateUnit(const db::Value& projectID, const db::Value& bin, const db::Value& unitNumber);
    void translateCertification(const db::Recordset& event);
    bool addEventRow(const db::Recordset& event);
    bool translateOtherPrograms(const Certification& c, bool* hasPrograms);
    void endCertificationTurn();

    // xmlprocess_members.cpp
    void translateMembers(const Certification& c, QString* headName);
    bool isDuplicateMember(const Certification& c, const db::Recordset& member);
    bool addMemberRow(const Certification& c, const db::Recordset& member, const QString& headName);
    // A race or ethnicity row of one of the certification's members, as staged.
    struct StagedCode {
        db::Value memberID;
        db::Value hudMemberNumber;
        db::Value code;
    };
    std::vector<StagedCode> stagedCodes(const Certification& c, const QString& stagingTable, const QString& column);
    void translateMemberCodes(const Certification& c, const Member& m, const std::vector<StagedCode>& codes,
                              const QString& column);

    // xmlprocess_record.cpp
    void writeImportRecord();
    long stagedCount(const QString& table);
    bool deriveAndConvert();
    void recordSucceededRun();

    const XMLProcessRequest& request_;
    XMLImportSession& session_;
    XMLLoadPrompts& prompts_;
    const XMLProcessProgress& progress_;

    std::filesystem::path inUse_;  // the database the run works on, named in its error messages
    db::Database report_;
    db::Database staging_;
    db::Database interim_;
    std::unique_ptr<xmlstaging::StagingWriter> writer_;  // adds the interim rows

    // Values of the run, settled by the stages.
    QString xmlProjectID_;  // of the staging project row
    QString xmlPropName_;
    QString importProjectID_;  // what the data are filed under
    QString importPropName_;
    QString minSetAside_;  // the current property's set-aside election in the report file
    QString vendor_;       // of the staging project row
    QDate createDate_;
    QDate startDate_;
    QDate endDate_;
    QString propSiteState_;
    int transEventCount_ = 0;  // certifications whose translation reached its end

    // The questions of the reconciliation.
    int newBuildings_ = 0;
    int newUnits_ = 0;
    bool noNewBuildingPrompt_ = false;
    bool noNewUnitPrompt_ = false;
};
