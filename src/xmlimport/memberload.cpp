/*
 * MemberLoader turns the people and other programs below one certification into staging rows.
 * ProcessMemberXML reads each person's identity and skips a person who repeats the one just
 * before. loadPerson then builds the member row, and readChildren fills its columns and queues
 * that person's race and ethnicity rows in codes_. The queued rows are inserted only when the
 * member row is accepted, and only then does the shared member number advance. Other programs are
 * inserted as soon as they are read, both from inside a person and through loadOtherPrograms.
 * Every refused insert is counted in duplicateCount.
 */
#include "xmlimport/memberload.h"

#include <limits>

#include "errortrap/modZizeVedi.h"
#include "xmlimport/xmlnodes.h"
#include "xmlimport/xmlvalues.h"

using xmlnodes::attr;
using xmlnodes::textOf;

namespace {

const QString kMemberModule = QStringLiteral("XMLProcess");
const QString kMemberProcedure = QStringLiteral("Function ProcessMemberXML");

QString ssnValue(pugi::xml_node node) {
    const QString ssn = attr(node, "SSN").trimmed();
    // Any text that isNumeric rejects is stored as "NONE".
    return xmlvalues::isNumeric(ssn) ? ssn : QStringLiteral("NONE");
}

// 0 or 1 as written, 3 for any other number; nothing when the element is empty or no number.
db::Value fullTimeStudent(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    const double leading = xmlvalues::leadingNumber(text);
    // A number other than 0 or 1 at the start gives 3; for example, "2" yields 3. Otherwise "1"
    // yields 1 through shortNumber.
    if (leading != 0 && leading != 1) {
        return 3;
    }
    const auto n = xmlvalues::shortNumber(text);
    // When shortNumber reads no number, the value is Null.
    return n ? db::Value(*n) : db::Value();
}

}  // namespace

void setCertificationKey(xmlstaging::StagingWriter::Row& row, const CertificationKey& key) {
    row.set(QStringLiteral("ProjectID"), key.projectID)
        .set(QStringLiteral("BIN"), key.bin)
        .set(QStringLiteral("UnitNumber"), key.unitNumber)
        .set(QStringLiteral("EventDate"), key.eventDate)
        .set(QStringLiteral("EventType"), key.eventType)
        .set(QStringLiteral("EventNumber"), key.eventNumber);
}

struct MemberLoader::Person {
    QString firstName;
    QString middleInitial;
    QString lastName;
    QString ssn;  // the SSN when it is a number, else "NONE"; never stored whole
    QString alienRegNbr;
    QString dateOfBirth;

    // Only the last four characters are kept, so a nine-digit SSN gives its final four digits, and
    // "NONE" stays "NONE".
    QString memberID() const { return ssn == QLatin1String("NONE") ? ssn : ssn.right(4); }

    // The same person written twice in a row. Without names and SSN (infants), the date of birth
    // tells two people apart.
    bool repeats(const Person& before) const {
        if (firstName != before.firstName || middleInitial != before.middleInitial || lastName != before.lastName ||
            ssn != before.ssn) {
            return false;
        }
        const bool anonymous =
            firstName.isEmpty() && middleInitial.isEmpty() && lastName.isEmpty() && ssn == QLatin1String("NONE");
        // Equal names and SSN are enough to count as a repeat. Only a person with no names and no
        // SSN also needs an equal date of birth.
        return !anonymous || dateOfBirth == before.dateOfBirth;
    }
};

MemberLoader::MemberLoader(xmlstaging::StagingWriter& writer, MemberCounters& counters, bool ethnicitiesList,
                           const QString& version)
    : writer_(writer),
      counters_(counters),
      ethnicitiesList_(ethnicitiesList),
      disabledFromElement_(xmlvalues::leadingNumber(version.left(3)) > 2) {}

MemberLoader::Person MemberLoader::readIdentity(pugi::xml_node node) const {
    Person p;
    p.firstName = attr(node, "FirstName");
    p.middleInitial = attr(node, "MiddleInitial");
    p.lastName = attr(node, "LastName");
    p.ssn = ssnValue(node);
    p.alienRegNbr = attr(node, "AlienRegNbr");
    p.dateOfBirth = textOf(node.child("DateOfBirth"));
    return p;
}

