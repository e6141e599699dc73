/*
 * Builds in memory a vendor XML import of fixed size: one project of 250 buildings with 20 units
 * each (5,000 units). Each unit has one move-in event that carries a head of household and two
 * members. person() writes one household person, with its name and SSN derived from a running unit
 * index and the person's position, so they differ across units.
 */
#include "vendorfile_generator.h"

namespace {

// The id is unit × 10 + n: unit 37, person 2 gives "372" and SSN 100000372. Person 0 is 'H' and
// the others are 'C'. The birth day is n + 1, which is 1 to 3 for the callers here.
QByteArray person(const char* kind, int unit, int n) {
    const QByteArray id = QByteArray::number(unit * 10 + n);
    return QByteArray("<") + kind + " FirstName=\"First" + id + "\" LastName=\"Last" + QByteArray::number(unit) +
           "\" SSN=\"" + QByteArray::number(100000000 + unit * 10 + n) + "\"><Gender>F</Gender><DateOfBirth>1980-01-0" +
           QByteArray::number(n + 1) + "</DateOfBirth><Age>40</Age><Relationship>" + (n == 0 ? "H" : "C") +
           "</Relationship><isDisabled>N</isDisabled><FullTimeStudent>0</FullTimeStudent>"
           "<Races><Race>W</Race></Races><Ethnicities><Ethnicity>2</Ethnicity></Ethnicities></" +
           kind + ">";
}

}  // namespace

QByteArray generatedVendorFile() {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project PropertyName=\"Big Court\" "
        "ProjectId=\"CA-2020-999\" VendorName=\"Bench\" CreateDate=\"2024-01-05\" "
        "ReportingStartDate=\"2023-01-01\" ReportingEndDate=\"2023-12-31\" "
        "NAHMAStandardVersion=\"5.0\">\n<Buildings>\n";
    // BINs run from CA-20-10000 to CA-20-10249.
    for (int b = 0; b < 250; ++b) {
        xml += "<Building BIN=\"CA-20-" + QByteArray::number(10000 + b) +
               "\" FederalIncomeDesignation=\"60\" StreetAddress=\"" + QByteArray::number(b) +
               " Main St\" City=\"Fresno\" State=\"CA\" PostalCode=\"93701\" CountyName=\"Fresno\"><Units>\n";
        for (int u = 0; u < 20; ++u) {
            // The running index runs from 0 to 4,999 across buildings and keeps people distinct.
            // Unit numbers restart at 100 to 119 in each building.
            const int unit = b * 20 + u;
            xml += "<Unit UnitNumber=\"" + QByteArray::number(100 + u) +
                   "\" Bedrooms=\"2\" SqFt=\"850\"><Events><Event EventDate=\"2023-03-01\" EventType=\"MI\"><MoveIn>"
                   "<NumOccupants>3</NumOccupants><AnnualIncome>32000</AnnualIncome><TenantRent>950</TenantRent>"
                   "<UtilityAllowance>75</UtilityAllowance><FederalMaxEligibleIncome>45000</FederalMaxEligibleIncome>"
                   "<MostRestrictiveIncomeDesignation>60</MostRestrictiveIncomeDesignation>"
                   "<FederalRentAssistanceAmount>0</FederalRentAssistanceAmount>"
                   "<LIHTCQualificationDate>2023-03-01</LIHTCQualificationDate>"
                   "<ProgramType><TaxCredit>1</TaxCredit><HOME>0</HOME></ProgramType>" +
                   person("HeadOfHousehold", unit, 0) + "<Members>" + person("Member", unit, 1) +
                   person("Member", unit, 2) + "</Members></MoveIn></Event></Events></Unit>\n";
        }
        xml += "</Units></Building>\n";
    }
    return xml + "</Buildings>\n</Project>\n";
}
