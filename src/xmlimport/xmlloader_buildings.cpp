// The buildings of a Project element and their units. A building without a BIN stops the load;
// a unit without a number is reported and left out with its certifications. Building elements
// of one project that share a BIN are read as one building (its units are those of every such
// element), as are Unit elements of one building that share a unit number.
#include <QHash>

#include "common/globals.h"
#include "platform/ui.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlerrorlog.h"
#include "xmlimport/xmlloader.h"
#include "xmlimport/xmlloadmessages.h"
#include "xmlimport/xmlnodes.h"
#include "xmlimport/xmlvalues.h"

using xmlnodes::attr;

namespace {

constexpr int kUnitLogWidth = 254;

// Elements grouped by the trimmed value of an attribute, each group in document order.
QHash<QString, std::vector<pugi::xml_node>> groupBy(const std::vector<pugi::xml_node>& nodes, const char* attribute) {
    QHash<QString, std::vector<pugi::xml_node>> groups;
    for (const pugi::xml_node node : nodes) {
        groups[attr(node, attribute).trimmed()].push_back(node);
    }
    return groups;
}

// Below each element of `group`, the elements `parent`/`child`, in document order.
std::vector<pugi::xml_node> below(const std::vector<pugi::xml_node>& group, const char* parent, const char* child) {
    std::vector<pugi::xml_node> out;
    for (const pugi::xml_node node : group) {
        const std::vector<pugi::xml_node> found = xmlnodes::grandchildren(node, parent, child);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

db::Value textOrNull(const QString& text) { return text.isEmpty() ? db::Value() : db::Value(text); }

// The number the designation begins with when above 0; none in an income-averaging file.
db::Value federalIncomeDesignation(const QString& text) {
    const double leading = xmlvalues::leadingNumber(text);
    return gXMLIncomeAveraging || leading <= 0 ? db::Value() : db::Value(leading);
}

// The value as read, unless it is no number or zero.
db::Value taxCreditValue(const QString& text) {
    const std::optional<double> n = xmlvalues::numericValue(text);
    return n && *n != 0 ? db::Value(text) : db::Value();
}

}  // namespace

bool XMLLoader::loadBuildings(pugi::xml_node project) {
    const std::vector<pugi::xml_node> buildings = xmlnodes::grandchildren(project, "Buildings", "Building");
    const QHash<QString, std::vector<pugi::xml_node>> byBIN = groupBy(buildings, "BIN");
    for (const pugi::xml_node building : buildings) {
        if (cancelled()) {
            return false;
        }
        const QString bin = attr(building, "BIN").trimmed();
        if (bin.isEmpty()) {
            report(xmlmsg::binNotFoundText(vendor_), QStringLiteral("BIN Number not Found"),
                   QStringLiteral("Missing [BIN]"));
            return false;
        }
        if (!loadBuilding(building, bin, byBIN.value(bin))) {
            return false;
        }
    }
    return true;
}

// A building the table refuses as a repeat is left out with everything below it.
bool XMLLoader::loadBuilding(pugi::xml_node building, const QString& bin, const std::vector<pugi::xml_node>& sameBIN) {
    if (!addBuildingRow(building, bin)) {
        return !cancelled();
    }
    if (!loadUnits(below(sameBIN, "Units", "Unit"), bin)) {
        return false;
    }
    return buildingTail();
}

bool XMLLoader::addBuildingRow(pugi::xml_node building, const QString& bin) {
    const QString county = attr(building, "CountyName");
    if (!county.isEmpty()) {
        gXMLCountyName = county;
    }
    auto row = writer_->row(QStringLiteral("building"));
    row.set(QStringLiteral("ProjectID"), keyProjectID())
        .set(QStringLiteral("BIN"), bin)
        .set(QStringLiteral("StreetAddress"), attr(building, "StreetAddress"))
        .set(QStringLiteral("City"), attr(building, "City"))
        .set(QStringLiteral("State"), attr(building, "State"))
        .set(QStringLiteral("PostalCode"), attr(building, "PostalCode"))
        .set(QStringLiteral("FederalIncomeDesignation"),
             federalIncomeDesignation(attr(building, "FederalIncomeDesignation")))
        .set(QStringLiteral("TaxCreditValue"), taxCreditValue(attr(building, "TaxCreditValue")))
        .set(QStringLiteral("CountyName"), gXMLCountyName);
    return writer_->insert(row);
}

bool XMLLoader::loadUnits(const std::vector<pugi::xml_node>& units, const QString& bin) {
    const QHash<QString, std::vector<pugi::xml_node>> byNumber = groupBy(units, "UnitNumber");
    for (const pugi::xml_node unit : units) {
        if (cancelled()) {
            return false;
        }
        const QString unitNumber = attr(unit, "UnitNumber").trimmed();
        if (unitNumber.isEmpty()) {
            report(xmlmsg::unitNumberNotFoundText(bin, vendor_), QStringLiteral("Unit Number not Found"),
                   (QStringLiteral("Missing [Unit ID] for a unit in BIN [") + bin + QStringLiteral("]"))
                       .left(kUnitLogWidth));
            continue;
        }
        if (!addUnitRow(unit, bin, unitNumber)) {
            continue;  // a repeated unit, read with the first of its number
        }
        if (!loadEvents(below(byNumber.value(unitNumber), "Events", "Event"), bin, unitNumber)) {
            return false;
        }
    }
    return true;
}

bool XMLLoader::addUnitRow(pugi::xml_node unit, const QString& bin, const QString& unitNumber) {
    auto row = writer_->row(QStringLiteral("unit"));
    row.set(QStringLiteral("ProjectID"), keyProjectID())
        .set(QStringLiteral("BIN"), bin)
        .set(QStringLiteral("UnitNumber"), unitNumber)
        .set(QStringLiteral("Bedrooms"), textOrNull(attr(unit, "Bedrooms")))
        .set(QStringLiteral("SqFt"), textOrNull(attr(unit, "SqFt")));
    return writer_->insert(row);
}

bool XMLLoader::buildingTail() {
    tick();
    return !cancelled();
}
