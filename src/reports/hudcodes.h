#pragma once
// The words the HUD report databases show for the report file's codes. Codes compare exactly,
// letter case included; an unknown code gives "".

#include <QString>

namespace hudcodes {

QString eventName(const QString& eventType);  // "MI" -> "Move-In"
QString rentAssistanceSource(int code);       // 1..8 -> "1-HUD Multi-Family ..."
QString taxCredit(int code);                  // 1 "Allocated 4%", 2 "Allocated 9%", 3 "Tax-Exempt Bonds"
// Income status of HOME (program "HOME"), tax-exempt bonds ("TaxExempt") and AHDP ("AHDP"):
// 1 "50%", 2 "60%" (not for AHDP), 3 "80%", 4 "OI".
QString incomeStatus(const QString& program, int code);
QString relationship(const QString& code);  // any code outside the list: "None Above"
QString disabled(const QString& code);      // "D" "Yes", "ND" "No", "TDR" "Did Not Respond"
QString race(const QString& code);          // "W" -> "White"
QString ethnicity(const QString& code);     // "H" -> "Hispc/Latino"

}  // namespace hudcodes
