#pragma once
// The queries of the state property list window on the list of the edition: CAProps.dat (table
// CAProps, the state agency's projects) in the California edition, RAZProps.dat (table RAZProps,
// the designated HUD projects) otherwise. Table and field names are the program's own; a state or
// a search text is always a bound parameter.

#include <QString>
#include <filesystem>
#include <optional>

#include "platform/datacontrol.h"

namespace statelistquery {

// The list grid's columns and the fields they show.
inline constexpr int kNumberColumn = 0;  // CTCACNumber
inline constexpr int kNameColumn = 1;    // ProjectName
inline constexpr int kAddressColumn = 2;
inline constexpr int kCityColumn = 3;
inline constexpr int kZipColumn = 4;
inline constexpr int kBINsColumn = 5;      // NumBuildings
inline constexpr int kBINRangeColumn = 6;  // never sorted on
inline constexpr int kSetAsideColumn = 7;  // FederalSetAside
inline constexpr int kColumnCount = 8;
QString columnField(int column);

QString tableName(bool caMode);
QString listFileName(bool caMode);
// The list the window reads: in the program folder, or, with OnRovera of [FTPConfig] "True", in
// the maker's internal folder that OnRoveraFolder names (the program folder while it names none).
std::filesystem::path listFile(bool caMode);

// The whole list by number, every state.
RecordSource wholeList(bool caMode);
// The RAZ list's projects of one state, by name.
RecordSource stateList(const QString& state);
// What the window shows when it opens: the California list by number, the RAZ list of `state`.
RecordSource openingList(bool caMode, const QString& state);
// The entry numbered `number` alone.
RecordSource entry(bool caMode, const QString& number);
// The whole list sorted on a column; `direction` "ASC" or "DESC".
RecordSource sortedList(bool caMode, int column, const QString& direction);

// A search: the rows whose field begins with a pattern (the Like operator's wildcards work), up
// to and including its " ORDER BY ", so that a sort can follow; and the column it searched.
struct Search {
    RecordSource source;
    int column = kNumberColumn;
};
// The texts of the search boxes; the first that is not "" is searched. The address box is the
// California edition's only.
struct SearchTexts {
    QString number;
    QString name;
    QString address;
    QString city;
};
// Nothing when no box holds text.
std::optional<Search> search(bool caMode, const SearchTexts& texts);
// A search's rows sorted on a column.
RecordSource sortedSearch(const Search& search, int column, const QString& direction);

// A typed number without blanks and punctuation (letter case stays).
QString cleanNumber(const QString& typed);
// The cleaned number laid into "&&-&&&&-&&&" from the left, both dashes always written ("ca2010"
// gives "ca-2010-", "ca20" "ca-20-"); characters beyond the ninth follow at the end.
QString numberMask(const QString& cleaned);

}  // namespace statelistquery
