/*
 * Writes a property's computed marks back into the Property, Buildings, Units, UnitEvents and
 * Member tables, skipping every row whose stored values already match. Within one table, changed
 * rows are grouped by their new values, so each distinct combination costs one UPDATE whose row
 * ids go in as a JSON array expanded by json_each. The total adds up the row counts that each
 * statement reports.
 */
#include "verification/hudmarkwriter.h"

#include <QStringList>
#include <map>

#include "platform/db/database.h"

namespace hudverify {

namespace {

// The rows of one table that take the same new values, each group written by one statement whose
// row ids travel as one bound JSON array.
class GroupedUpdate {
public:
    // Field names are bracket-quoted into the text, and only the values and the row id list are
    // bound. For example, HUDMissingData and isVacant give "UPDATE [Units] SET [HUDMissingData] =
    // ?, [isVacant] = ? WHERE rowid IN (SELECT value FROM json_each(?))".
    GroupedUpdate(const QString& table, const QStringList& fields) {
        QStringList assignments;
        for (const QString& field : fields) {
            assignments << QLatin1Char('[') + field + QStringLiteral("] = ?");
        }
        sql_ = QStringLiteral("UPDATE [%1] SET %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                   .arg(table, assignments.join(QStringLiteral(", ")));
    }

    void add(const db::Params& values, RowId rowid) {
        QString key;
        for (const db::Value& value : values) {
            // The key joins each value's type number and text, separated by a NUL character. A
            // Null and the empty text therefore land in different groups, because their types
            // differ.
            key += QString::number(static_cast<int>(value.type())) + value.toString() + QChar(0);
        }
        Group& group = groups_[key];
        // Rows that share a key carry equal values, so overwriting the values is harmless.
        group.values = values;
        group.rowids << QString::number(rowid);
    }

    int run(db::Database& db) const {
        int written = 0;
        // std::map orders the groups by key, so the statements run in a fixed order.
        for (const auto& [key, group] : groups_) {
            db::Params params = group.values;
            // The JSON array is bound last, after the field values. For example, row ids 4, 9 and
            // 12 bind as the text [4,9,12].
            params.emplace_back(QLatin1Char('[') + group.rowids.join(QLatin1Char(',')) + QLatin1Char(']'));
            written += db.execute(sql_, params);
        }
        return written;
    }

private:
    struct Group {
        db::Params values;
        QStringList rowids;
    };
    QString sql_;
    std::map<QString, Group> groups_;
};

int writeProperty(db::Database& db, const PropertyRecord& p, const QString& mark) {
    // Skipped only when the mark matches and HUDVerifyRan is already set; otherwise both fields
    // are written.
    if (!markDiffers(p.mark, mark) && p.verifyRan) {
        return 0;
    }
    return db.execute(
        QStringLiteral("UPDATE [Property] SET [HUDMissingData] = ?, [HUDVerifyRan] = ? WHERE [PropNumber] = ?"),
        {mark, true, p.propNumber});
}

int writeBuildings(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    GroupedUpdate update(QStringLiteral("Buildings"),
                         {QStringLiteral("HUDMissingData"), QStringLiteral("BINFormatStatus")});
    for (std::size_t b = 0; b < m.buildings.size(); ++b) {
        const BuildingRecord& building = s.buildings[b];
        // When either field differs, both are written, because they travel in one group.
        if (markDiffers(building.mark, m.buildings[b]) || markDiffers(building.binFormatStatus, m.binFormatStatus[b])) {
            update.add({m.buildings[b], m.binFormatStatus[b]}, building.rowid);
        }
    }
    return update.run(db);
}

int writeUnits(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    GroupedUpdate update(QStringLiteral("Units"), {QStringLiteral("HUDMissingData"), QStringLiteral("isVacant")});
    for (std::size_t u = 0; u < m.units.size(); ++u) {
        const UnitRecord& unit = s.units[u];
        // An unset vacant keeps the stored value, so only the mark decides whether the row is
        // written.
        const bool vacant = m.vacant[u].value_or(unit.vacant);
        if (markDiffers(unit.mark, m.units[u]) || vacant != unit.vacant) {
            update.add({m.units[u], vacant}, unit.rowid);
        }
    }
    return update.run(db);
}

int writeCertifications(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    GroupedUpdate update(QStringLiteral("UnitEvents"), {QStringLiteral("HUDMissingData")});
    for (std::size_t c = 0; c < m.certifications.size(); ++c) {
        if (markDiffers(s.certifications[c].mark, m.certifications[c])) {
            update.add({m.certifications[c]}, s.certifications[c].rowid);
        }
    }
    return update.run(db);
}

int writeMembers(db::Database& db, const PropertySnapshot& s, const PropertyMarks& m) {
    GroupedUpdate update(QStringLiteral("Member"), {QStringLiteral("HUDMissingData")});
    for (std::size_t i = 0; i < m.members.size(); ++i) {
        // Members left unjudged are never written.
        if (m.members[i] && markDiffers(s.members[i].mark, *m.members[i])) {
            update.add({*m.members[i]}, s.members[i].rowid);
        }
    }
    return update.run(db);
}

}  // namespace

bool markDiffers(const db::Value& stored, const QString& mark) {
    // Anything not stored as text, Null included, differs even from the empty mark, so a stored
    // Null is overwritten with the empty text.
    return stored.type() != db::Value::Type::Text || stored.toString() != mark;
}

int writePropertyMarks(db::Database& db, const PropertySnapshot& snapshot, const PropertyMarks& marks) {
    // The tables are written in this order: property, buildings, units, certifications, members.
    return writeProperty(db, snapshot.property, marks.property) + writeBuildings(db, snapshot, marks) +
           writeUnits(db, snapshot, marks) + writeCertifications(db, snapshot, marks) +
           writeMembers(db, snapshot, marks);
}

}  // namespace hudverify
