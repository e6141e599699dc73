/*
 * Derives a file's size figures and standard version from its raw text by plain substring
 * searches, with no parsing. Size is formatted in a fixed US English locale.
 */
#include "xmlimport/xmlprescan.h"

#include <QLocale>

namespace xmlprescan {

QString plainNumber(double megabytes) {
    QString text = QString::number(megabytes, 'f', 6);
    // Strips trailing zeros and then a bare point: "1.230000" gives "1.23" and "2.000000" gives
    // "2". The point check keeps "100" whole.
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.')))) {
        text.chop(1);
    }
    return text;
}

// Sizes under 10,000 bytes read as 0: 9,999 bytes give "0.009999", then "0.00", then 0.
double sizeInMegabytes(qint64 bytes) { return plainNumber(static_cast<double>(bytes) / 1000000.0).left(4).toDouble(); }

QString sizeText(double megabytes) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(megabytes, 'f', 2) + QStringLiteral(" mb");
}

// Each later marker overwrites the version, so the highest marker present decides.
QString detectVersion(const QByteArray& text, bool withRaceCodes, const QString& previous) {
    QString version = previous;
    if (text.contains("<IncomeDesignation>")) {
        version = QStringLiteral("2.0");
    }
    if (text.contains("<MostRestrictiveIncomeDesignation>")) {
        version = QStringLiteral("3.0");
    }
    if (withRaceCodes) {
        for (const char* code : {"AIND", "ACH", "AF", "AJ", "AK", "AV", "AO", "AI", "PNH", "PGC", "PS", "PO"}) {
            // The ">code<" form matches the code only as an element's whole value.
            if (text.contains(QByteArray(">") + code + "<")) {
                version = QStringLiteral("4.0");
                break;
            }
        }
    }
    if (text.contains("NAHMAStandardVersion=")) {
        version = QStringLiteral("5.0");
    }
    if (text.contains("TaxCreditValue=")) {
        version = QStringLiteral("6.0");
    }
    if (text.contains("IndustryStandardV7.0.xsd")) {
        version = QStringLiteral("7.0");
    }
    return version;
}

bool hasAdjustment(const QByteArray& text) { return text.contains("<Adjustment>"); }

bool usesIncomeAveraging(const QByteArray& text) {
    for (const char* value : {"20", "30", "40", "50", "60", "70", "80"}) {
        const QByteArray element =
            QByteArray("<FederalIncomeAveragingDesignation>") + value + "</FederalIncomeAveragingDesignation>";
        if (text.contains(element)) {
            return true;
        }
    }
    return false;
}

bool hasEthnicitiesList(const QByteArray& text) { return text.contains("<Ethnicities>"); }

}  // namespace xmlprescan
