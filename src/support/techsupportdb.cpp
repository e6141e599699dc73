/*
 * Describes the schema of the support database and fills ticket files from it. Small field helpers
 * build the column definitions, and the three table builders combine them; openMaster passes these
 * tables to openOrCreate and then checks that each one is present. A ticket is made in three
 * steps: ticketFileName gives the name, copyMasterTo clones the master file under that name, and
 * writeTicket clears the copy and refills it inside one transaction. The refill holds the Ticket
 * row and the master's current request rows. insertSql and copyRequests build parameterised INSERT
 * statements, and their placeholder order follows the column lists kept here.
 */
#include "support/techsupportdb.h"

#include <system_error>

#include "platform/paths.h"

namespace techsupport {

namespace {

using db::FieldType;

// Text fields are given a size of 255; the memo, yes/no and long helpers pass 0 in that place. All
// four leave the fourth member false and the last one empty.
db::FieldDef text(const char* name) { return {QString::fromLatin1(name), FieldType::Text, 255, false, {}}; }
db::FieldDef memo(const char* name) { return {QString::fromLatin1(name), FieldType::Memo, 0, false, {}}; }
db::FieldDef yesNo(const char* name) { return {QString::fromLatin1(name), FieldType::YesNo, 0, false, {}}; }
db::FieldDef longInt(const char* name) { return {QString::fromLatin1(name), FieldType::Long, 0, false, {}}; }

db::TableDef ticketTable() {
    db::TableDef t;
    t.name = QStringLiteral("TechSupportTicket");
    t.fields = {text("FirstLastName"),
                text("UserPhone"),
                text("UserEmail"),
                text("Organization"),
                text("Management"),
                text("ComplianceManagerName"),
                text("ComplianceManagerPhone"),
                text("ComplianceManagerEmail"),
                text("TrainingManagerName"),
                text("TrainingManagerPhone"),
                text("TrainingManagerEmail"),
                memo("Problems"),
                memo("HowToSendProperties"),
                yesNo("Software"),
                yesNo("Training"),
                yesNo("Historical"),
                yesNo("Property"),
                text("DateTime"),
                memo("FTPConnectError"),
                memo("FTPUploadError")};
    return t;
}

// Both request tables begin with these four requester columns, so caPropsTable and historicalTable
// start from this list and append their own columns after it.
std::vector<db::FieldDef> requester() {
    return {text("Mngmnt/Org"), text("User_Name"), text("User_Phone"), text("User_Email")};
}

db::TableDef caPropsTable() {
    db::TableDef t;
    t.name = QStringLiteral("CAPropsDB");
    t.fields = requester();
    // The order of this list is the column order of CAPropsDB, and kCAPropsCopied names these
    // columns by the same strings.
    for (db::FieldDef f : {text("CTCAC#"), text("Project_Name"), text("Project_Address"), text("Project_City"),
                           text("Project_Zip"), text("County"), text("FederalSetAside"), longInt("NumBuildings")}) {
        t.fields.push_back(f);
    }
    return t;
}

db::TableDef historicalTable() {
    db::TableDef t;
    t.name = QStringLiteral("Historical");
    t.fields = requester();
    for (db::FieldDef f : {text("CTCAC#"), text("Project_Name"), text("Project_Address"), text("Project_City"),
                           text("Project_Zip"), longInt("NumberOfBldgs"), text("TransferMethod")}) {
        t.fields.push_back(f);
    }
    return t;
}

// The request columns the ticket carries, per list.
const QStringList kCAPropsCopied = {"CTCAC#",      "Project_Name", "Project_Address", "Project_City",
                                    "Project_Zip", "County",       "FederalSetAside", "NumBuildings"};
// copyRequests reads each of these names from the master row and insertSql writes them under the
// same names, so each entry must match a column defined in historicalTable exactly.
const QStringList kHistoricalCopied = {"CTCAC#",       "Project_Name", "Project_Address",
                                       "Project_City", "Project_Zip",  "TransferMethod"};

// Must stay in the same order as the values in ticketValues, because the nth placeholder of the
// INSERT is bound to the nth value. Reordering one list without the other writes values into the
// wrong columns.
const QStringList kTicketColumns = {"FirstLastName",
                                    "UserPhone",
                                    "UserEmail",
                                    "Organization",
                                    "Management",
                                    "ComplianceManagerName",
                                    "ComplianceManagerPhone",
                                    "ComplianceManagerEmail",
                                    "TrainingManagerName",
                                    "TrainingManagerPhone",
                                    "TrainingManagerEmail",
                                    "Problems",
                                    "HowToSendProperties",
                                    "Software",
                                    "Training",
                                    "Historical",
                                    "Property",
                                    "DateTime",
                                    "FTPConnectError",
                                    "FTPUploadError"};

// Builds the statement from names only; values are left to "?" placeholders that are bound at
// execute. For table T and columns {A, B} it gives INSERT INTO quoted-T (quoted-A, quoted-B)
// VALUES (?, ?), with every name passed through db::quoteName.
QString insertSql(const QString& table, const QStringList& columns) {
    QStringList names;
    QStringList marks;
    for (const QString& column : columns) {
        names << db::quoteName(column);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO ") + db::quoteName(table) + QStringLiteral(" (") + names.join(", ") +
           QStringLiteral(") VALUES (") + marks.join(", ") + QStringLiteral(")");
}

// The four bools fill the yes/no columns Software, Training, Historical and Property, in the
// positions kTicketColumns gives them.
db::Params ticketValues(const Ticket& t) {
    return {t.firstLastName,
            t.userPhone,
            t.userEmail,
            t.organization,
            t.management,
            t.complianceManagerName,
            t.complianceManagerPhone,
            t.complianceManagerEmail,
            t.trainingManagerName,
            t.trainingManagerPhone,
            t.trainingManagerEmail,
            t.problems,
            t.howToSendProperties,
            t.software,
            t.training,
            t.historical,
            t.property,
            t.dateTime,
            t.ftpConnectError,
            t.ftpUploadError};
}

// Reads every row of the master table and issues one INSERT per row into the same-named table of
// the ticket file. Only the listed columns are copied. The statement string is built once before
// the loop, and an empty master table inserts nothing.
void copyRequests(db::Database& master, db::Database& ticket, const QString& table, const QStringList& columns) {
    db::Recordset rows = master.openRecordset(QStringLiteral("SELECT * FROM ") + db::quoteName(table));
    const QString insert = insertSql(table, columns);
    for (; !rows.eof(); rows.moveNext()) {
        db::Params values;
        for (const QString& column : columns) {
            values.push_back(rows.field(column));
        }
        ticket.execute(insert, values);
    }
}

// Windows and the server's system refuse these in a file name; "/" and NUL cannot be in one here.
bool unfitForFileName(QChar c) { return c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c); }

// File names are at most 255 bytes; the rest of the name takes 30.
constexpr qsizetype kMaxNameBytes = 200;

}  // namespace

// Builds fresh definitions on every call; openMaster calls it twice, once to create the file and
// once to check it.
std::vector<db::TableDef> tables() { return {ticketTable(), caPropsTable(), historicalTable()}; }

std::filesystem::path masterPath() { return paths::programFolder() / paths::toPath(kMasterFile); }

// openOrCreate may open an existing file, so each table is checked by name afterwards. A file that
// lacks one then fails here rather than at a later query.
db::Database openMaster() {
    db::Database master = db::Database::openOrCreate(masterPath(), tables());
    for (const db::TableDef& table : tables()) {
        if (!master.tableExists(table.name)) {
            throw AppError(3078,
                           QStringLiteral("The support database has no table '") + table.name + QStringLiteral("'."),
                           QStringLiteral("TechSupport.dat"));
        }
    }
    return master;
}

// The three deletes run inside one transaction; if any DELETE throws, the commit is not reached.
void emptyMaster(db::Database& master) {
    db::Transaction job(master);
    for (const char* table : {"CAPropsDB", "Historical", "TechSupportTicket"}) {
        master.execute(QStringLiteral("DELETE FROM ") + db::quoteName(QString::fromLatin1(table)));
    }
    job.commit();
}

// Each forbidden character is replaced one for one, so "A/B: C" becomes "A_B_ C"; control
// characters below 0x20 also become "_".
QString ticketFileName(const QString& fullName, const QDateTime& at) {
    QString name;
    for (QChar c : fullName) {
        name += unfitForFileName(c) ? QChar(u'_') : c;
    }
    // Chops one UTF-16 unit at a time until the UTF-8 form fits in 200 bytes. A name of 250
    // one-byte characters loses its last 50. Characters are counted by their UTF-8 size, so 100
    // three-byte characters (300 bytes) shrink to 66 (198 bytes).
    while (name.toUtf8().size() > kMaxNameBytes) {
        name.chop(1);
    }
    // The time uses "-" where a clock would use ":", so the suffix also passes the file-name rule;
    // AP yields AM or PM.
    return name + QStringLiteral(" [") + at.toString(QStringLiteral("MM-dd-yy, hh-mm-ss AP")) + QStringLiteral("].dat");
}

std::filesystem::path ticketPath(const QString& ticketName) {
    return paths::programFolder() / paths::toPath(ticketName);
}

// overwrite_existing replaces an earlier ticket file of the same name. The error_code overload
// reports failure through ec instead of throwing, so the result is true only when ec stays clear.
bool copyMasterTo(const QString& ticketName) {
    std::error_code ec;
    std::filesystem::copy_file(masterPath(), ticketPath(ticketName), std::filesystem::copy_options::overwrite_existing,
                               ec);
    return !ec;
}

// Works on the file copyMasterTo made. Everything runs inside job: the deletes, then the ticket
// row, then the two request tables, with the commit last. A failure in copyRequests therefore
// commits none of it.
void writeTicket(const QString& ticketName, const Ticket& ticket, db::Database& master) {
    db::Database file = db::Database::open(ticketPath(ticketName));
    db::Transaction job(file);
    for (const char* table : {"CAPropsDB", "Historical", "TechSupportTicket"}) {
        file.execute(QStringLiteral("DELETE FROM ") + db::quoteName(QString::fromLatin1(table)));
    }
    file.execute(insertSql(QStringLiteral("TechSupportTicket"), kTicketColumns), ticketValues(ticket));
    copyRequests(master, file, QStringLiteral("CAPropsDB"), kCAPropsCopied);
    copyRequests(master, file, QStringLiteral("Historical"), kHistoricalCopied);
    job.commit();
}

}  // namespace techsupport
