// The property phase of the completion: each interim property row with its buildings and units
// into the report file, the set-aside election the import works under, and the election taken
// from the designations when the property has none.
//
// A property, building or unit the report file holds already keeps its own values where the
// import brings none: only the columns the processing fills are copied onto it, and only those
// that hold a value. (The interim rows also carry the layout's defaults, such as false for every
// Yes/No field; copied, they would wipe a property's Hawaii bond mark or a unit's vacancy.)
#include <QSet>

#include "common/globals.h"
#include "platform/db/database.h"
#include "xmlimport/interimcolumns.h"
#include "xmlimport/matchkey.h"
#include "xmlimport/xmlcompletion.h"
#include "xmlimport/xmlsession.h"

namespace {

const QString kAverageIncome = QStringLiteral("Average Income");

QStringList without(const QStringList& columns, const QStringList& left) {
    QStringList kept;
    for (const QString& c : columns) {
        if (!left.contains(c, Qt::CaseInsensitive)) {
            kept << c;
        }
    }
    return kept;
}

// A designation as SQL's DISTINCT tells values apart: by number, Null as one more value.
QString distinctDesignation(const db::Value& v) {
    return v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble(), 'g', 17);
}

bool ofProperty(const SourceTable& table, int row, std::int64_t propNumber) {
    return table.value(row, QStringLiteral("PropNumber")).toLongLong() == propNumber;
}

db::Value countyName() { return gXMLCountyName.isNull() ? db::Value(QStringLiteral("")) : db::Value(gXMLCountyName); }

}  // namespace

// ---- before anything is written -----------------------------------------------------------------

void ImportCompletion::planProperties() {
    QString designation;
    QString election;
    for (int row = 0; row < properties_->rowCount(); ++row) {
        PropertyPlan plan;
        plan.row = row;
        plan.interimNumber = properties_->value(row, QStringLiteral("PropNumber")).toLongLong();
        db::Recordset found = report_.openRecordset(
            QStringLiteral("SELECT [MinSetAsideElection], [NewImportProp] FROM [Property] WHERE [PropNumber] = ?"),
            {static_cast<long long>(plan.interimNumber)});
        const bool numberTaken = !found.eof();
        // A number the interim database gave a new property may belong to another property of the
        // report file: the new property then gets a number of its own.
        plan.edit = numberTaken && session_.ImportPropertyInFile;
        plan.newProperty = !plan.edit || found.field(1).toBool();
        plan.reportNumber = plan.edit || !numberTaken ? plan.interimNumber : 0;
        const db::Value interimElection = properties_->value(row, QStringLiteral("MinSetAsideElection"));
        if (gXMLIncomeAveraging) {
            plan.importElection = kAverageIncome;
        } else {
            plan.importElection = (plan.edit && interimElection.isNull() ? found.field(0) : interimElection).toString();
        }
        planBuildingDesignation(plan, designation, election);
        plans_.push_back(plan);
    }
}

// The one designation the property's interim buildings share (the last one found stays for the
// properties after it), and whether the import asks before it brings a 20/50 or 40/60 file into a
// property elected "Average Income".
void ImportCompletion::planBuildingDesignation(PropertyPlan& plan, QString& designation, QString& election) const {
    QSet<QString> distinct;
    db::Value value;
    for (int row = 0; row < buildings_->rowCount(); ++row) {
        if (ofProperty(*buildings_, row, plan.interimNumber)) {
            value = buildings_->value(row, QStringLiteral("FederalIncomeDesignation"));
            distinct.insert(distinctDesignation(value));
        }
    }
    if (distinct.size() == 1) {
        if (!value.isNull()) {
            designation = value.toString();
            if (const auto shared = setaside::buildingElectionOf(designation)) {
                election = *shared;
            }
        }
        plan.asks = plan.importElection == kAverageIncome && designation != QLatin1String("99") && !gXMLIncomeAveraging;
    }
    plan.buildingDesignation = designation;
    plan.buildingElection = election;
}

// ---- the property row ---------------------------------------------------------------------------

