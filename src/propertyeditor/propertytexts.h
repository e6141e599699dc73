#pragma once
// The longer texts of the property editor's messages.

#include <QString>

namespace propertytext {

inline const QString kCRLF = QStringLiteral("\r\n");

// "There appears to be a problem accessing the database..." naming the error and the procedure,
// then the support advice.
QString accessError(int number, const QString& procedure);
// The same for an unrecognised file, whose text differs slightly.
QString unrecognizedFormatError(const QString& procedure);

// Offered when a picked project's name differs from the property's.
QString nameReplacementQuestion(const QString& pickedName, const QString& currentName);

// Asked when a Hawaii property's project ID is not a designated HUD project; it gives the support
// phone of the settings ([Support] Phone).
QString designatedProjectQuestion(const QString& projectID);

// The conversion notice (which gives the edition's support mailbox of the settings, [Support]
// HUDHelpMail or RAZHelpMail) and the question before a switch to income averaging.
QString conversionNotice(const QString& currentElection, bool caMode);
QString averageIncomeQuestion(const QString& storedElection);

// The messages of a count that exceeds the total units, for boxes 51, 52 and 53.
QString countExceedsTotal(int index);

// The deletion questions of the affiliate lists.
QString deleteAffiliateQuestion(const QString& title, const QString& name);
QString referencedAffiliateWarning(const QString& title, const QString& name, const QStringList& properties);

}  // namespace propertytext
