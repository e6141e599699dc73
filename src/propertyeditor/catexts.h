#pragma once
// The longer texts of the California property editor and its affiliate commands.

#include <QString>

#include "propertyeditor/affiliatekinds.h"

namespace catext {

// The state agency's compliance contact that the name-replacement message names.
inline const QString kComplianceName = QStringLiteral("Compliance Desk");
inline const QString kCompliancePhone = QStringLiteral("(916) 555-0175");
inline const QString kComplianceMail = QStringLiteral("compliance@ctcac.example");

// The CTCAC# format help and the affiliate help.
QString ctcacHelp();
QString affiliateHelp();

// The load's message for a property whose CTCAC# was found missing from the state list.
QString storedCTCACInvalid(const QString& projectID, const QString& supportPhone);
// The load's question for a CTCAC# that the state list does not hold.
QString notListedAtLoad(const QString& projectID);
// OK's question for a CTCAC# that the state list does not hold.
QString notListedAtSave(const QString& projectID);
// OK's message when the list names the project differently.
QString nameReplaced(const QString& typedName, const QString& listedName);

// OK's duplicate messages; `adding` drops the final full stop of the CTCAC# message, as it always did.
QString duplicateProjectID(const QString& projectID, const QString& otherName, bool adding);
QString duplicateName(const QString& name, const QString& otherProjectID);

// "Information highlighted in BLUE is requested." with the question whether to go on.
QString affiliatesMissing();

// Cancel's question for a property the state list window has just created.
QString verifyNewPropertyDeletion(bool newFile);

// The messages of the four file errors of the load and of OK, naming the report file.
QString accessError(int number, const QString& reportFile);
QString loadProblem();

// The affiliate Delete question, for `count` linked properties (1 or more).
QString deleteAffiliateQuestion(affiliates::Kind kind, int count, const QString& name);

// The conversion notice of the set-aside election.
QString conversionNotice(const QString& currentElection, const QString& supportMail);

}  // namespace catext
