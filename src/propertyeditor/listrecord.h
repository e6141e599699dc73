#pragma once
// One record of a state property list as the administrator adds or changes it: its checks before
// it is saved and its row in the list file. The California list (CAProps) takes CTCAC#s ("CA"),
// the RAZ list (RAZProps) designated HUD project IDs ("HI", "HM", "NA", "PD", "RH"); both are
// stored in the form "&&-&&&&-&&&".

#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace listrecord {

// The administrator's entries; numbers and other texts as typed.
struct Fields {
    QString projectID;
    QString name;
    QString address;
    QString city;
    QString zip;
    QString buildings;  // "# of BINs"
    QString county;     // California list only
    QString setAside;   // California list only: "20/50", "40/60" or "Average Income"
};

// The box a failed check sends the focus to.
enum class Box { ProjectID, Name, SetAside };

struct Verdict {
    bool ok = false;
    QString message;  // a failed check's message and title
    QString title;
    Box focus = Box::ProjectID;
    // What the ProjectID box is to hold afterwards (the number in its stored form when the checks
    // pass, the cleaned number after a letter was found); nothing to leave it as typed.
    std::optional<QString> projectIDText;
};

// The checks of OK, in order; the first that fails decides.
Verdict check(bool caList, const Fields& fields);

// The record numbered `number`; nothing when the list holds none.
std::optional<Fields> load(db::Database& list, bool caList, const QString& number);

// Whether a record other than `ownNumber` ("" when adding) has the number.
bool numberTaken(db::Database& list, bool caList, const QString& number, const QString& ownNumber);

struct Save {
    Fields fields;           // checked: projectID in its stored form
    QString editedNumber;    // the number of the record changed; "" adds one
    bool markAdded = false;  // ApplicationStage "ADDED", where the list keeps that field
    QString state;           // RAZ list: the record's ProjectState
};
// Writes the record. Empty address, city, ZIP code and number of buildings are stored as no value;
// fields the list file lacks (county, stage) are left out.
void save(db::Database& list, bool caList, const Save& record);

}  // namespace listrecord
