#pragma once
// What an upgrade could not carry over: rows the current layout refused (a duplicate key, a missing
// parent row, an empty key field) and fields that the old and the new layout do not share. Each
// is counted and kept for the upgrade's log; the user is told once, at the end.

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace upgrade {

class Tally {
public:
    // A row of `table` left out because the new file refused it with `errorNumber` (3022, 3201,
    // 3314); `key` describes the row for the log.
    void rowDropped(const QString& table, int errorNumber, const QString& key);

    // A field that one side lacks: `table`.`field` of the old file has no place in the new one
    // (`inOld` true), or a field that the conversion reads is missing from the old file. Answers
    // true only the first time a field is reported.
    bool fieldMissing(const QString& table, const QString& field, bool inOld);

    // A value that does not fit the new field's type, left at the field's default.
    void valueRefused(const QString& table, const QString& field, const QString& value);

    qint64 droppedRows() const { return droppedRows_; }
    bool anyMissingField() const { return !missingFields_.empty(); }
    bool empty() const { return droppedRows_ == 0 && missingFields_.empty() && refusedValues_.empty(); }

    // One line per kind of dropped row: "2 Buildings rows: the same key was already copied".
    QStringList droppedSummary() const;
    // The whole log: every dropped row, missing field and refused value.
    QString logText(const QString& oldFile) const;

private:
    qint64 droppedRows_ = 0;
    std::map<std::pair<QString, int>, qint64> droppedBy_;  // (table, error) -> rows
    std::vector<QString> droppedLines_;
    std::set<QString> missingFields_;
    std::vector<QString> missingLines_;
    std::map<QString, qint64> refusedValues_;  // "Table.Field" -> values
    std::vector<QString> refusedLines_;
};

// Why the new file refused a row, in words.
QString dropReason(int errorNumber);

}  // namespace upgrade