void ImportCompletion::writeProperty(PropertyPlan& plan) {
    if (plan.edit) {
        updateProperty(plan);
    } else {
        addProperty(plan);
    }
    numbers_.insert(plan.interimNumber, plan.reportNumber);
    importProperty_ = plan.reportNumber;
    importElection_ = plan.importElection;
    if (const auto code = setaside::codeOfElection(importElection_)) {
        electionCode_ = *code;
    }
}

void ImportCompletion::updateProperty(const PropertyPlan& plan) {
    const QStringList columns =
        without(interimcolumns::property(), {QStringLiteral("PropNumber"), QStringLiteral("ProjectID")});
    const db::Params key{static_cast<long long>(plan.reportNumber)};
    updateWithValues(QStringLiteral("Property"), *properties_, plan.row, columns, QStringLiteral("[PropNumber] = ?"),
                     key);
    report_.execute(QStringLiteral("UPDATE [Property] SET [ProjectID] = ?, [PropCountyName] = ?, [NewImportProp] = ?, "
                                   "[HUDVerifyRan] = ? WHERE [PropNumber] = ?"),
                    {properties_->value(plan.row, QStringLiteral("ProjectID")), countyName(), false, false, key[0]});
    if (gXMLIncomeAveraging) {
        report_.execute(QStringLiteral("UPDATE [Property] SET [MinSetAsideElection] = ? WHERE [PropNumber] = ?"),
                        {kAverageIncome, key[0]});
    }
}

void ImportCompletion::addProperty(PropertyPlan& plan) {
    OutgoingRow row(*properties_, plan.row);
    row.set(QStringLiteral("PropNumber"),
            plan.reportNumber != 0 ? db::Value(static_cast<long long>(plan.reportNumber)) : db::Value());
    row.set(QStringLiteral("PropCountyName"), countyName());
    row.set(QStringLiteral("NewImportProp"), false);
    row.set(QStringLiteral("HUDVerifyRan"), false);
    if (gXMLIncomeAveraging) {
        row.set(QStringLiteral("MinSetAsideElection"), kAverageIncome);
    }
    const bool added = insertRow(QStringLiteral("Property"), row);
    if (added && plan.reportNumber == 0) {
        plan.reportNumber = report_.lastInsertId();
    }
}

// ---- buildings and units ------------------------------------------------------------------------

// An existing building keeps its number, its federal income designation and its street address.
void ImportCompletion::writeBuildings(const PropertyPlan& plan) {
    const QStringList columns = without(
        interimcolumns::buildings(), {QStringLiteral("PropNumber"), QStringLiteral("BldgNumber"),
                                      QStringLiteral("FederalIncomeDesignation"), QStringLiteral("BldgStreetAddress")});
    const db::Value number(static_cast<long long>(plan.reportNumber));
    for (int row = 0; row < buildings_->rowCount(); ++row) {
        if (!ofProperty(*buildings_, row, plan.interimNumber)) {
            continue;
        }
        const db::Value bin = buildings_->value(row, QStringLiteral("BldgNumber"));
        const db::Params key{number, bin};
        if (!report_
                 .scalar(QStringLiteral("SELECT 1 FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?"), key)
                 .isNull()) {
            updateWithValues(QStringLiteral("Buildings"), *buildings_, row, columns,
                             QStringLiteral("[PropNumber] = ? AND [BldgNumber] = ?"), key);
            continue;
        }
        OutgoingRow added(*buildings_, row);
        added.set(QStringLiteral("PropNumber"), number);
        insertRow(QStringLiteral("Buildings"), added);
    }
}

