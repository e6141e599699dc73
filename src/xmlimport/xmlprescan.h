#pragma once
// What the raw text of a vendor XML file tells before it is parsed: its size, the version of the
// data-transfer standard it follows, event types that will not be imported, and whether it uses
// income-averaging designations.

#include <QByteArray>
#include <QString>

namespace xmlprescan {

// The size in megabytes as the messages and the large-file notice use it: bytes / 1,000,000 as
// plain decimal text, cut to its first four characters and read back (1,234,567 bytes give 1.23,
// 12,345,678 give 12.3, 123,456,789 give 123).
double sizeInMegabytes(qint64 bytes);
// "1.23 mb", "12.30 mb", "1,234.00 mb".
QString sizeText(double megabytes);
// The plain decimal text of a size in megabytes ("1.23", "12.3", "123").
QString plainNumber(double megabytes);

// The standard's version named by the markers of the text ("2.0" ... "7.0"): the last marker
// found in the order <IncomeDesignation>, <MostRestrictiveIncomeDesignation>, (with race codes)
// a 4.0 race code as an element's whole value, NAHMAStandardVersion=, TaxCreditValue=,
// IndustryStandardV7.0.xsd. `previous` when none is found.
QString detectVersion(const QByteArray& text, bool withRaceCodes, const QString& previous);

// The text holds an <Adjustment> event (a type that is never imported).
bool hasAdjustment(const QByteArray& text);

// The text holds a FederalIncomeAveragingDesignation of 20, 30, ... or 80 written exactly.
bool usesIncomeAveraging(const QByteArray& text);

// The text lists ethnicities in <Ethnicities> lists (single <Ethnicity> elements are then ignored).
bool hasEthnicitiesList(const QByteArray& text);

}  // namespace xmlprescan
