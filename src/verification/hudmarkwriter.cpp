#include "verification/hudmarkwriter.h"

#include "platform/db/database.h"

namespace hudverify {

namespace {

int writeProperty(db::Database& db, const PropertyRecord& p, const QString& mark) {
    if (!markDiffers(p.mark, mark) && p.verifyRan) {
        return 0;
    }
    return db.execute(
        QStringLiteral("UPDATE [Property] SET [HUDMissingData] = ?, [HUDVerifyRan] = ? WHERE [PropNumber] = ?"),
        {mark, true, p.propNumber});
}

int writeBuildings(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    int written = 0;
    for (std::size_t b = 0; b < m.buildings.size(); ++b) {
        const BuildingRecord& building = s.buildings[b];
        if (markDiffers(building.mark, m.buildings[b]) || markDiffers(building.binFormatStatus, m.binFormatStatus[b])) {
            written += db.execute(
                QStringLiteral("UPDATE [Buildings] SET [HUDMissingData] = ?, [BINFormatStatus] = ? WHERE rowid = ?"),
                {m.buildings[b], m.binFormatStatus[b], building.rowid});
        }
    }
    return written;
}

int writeUnits(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    int written = 0;
    for (std::size_t u = 0; u < m.units.size(); ++u) {
        const UnitRecord& unit = s.units[u];
        const bool vacant = m.vacant[u].value_or(unit.vacant);
        if (markDiffers(unit.mark, m.units[u]) || vacant != unit.vacant) {
            written += db.execute(QStringLiteral("UPDATE [Units] SET [HUDMissingData] = ?, [isVacant] = ? WHERE rowid = ?"),
                                  {m.units[u], vacant, unit.rowid});
        }
    }
    return written;
}

int writeCertifications(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    int written = 0;
    for (std::size_t c = 0; c < m.certifications.size(); ++c) {
        if (markDiffers(s.certifications[c].mark, m.certifications[c])) {
            written += db.execute(QStringLiteral("UPDATE [UnitEvents] SET [HUDMissingData] = ? WHERE rowid = ?"),
                                  {m.certifications[c], s.certifications[c].rowid});
        }
    }
    return written;
}

int writeMembers(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    int written = 0;
    for (std::size_t i = 0; i < m.members.size(); ++i) {
        if (m.members[i] && markDiffers(s.members[i].mark, *m.members[i])) {
            written += db.execute(QStringLiteral("UPDATE [Member] SET [HUDMissingData] = ? WHERE rowid = ?"),
                                  {*m.members[i], s.members[i].rowid});
        }
    }
    return written;
}

}  // namespace

bool markDiffers(const db::Value& stored, const QString& mark) {
    return stored.type() != db::Value::Type::Text || stored.toString() != mark;
}

int writePropertyMarks(db::Database& db, const PropertySnapshot& snapshot, const PropertyMarks& marks) {
    return writeProperty(db, snapshot.property, marks.property) + writeBuildings(db, snapshot, marks) +
           writeUnits(db, snapshot, marks) + writeCertifications(db, snapshot, marks) +
           writeMembers(db, snapshot, marks);
}

}  // namespace hudverify
