/*
 * Checks an administrator's entry for a state-list record, then reads or writes its row in the
 * California or RAZ list table. check runs the California or RAZ chain of checks. Each chain
 * returns the first failing Verdict built by refused, or ends in formatted, which returns the
 * number in its stored form. load reads a row by number regardless of letter case, and numberTaken
 * counts other rows carrying a number. save writes inside one transaction: it inserts when
 * editedNumber is empty and otherwise updates the row bearing that number.
 */
#include "propertyeditor/listrecord.h"

#include <QStringList>

#include "platform/db/recordset.h"
#include "propertyeditor/ctcacformat.h"
#include "propertyeditor/rowwrite.h"
#include "propertyeditor/statelistquery.h"

namespace listrecord {

namespace {

// Titles shared by the refusals: every empty required field uses the first, and every wrong prefix
// or wrong length uses the second.
const QString kMissingData = QStringLiteral("Missing Data");
const QString kInvalidEntry = QStringLiteral("Invalid Entry");
// Compared with prefixOf's upper-cased text, so a typed "hm" passes as "HM"; the list itself holds
// upper case only.
const QStringList kRAZPrefixes = {QStringLiteral("HI"), QStringLiteral("HM"), QStringLiteral("NA"),
                                  QStringLiteral("PD"), QStringLiteral("RH")};

// ok keeps its default false, and projectIDText stays empty so the ProjectID box keeps what was
// typed.
Verdict refused(const QString& message, const QString& title, Box focus) {
    Verdict verdict;
    verdict.message = message;
    verdict.title = title;
    verdict.focus = focus;
    return verdict;
}

// The prefix shown is already upper-cased: typed "xy-2010-123" gives "'XY' is not the correct
// State Code for the BIN."
Verdict wrongPrefix(const QString& prefix) {
    return refused(QStringLiteral("'") + prefix + QStringLiteral("' is not the correct State Code for the BIN."),
                   kInvalidEntry, Box::ProjectID);
}

// The number's form: no letter after the prefix, nine characters once cleaned.
Verdict formatted(const QString& typed) {
    // The letter check runs before the length check, so a number with both a letter and a wrong
    // length is reported for the letter.
    const ctcac::Cleaned cleaned = ctcac::clean(typed);
    if (cleaned.lettersFound) {
        Verdict verdict =
            refused(QStringLiteral("Letter characters are not allowed in the second part of 'ProjectID'."),
                    QStringLiteral("Invalid Character"), Box::ProjectID);
        // The box receives the cleaned text, so the administrator sees the number without what the
        // cleaning removed.
        verdict.projectIDText = cleaned.text;
        return verdict;
    }
    // The length counted is that of the cleaned text, not of the typed one.
    if (cleaned.text.size() != 9) {
        return refused(QStringLiteral("The 'ProjectID' entered is '%1' digits long. It must be '9' digits long.")
                           .arg(cleaned.text.size()),
                       kInvalidEntry, Box::ProjectID);
    }
    Verdict verdict;
    verdict.ok = true;
    // Only reached with exactly nine cleaned characters and no letter.
    verdict.projectIDText = ctcac::standardForm(cleaned.text);
    return verdict;
}

// Text shorter than two characters yields what it has: "c" gives "C", which fails both prefix
// checks.
QString prefixOf(const QString& typed) { return typed.left(2).toUpper(); }

// California order: number present, "CA" prefix, name, set-aside, then form. A missing name is
// therefore reported before a wrong length.
Verdict checkCA(const Fields& fields) {
    if (fields.projectID.isEmpty()) {
        return refused(QStringLiteral("The 'PROJECT ID' must be set."), kMissingData, Box::ProjectID);
    }
    if (prefixOf(fields.projectID) != QLatin1String("CA")) {
        return wrongPrefix(prefixOf(fields.projectID));
    }
    if (fields.name.isEmpty()) {
        return refused(QStringLiteral("The 'PROPERTY NAME' must be set."), kMissingData, Box::Name);
    }
    if (fields.setAside.isEmpty()) {
        return refused(QStringLiteral("The 'FEDERAL SET_ASIDE' must be set."), kMissingData, Box::SetAside);
    }
    return formatted(fields.projectID);
}

// The RAZ chain has no separate empty-number check, so an empty number reaches wrongPrefix with an
// empty prefix.
Verdict checkRAZ(const Fields& fields) {
    if (!kRAZPrefixes.contains(prefixOf(fields.projectID))) {
        return wrongPrefix(prefixOf(fields.projectID));
    }
    if (fields.name.isEmpty()) {
        return refused(QStringLiteral("The Property Name must be set."), kMissingData, Box::Name);
    }
    return formatted(fields.projectID);
}

// Optional texts are stored as no value rather than as an empty string.
db::Value textOrNone(const QString& text) { return text.isEmpty() ? db::Value() : db::Value(text); }

QString table(bool caList) { return statelistquery::tableName(caList); }

}  // namespace

Verdict check(bool caList, const Fields& fields) { return caList ? checkCA(fields) : checkRAZ(fields); }

// NOCASE lets "ca-2010-123" find "CA-2010-123"; only the first row is read.
std::optional<Fields> load(db::Database& list, bool caList, const QString& number) {
    db::Recordset rs = list.openRecordset(
        QStringLiteral("SELECT * FROM [") + table(caList) + QStringLiteral("] WHERE [CTCACNumber] = ? COLLATE NOCASE"),
        {number});
    if (rs.eof()) {
        return std::nullopt;
    }
    const QStringList names = rs.fieldNames();
    // A field the list table lacks gives an empty text instead of a failed lookup, so both list
    // tables load through the same Fields.
    auto text = [&](const char* field) {
        return names.contains(QLatin1String(field), Qt::CaseInsensitive) ? rs.field(QLatin1String(field)).toString()
                                                                         : QString();
    };
    return Fields{text("CTCACNumber"), text("ProjectName"),  text("ProjectAddress"), text("ProjectCity"),
                  text("ProjectZip"),  text("NumBuildings"), text("PropCounty"),     text("FederalSetAside")};
}

// The row whose number equals ownNumber is excluded. When editing CA-2010-123 and keeping that
// number, the count is 0; changing it to a number another row holds gives 1.
bool numberTaken(db::Database& list, bool caList, const QString& number, const QString& ownNumber) {
    return list.scalar(QStringLiteral("SELECT COUNT(*) FROM [") + table(caList) +
                           QStringLiteral("] WHERE [CTCACNumber] = ? COLLATE NOCASE AND NOT ([CTCACNumber] = ? "
                                          "COLLATE NOCASE)"),
                       {number, ownNumber})
               .toLongLong() > 0;
}

void save(db::Database& list, bool caList, const Save& record) {
    const Fields& f = record.fields;
    rowwrite::Fields values = {
        {QStringLiteral("CTCACNumber"), f.projectID},
        {QStringLiteral("ProjectName"), f.name},
        {QStringLiteral("ProjectAddress"), textOrNone(f.address)},
        {QStringLiteral("ProjectCity"), textOrNone(f.city)},
        {QStringLiteral("ProjectZip"), textOrNone(f.zip)},
    };
    // The table's field names are read once. addIfKept writes an optional field only when the
    // table has it, matching regardless of letter case.
    const QStringList present = list.fieldNames(table(caList));
    auto addIfKept = [&](const QString& field, const db::Value& value) {
        if (present.contains(field, Qt::CaseInsensitive)) {
            values.emplace_back(field, value);
        }
    };
    // The California list always writes buildings and set-aside, while the RAZ list writes
    // ProjectState instead.
    if (caList) {
        values.emplace_back(QStringLiteral("NumBuildings"), textOrNone(f.buildings));
        values.emplace_back(QStringLiteral("FederalSetAside"), f.setAside);
        addIfKept(QStringLiteral("PropCounty"), f.county);
    } else {
        values.emplace_back(QStringLiteral("ProjectState"), record.state);
    }
    if (record.markAdded) {
        addIfKept(QStringLiteral("ApplicationStage"), QStringLiteral("ADDED"));
    }
    // commit is reached only after the insert or update succeeded; the throw below leaves before
    // it.
    db::Transaction job(list);
    if (record.editedNumber.isEmpty()) {
        rowwrite::insertRow(list, table(caList), values);
    } else {
        // Placeholders and params are built in the same order, and editedNumber is pushed last to
        // fill the WHERE placeholder. CTCACNumber is among the assignments, so the update can
        // renumber the row.
        QStringList assignments;
        db::Params params;
        for (const auto& [field, value] : values) {
            assignments << rowwrite::bracket(field) + QStringLiteral(" = ?");
            params.push_back(value);
        }
        params.push_back(record.editedNumber);
        const int changed = list.execute(QStringLiteral("UPDATE [") + table(caList) + QStringLiteral("] SET ") +
                                             assignments.join(QStringLiteral(", ")) +
                                             QStringLiteral(" WHERE [CTCACNumber] = ? COLLATE NOCASE"),
                                         params);
        // No row held the edited number, so the record is reported as deleted.
        if (changed == 0) {
            throw AppError(err::RecordDeleted, standardMessage(err::RecordDeleted), QStringLiteral("Dovrekin"));
        }
    }
    job.commit();
}

}  // namespace listrecord
