#pragma once
// The passes of a HUD report build, shared by its source files.

#include <QDate>
#include <QString>

#include "platform/db/database.h"
#include "reports/hudreport.h"
#include "reports/rowwriter.h"

namespace hudreport::detail {

struct Pass {
    db::Database& source;  // the report file
    db::Database& target;  // the HUD report database
    const Request& request;
    QDate first;  // 1 January of the HUD year
    QDate last;   // 31 December
};

void copyProperties(const Pass& pass);
void copyBuildings(const Pass& pass);
void copyUnits(const Pass& pass);
void copyCertifications(const Pass& pass);

// The certifications a build takes, as a condition on the report file's UnitEvents under the alias
// "e": dated within the HUD year, active, of the chosen property, and in the missing-data build
// marked "X".
struct Selection {
    QString where;
    db::Params params;
};
Selection certificationSelection(const Pass& pass);
// The condition that ties a member-level table under `alias` (Member "m", OtherProgram "o") to its
// certification "e": the certification key that the tables' relation rests on.
QString certificationJoin(const QString& alias);

// The mark that stands for a value HUD asks for: "X" in an occupied unit, "" in a vacant one.
inline QString missingMark(bool vacant) { return vacant ? QString() : QStringLiteral("X"); }

// The household members of the selected certifications, read once, written certification by
// certification with their race and ethnicity.
class MemberRows {
public:
    explicit MemberRows(const Pass& pass);
    ~MemberRows();
    MemberRows(const MemberRows&) = delete;
    MemberRows& operator=(const MemberRows&) = delete;

    // Adds the Members rows of the certification with row id `certRow`, in member-number order.
    void write(std::int64_t certRow, bool vacant);

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace hudreport::detail