void MemberLoader::ProcessMemberXML(pugi::xml_node list, bool head, const CertificationKey& key) {
    FS_TRAP(kMemberModule, kMemberProcedure);
    try {
        // For the head, the node itself is the single person.
        const std::vector<pugi::xml_node> people = head ? std::vector{list} : xmlnodes::children(list, "Member");
        std::optional<Person> before;
        // A person is compared only with the person directly before. A repeat separated by another
        // person is loaded, and the staging key may then refuse it.
        for (const pugi::xml_node node : people) {
            const Person person = readIdentity(node);
            if (before && person.repeats(*before)) {
                continue;
            }
            before = person;
            loadPerson(node, person, head, key);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// The person's race and ethnicity rows are written after the member row, and only when the
// table takes it.
void MemberLoader::loadPerson(pugi::xml_node node, const Person& person, bool head, const CertificationKey& key) {
    // codes_ is cleared for each person, so an earlier person's race and ethnicity rows are never
    // inserted again.
    codes_.clear();
    auto member = writer_.row(QStringLiteral("member"));
    setCertificationKey(member, key);
    member.set(QStringLiteral("MemberID"), person.memberID())
        .set(QStringLiteral("HUD_MemberNumber"), counters_.memberNumber)
        .set(QStringLiteral("HeadOfHousehold"), head ? 1 : 0)
        .set(QStringLiteral("FirstName"), person.firstName.left(50))
        .set(QStringLiteral("MiddleInitial"), person.middleInitial.left(25))
        .set(QStringLiteral("LastName"), person.lastName.left(50))
        .set(QStringLiteral("AlienRegNbr"), person.alienRegNbr);
    // The children are read before the insert, so the row is complete when the staging table
    // judges its key. The queued code rows carry the current member number, which has not been
    // raised yet.
    readChildren(node, person, key, member);
    // When the member row is refused, its codes are dropped and the number is not raised, so the
    // next person reuses it.
    if (!insertCounted(member)) {
        return;
    }
    for (const xmlstaging::StagingWriter::Row& code : codes_) {
        // Refused code rows are counted but do not stop the person's remaining codes.
        insertCounted(code);
    }
    counters_.memberNumber = raisedCounter(counters_.memberNumber);
}

void MemberLoader::readChildren(pugi::xml_node node, const Person& person, const CertificationKey& key,
                                xmlstaging::StagingWriter::Row& member) {
    QString gender, relationship, maritalStatus, isDisabled, specialStatus;
    // Age stays 0 when the element is missing. A non-numeric Age keeps the earlier value, and a
    // later Age element overrides an earlier one.
    short age = 0;
    db::Value student;  // missing unless the element says otherwise
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const std::string_view name = child.name();
        if (name == "Gender") {
            gender = textOf(child);
        } else if (name == "Relationship") {
            relationship = textOf(child);
        } else if (name == "MaritalStatus") {
            maritalStatus = textOf(child);
        } else if (name == "isDisabled") {
            isDisabled = textOf(child);
        } else if (name == "Age") {
            age = xmlvalues::shortNumber(textOf(child)).value_or(age);
        } else if (name == "FullTimeStudent") {
            student = fullTimeStudent(textOf(child));
        } else if (name == "SpecialStatuss") {
            // Only the last SpecialStatuss list counts, and any "D" in that list marks the person.
            specialStatus.clear();
            for (const pugi::xml_node s : xmlnodes::children(child, "SpecialStatus")) {
                if (textOf(s) == QLatin1String("D")) {
                    specialStatus = QStringLiteral("D");
                }
            }
        } else if (name == "Races") {
            for (const pugi::xml_node race : xmlnodes::children(child, "Race")) {
                addCode(QStringLiteral("member_race"), QStringLiteral("Race"), textOf(race), person, key);
            }
        } else if (name == "Ethnicities") {
            for (const pugi::xml_node e : xmlnodes::children(child, "Ethnicity")) {
                addCode(QStringLiteral("member_ethnicities"), QStringLiteral("Ethnicity"), textOf(e), person, key);
            }
        } else if (name == "Ethnicity" && !ethnicitiesList_) {
            addCode(QStringLiteral("member_ethnicities"), QStringLiteral("Ethnicity"), textOf(child), person, key);
        } else if (name == "OtherPrograms") {
            // Programs found inside a person are inserted at once, not queued, so they are stored
            // even when the member row is later refused.
            loadProgramList(child, key);
        }
    }
    // From version 3.0 on, the isDisabled text is stored as read, even when it is empty. Earlier
    // versions store "D" or Null.
    const db::Value disabled = disabledFromElement_      ? db::Value(isDisabled)
                               : specialStatus.isEmpty() ? db::Value()
                                                         : db::Value(specialStatus);
    member.set(QStringLiteral("Gender"), gender)
        .set(QStringLiteral("Disabled"), disabled)
        .set(QStringLiteral("DateOfBirth"), person.dateOfBirth.isEmpty() ? db::Value() : db::Value(person.dateOfBirth))
        .set(QStringLiteral("Age"), age)
        .set(QStringLiteral("Relationship"), relationship)
        .set(QStringLiteral("MaritalStatus"), maritalStatus)
        .set(QStringLiteral("FullTimeStudent"), student);
}

void MemberLoader::addCode(const QString& table, const QString& column, const QString& code, const Person& person,
                           const CertificationKey& key) {
    // An empty code writes no row.
    if (code.isEmpty()) {
        return;
    }
    auto row = writer_.row(table);
    setCertificationKey(row, key);
    row.set(QStringLiteral("MemberID"), person.memberID())
        .set(QStringLiteral("HUD_MemberNumber"), counters_.memberNumber)
        .set(column, code);
    codes_.push_back(std::move(row));
}

void MemberLoader::loadOtherPrograms(pugi::xml_node container, const CertificationKey& key) {
    const bool isList = std::string_view(container.name()) == "OtherPrograms";
    // This return comes before FS_TRAP, so a ProgramType without lists traps nothing.
    if (!isList && !container.child("OtherPrograms")) {
        return;  // a ProgramType without other programs
    }
    FS_TRAP(kMemberModule, kMemberProcedure);
    try {
        if (isList) {
            loadProgramList(container, key);
            return;
        }
        for (const pugi::xml_node list : xmlnodes::children(container, "OtherPrograms")) {
            loadProgramList(list, key);
        }
    } catch (...) {
        fsTrap.error();
    }
}

// A program is written as soon as it has a name and an income status other than 0; an empty
// IncomeStatus stands for 9.
void MemberLoader::loadProgramList(pugi::xml_node otherPrograms, const CertificationKey& key) {
    for (const pugi::xml_node program : xmlnodes::children(otherPrograms, "OtherProgram")) {
        QString name;
        short status = 0;
        // The pair is checked after every child and written as soon as both parts are present. A
        // program that repeats the name and status pair therefore gives two rows. A name with
        // status 0, or a status without a name, writes nothing and is dropped when the program
        // ends.
        for (pugi::xml_node child = program.first_child(); child; child = child.next_sibling()) {
            const std::string_view element = child.name();
            if (element == "NameOfTheProgram") {
                name = textOf(child);
            } else if (element == "IncomeStatus") {
                const QString text = textOf(child);
                // An empty status gives 9, and "0" gives 0, which writes no row. A non-numeric
                // status keeps the earlier value.
                status = text.isEmpty() ? short{9} : xmlvalues::shortNumber(text).value_or(status);
            }
            if (!name.isEmpty() && status != 0) {
                addProgram(name, status, key);
                name.clear();
                status = 0;
            }
        }
    }
}

void MemberLoader::addProgram(const QString& name, short status, const CertificationKey& key) {
    auto row = writer_.row(QStringLiteral("other_program_type"));
    setCertificationKey(row, key);
    row.set(QStringLiteral("NameOfTheProgram"), name).set(QStringLiteral("IncomeStatus"), status);
    insertCounted(row);
}

bool MemberLoader::insertCounted(const xmlstaging::StagingWriter::Row& row) {
    // A false return from insert is a row that the staging table refused as a repeated key.
    if (writer_.insert(row)) {
        return true;
    }
    ++counters_.duplicateCount;
    return false;
}
