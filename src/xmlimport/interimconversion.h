#pragma once
// The work of m4_ProcessXMLto_RAZ on the open interim database: the property's certifications and
// households are read once, each unit's certifications are selected by the rules of
// eventselection.h, and every selected row is copied, column by column under its name, into the
// report-layout tables of the interim database.

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "xmlimport/eventselection.h"
#include "xmlimport/rowstatements.h"

class InterimConversion {
public:
    explicit InterimConversion(db::Database& interim);
    void run();
    // The self-certifications of the property gPropNumber (IsSelfCertification 1) take the type
    // "SELF", with their households and programs.
    void markSelfCertifications();

private:
    struct Certification {
        eventselection::Candidate candidate;
        std::optional<QString> householdKey;  // how its members and other programs name it
        bool hasOtherPrograms = false;        // HUDOtherPrograms 1
    };
    struct MemberRow {
        std::int64_t row = 0;
        std::optional<QString> key;  // how its race and ethnicity rows name it
    };

    void renameToSelf(const db::Value& row, const std::vector<db::Value>& key);
    void readCertifications();
    void readHouseholds();
    void convertUnit(std::int64_t unitRow, const QString& bin, const QString& unitID);
    void convertCertification(const Certification& c);
    bool convertMember(const MemberRow& m);
    bool copyRows(const QString& target, const QString& source, const std::vector<std::int64_t>& rows);
    bool copyRow(const QString& target, const QString& source, std::int64_t row);
    const QString& copySql(const QString& target, const QString& source);

    db::Database& interim_;
    RowStatements writes_;
    eventselection::Window window_;
    QHash<QString, std::vector<Certification>> byUnit_;
    QHash<QString, std::vector<MemberRow>> members_;         // by household key
    QHash<QString, std::vector<std::int64_t>> programs_;     // by household key
    QHash<QString, std::vector<std::int64_t>> races_;        // by member key
    QHash<QString, std::vector<std::int64_t>> ethnicities_;  // by member key
    QHash<QString, QString> copySql_;                        // by target table
};