// A property without an election takes the designation its data agree on: the one of the
// buildings (when the report file's buildings carry one), else the one most restrictive
// designation of the certifications. Its buildings take it, and a property made for this import
// takes the matching election.
void ImportCompletion::electionFromDesignations(PropertyPlan& plan) {
    if (setaside::isElection(importElection_)) {
        return;
    }
    const db::Value number(static_cast<long long>(plan.reportNumber));
    std::optional<QString> code;
    if (!report_
             .scalar(QStringLiteral("SELECT 1 FROM [Buildings] WHERE [PropNumber] = ? AND "
                                    "[FederalIncomeDesignation] > 0"),
                     {number})
             .isNull()) {
        QSet<QString> distinct;
        QString value;
        for (int row = 0; row < buildings_->rowCount(); ++row) {
            const db::Value v = buildings_->value(row, QStringLiteral("FederalIncomeDesignation"));
            if (!v.isNull()) {
                distinct.insert(distinctDesignation(v));
                value = v.toString();
            }
        }
        if (distinct.size() == 1) {
            code = value;
        }
    }
    if (!code) {
        code = convertedDesignation_;
    }
    if (!code) {
        importElection_.clear();
        plan.importElection.clear();
        return;
    }
    electionCode_ = *code;
    report_.execute(QStringLiteral("UPDATE [Buildings] SET [FederalIncomeDesignation] = ? WHERE [PropNumber] = ?"),
                    {*code, number});
    const auto election = setaside::electionOfCode(*code);
    if (plan.newProperty && election) {
        report_.execute(QStringLiteral("UPDATE [Property] SET [MinSetAsideElection] = ? WHERE [PropNumber] = ?"),
                        {*election, number});
        importElection_ = *election;
        plan.importElection = *election;
    }
}

// An existing unit takes the import's vacancy only when the import brings certifications of it.
void ImportCompletion::writeUnits(const PropertyPlan& plan) {
    if (unitsWithCertifications_.isEmpty()) {
        for (int row = 0; row < events_->rowCount(); ++row) {
            if (const auto key = MatchKey()
                                     .number(events_->value(row, QStringLiteral("PropNumber")))
                                     .text(events_->value(row, QStringLiteral("BldgNumber")))
                                     .text(events_->value(row, QStringLiteral("UnitID")))
                                     .key()) {
                unitsWithCertifications_.insert(*key);
            }
        }
    }
    const QStringList columns =
        without(interimcolumns::units(),
                {QStringLiteral("PropNumber"), QStringLiteral("BldgNumber"), QStringLiteral("UnitID")});
    const db::Value number(static_cast<long long>(plan.reportNumber));
    for (int row = 0; row < units_->rowCount(); ++row) {
        if (!ofProperty(*units_, row, plan.interimNumber)) {
            continue;
        }
        const db::Value bin = units_->value(row, QStringLiteral("BldgNumber"));
        const db::Value unit = units_->value(row, QStringLiteral("UnitID"));
        const db::Params key{number, bin, unit};
        if (report_
                .scalar(QStringLiteral("SELECT 1 FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND "
                                       "[UnitID] = ?"),
                        key)
                .isNull()) {
            OutgoingRow added(*units_, row);
            added.set(QStringLiteral("PropNumber"), number);
            insertRow(QStringLiteral("Units"), added);
            continue;
        }
        const bool certified = unitsWithCertifications_.contains(MatchKey()
                                                                     .number(static_cast<long long>(plan.interimNumber))
                                                                     .text(bin)
                                                                     .text(unit)
                                                                     .key()
                                                                     .value_or(QString()));
        updateWithValues(QStringLiteral("Units"), *units_, row,
                         certified ? columns + QStringList{QStringLiteral("isVacant")} : columns,
                         QStringLiteral("[PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?"), key);
    }
}

void ImportCompletion::updateWithValues(const QString& table, const SourceTable& source, int row,
                                        const QStringList& columns, const QString& where, const db::Params& key) {
    QStringList sets;
    db::Params params;
    for (const QString& column : columns) {
        const int at = source.column(column);
        const db::Value value = source.value(row, at);
        if (at >= 0 && !value.isNull()) {
            sets << QLatin1Char('[') + column + QStringLiteral("] = ?");
            params.push_back(value);
        }
    }
    if (sets.isEmpty()) {
        return;
    }
    params.insert(params.end(), key.begin(), key.end());
    report_.execute(QStringLiteral("UPDATE [%1] SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where),
                    params);
}
