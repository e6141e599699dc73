/*
 * Builds, per table, temporary SQLite triggers that keep two rules on written values: a key change
 * of case only reaches the child rows, and Yes/No columns hold -1 for every stray true number.
 * ensureFor checks the connection's schema key and, when there is none or it differs, restart
 * drops every trigger carrying the prefix and forgets both the set of handled tables and the
 * cached layout. layout reads the tables with row ids and the ON UPDATE CASCADE relations once per
 * schema, grouped by parent. rulesOf turns one table's entries into CREATE TEMP TRIGGER
 * statements, and ensureFor runs them, skipping any that fail.
 */
#include "platform/db/writerules.h"

#include <map>

#include "platform/apperror.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace db {

namespace {

// Every trigger made here starts with this prefix; restart finds the ones to drop by it, so every
// name must keep it.
const QString kRulePrefix = QStringLiteral("dovrekin_rule_");

// The first column of each result row as text; an empty list when there are no rows.
QStringList ruleColumn(Connection& c, const QString& sql, const std::vector<Value>& params = {}) {
    Statement st(c, sql);
    st.bind(params);
    QStringList out;
    while (st.step()) out << st.column(0).toString();
    return out;
}

// Tables with row ids: the rules name rows by them.
QStringList rowidTables(Connection& c) {
    // The escaped underscore skips only names starting "sqlite_". Tables whose SQL says WITHOUT
    // ROWID are left out because the Yes/No triggers match rows by rowid.
    return ruleColumn(c, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                        "'sqlite\\_%' ESCAPE '\\' AND sql NOT LIKE '%WITHOUT ROWID%'"));
}

QString eachQuoted(const QStringList& names, const QString& pattern, const QString& glue) {
    QStringList out;
    // The pattern's %1 takes the quoted name at every place it appears: "OLD.%1 IS NEW.%1" with x
    // gives OLD."x" IS NEW."x".
    for (const QString& n : names) out << pattern.arg(quoteName(n));
    return out.join(glue);
}

QStringList primaryKeyOf(Connection& c, const QString& table) {
    // Ordered by key position, so a many-column key lists its fields in key order.
    return ruleColumn(c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), {table});
}

// The relations of `child` that carry key changes, as SQLite lists them.
std::vector<WriteRules::CascadingKey> cascadingKeysOf(Connection& c, const QString& child) {
    // Sorted by relation id, then column sequence, so each relation's column pairs are collected
    // in order.
    Statement st(c, QStringLiteral("SELECT id, \"table\", \"from\", \"to\", on_update FROM pragma_foreign_key_list(?) "
                                   "ORDER BY id, seq"));
    st.bind({child});
    std::map<std::int64_t, WriteRules::CascadingKey> byId;
    while (st.step()) {
        // Only relations whose updates cascade get a rule.
        if (st.column(4).toString().compare(QLatin1String("CASCADE"), Qt::CaseInsensitive) != 0) continue;
        // The map gathers the column pairs of a many-column relation under its id.
        WriteRules::CascadingKey& key = byId[st.column(0).toLongLong()];
        key.child = child;
        key.parent = st.column(1).toString();
        key.childFields << st.column(2).toString();
        key.parentFields << st.column(3).toString();  // "" when the relation names the parent's primary key
    }
    std::vector<WriteRules::CascadingKey> out;
    for (auto& [id, key] : byId) {
        // A relation that names no parent columns pairs its child fields with the parent's primary
        // key, in key order.
        if (key.parentFields.contains(QString())) key.parentFields = primaryKeyOf(c, key.parent);
        // Relations whose field counts still differ, as when the parent has no primary key, get no
        // rule.
        if (key.parentFields.size() == key.childFields.size()) out.push_back(key);
    }
    return out;
}

// Fires when every key field is equal under its collation and one differs in its letters' case:
// exactly when the relation's own cascade stays silent.
QString caseOnlyTrigger(const QString& name, const WriteRules::CascadingKey& key) {
    QStringList sets;
    QStringList matches;
    for (qsizetype i = 0; i < key.childFields.size(); ++i) {
        const QString from = quoteName(key.childFields[i]);
        const QString to = quoteName(key.parentFields[i]);
        sets << QStringLiteral("%1 = NEW.%2").arg(from, to);
        matches << QStringLiteral("OLD.%1 = %2").arg(to, from);  // the parent's collation, as the relation's
    }
    // For key "ab1" changed to "AB1" under NOCASE, "OLD IS NEW" holds under the collation and the
    // BINARY test sees a difference, so the trigger fires. A change from "ab1" to "xy9" fails the
    // first test and is left to the cascade.
    return QStringLiteral(
               "CREATE TEMP TRIGGER %1 AFTER UPDATE OF %2 ON main.%3 FOR EACH ROW WHEN %4 AND (%5) "
               "BEGIN UPDATE %6 SET %7 WHERE %8; END")
        .arg(
            quoteName(name), eachQuoted(key.parentFields, QStringLiteral("%1"), QStringLiteral(", ")),
            quoteName(key.parent),
            eachQuoted(key.parentFields, QStringLiteral("OLD.%1 IS NEW.%1"), QStringLiteral(" AND ")),
            eachQuoted(key.parentFields, QStringLiteral("OLD.%1 IS NOT NEW.%1 COLLATE BINARY"), QStringLiteral(" OR ")),
            quoteName(key.child), sets.join(QStringLiteral(", ")), matches.join(QStringLiteral(" AND ")));
}

