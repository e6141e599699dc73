#pragma once
// The household of one certification and its programs: each person becomes a row of the staging
// table `member` with the person's race and ethnicity rows, and each other program a row of
// `other_program_type`. A person's rows are written together or not at all.

#include <QString>
#include <limits>
#include <pugixml.hpp>
#include <vector>

#include "xmlimport/stagingwriter.h"

// The certification the rows belong to, with its values as read from the file.
struct CertificationKey {
    QString projectID;  // already cut to the staging width
    QString bin;
    QString unitNumber;
    QString eventDate;  // the EventDate attribute as written
    QString eventType;
    short eventNumber = 1;
};

// The certification's key columns of a staging row (event, member, race, ethnicity, program).
void setCertificationKey(xmlstaging::StagingWriter::Row& row, const CertificationKey& key);

// A 16-bit counter one higher; it stays at its largest value instead of wrapping round.
inline short raisedCounter(short n) { return n < std::numeric_limits<short>::max() ? static_cast<short>(n + 1) : n; }

// Counters of the load that the member rows use and change.
struct MemberCounters {
    short memberNumber = 1;  // the number the next stored person of the certification gets
    int duplicateCount = 0;  // rows the staging tables refused as repeated keys
};

class MemberLoader {
public:
    // `ethnicitiesList`: the file lists ethnicities in <Ethnicities> lists; `version` the file's
    // standard version ("2.0" ... "7.0" or ""), which says where a person's disabled status is.
    MemberLoader(xmlstaging::StagingWriter& writer, MemberCounters& counters, bool ethnicitiesList,
                 const QString& version);

    // ProcessMemberXML for the people below a certification: the HeadOfHousehold element itself
    // (`head` true), or the Member children of a Members element. A person that repeats the one
    // before it in the same list (same names and SSN; for a person with neither, the same date
    // of birth too) is skipped.
    void ProcessMemberXML(pugi::xml_node list, bool head, const CertificationKey& key);

    // ProcessMemberXML in other-program mode: the OtherProgram rows of an OtherPrograms list, or of
    // the OtherPrograms lists of a ProgramType element. Program containers are not people.
    void loadOtherPrograms(pugi::xml_node container, const CertificationKey& key);

private:
    struct Person;
    Person readIdentity(pugi::xml_node node) const;
    void loadPerson(pugi::xml_node node, const Person& person, bool head, const CertificationKey& key);
    void readChildren(pugi::xml_node node, const Person& person, const CertificationKey& key,
                      xmlstaging::StagingWriter::Row& member);
    void addCode(const QString& table, const QString& column, const QString& code, const Person& person,
                 const CertificationKey& key);
    void loadProgramList(pugi::xml_node otherPrograms, const CertificationKey& key);
    void addProgram(const QString& name, short status, const CertificationKey& key);
    bool insertCounted(const xmlstaging::StagingWriter::Row& row);

    xmlstaging::StagingWriter& writer_;
    MemberCounters& counters_;
    bool ethnicitiesList_;
    bool disabledFromElement_;  // version 3.0 and later: isDisabled; earlier: SpecialStatus "D"
    std::vector<xmlstaging::StagingWriter::Row> codes_;  // the race and ethnicity rows of the person read
};
