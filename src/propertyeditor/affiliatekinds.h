#pragma once
// The three kinds of affiliate a property links: its owner, its general partner and its
// management company. Each is a row of a table that every property of the report file shares; a
// property links at most one of each kind by the row's key (0 or Null: none) and keeps a copy of
// its name.

#include <QString>
#include <optional>

namespace affiliates {

enum class Kind { Owner, GenPartner, MngmntComp };

inline constexpr Kind kAllKinds[] = {Kind::Owner, Kind::GenPartner, Kind::MngmntComp};

struct KindInfo {
    QString entity;         // "Owner", "GenPartner", "MngmntComp": the word the property form passes around
    QString table;          // "Owners"
    QString keyField;       // "PropOwnerNumber": the table's key and the Property link field alike
    QString nameField;      // "PropLegalOwner": the name and sort key
    QString nameCopyField;  // "PropOwnerName": the Property's copy of the linked row's name
    QString prefix;         // "PropOwner": the start of the other field names ("PropOwnerAdd1")
    QString title;          // "Owner", "General Partner", "Management Company": the word messages use
    bool representative;    // the row names a representative (salutation, first, middle, last)
};

const KindInfo& info(Kind kind);

// The kind an entity word names, compared exactly; nothing for any other text.
std::optional<Kind> kindOf(const QString& entity);

// The program-wide number of the kind's row linked to the property being edited
// (gPropOwnerNumber, gPropGpNumber, gPropMngmntNumber).
int& currentNumber(Kind kind);

}  // namespace affiliates
