/*
 * Builds the parameterised Lookups queries behind the unit form's code lists, and adds the two
 * code rows the form relies on when a file lacks them.
 */
#include "certification/entrylists.h"

#include <QStringList>

namespace unitentry {

RecordSource eventTypeList(bool caMode) {
    // One ? is generated per code, and params holds the type first and then the codes in the same
    // order. Example: outside caMode the six codes give "?, ?, ?, ?, ?, ?" and seven params.
    QStringList codes{QStringLiteral("MI"), QStringLiteral("MO"), QStringLiteral("TI"),
                      QStringLiteral("TO"), QStringLiteral("R"),  QStringLiteral("IC")};
    if (caMode) {
        codes << QStringLiteral("SELF");
    }
    db::Params params{QStringLiteral("EVENT")};
    for (const QString& code : codes) {
        params.push_back(code);
    }
    return {QStringLiteral("SELECT * FROM [Lookups] WHERE [Type] = ? AND [Code] IN (%1) ORDER BY [Display]")
                .arg(QStringList(codes.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            params};
}

RecordSource relationList(short headOfHousehold, const QString& mode, bool newCertification) {
    // A head of household on a new certification (mode EventNew or newCertification) gets a query
    // whose WHERE 0 matches no row, which leaves its combo empty.
    const bool fixedHead = headOfHousehold == 1 && (mode == QLatin1String("EventNew") || newCertification);
    if (fixedHead) {
        return {QStringLiteral("SELECT * FROM [Lookups] WHERE 0"), {}};
    }
    return {QStringLiteral("SELECT * FROM [Lookups] WHERE [Type] = ? AND [Code] <> ? ORDER BY [Display]"),
            {QStringLiteral("RELATE"), QStringLiteral("H")}};
}

RecordSource disabledList() {
    return {QStringLiteral("SELECT * FROM [Lookups] WHERE [Type] = ? ORDER BY [Display]"),
            {QStringLiteral("DISABLED")}};
}

void ensureEntryCodeRows(db::Database& db) {
    const QString disabled = QStringLiteral("DISABLED");
    const QString blank = QStringLiteral("MT");
    // Both counts are read before any write; a NULL CA counts as marked. Nothing is written when
    // the blank code exists and no Move Out row has a nonzero or NULL CA.
    const bool hasBlank =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Lookups] WHERE [Type] = ? AND [Code] = ?"), {disabled, blank})
            .toLongLong() > 0;
    const bool moveOutMarked =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Lookups] WHERE [Type] = ? AND [Display] = ? AND "
                                 "([CA] IS NULL OR [CA] <> 0)"),
                  {QStringLiteral("EVENT"), QStringLiteral("Move Out")})
            .toLongLong() > 0;
    if (hasBlank && !moveOutMarked) {
        return;
    }
    // Both writes share one transaction and are committed together.
    db::Transaction tx(db);
    if (!hasBlank) {
        db.execute(QStringLiteral("INSERT INTO [Lookups] ([Type], [Code]) VALUES (?, ?)"), {disabled, blank});
    }
    if (moveOutMarked) {
        db.execute(QStringLiteral("UPDATE [Lookups] SET [CA] = ? WHERE [Type] = ? AND [Display] = ?"),
                   {false, QStringLiteral("EVENT"), QStringLiteral("Move Out")});
    }
    tx.commit();
}

}  // namespace unitentry
