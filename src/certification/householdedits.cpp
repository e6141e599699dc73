/*
 * Deletes a member along with its Race and Ethnicities rows, and empties a certification's
 * UpgradedFrom. Each change runs in its own transaction, which stamps the property's saved date
 * before it commits.
 */
#include "certification/householdedits.h"

#include "common/global_filesaved.h"

namespace tic {

bool deleteMember(db::Database& db, const unitentry::MemberKey& member) {
    db::Transaction tx(db);
    db::Params params;
    const QString where = unitentry::memberWhere(member, params);
    db.execute(QStringLiteral("DELETE FROM [Race] WHERE ") + where, params);
    db.execute(QStringLiteral("DELETE FROM [Ethnicities] WHERE ") + where, params);
    // The Race and Ethnicities deletes run first. If no Member row is deleted, the function
    // returns false before the stamp and the commit.
    if (db.execute(QStringLiteral("DELETE FROM [Member] WHERE ") + where, params) == 0) {
        return false;
    }
    stampFileSaved(db, member.certification.unit.propNumber);
    tx.commit();
    return true;
}

void clearUpgradedFrom(db::Database& db, const unitentry::CertificationKey& certification) {
    db::Transaction tx(db);
    db::Params params;
    const QString where = unitentry::certificationWhere(certification, params);
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET [UpgradedFrom] = NULL WHERE ") + where, params);
    stampFileSaved(db, certification.unit.propNumber);
    tx.commit();
}

}  // namespace tic
