/*
 * Works on the members of one certification: counting occupants, renumbering members into display
 * order, and deleting the certification's UnitEvents row. Each query builds its WHERE clause from
 * the key through the unitentry helpers, with bound parameters.
 */
#include "certification/householdrows.h"

#include <vector>

namespace tic {

// A member with a null Relationship is compared as an empty string and so is counted. Only 'L'
// rows are left out.
int countOccupants(db::Database& db, const unitentry::CertificationKey& certification) {
    db::Params params;
    const QString where = unitentry::memberLevelCertificationWhere(certification, params);
    // A member without a relationship is an occupant too.
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM [Member] WHERE ") + where +
                    QStringLiteral(" AND IFNULL([Relationship], '') <> 'L'"),
                params)
        .toInt();
}

// Returns false, writing nothing, when every member already holds its position number.
bool renumberMembers(db::Database& db, const unitentry::CertificationKey& certification) {
    db::Params params;
    const QString where = unitentry::memberLevelCertificationWhere(certification, params);
    struct Move {
        std::int64_t rowId;
        int number;
    };
    std::vector<Move> moves;
    db::Recordset members = db.openRecordset(
        QStringLiteral("SELECT rowid AS [RowKey], [HUD_MemberNumber] FROM [Member] WHERE ") + where +
            QStringLiteral(" ORDER BY [HeadOfHousehold] DESC, [LastName], [FirstName], [HUD_MemberNumber]"),
        params);
    // Positions start at 1 and follow the order: head of household first, then last name, first
    // name and old number. Only rows with a null or different number are collected. For example,
    // numbers 1 and 3 give one move, of the second member to 2.
    for (int number = 1; !members.eof(); members.moveNext(), ++number) {
        if (members[QStringLiteral("HUD_MemberNumber")].isNull() ||
            members[QStringLiteral("HUD_MemberNumber")].toInt() != number) {
            moves.push_back({members[QStringLiteral("RowKey")].toLongLong(), number});
        }
    }
    members.close();
    if (moves.empty()) {
        return false;
    }
    db::Transaction tx(db);
    // Out of the way first, so that no member takes a number another still holds.
    const QString setNumber = QStringLiteral("UPDATE [Member] SET [HUD_MemberNumber] = ? WHERE rowid = ?");
    // For example, a swap of 1 and 2 goes through -2 and -1 and only then reaches 2 and 1.
    for (const Move& move : moves) {
        db.execute(setNumber, {-move.number, static_cast<long long>(move.rowId)});
    }
    for (const Move& move : moves) {
        db.execute(setNumber, {move.number, static_cast<long long>(move.rowId)});
    }
    tx.commit();
    return true;
}

bool deleteCertification(db::Database& db, const unitentry::CertificationKey& certification) {
    db::Params params;
    const QString where = unitentry::certificationWhere(certification, params);
    // True only when at least one row was deleted. This delete uses no transaction and does not
    // stamp the saved date.
    return db.execute(QStringLiteral("DELETE FROM [UnitEvents] WHERE ") + where, params) > 0;
}

}  // namespace tic
