#pragma once
// The run behind m6_CompleteImport, one phase per file:
//   xmlcomplete.cpp            the frame: the interim database read, the question, the one
//                              transaction on the report file, the failures, the end of the run
//   xmlcomplete_property.cpp   property rows, buildings, the election from the designations, units
//   xmlcomplete_events.cpp     import record, certifications, household members, races,
//                              ethnicities and other programs
//
// The interim database is read whole and closed before anything is asked or written. Everything
// the import writes into the report file is one transaction: a failure leaves the file as it was.
// A row the report file refuses (its key repeats a row of the file, or the row it belongs to is
// missing) is left out, counted and told; the rest of the import goes on.

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "xmlimport/interimsource.h"
#include "xmlimport/rowstatements.h"
#include "xmlimport/setasiderules.h"

struct XMLImportSession;
class FsTrap;

namespace completionkeys {
// A certification's key as the report file's tables compare it: PropNumber, BIN (BldgNumber),
// unit (UnitID), EventDate, EventType, EventNumber; a member's adds MemberID and HUD_MemberNumber.
std::optional<QString> certification(const db::Value& propNumber, const db::Value& bin, const db::Value& unit,
                                     const db::Value& date, const db::Value& type, const db::Value& number);
std::optional<QString> member(const db::Value& propNumber, const db::Value& bin, const db::Value& unit,
                              const db::Value& date, const db::Value& type, const db::Value& number,
                              const db::Value& memberID, const db::Value& hudMemberNumber);
}  // namespace completionkeys

struct CompletionFiles {
    std::filesystem::path interim;          // XMLTempImport.dat
    std::filesystem::path interimTemplate;  // XMLInterim.dat
    std::filesystem::path archiveFolder;    // Uploaded/XMLFiles
};

// A row on its way into the report file: the interim row's columns and values, some of them replaced.
class OutgoingRow {
public:
    OutgoingRow(const SourceTable& source, int row);
    // Replaces a column's value; a column the interim row lacks is added.
    void set(const QString& column, const db::Value& value);
    db::Value get(const QString& column) const;
    const QStringList& columns() const { return columns_; }
    const std::vector<db::Value>& values() const { return values_; }

private:
    const SourceTable& source_;
    QStringList columns_;
    std::vector<db::Value> values_;
};

class ImportCompletion {
public:
    ImportCompletion(XMLImportSession& session, const CompletionFiles& files);
    ~ImportCompletion();
    ImportCompletion(const ImportCompletion&) = delete;
    ImportCompletion& operator=(const ImportCompletion&) = delete;

    // Sets session.ImportCompleted, or session.ImportDeclined after No to "Verify XML Import".
    void run(FsTrap& trap);

private:
    // One interim property row and how it reaches the report file.
    struct PropertyPlan {
        int row = 0;  // in the interim Property table
        std::int64_t interimNumber = 0;
        std::int64_t reportNumber = 0;  // 0 until written when the report file gives it a new number
        bool edit = false;              // the report file holds the property: its row is edited
        bool newProperty = false;       // the property was made for this import
        QString importElection;         // the election after its row is written
        // The buildings' one designation and its election, as they stand after this property.
        QString buildingDesignation;
        QString buildingElection;
        bool asks = false;  // "Verify XML Import" is asked for it
    };
    // Rows left out, by table and error number, in the order they came.
    struct LeftOutRows {
        QString table;
        int errorNumber = 0;
        long long rows = 0;
    };

    // xmlcomplete.cpp
    bool complete();
    void readInterim();
    bool confirmed();
    void archiveAndName();
    void finish();
    void resetInterimOfSeries();
    void told(FsTrap& trap, const AppError& e);
    void tellLeftOut();
    // Adds a row; false (and counted) when the report file refuses it as a repeated key or for a
    // missing row it belongs to.
    bool insertRow(const QString& table, const OutgoingRow& row);
    std::int64_t reportNumberOf(std::int64_t interimNumber) const;

    // xmlcomplete_property.cpp
    void planProperties();
    void planBuildingDesignation(PropertyPlan& plan, QString& designation, QString& election) const;
    void writeProperty(PropertyPlan& plan);
    void updateProperty(const PropertyPlan& plan);
    void addProperty(PropertyPlan& plan);
    void writeBuildings(const PropertyPlan& plan);
    void electionFromDesignations(PropertyPlan& plan);
    void writeUnits(const PropertyPlan& plan);
    // Edits the report-file row `where` finds with the interim row's values of `columns` that are
    // not Null.
    void updateWithValues(const QString& table, const SourceTable& source, int row, const QStringList& columns,
                          const QString& where, const db::Params& key);

    // xmlcomplete_events.cpp
    void writeImportRecords();
    void writeCertifications();
    void writeCertification(int row);
    // Members and other programs are replaced per certification, races and ethnicities per member.
    void writeBelowCertification(const SourceTable& source, const QString& table, bool perMember);

    XMLImportSession& session_;
    CompletionFiles files_;
    std::filesystem::path inUse_;  // the database a failure comes from
    db::Database report_;
    std::unique_ptr<RowStatements> writes_;  // the rows the import writes into the report file

    // The interim tables, read whole.
    std::unique_ptr<SourceTable> properties_;
    std::unique_ptr<SourceTable> buildings_;
    std::unique_ptr<SourceTable> units_;
    std::unique_ptr<SourceTable> events_;  // [UnitEvents], or [XMLUnitEvents] when that holds no row
    std::unique_ptr<SourceTable> members_;
    std::unique_ptr<SourceTable> races_;
    std::unique_ptr<SourceTable> ethnicities_;
    std::unique_ptr<SourceTable> programs_;
    std::unique_ptr<SourceTable> importRecords_;
    // The one most restrictive designation of the converted certifications ([UnitEvents] itself).
    std::optional<QString> convertedDesignation_;
    // The certifications with a Hawaii rental housing trust fund program in [OtherProgram] itself.
    QSet<QString> withRHRF_;

    // Values the phases share.
    std::vector<PropertyPlan> plans_;
    QHash<std::int64_t, std::int64_t> numbers_;  // interim PropNumber -> report PropNumber
    QHash<QString, QString> insertSql_;          // by table and column count
    std::int64_t importProperty_ = 0;            // report PropNumber of the last property written
    QString importElection_ = QStringLiteral("NONE");
    QString electionCode_;
    setaside::ImportElection setAside_;
    QSet<QString> unitsWithCertifications_;  // (report PropNumber, BIN, unit) of the imported certifications
    QSet<QString> freshCertifications_;      // written now: no household or program of the file's is left
    QSet<QString> freshMembers_;             // written now: no race or ethnicity of the file's is left
    QSet<QString> replaced_;                 // households and programs whose rows were removed
    std::vector<LeftOutRows> leftOut_;
    QString archiveProblem_;  // why the vendor file could not be archived
};
