#pragma once
// The certification being read: the values of one certification element of a vendor file,
// collected child element by child element and then written as one row of the staging table
// `event`. Element names of every version of the standard are taken in any file: the older
// MaxEligibleIncome, MaxLIHTCRent, RentDesignation, SubsidyAmount and SubsidyType feed the same
// columns as their later names; when two elements feed one value, the later one wins.

#include <QString>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "platform/db/value.h"
#include "xmlimport/stagingwriter.h"

class EventRecord {
public:
    // A staged value: unset (the certification's default), no value (the element's text was
    // refused), or a value (a text as read, or a number or date the rules give).
    struct Staged {
        enum class State { Unset, NoValue, Value };
        State state = State::Unset;
        db::Value value;
    };

    EventRecord() { clear(); }

    // Back to the defaults: every value unset, except the two dates (1 January 1900) and the
    // empty texts of UnitType, StudentUseCode and SourceOfOtherNonFederalRentAssistance.
    void clear();

    // Stages a child element of the certification element by its local name (exact, letter case
    // included) and whole text. False for a name the record does not take (ProgramType included:
    // its children come through stageProgram).
    bool stage(std::string_view name, pugi::xml_node element, const QString& eventType);
    // Stages a child element of ProgramType; false for a name that is not a program.
    bool stageProgram(std::string_view name, pugi::xml_node element);

    // Fills the row's certification columns from the record (the key columns are the caller's).
    void fillRow(xmlstaging::StagingWriter::Row& row, const QString& eventType) const;

private:
    void put(int column, Staged value) { values_[static_cast<std::size_t>(column)] = std::move(value); }
    const Staged& staged(int column) const { return values_[static_cast<std::size_t>(column)]; }

    std::vector<Staged> values_;  // by the event table's field position
};
