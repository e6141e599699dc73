/*
 * Creates a report-file property from a state-list entry. readEntry copies every field of the list
 * row into a ListEntry keyed by lower-case name. createProperty refuses a number already in
 * Property or a BIN given twice. Otherwise, in one transaction, it finds or inserts the management
 * company, owner and general partner, then inserts the Property row with their keys and names and
 * a Buildings row per non-empty BIN. The Result carries either the new property's key, number,
 * shortened name and state, or the outcome saying why nothing was written.
 */
#include "propertyeditor/propertyfromlist.h"

#include "platform/db/recordset.h"
#include "platform/db/textcollation.h"
#include "propertyeditor/affiliatekinds.h"
#include "propertyeditor/rowwrite.h"
#include "propertyeditor/statelistquery.h"

namespace propertyfromlist {

namespace {

using rowwrite::bracket;

const QString kCRLF = QStringLiteral("\r\n");
// Properties made from a state list lie in California, whichever list they came from.
const QString kListState = QStringLiteral("CA");
constexpr int kAffiliateNameLength = 75;
constexpr int kHomePageNameLength = 75;

// One field of an affiliate row filled from the entry, and whether the row is found by it.
struct AffiliateField {
    const char* rowField;
    const char* entryField;
    int length;
    // Matching fields are the ones the lookup of an existing affiliate row compares. The rest are
    // only written when a new row is inserted.
    bool matches;
};

struct AffiliateFromEntry {
    affiliates::Kind kind;
    std::vector<AffiliateField> fields;
};

// Links are added in this order. The general partner is found and filled by its name alone, and in
// every kind the name field comes first, which linkAffiliate relies on for a new row's name.
const std::vector<AffiliateFromEntry>& affiliatesFromEntry() {
    static const std::vector<AffiliateFromEntry> table = {
        {affiliates::Kind::MngmntComp,
         {{"PropMngmntName", "ManagementName", 75, true},
          {"PropMngmntAdd1", "ManagementAddress", 75, false},
          {"PropMngmntCity", "ManagementCity", 50, true},
          {"PropMngmntState", "ManagementState", 2, false},
          {"PropMngmntZip", "ManagementZip", 15, false},
          {"PropMngmntFullName", "ManagementContact", 75, true},
          {"PropMngmntPh1", "ManagementPhone", 25, false},
          {"PropMngmntEMail", "ManagementEmail", 75, false}}},
        {affiliates::Kind::Owner,
         {{"PropLegalOwner", "OwnerName", 75, true},
          {"PropOwnerAdd1", "OwnerAddress", 75, false},
          {"PropOwnerCity", "OwnerCity", 50, true},
          {"PropOwnerState", "OwnerState", 2, false},
          {"PropOwnerZip", "OwnerZip", 15, false},
          {"PropOwnerFullName", "OwnerContact", 75, true},
          {"PropOwnerPh1", "OwnerPhone", 25, false},
          {"PropOwnerEMail", "OwnerEmail", 75, false}}},
        {affiliates::Kind::GenPartner, {{"PropGeneralPartner", "GeneralPartnerName", 75, true}}},
    };
    return table;
}

// A text of the entry cut to `length` characters; an entry without a value gives none.
db::Value cut(const db::Value& value, int length) {
    // An 80-character name with length 75 keeps its first 75 characters; a null stays null.
    return value.isNull() ? db::Value() : db::Value(value.toString().left(length));
}

// The link of the property to one affiliate: its number and its name.
struct AffiliateLink {
    // The affiliate's key, which starts at 0.
    int key = 0;
    QString name;
};

// The affiliate the entry names: the first stored row whose matching fields equal the entry's (a
// field without a value counting as empty on either side), or a new row. An entry with no data at
// all for it names none.
std::optional<AffiliateLink> linkAffiliate(db::Database& report, const AffiliateFromEntry& affiliate,
                                           const ListEntry& entry) {
    const affiliates::KindInfo& kind = affiliates::info(affiliate.kind);
    rowwrite::Fields values;
    QStringList conditions;
    db::Params params;
    bool anyData = false;
    // Builds the insert values and the lookup conditions together from the same cut entry values,
    // so the lookup compares exactly what an insert would store.
    for (const AffiliateField& field : affiliate.fields) {
        const db::Value stored = cut(entry.value(QLatin1String(field.entryField)), field.length);
        anyData = anyData || !stored.toString().isEmpty();
        values.emplace_back(QLatin1String(field.rowField), stored);
        if (field.matches) {
            // Nz turns a stored null into "", and the entry side is bound as text, so a missing
            // value on either side matches an empty one.
            conditions << QStringLiteral("Nz(%1, '') = ? COLLATE NOCASE").arg(bracket(QLatin1String(field.rowField)));
            params.push_back(stored.toString());
        }
    }
    // No field has text, so no row is inserted and the property stays unlinked for this kind.
    if (!anyData) {
        return std::nullopt;
    }
    // Every kind has at least one matching field, so the WHERE clause is never empty. Ordering by
    // key picks the lowest-numbered match.
    db::Recordset found = report.openRecordset(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 ORDER BY %1")
                                                   .arg(bracket(kind.keyField), bracket(kind.nameField),
                                                        bracket(kind.table), conditions.join(QStringLiteral(" AND "))),
                                               params);
    if (!found.eof()) {
        return AffiliateLink{found.field(kind.keyField).toInt(),
                             found.field(kind.nameField).toString().left(kAffiliateNameLength)};
    }
    const int key = rowwrite::insertRow(report, kind.table, values);
    // The name is the first value, which is the kind's name field in every entry of the table.
    return AffiliateLink{key, values.front().second.toString().left(kAffiliateNameLength)};
}

// Texts are cut to the Property field widths. The number, building count and set-aside are copied
// uncut, and the site state is always kListState.
rowwrite::Fields propertyFields(const Request& request) {
    const ListEntry& entry = request.entry;
    return {
        {QStringLiteral("ProjectID"), entry.value(QStringLiteral("CTCACNumber"))},
        {QStringLiteral("PropName"), cut(entry.value(QStringLiteral("ProjectName")), 100)},
        {QStringLiteral("PropSiteAdd1"), cut(entry.value(QStringLiteral("ProjectAddress")), 100)},
        {QStringLiteral("PropSiteCity"), cut(entry.value(QStringLiteral("ProjectCity")), 50)},
        {QStringLiteral("PropSiteState"), kListState},
        {QStringLiteral("PropSiteZip"), cut(entry.value(QStringLiteral("ProjectZip")), 15)},
        {QStringLiteral("ReportPrepedBy"), request.preparedBy},
        {QStringLiteral("PropTotalBldgs"), entry.value(QStringLiteral("NumBuildings"))},
        {QStringLiteral("MinSetAsideElection"), entry.value(QStringLiteral("FederalSetAside"))},
        {QStringLiteral("FileSavedDate"), request.savedAt},
    };
}

// The first BIN that two grid rows give, compared as the building key compares; "" for none.
QString repeatedBIN(const std::vector<BuildingRow>& rows) {
    // Every BIN is compared with each earlier one through db::sameText, and the later occurrence
    // is returned as given. Empty BINs are skipped, so blank grid rows never clash.
    QStringList seen;
    for (const BuildingRow& row : rows) {
        const QString bin = buildingBIN(row);
        if (bin.isEmpty()) {
            continue;
        }
        for (const QString& earlier : seen) {
            if (db::sameText(earlier, bin)) {
                return bin;
            }
        }
        seen << bin;
    }
    return {};
}

// Ignores letter case, so "ca-2010-123" counts as a property already filed as "CA-2010-123".
bool numberInFile(db::Database& report, const QString& number) {
    return report
               .scalar(QStringLiteral("SELECT COUNT(*) FROM [Property] WHERE [ProjectID] = ? COLLATE NOCASE"), {number})
               .toLongLong() > 0;
}

}  // namespace

db::Value ListEntry::value(const QString& field) const {
    // Keys were lowered by readEntry, so lookups ignore letter case. An unknown field throws
    // ItemNotInCollection rather than giving no value.
    const auto at = fields.find(field.toLower());
    if (at == fields.end()) {
        throw AppError(err::ItemNotInCollection,
                       QStringLiteral("The state property list has no field '%1'.").arg(field));
    }
    return at->second;
}

std::optional<ListEntry> readEntry(db::Database& list, bool caMode, const QString& number) {
    db::Recordset rs = list.openRecordset(QStringLiteral("SELECT * FROM [") + statelistquery::tableName(caMode) +
                                              QStringLiteral("] WHERE [CTCACNumber] = ? COLLATE NOCASE"),
                                          {number});
    if (rs.eof()) {
        return std::nullopt;
    }
    ListEntry entry;
    // Every field of the first matching row is kept, whichever list table it came from.
    for (const QString& field : rs.fieldNames()) {
        entry.fields[field.toLower()] = rs.field(field);
    }
    return entry;
}

// A corrected BIN replaces the listed one; with no correction, the listed BIN is used.
QString buildingBIN(const BuildingRow& row) { return row.correctedBIN.isEmpty() ? row.listedBIN : row.correctedBIN; }

Result createProperty(db::Database& report, const Request& request) {
    Result result;
    const QString number = request.entry.text(QStringLiteral("CTCACNumber"));
    // Both refusals come before the transaction, so a refused request writes nothing.
    if (numberInFile(report, number)) {
        result.outcome = Outcome::AlreadyInFile;
        return result;
    }
    result.repeatedBIN = repeatedBIN(request.buildings);
    if (!result.repeatedBIN.isEmpty()) {
        result.outcome = Outcome::BINTwice;
        return result;
    }
    // Affiliate rows, the property and its buildings are all written inside this one transaction.
    db::Transaction job(report);
    rowwrite::Fields property = propertyFields(request);
    for (const AffiliateFromEntry& affiliate : affiliatesFromEntry()) {
        if (const std::optional<AffiliateLink> link = linkAffiliate(report, affiliate, request.entry)) {
            const affiliates::KindInfo& kind = affiliates::info(affiliate.kind);
            // Only a found or newly inserted affiliate adds its key and the copy of its name to
            // the property.
            property.emplace_back(kind.keyField, link->key);
            property.emplace_back(kind.nameCopyField, link->name);
        }
    }
    const int propNumber = rowwrite::insertRow(report, QStringLiteral("Property"), property);
    for (const BuildingRow& row : request.buildings) {
        const QString bin = buildingBIN(row);
        // A grid row left without a BIN gets no Buildings row.
        if (!bin.isEmpty()) {
            rowwrite::insertRow(report, QStringLiteral("Buildings"),
                                {{QStringLiteral("ProjectID"), number},
                                 {QStringLiteral("PropNumber"), propNumber},
                                 {QStringLiteral("BldgNumber"), bin},
                                 {QStringLiteral("BldgState"), kListState}});
        }
    }
    job.commit();
    // The name is cut to 75 characters first, then trimmed.
    result.property = {propNumber, number,
                       request.entry.text(QStringLiteral("ProjectName")).left(kHomePageNameLength).trimmed(),
                       kListState};
    return result;
}

// Two CRLFs separate the sentence from the indented number and name lines.
QString alreadyInFileMessage(const QString& number, const QString& name) {
    return QStringLiteral("The Property listed below is already included in the Veltrane/HUD Status report. ") + kCRLF +
           kCRLF + QStringLiteral("  CTCAC#: ") + number + kCRLF + QStringLiteral("  Name: ") + name;
}

QString binTwiceMessage(const QString& bin) {
    return QStringLiteral("The BIN '") + bin +
           QStringLiteral(
               "' is listed more than once. Each building of the property needs its own BIN: change "
               "or delete the second one, then select 'Load' again.");
}

}  // namespace propertyfromlist
