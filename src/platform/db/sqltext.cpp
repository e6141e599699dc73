/*
 * Scans SQL text word by word, stepping over quoted names, strings and comments, and tracks the
 * parenthesis depth at each word. rowidInsertPoint uses the words at depth zero to decide whether
 * a query is one plain SELECT and where its FROM starts. quoteKeywordFunctions uses the words to
 * find Left and Right followed by an opening parenthesis, and brackets them in a copy of the text.
 */
#include "platform/db/sqltext.h"

#include <QStringList>

namespace db {

namespace {

// Skips a quoted name, string or comment starting at `i`; returns the index after it, or `i`.
qsizetype skipQuoted(const QString& sql, qsizetype i) {
    const QChar c = sql[i];
    auto closeOf = [&](QChar close) {
        qsizetype end = sql.indexOf(close, i + 1);
        // An unclosed quote or comment runs to the end of the text.
        return end < 0 ? sql.size() : end + 1;
    };
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
        return closeOf(c);  // a doubled quote inside just reads as two quoted parts
    if (c == QLatin1Char('[')) return closeOf(QLatin1Char(']'));
    // A line comment ends just after its newline, or at the end of the text.
    if (c == QLatin1Char('-') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('-'))
        return closeOf(QLatin1Char('\n'));
    if (c == QLatin1Char('/') && i + 1 < sql.size() && sql[i + 1] == QLatin1Char('*')) {
        qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return i;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Calls `word(start, end, depth)` for each word outside quotes and comments, with the bracket depth
// at it, until it returns false.
template <typename F>
void forEachWord(const QString& sql, F word) {
    int depth = 0;
    for (qsizetype i = 0; i < sql.size();) {
        qsizetype after = skipQuoted(sql, i);
        if (after != i) {
            i = after;
            continue;
        }
        QChar c = sql[i];
        if (!isWordChar(c)) {
            // Only parentheses change the depth; other punctuation and blanks just separate words,
            // so "t.a" gives two words.
            depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
            ++i;
            continue;
        }
        qsizetype start = i;
        while (i < sql.size() && isWordChar(sql[i])) ++i;
        if (!word(start, i, depth)) return;
    }
}

}  // namespace

std::optional<qsizetype> rowidInsertPoint(const QString& sql) {
    static const QStringList refused = {
        QStringLiteral("DISTINCT"),  QStringLiteral("GROUP"),  QStringLiteral("HAVING"), QStringLiteral("UNION"),
        QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"), QStringLiteral("WINDOW")};
    bool first = true;
    bool plain = true;
    std::optional<qsizetype> from;
    forEachWord(sql, [&](qsizetype start, qsizetype end, int depth) {
        // Words in parentheses (subqueries, function arguments) are passed over, so a GROUP BY
        // inside a subquery still leaves the outer query plain.
        if (depth != 0) return true;
        QString word = sql.mid(start, end - start).toUpper();
        // A leading word other than SELECT (WITH, VALUES, ...) or a refused word stops the scan
        // with no answer. Example: "SELECT a FROM t WHERE x IN (SELECT y FROM u)" gives 9, the
        // first FROM; "SELECT DISTINCT a FROM t" gives none.
        if ((first && word != QLatin1String("SELECT")) || refused.contains(word)) {
            plain = false;
            return false;
        }
        first = false;
        if (word == QLatin1String("FROM") && !from) from = start;
        return true;
    });
    // A plain SELECT without a FROM also gives none.
    return plain ? from : std::nullopt;
}

QString quoteKeywordFunctions(const QString& sql) {
    // A text without either word comes back as it is, with no scan.
    if (!sql.contains(QLatin1String("left"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("right"), Qt::CaseInsensitive))
        return sql;
    QString out = sql;
    qsizetype shift = 0;
    forEachWord(sql, [&](qsizetype start, qsizetype end, int) {
        QString word = sql.mid(start, end - start);
        bool keyword = word.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0 ||
                       word.compare(QLatin1String("Right"), Qt::CaseInsensitive) == 0;
        qsizetype next = end;
        while (next < sql.size() && sql[next].isSpace()) ++next;
        // Only a call is bracketed: in LEFT JOIN the next character is not "(". A name already
        // written as [Left] is skipped as quoted.
        if (keyword && next < sql.size() && sql[next] == QLatin1Char('(')) {
            // Positions come from the unchanged sql, so shift adds the brackets already inserted.
            // Example: "SELECT Left(a,1)" has start 7 and end 11; "[" goes in at 7 and "]" at 12,
            // giving "SELECT [Left](a,1)".
            out.insert(start + shift, QLatin1Char('['));
            out.insert(end + shift + 1, QLatin1Char(']'));
            shift += 2;
        }
        return true;
    });
    return out;
}

}  // namespace db