QStringList yesNoFieldsOf(Connection& c, const QString& table) {
    return ruleColumn(
        c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE upper(type) LIKE '%YESNO%' ORDER BY cid"),
        {table});
}

// A true value other than -1: a number that is neither 0 nor -1.
QStringList yesNoTriggers(const QString& insertName, const QString& updateName, const QString& table,
                          const QStringList& fields) {
    // Matches numeric values other than 0 and -1, such as 1, 2 or 0.5; text and NULL are left
    // alone.
    const QString stray = QStringLiteral("(typeof(NEW.%1) IN ('integer', 'real') AND NEW.%1 NOT IN (0, -1))");
    // Rewrites each stray field to -1 and sets every other field to its own value, so one UPDATE
    // mends all the stray fields of the row.
    const QString mend =
        QStringLiteral("%1 = CASE WHEN typeof(%1) IN ('integer', 'real') AND %1 NOT IN (0, -1) THEN -1 ELSE %1 END");
    // After the mend no field is stray, so the WHEN clause stops any further run on the same row.
    const QString body = QStringLiteral("FOR EACH ROW WHEN %1 BEGIN UPDATE %2 SET %3 WHERE rowid = NEW.rowid; END")
                             .arg(eachQuoted(fields, stray, QStringLiteral(" OR ")), quoteName(table),
                                  eachQuoted(fields, mend, QStringLiteral(", ")));
    // The insert trigger watches every insert; the update trigger fires only on updates that name
    // one of the Yes/No fields.
    return {QStringLiteral("CREATE TEMP TRIGGER %1 AFTER INSERT ON main.%2 %3")
                .arg(quoteName(insertName), quoteName(table), body),
            QStringLiteral("CREATE TEMP TRIGGER %1 AFTER UPDATE OF %2 ON main.%3 %4")
                .arg(quoteName(updateName), eachQuoted(fields, QStringLiteral("%1"), QStringLiteral(", ")),
                     quoteName(table), body)};
}

}  // namespace

const WriteRules::Layout& WriteRules::layout(Connection& conn) {
    // Built on first use after a restart, which resets it.
    if (!layout_) {
        Layout made;
        for (const QString& table : rowidTables(conn)) {
            // Names are kept in lower case so lookups ignore letter case.
            made.rowidTables.insert(table.toLower());
            for (const CascadingKey& key : cascadingKeysOf(conn, table))
                made.children[key.parent.toLower()].push_back(key);
        }
        layout_ = std::move(made);
    }
    return *layout_;
}

QStringList WriteRules::rulesOf(Connection& conn, const QString& table) {
    QStringList out;
    const Layout& tables = layout(conn);
    // A table without row ids, or one the schema does not list, gets no rules; ensureFor still
    // counts it as handled.
    if (!tables.rowidTables.contains(table.toLower())) return out;
    // made_ keeps trigger names unique on the connection: two cascading children give case_1 and
    // case_2, then the Yes/No pair takes 3.
    for (const CascadingKey& key : tables.children.value(table.toLower()))
        out << caseOnlyTrigger(kRulePrefix + QStringLiteral("case_%1").arg(++made_), key);
    const QStringList yesNo = yesNoFieldsOf(conn, table);
    if (!yesNo.isEmpty()) {
        // The insert and update triggers share one number.
        ++made_;
        out << yesNoTriggers(kRulePrefix + QStringLiteral("yesno_insert_%1").arg(made_),
                             kRulePrefix + QStringLiteral("yesno_update_%1").arg(made_), table, yesNo);
    }
    return out;
}

// Drops every rule still standing and forgets which tables had theirs.
void WriteRules::restart(Connection& conn) {
    // The prefix is matched with substr rather than LIKE, so its underscores need no escaping.
    const QStringList old = ruleColumn(conn,
                                       QStringLiteral("SELECT name FROM temp.sqlite_master WHERE type = 'trigger' "
                                                      "AND substr(name, 1, length(?)) = ?"),
                                       {kRulePrefix, kRulePrefix});
    for (const QString& name : old) conn.exec(QStringLiteral("DROP TRIGGER temp.") + quoteName(name));
    ruled_.clear();
    layout_.reset();
    key_ = conn.schemaKey();
}

void WriteRules::ensureFor(Connection& conn, const QStringList& tables) {
    // Runs on the first call, and whenever the schema key differs from the one recorded.
    if (!key_ || *key_ != conn.schemaKey()) restart(conn);
    QStringList statements;
    for (const QString& table : tables) {
        const QString name = table.toLower();
        // A table is marked before its rules are built, so a table named twice in one call is
        // handled once.
        if (ruled_.contains(name)) continue;
        ruled_.insert(name);
        statements << rulesOf(conn, table);
    }
    if (statements.isEmpty()) return;
    // Each statement runs on its own, so one that fails does not keep the others from standing.
    for (const QString& sql : statements) {
        try {
            conn.exec(sql);
        } catch (const AppError&) {
            // A table the rule cannot be stated for (an unusual layout) goes without it; its writes still work.
        }
    }
    // Read again after the triggers are made, so the next call compares against the state they
    // leave behind.
    key_ = conn.schemaKey();
}

}  // namespace db
