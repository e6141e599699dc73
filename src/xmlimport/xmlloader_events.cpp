// The certification events of a unit: each event's date and type are checked, each event gets its
// number within the unit, and its own certification element becomes one row of the staging table
// `event` with its household and programs. A certification's rows are written together: when
// the table refuses its event row as a repeat, its household goes with it.
#include <array>
#include <limits>

#include "platform/ui.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlerrorlog.h"
#include "xmlimport/xmlloader.h"
#include "xmlimport/xmlloadmessages.h"
#include "xmlimport/xmlnodes.h"
#include "xmlimport/xmlvalues.h"

using xmlnodes::attr;

namespace {

// One row of the event-type table. `code` is compared with the trimmed EventType attribute.
// `element` names the child of the Event that holds its certification.
struct EventType {
    const char* code;
    const char* element;  // nullptr: never imported, passed over without a word
};

// Nine codes in all. Six import through their named element. IR, GR and A have no element, and
// loadEvent skips them with no report, no row and no new event number.
constexpr std::array kEventTypes = {
    EventType{"MI", "MoveIn"},      EventType{"MO", "MoveOut"},        EventType{"TI", "TransferIn"},
    EventType{"TO", "TransferOut"}, EventType{"R", "Recertification"}, EventType{"IC", "InitialCert"},
    EventType{"IR", nullptr},       EventType{"GR", nullptr},          EventType{"A", nullptr},
};

// Compares whole codes, case-sensitively, against the already trimmed attribute. "mi" matches
// nothing and returns nullptr, which loadEvent reports as an unknown type.
const EventType* eventType(const QString& code) {
    for (const EventType& t : kEventTypes) {
        if (code == QLatin1String(t.code)) {
            return &t;
        }
    }
    return nullptr;
}

}  // namespace

// Numbering starts again for each unit: events from 1 and members from 1. Stop ends this unit and
// the whole load. Next moves on without counting. Tail counts the event and raises the numbers.
bool XMLLoader::loadEvents(const std::vector<pugi::xml_node>& events, const QString& bin, const QString& unitNumber) {
    eventNumber_ = 1;
    counters_.memberNumber = 1;
    for (const pugi::xml_node event : events) {
        if (cancelled()) {
            return false;
        }
        switch (loadEvent(event, bin, unitNumber)) {
            case EventStep::Stop:
                return false;
            case EventStep::Next:
                break;
            case EventStep::Tail:
                eventTail();
                break;
        }
    }
    return true;
}

// Checks run in order: date present, date valid, type present, type known. A rejected event still
// returns Tail and so uses up a number. For example, valid, undated and valid events get 1, 2
// (reported, no rows) and 3.
XMLLoader::EventStep XMLLoader::loadEvent(pugi::xml_node event, const QString& bin, const QString& unitNumber) {
    const QString date = attr(event, "EventDate").trimmed();
    const QString code = attr(event, "EventType").trimmed();
    if (date.isEmpty()) {
        report(xmlmsg::missingEventDateText(bin, unitNumber, code, vendor_),
               QStringLiteral("Unit Event Date not Found"), xmlmsg::missingEventDateLog(bin, unitNumber, code));
        return EventStep::Tail;
    }
    // A date that does not exist would reach the certification's key as nothing.
    if (!xmlvalues::xmlDate(date)) {
        report(xmlmsg::invalidEventDateText(date, bin, unitNumber, code, vendor_),
               QStringLiteral("Unit Event Date not Valid"), xmlmsg::invalidEventDateLog(date, bin, unitNumber, code));
        return EventStep::Tail;
    }
    if (code.isEmpty()) {
        report(xmlmsg::missingEventTypeText(bin, unitNumber, date, vendor_),
               QStringLiteral("Unit Event Type not Found"), xmlmsg::missingEventTypeLog(bin, unitNumber, date));
        return EventStep::Tail;
    }
    const EventType* type = eventType(code);
    if (type == nullptr) {
        report(xmlmsg::unknownEventTypeText(code, bin, unitNumber, date, vendor_),
               QStringLiteral("Unit Event Type not Found"), xmlmsg::unknownEventTypeLog(code, bin, unitNumber, date));
        return EventStep::Tail;
    }
    // Returning Next skips eventTail, so a skipped IR, GR or A event is not counted and uses no
    // event number.
    if (type->element == nullptr) {
        return EventStep::Next;
    }
    // The key takes eventNumber_ as it stands now. Every certification element under this Event
    // shares it, so two MoveIn children of one Event get rows with the same key.
    const CertificationKey key{keyProjectID(), bin, unitNumber, date, code, eventNumber_};
    // Lives across all certifications of the event. Only the first HeadOfHousehold element among
    // them is handed over as the head.
    bool headHandedOver = false;  // one head of household per event
    for (const pugi::xml_node certification : xmlnodes::children(event, type->element)) {
        if (!loadCertification(certification, key, &headHandedOver)) {
            return EventStep::Stop;
        }
    }
    return EventStep::Tail;
}

