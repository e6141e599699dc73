#pragma once
// The support database TechSupport.dat in the program folder, and the ticket file copied from it.
//
// The master holds the request lists of the open technical-support window (tables `CAPropsDB` and
// `Historical`); its `TechSupportTicket` table stays empty. A ticket file is a copy of the master
// named after the user and the moment the request began; the send writes the request into it and
// uploads it.

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <vector>

#include "platform/db/database.h"

namespace techsupport {

inline const QString kMasterFile = QStringLiteral("TechSupport.dat");

std::vector<db::TableDef> tables();
std::filesystem::path masterPath();

// The master, made from its tables when it is missing. A file in its place that is no database,
// or that lacks one of the tables, raises an AppError (3343, 3049, or 3078 for a missing table).
db::Database openMaster();
// Empties the three tables, in one transaction.
void emptyMaster(db::Database& master);

// The ticket file's name: the full name, " [", the moment as "mm-dd-yy, hh-mm-ss AM", "].dat".
// Characters a file name cannot hold on the user's or the server's system become "_", and a very
// long name is shortened, so that the name always makes one file in the program folder.
QString ticketFileName(const QString& fullName, const QDateTime& at);
std::filesystem::path ticketPath(const QString& ticketName);
// Copies the master to the ticket file, replacing a file of that name. False when it could not.
bool copyMasterTo(const QString& ticketName);

// What the send writes into the ticket.
struct Ticket {
    QString firstLastName, userPhone, userEmail, organization, management;
    QString complianceManagerName, complianceManagerPhone, complianceManagerEmail;
    QString trainingManagerName, trainingManagerPhone, trainingManagerEmail;
    QString problems;
    QString howToSendProperties;
    bool software = false, training = false, historical = false, property = false;
    QString dateTime;
    // Why the previous try of this request could not connect or upload, if it failed.
    QString ftpConnectError;
    QString ftpUploadError;
};

// Writes the ticket file afresh in one transaction: the ticket row and every row of the master's
// request lists at this moment. A ticket sent again after a failed try holds this try only.
void writeTicket(const QString& ticketName, const Ticket& ticket, db::Database& master);

}  // namespace techsupport
