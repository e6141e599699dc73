#pragma once
// What the "Process XML" command looks up in, and adds to, the report file while it settles which
// property the tenant data go into.

#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace importtarget {

struct FoundProperty {
    QString propName;
    QString projectID;
    int propNumber = 0;
};

// The first property of that name, letter case aside.
std::optional<FoundProperty> propertyNamed(db::Database& db, const QString& name);
// Certifications of the property that count (not set aside by the income-averaging switch).
long activeCertifications(db::Database& db, int propNumber);
// The property's first building by BIN; "" when it has none.
QString firstBuilding(db::Database& db, int propNumber);
// Adds the property the XML file names, marked as added by an import so that abandoning the import
// removes it again; returns its PropNumber.
int addImportProperty(db::Database& db, const QString& name, const QString& projectID, const QString& state);

// A report file's name without its extension, ".raz" or ".mdb" in any letter case.
QString withoutReportExtension(const QString& name);

}  // namespace importtarget
