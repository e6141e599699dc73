#pragma once
// The conversion steps of the 4.0.0 upgrade, in the order it runs them.

#include <unordered_map>
#include <vector>

#include "reportfile/upgradekeys.h"
#include "reportfile/upgraderows.h"
#include "reportfile/upgraderun.h"

namespace upgrade4 {

void copyProperties(upgrade::Run& run);
void copyBuildings(upgrade::Run& run);
void copyUnits(upgrade::Run& run);
// Every certification with its household and other programs, advancing the progress per
// certification.
void convertCertifications(upgrade::Run& run);
void copyImportLog(upgrade::Run& run);
// MngmntCompany, Owners or GeneralPartners: every row that holds no "[NONE]".
void copyAffiliates(upgrade::Run& run, const QString& table);

// One certification's fields, from the old row by the 4.0.0 field map.
void fillCertification(upgrade::NewRows& row, const upgrade::OldRow& old, const QString& version);

// The household and other programs of the certification on which `certifications` stands.
class Households {
public:
    explicit Households(upgrade::Run& run);
    void convert(const db::Recordset& certifications);

private:
    struct MemberKey;
    bool writeMember(const upgrade::OldRow& old, MemberKey& key);
    void writeRaces(const MemberKey& key, const QString& oldKey);
    void writePlaceholderRace(const MemberKey& key);
    void writePlaceholderMember(const db::Recordset& certification);
    void writeOtherPrograms(const QString& certificationKey);

    upgrade::Run& run_;
    db::Recordset members_;
    db::Recordset races_;
    db::Recordset programs_;
    std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> membersByCertification_;
    std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> racesByMember_;
    std::unordered_map<QString, std::vector<db::Recordset::Bookmark>> programsByCertification_;
    upgrade::NewRows newMembers_;
    upgrade::NewRows newRaces_;
    upgrade::NewRows newPrograms_;
};

}  // namespace upgrade4