// The certification's values first, then, once its row is written, its household and programs;
// a certification whose row the table refuses as a repeat brings neither.
bool XMLLoader::loadCertification(pugi::xml_node certification, const CertificationKey& key, bool* headHandedOver) {
    if (cancelled()) {
        return false;
    }
    // record_ holds one certification's values. Clearing it keeps the previous certification's
    // values out of this row.
    record_.clear();
    for (pugi::xml_node child = certification.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            if (cancelled()) {
                return false;
            }
            stageCertificationChild(child, key.eventType);
        }
    }
    // The event row goes in before any household row. When insert returns false, the loop below
    // never runs, so that certification's members and programs are not written.
    const bool added = addEventRow(key);
    for (pugi::xml_node child = certification.first_child(); added && child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            if (cancelled()) {
                return false;
            }
            handOverHousehold(child, key, headHandedOver);
        }
    }
    // Ticks once for each certification, including one whose row was refused.
    tick();
    letEventsRun();
    return true;
}

// First pass. Household and OtherPrograms elements wait for the second pass. Each element child of
// ProgramType is staged as a program. Every other element is staged as a certification value with
// the event type.
void XMLLoader::stageCertificationChild(pugi::xml_node child, const QString& eventType) {
    const std::string_view name = xmlnodes::localNameView(child);
    if (name == "OtherPrograms" || name == "HeadOfHousehold" || name == "Members") {
        return;
    }
    if (name == "ProgramType") {
        for (pugi::xml_node program = child.first_child(); program; program = program.next_sibling()) {
            if (program.type() == pugi::node_element) {
                record_.stageProgram(xmlnodes::localNameView(program), program);
            }
        }
        return;
    }
    record_.stage(name, child, eventType);
}

// Second pass. ProgramType and OtherPrograms go whole to loadOtherPrograms. A later
// HeadOfHousehold is ignored. Every Members element is processed as non-head.
void XMLLoader::handOverHousehold(pugi::xml_node child, const CertificationKey& key, bool* headHandedOver) {
    const std::string_view name = xmlnodes::localNameView(child);
    if (name == "OtherPrograms" || name == "ProgramType") {
        members_->loadOtherPrograms(child, key);
    } else if (name == "HeadOfHousehold" && !*headHandedOver) {
        members_->ProcessMemberXML(child, true, key);
        *headHandedOver = true;
    } else if (name == "Members") {
        members_->ProcessMemberXML(child, false, key);
    }
}

// The key columns are set first, then the staged certification values, and the row is inserted as
// one.
bool XMLLoader::addEventRow(const CertificationKey& key) {
    auto row = writer_->row(QStringLiteral("event"));
    setCertificationKey(row, key);
    record_.fillRow(row, key.eventType);
    return writer_->insert(row);
}

void XMLLoader::eventTail() {
    // The count stops rising at 32767, the largest short, so eventsLoaded is never given a higher
    // number.
    if (eventsCounted_ < std::numeric_limits<short>::max()) {
        ++eventsCounted_;
    }
    if (progress_.eventsLoaded) {
        progress_.eventsLoaded(eventsCounted_);
    }
    letEventsRun();
    // Resetting the member number here makes the next event's members start again from 1.
    eventNumber_ = raisedCounter(eventNumber_);
    counters_.memberNumber = 1;
}
