#pragma once
// Loads one vendor tenant-data XML file into the staging database: empties and compacts the
// staging tables, reads the file into memory (the user's file is never written), finds its
// standard version, parses it, and walks each Project element's own buildings, units,
// certifications and households into the staging rows. Problems go to [XMLError] of the log
// database and to messages through the prompts. The loader needs no window: it reports progress
// and asks whether to stop through callbacks, and asks its questions through XMLLoadPrompts.
//
// All staging rows of a load are written in one transaction; a load that stops keeps the rows it
// wrote until then. Program-wide state it sets: gXMLVersion, gXMLReportingStartDate and
// gXMLReportingEndDate, gXMLCountyName, gXMLIncomeAveraging (switched on), gXMLLoadRunning
// (true while it runs).
//
// The loader's parts, one file each: xmlloader.cpp (the frame and its error handling),
// xmlloader_project.cpp, xmlloader_buildings.cpp, xmlloader_events.cpp.

#include <QDate>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "xmlimport/eventrecord.h"
#include "xmlimport/memberload.h"
#include "xmlimport/xmlloadprompts.h"

struct AppError;
class XMLErrorLog;
namespace xmlstaging {
class StagingWriter;
}
namespace xmldocument {
class VendorDocument;
}

struct XMLLoadRequest {
    std::filesystem::path file;      // the vendor XML file
    std::filesystem::path staging;   // the staging database (XMLImport.dat); made when missing
    std::filesystem::path errorLog;  // the log database holding [XMLError] (SystemLog.dat)
    QString setupMode;               // "XMLNew", "XMLCurr"; any other: no property-name check
    QString typedPropertyName;       // the set-up dialog's property-name box
    QString selectedPropertyName;    // the property chosen in the dialog's list ("XMLCurr")
};

struct XMLLoadProgress {
    std::function<void()> letEventsRun;     // the window runs its pending events
    std::function<bool()> cancelRequested;  // true: stop the load at this point
    std::function<void()> tick;             // one more block of the progress bar
    std::function<void(int)> eventsLoaded;  // the certification events counted so far
};

struct XMLLoadOutcome {
    bool loaded = false;  // the load ran to its end
    // Where the dialog puts the focus after a stop.
    enum class Focus { None, PropertyName, BrowseXML };
    Focus focus = Focus::None;
    std::optional<QString> propertyNameBox;  // the text the property-name box is to hold now
    // The last project's values and the staged counts (nothing for an empty table).
    QString propertyName;
    QString projectID;
    QDate createDate;
    QDate startDate;
    QDate endDate;
    std::optional<long> buildings;
    std::optional<long> units;
    std::optional<long> events;
};

class XMLLoader {
public:
    XMLLoader(XMLLoadRequest request, XMLLoadPrompts& prompts, XMLLoadProgress progress = {});
    ~XMLLoader();
    XMLLoader(const XMLLoader&) = delete;
    XMLLoader& operator=(const XMLLoader&) = delete;

    // Runs the load once.
    XMLLoadOutcome run();

private:
    // xmlloader.cpp: the frame
    bool load();
    void resetStaging();
    bool readVendorFile();
    bool parse();
    bool refuseUnparsed();
    void incomeAveragingTest();
    void fillSummary();
    bool handleError(const AppError& e);
    bool cancelled() const;
    void letEventsRun() const;
    void tick() const;
    int ask(const QString& text, int style, const QString& title);
    void report(const QString& text, const QString& title, const QString& logText);

    // xmlloader_project.cpp
    bool loadProject(pugi::xml_node project);
    bool settlePropertyName(pugi::xml_node project);
    bool propertyNameNew(const QString& fromFile);
    bool propertyNameCurrent(const QString& fromFile);
    bool askPropertyName();
    QString settleProjectID(pugi::xml_node project);
    std::optional<QDate> reportingDate(pugi::xml_node project, bool start);
    void addProjectRow();
    void setPropertyNameBox(const QString& text);
    QString keyProjectID() const;

    // xmlloader_buildings.cpp
    bool loadBuildings(pugi::xml_node project);
    bool loadBuilding(pugi::xml_node building, const QString& bin, const std::vector<pugi::xml_node>& sameBIN);
    bool addBuildingRow(pugi::xml_node building, const QString& bin);
    bool loadUnits(const std::vector<pugi::xml_node>& units, const QString& bin);
    bool addUnitRow(pugi::xml_node unit, const QString& bin, const QString& unitNumber);
    bool buildingTail();

    // xmlloader_events.cpp
    bool loadEvents(const std::vector<pugi::xml_node>& events, const QString& bin, const QString& unitNumber);
    enum class EventStep { Tail, Next, Stop };
    EventStep loadEvent(pugi::xml_node event, const QString& bin, const QString& unitNumber);
    bool loadCertification(pugi::xml_node certification, const CertificationKey& key, bool* headHandedOver);
    void stageCertificationChild(pugi::xml_node child, const QString& eventType);
    void handOverHousehold(pugi::xml_node child, const CertificationKey& key, bool* headHandedOver);
    bool addEventRow(const CertificationKey& key);
    void eventTail();

    XMLLoadRequest request_;
    XMLLoadPrompts& prompts_;
    XMLLoadProgress progress_;
    XMLLoadOutcome outcome_;

    // The frame's open databases and document.
    db::Database staging_;
    std::unique_ptr<db::Transaction> job_;
    std::unique_ptr<xmlstaging::StagingWriter> writer_;
    std::unique_ptr<XMLErrorLog> log_;
    std::unique_ptr<xmldocument::VendorDocument> document_;
    std::unique_ptr<MemberLoader> members_;
    std::filesystem::path openingDatabase_;  // the database a failure to open names
    QString folder_;                         // the vendor file's folder
    QString fileName_;                       // its name
    qint64 bytes_ = 0;
    double megabytes_ = 0;
    QByteArray text_;  // the file's text in UTF-8 until it is parsed
    bool ethnicitiesList_ = false;

    // The current project.
    QString propertyName_;
    QString projectID_;  // cut to the staging width
    QString vendor_;
    QString boxText_;  // what the dialog's property-name box holds
    QDate createDate_;
    QDate startDate_;
    QDate endDate_;

    // The walk.
    EventRecord record_;
    MemberCounters counters_;
    short eventNumber_ = 1;
    int eventsCounted_ = 0;
};

// The staging database's path as the dialog names it, and the log database's.
XMLLoadRequest defaultLoadRequest(const std::filesystem::path& vendorFile);
