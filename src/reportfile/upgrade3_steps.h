#pragma once
// The conversion steps of the 3.5 upgrades: the tables of 3.5.1-3.5.3 files in the order their
// upgrade runs them, and what the 3.5.0 upgrade shares with it.

#include <QString>
#include <optional>
#include <unordered_map>
#include <vector>

#include "reportfile/upgradekeys.h"
#include "reportfile/upgraderows.h"
#include "reportfile/upgraderun.h"

namespace upgrade3 {

using upgrade::NewRows;
using upgrade::OldRow;

// A certification's key as the member-level tables write it (ProjectId, PropNumber, BIN,
// BldgState, UnitNumber, EventDate, EventType, EventNumber). Members, their race rows and other
// programs all take it from the certification they belong to, so that each stays tied to it.
struct EventKey {
    std::vector<std::pair<QString, db::Value>> fields;

    // The key of an old certification row, from its own fields.
    static EventKey ofCertification(const OldRow& certification);
    // The same with the property's ProjectID and PropNumber given.
    static EventKey ofCertification(const OldRow& certification, const db::Value& projectId,
                                    const db::Value& propNumber);
    void setOn(NewRows& rows) const;
};

// How a default head of household (one named only on the certification row) is written.
struct DefaultHeadRules {
    QString blankCode;         // what a blank Ethnicity or Disabled becomes
    bool copiesMaritalStatus;  // the certification row's MaritalStatus is the head's
};

// Writes the certification's head of household as member "0000" with its race row. Nothing when
// the new file refuses the member (counted as left out).
void writeDefaultHead(NewRows& members, NewRows& races, const OldRow& certification, const EventKey& key,
                      const QString& version, const DefaultHeadRules& rules);

// FirstName and LastName from a head of household's whole name; "No" and "Name" without one.
void setNamesFromHead(NewRows& member, const db::Value& headName);

// The program marks that both certification conversions derive from the old codes: not an
// all-student household, the tax credit for unit type "LI", HOME, and the rent-assistance source.
void fillPrograms(NewRows& row, const OldRow& old);

// ---- 3.5.1 to 3.5.3 ---------------------------------------------------------------------------

void copyProperties(upgrade::Run& run);
void copyBuildings(upgrade::Run& run);
void copyUnits(upgrade::Run& run);
// Every certification but status changes, each with its household and other programs, advancing
// the progress per certification written.
void convertCertifications(upgrade::Run& run);
// One certification's fields by the 3.5 field map; `designation` is its property's.
void fillCertification(NewRows& row, const OldRow& old, const QString& version, std::optional<int> designation);

// The household of a certification from the old file's staging tables: each staged head of
// household becomes a member with its race rows; a certification without staged members gets its
// default head. Then the certification's staged other programs.
class Households {
public:
    explicit Households(upgrade::Run& run);
    void convert(const db::Recordset& certifications, const EventKey& key);

private:
    using Groups = std::unordered_map<QString, std::vector<db::Recordset::Bookmark>>;

    void convertStagedMembers(const std::vector<db::Recordset::Bookmark>& staged, const OldRow& certification,
                              const EventKey& key);
    std::optional<QString> writeStagedHead(const OldRow& staged, const OldRow& certification, const EventKey& key,
                                           QString& memberRace);
    void fillNamesOf351(const OldRow& staged, const OldRow& certification, bool head, QString& memberRace);
    void fillNamesOf352(const OldRow& staged, const OldRow& certification, bool head, QString& memberRace);
    void writeStagedRaces(const OldRow& staged, const QString& memberId, const EventKey& key,
                          const QString& memberRace);
    void writeOtherPrograms(const QString& certificationKey, const EventKey& key);

    upgrade::Run& run_;
    db::Recordset members_;   // XMLMember; not open when the old file has none
    db::Recordset races_;     // XMLMember_Race
    db::Recordset programs_;  // XMLOtherProgram
    Groups membersByCertification_;
    Groups racesByMember_;
    Groups programsByCertification_;
    NewRows newMembers_;
    NewRows newRaces_;
    NewRows newPrograms_;
};

// ---- both -------------------------------------------------------------------------------------

// XMLVerify as it is, then MngmntCompany, Owners and GeneralPartners stamped with the version.
// A table the old file lacks has nothing to copy.
void copyImportLogAndAffiliates(upgrade::Run& run);

}  // namespace upgrade3
