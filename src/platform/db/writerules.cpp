#include "platform/db/writerules.h"

#include <QStringList>
#include <map>

#include "platform/apperror.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace db {

namespace {

const QString kRulePrefix = QStringLiteral("dovrekin_rule_");

QStringList firstColumn(Connection& c, const QString& sql, const std::vector<Value>& params = {}) {
    Statement st(c, sql);
    st.bind(params);
    QStringList out;
    while (st.step()) out << st.column(0).toString();
    return out;
}

QStringList userTables(Connection& c) {
    return firstColumn(c, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                         "'sqlite\\_%' ESCAPE '\\' AND sql NOT LIKE '%WITHOUT ROWID%'"));
}

QString eachQuoted(const QStringList& names, const QString& pattern, const QString& glue) {
    QStringList out;
    for (const QString& n : names) out << pattern.arg(quoteName(n));
    return out.join(glue);
}

// A relation as SQLite lists it: the child's fields and the parent's key they refer to.
struct CascadingKey {
    QString parent;
    QStringList childFields;
    QStringList parentFields;
};

QStringList primaryKeyOf(Connection& c, const QString& table) {
    return firstColumn(c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"), {table});
}

std::vector<CascadingKey> cascadingKeysOf(Connection& c, const QString& child) {
    Statement st(c, QStringLiteral("SELECT id, \"table\", \"from\", \"to\", on_update FROM pragma_foreign_key_list(?) "
                                   "ORDER BY id, seq"));
    st.bind({child});
    std::map<std::int64_t, CascadingKey> byId;
    while (st.step()) {
        if (st.column(4).toString().compare(QLatin1String("CASCADE"), Qt::CaseInsensitive) != 0) continue;
        CascadingKey& key = byId[st.column(0).toLongLong()];
        key.parent = st.column(1).toString();
        key.childFields << st.column(2).toString();
        key.parentFields << st.column(3).toString();  // "" when the relation names the parent's primary key
    }
    std::vector<CascadingKey> out;
    for (auto& [id, key] : byId) {
        if (key.parentFields.contains(QString())) key.parentFields = primaryKeyOf(c, key.parent);
        if (key.parentFields.size() == key.childFields.size()) out.push_back(key);
    }
    return out;
}

// Fires when every key field is equal under its collation and one differs in its letters' case:
// exactly when the relation's own cascade stays silent.
QString caseOnlyTrigger(const QString& name, const QString& child, const CascadingKey& key) {
    QStringList sets;
    QStringList matches;
    for (qsizetype i = 0; i < key.childFields.size(); ++i) {
        const QString from = quoteName(key.childFields[i]);
        const QString to = quoteName(key.parentFields[i]);
        sets << QStringLiteral("%1 = NEW.%2").arg(from, to);
        matches << QStringLiteral("OLD.%1 = %2").arg(to, from);  // the parent's collation, as the relation's
    }
    return QStringLiteral(
               "CREATE TEMP TRIGGER %1 AFTER UPDATE OF %2 ON main.%3 FOR EACH ROW WHEN %4 AND (%5) "
               "BEGIN UPDATE %6 SET %7 WHERE %8; END")
        .arg(
            quoteName(name), eachQuoted(key.parentFields, QStringLiteral("%1"), QStringLiteral(", ")),
            quoteName(key.parent),
            eachQuoted(key.parentFields, QStringLiteral("OLD.%1 IS NEW.%1"), QStringLiteral(" AND ")),
            eachQuoted(key.parentFields, QStringLiteral("OLD.%1 IS NOT NEW.%1 COLLATE BINARY"), QStringLiteral(" OR ")),
            quoteName(child), sets.join(QStringLiteral(", ")), matches.join(QStringLiteral(" AND ")));
}

QStringList yesNoFieldsOf(Connection& c, const QString& table) {
    return firstColumn(
        c, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE upper(type) LIKE '%YESNO%' ORDER BY cid"),
        {table});
}

// A true value other than -1: a number that is neither 0 nor -1.
QStringList yesNoTriggers(const QString& insertName, const QString& updateName, const QString& table,
                          const QStringList& fields) {
    const QString stray = QStringLiteral("(typeof(NEW.%1) IN ('integer', 'real') AND NEW.%1 NOT IN (0, -1))");
    const QString mend =
        QStringLiteral("%1 = CASE WHEN typeof(%1) IN ('integer', 'real') AND %1 NOT IN (0, -1) THEN -1 ELSE %1 END");
    const QString body = QStringLiteral("FOR EACH ROW WHEN %1 BEGIN UPDATE %2 SET %3 WHERE rowid = NEW.rowid; END")
                             .arg(eachQuoted(fields, stray, QStringLiteral(" OR ")), quoteName(table),
                                  eachQuoted(fields, mend, QStringLiteral(", ")));
    return {QStringLiteral("CREATE TEMP TRIGGER %1 AFTER INSERT ON main.%2 %3")
                .arg(quoteName(insertName), quoteName(table), body),
            QStringLiteral("CREATE TEMP TRIGGER %1 AFTER UPDATE OF %2 ON main.%3 %4")
                .arg(quoteName(updateName), eachQuoted(fields, QStringLiteral("%1"), QStringLiteral(", ")),
                     quoteName(table), body)};
}

QStringList ruleStatements(Connection& c) {
    QStringList out;
    int n = 0;
    for (const QString& table : userTables(c)) {
        for (const CascadingKey& key : cascadingKeysOf(c, table))
            out << caseOnlyTrigger(kRulePrefix + QStringLiteral("case_%1").arg(++n), table, key);
        const QStringList yesNo = yesNoFieldsOf(c, table);
        if (!yesNo.isEmpty()) {
            ++n;
            out << yesNoTriggers(kRulePrefix + QStringLiteral("yesno_insert_%1").arg(n),
                                 kRulePrefix + QStringLiteral("yesno_update_%1").arg(n), table, yesNo);
        }
    }
    return out;
}

void dropRules(Connection& c) {
    const QStringList old = firstColumn(c,
                                        QStringLiteral("SELECT name FROM temp.sqlite_master WHERE type = 'trigger' "
                                                       "AND substr(name, 1, length(?)) = ?"),
                                        {kRulePrefix, kRulePrefix});
    for (const QString& name : old) c.exec(QStringLiteral("DROP TRIGGER temp.") + quoteName(name));
}

}  // namespace

std::int64_t WriteRules::versionOf(Connection& conn, std::optional<Statement>& probe, const char* schemaName) {
    if (!probe) probe.emplace(conn, QStringLiteral("PRAGMA %1.schema_version").arg(QLatin1String(schemaName)));
    probe->reset();
    std::int64_t version = probe->step() ? probe->column(0).toLongLong() : -1;
    probe->reset();
    return version;
}

void WriteRules::ensureCurrent(Connection& conn) {
    if (versionOf(conn, mainProbe_, "main") == mainVersion_ && versionOf(conn, tempProbe_, "temp") == tempVersion_)
        return;
    dropRules(conn);
    for (const QString& sql : ruleStatements(conn)) {
        try {
            conn.exec(sql);
        } catch (const AppError&) {
            // A table the rule cannot be stated for (an unusual layout) goes without it; its writes still work.
        }
    }
    mainVersion_ = versionOf(conn, mainProbe_, "main");
    tempVersion_ = versionOf(conn, tempProbe_, "temp");
}

}  // namespace db
