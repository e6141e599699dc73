/*
 * Builds the SQL text and bound parameters the state property list window runs against the
 * edition's list table, and locates that list's file. Every query starts from selectAll on CAProps
 * or RAZProps. orderTerm appends a case-insensitive sort on a grid column. search stops its SQL
 * right after " ORDER BY ", so sortedSearch can add whichever sort the user picks while keeping
 * the pattern parameter.
 */
#include "propertyeditor/statelistquery.h"

#include "common/bin.h"
#include "common/settings.h"
#include "platform/paths.h"

namespace statelistquery {

namespace {

// Indexed by the header's column constants, so this order must match them: column 6 is BINRange,
// column 7 FederalSetAside.
const char* const kColumnFields[kColumnCount] = {"CTCACNumber", "ProjectName",  "ProjectAddress", "ProjectCity",
                                                 "ProjectZip",  "NumBuildings", "BINRange",       "FederalSetAside"};

// The table name comes only from tableName's two constants, which is why it can be pasted into the
// SQL rather than bound.
QString selectAll(bool caMode) { return QStringLiteral("SELECT * FROM [") + tableName(caMode) + QStringLiteral("]"); }

// Text in the lists compares without letter case, whatever collation a received list declares.
QString orderTerm(int column, const QString& direction) {
    // The direction is pasted as given, so it has to be "ASC" or "DESC" for the statement to
    // parse.
    return QStringLiteral("[") + columnField(column) + QStringLiteral("] COLLATE NOCASE ") + direction;
}

// '*' matches any run of characters in a Like pattern, so "hon" becomes "hon*" and matches texts
// beginning with "hon". Wildcards typed in `text` stay active.
QString likePattern(const QString& text) { return text + QLatin1Char('*'); }

}  // namespace

QString columnField(int column) {
    // Out-of-range columns give "": with 8 columns, 0 to 7 map to fields, and -1 or 8 give
    // nothing.
    return column >= 0 && column < kColumnCount ? QLatin1String(kColumnFields[column]) : QString();
}

QString tableName(bool caMode) { return caMode ? QStringLiteral("CAProps") : QStringLiteral("RAZProps"); }

QString listFileName(bool caMode) { return tableName(caMode) + QStringLiteral(".dat"); }

std::filesystem::path listFile(bool caMode) {
    std::filesystem::path folder = paths::programFolder();
    // Only the exact text "True" switches folders, and an empty OnRoveraFolder keeps the program
    // folder.
    if (readSetting(QStringLiteral("FTPConfig"), QStringLiteral("OnRovera")) == QLatin1String("True")) {
        const QString internal = readSetting(QStringLiteral("FTPConfig"), QStringLiteral("OnRoveraFolder"));
        if (!internal.isEmpty()) {
            folder = paths::toPath(internal);
        }
    }
    return paths::join(folder, listFileName(caMode));
}

RecordSource wholeList(bool caMode) {
    return {selectAll(caMode) + QStringLiteral(" ORDER BY ") + orderTerm(kNumberColumn, QStringLiteral("ASC")), {}};
}

RecordSource stateList(const QString& state) {
    // COLLATE NOCASE on the comparison lets "hi" match a stored "HI".
    return {selectAll(false) + QStringLiteral(" WHERE [ProjectState] = ? COLLATE NOCASE ORDER BY ") +
                orderTerm(kNameColumn, QStringLiteral("ASC")),
            {state}};
}

RecordSource openingList(bool caMode, const QString& state) { return caMode ? wholeList(true) : stateList(state); }

RecordSource entry(bool caMode, const QString& number) {
    return {selectAll(caMode) + QStringLiteral(" WHERE [CTCACNumber] = ? COLLATE NOCASE"), {number}};
}

RecordSource sortedList(bool caMode, int column, const QString& direction) {
    return {selectAll(caMode) + QStringLiteral(" ORDER BY ") + orderTerm(column, direction), {}};
}

std::optional<Search> search(bool caMode, const SearchTexts& texts) {
    Search found;
    QString pattern;
    // The boxes are tried in the order number, name, address, city. Example: number "ca 2010" is
    // cleaned to "ca2010", masked to "ca-2010-" and searched as "ca-2010-*".
    if (!texts.number.isEmpty()) {
        found.column = kNumberColumn;
        pattern = likePattern(numberMask(cleanNumber(texts.number)));
    } else if (!texts.name.isEmpty()) {
        found.column = kNameColumn;
        pattern = likePattern(texts.name);
    } else if (caMode && !texts.address.isEmpty()) {
        found.column = kAddressColumn;
        pattern = likePattern(texts.address);
    } else if (!texts.city.isEmpty()) {
        found.column = kCityColumn;
        pattern = likePattern(texts.city);
    } else {
        return std::nullopt;
    }
    // A nonzero JetLike result counts as a match. This SQL cannot run until sortedSearch appends
    // an order term.
    found.source.sql = selectAll(caMode) + QStringLiteral(" WHERE JetLike([") + columnField(found.column) +
                       QStringLiteral("], ?) <> 0 ORDER BY ");
    found.source.params = {pattern};
    return found;
}

RecordSource sortedSearch(const Search& search, int column, const QString& direction) {
    // The search's parameters are carried over unchanged, so the pattern stays bound.
    return {search.source.sql + orderTerm(column, direction), search.source.params};
}

QString cleanNumber(const QString& typed) { return gRemoveBINCharacters(typed); }

QString numberMask(const QString& cleaned) {
    QString laid;
    // Places 0 to 8 take up to nine characters, and a dash goes before places 2 and 6 even when
    // the text is shorter. Example: "ab12345678XY" lays out "ab-1234-567", then mid(9) adds "8XY",
    // giving "ab-1234-5678XY". An empty text gives "--".
    for (int place = 0; place < 9; ++place) {
        if (place == 2 || place == 6) {
            laid += QLatin1Char('-');
        }
        if (place < cleaned.size()) {
            laid += cleaned.at(place);
        }
    }
    return laid + cleaned.mid(9);
}

}  // namespace statelistquery
