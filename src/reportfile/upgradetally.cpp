/*
 * Keeps what an upgrade could not carry over as counts plus log lines. Every refused row gets its
 * own line. A missing field or a refused value gets a line only on its first report for each
 * "Table.Field". droppedSummary and logText read all this afterwards, and dropReason gives both of
 * them the same words for an error.
 */
#include "reportfile/upgradetally.h"

#include "platform/apperror.h"

namespace upgrade {

namespace {

// Log lines end in CR LF, as the program's other logs do.
const QString kLineEnd = QStringLiteral("\r\n");

QString rows(qint64 count) { return count == 1 ? QStringLiteral("row") : QStringLiteral("rows"); }

}  // namespace

QString dropReason(int errorNumber) {
    switch (errorNumber) {
        case err::DuplicateKey:
            return QStringLiteral("a row with the same key was already copied");
        case err::RelatedRecordRequired:
            return QStringLiteral("the row it belongs to is not in the file");
        case err::FieldRequired:
            return QStringLiteral("a key field is empty");
        // Any error other than the three named ones keeps its number in the text, so the log still
        // shows which refusal it was.
        default:
            return QStringLiteral("the current layout does not accept it (error %1)").arg(errorNumber);
    }
}

void Tally::rowDropped(const QString& table, int errorNumber, const QString& key) {
    // Every drop raises the total and its (table, error) group and adds its own line. For example,
    // two duplicate-key drops in Buildings make droppedRows_ 2, that group 2, and two lines.
    ++droppedRows_;
    ++droppedBy_[{table, errorNumber}];
    droppedLines_.push_back(QStringLiteral("%1 %2 left out: %3.").arg(table, key, dropReason(errorNumber)));
}

bool Tally::fieldMissing(const QString& table, const QString& field, bool inOld) {
    const QString name = table + QLatin1Char('.') + field;
    // Names are case-folded before the set sees them, so "Units.Rent" and "units.RENT" count as
    // one field. insert's second is false for a name already there, which answers false and adds
    // no line.
    if (!missingFields_.insert(name.toCaseFolded()).second) {
        return false;
    }
    missingLines_.push_back(inOld ? QStringLiteral("Field %1 of the old file has no place in the current layout; "
                                                   "its values were not carried over.")
                                        .arg(name)
                                  : QStringLiteral("Field %1 is missing from the old file; the converted rows "
                                                   "keep the current layout's default there.")
                                        .arg(name));
    return true;
}

void Tally::valueRefused(const QString& table, const QString& field, const QString& value) {
    const QString name = table + QLatin1Char('.') + field;
    // The count starts at 0 for a new name, so only the first refused value writes a line, quoting
    // that value; later values only raise the count.
    if (refusedValues_[name]++ == 0) {
        refusedLines_.push_back(
            QStringLiteral("Field %1: values such as '%2' do not fit the field and were left out.").arg(name, value));
    }
}

QStringList Tally::droppedSummary() const {
    QStringList lines;
    // droppedBy_ is ordered by table, then by error number, so the summary lines come in that
    // order.
    for (const auto& [what, count] : droppedBy_) {
        lines << QStringLiteral("%1 %2 %3: %4").arg(count).arg(what.first, rows(count), dropReason(what.second));
    }
    return lines;
}

QString Tally::logText(const QString& oldFile) const {
    QString text = QStringLiteral("Upgrade of '%1'").arg(oldFile) + kLineEnd;
    for (const QString& line : droppedLines_) {
        text += line + kLineEnd;
    }
    for (const QString& line : missingLines_) {
        text += line + kLineEnd;
    }
    for (const QString& line : refusedLines_) {
        text += line + kLineEnd;
    }
    return text;
}

}  // namespace upgrade
