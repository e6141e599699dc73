#pragma once
// The 538 report builder: one row of 538Report.dat per unit of the current property, decided by the
// unit's latest active certification on or before 31 December of the chosen year: a move-in,
// transfer-in or initial certification gives the household's move-in row, a recertification
// (also interim and gross-rent) the row of a recertified household, a move-out or transfer-out
// the row of the household that left; any other type gives the unit no row.

#include <QString>
#include <filesystem>

namespace report538 {

struct Request {
    QString year;  // the 538 year as the report window shows it, four digits
    int propNumber = 0;
    std::filesystem::path reportFile;
};

// Empties the table 538Report; the database is made when missing.
void empty();

// Fills the emptied table from the report file, which it only reads, in one transaction. A year of
// other than four digits is error 13; a row the table refuses is error 3022 and leaves it empty.
void fill(const Request& request);

}  // namespace report538
