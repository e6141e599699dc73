#pragma once
// The rows of the missing-information list: three columns (where the item lies, the section or
// unit, the item), and the place on the home page that each row belongs to. Whether a row is a
// problem is read from its texts alone, as the window colours and searches it:
//   - a problem row has an item that does not begin with a blank (section titles and complete rows
//     leave the item empty or begin it with one blank);
//   - the property header row begins its first column with "##";
//   - the search for the next problem passes over items beginning with "#" as well, so that it
//     never stops on a header row.

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace validation {

// The editor in which the user completes what a row names.
enum class Editor {
    None,
    Property,       // the property editor on its first tab
    Owner,          // ... on its owner tab
    Management,     // ... on its management tab
    Totals,         // ... on its buildings, units and set-aside tab
    NewBuilding,    // a building to add to the property
    Building,       // the building editor
    NewUnit,        // a unit to add to the building
    Unit,           // the unit editor
    Certifications  // the unit's certification window
};

// One certification of a unit, by what tells it from the unit's others.
struct CertificationSpot {
    QDate eventDate;
    QString eventType;
    int eventNumber = 0;
};

// Where a row's item lies: the property, and its building, unit and certification when the row is
// theirs.
struct Place {
    Editor editor = Editor::None;
    int propNumber = 0;
    QString bin;
    QString bldgState;
    QString unitID;
    std::optional<CertificationSpot> certification;
};

struct Row {
    QString where;        // "Property \ Building"
    QString location;     // "Location"
    QString information;  // "Information"
    Place place;
};

// The item names a missing item (the colour rule).
bool isProblemRow(const Row& row);
// The first row of every property.
bool isPropertyHeaderRow(const Row& row);
// A problem that the search for the next problem stops at.
bool isLocatableProblem(const Row& row);

// Every row of a run, and the run's verdicts.
class RowList {
public:
    // A row that is no problem: header, section title, complete or blank row.
    void add(const QString& where, const QString& location, const QString& information, const Place& place = {});
    void addBlank() { add({}, {}, {}); }
    // A missing item: the section is no longer complete.
    void problem(const QString& where, const QString& location, const QString& item, const Place& place);
    // A missing building or unit: reported, but its property or building may still be complete.
    void problemLeavingComplete(const QString& where, const QString& location, const QString& item, const Place& place);

    // The section's complete flag: true until a problem row of the section.
    bool sectionComplete() const { return sectionComplete_; }
    void startSection() { sectionComplete_ = true; }

    bool problemFound() const { return problemFound_; }
    const std::vector<Row>& rows() const { return rows_; }
    std::vector<Row> takeRows() { return std::move(rows_); }

private:
    std::vector<Row> rows_;
    bool sectionComplete_ = true;
    bool problemFound_ = false;
};

}  // namespace validation
