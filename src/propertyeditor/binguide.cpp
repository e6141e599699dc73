/*
 * Builds the BIN Guide report: the property's number and name, a table of the buildings whose BIN
 * is added, and the BIN formatting help laid out as headings and paragraphs.
 */
#include "propertyeditor/binguide.h"

#include "propertyeditor/statelisttexts.h"

namespace binguide {

namespace {

// The help text's paragraphs (runs of lines between empty lines), the first of each being a
// heading when it is written in capitals.
void addFormattingHelp(reportengine::Content& report) {
    QStringList paragraph;
    const auto flush = [&] {
        if (paragraph.isEmpty()) {
            return;
        }
        // A paragraph's lines are joined with blanks and simplified squeezes the inner whitespace,
        // so "BIN" and "FORMAT" on two lines become "BIN FORMAT".
        const QString text = paragraph.join(QLatin1Char(' ')).simplified();
        // A paragraph equal to its upper-case form becomes a level-2 heading; text with no letters
        // at all passes this test too.
        if (text == text.toUpper()) {
            report.heading(text, 2);
        } else {
            report.text(text);
        }
        paragraph.clear();
    };
    // The help text is split on CRLF, and a blank or whitespace-only line ends a paragraph.
    for (const QString& line : statelisttext::binFormattingHelp().split(QStringLiteral("\r\n"))) {
        if (line.trimmed().isEmpty()) {
            flush();
        } else {
            paragraph << line.trimmed();
        }
    }
    // The last paragraph has no blank line after it, so it is flushed here.
    flush();
}

}  // namespace

reportengine::Content content(const QString& number, const QString& name,
                              const std::vector<propertyfromlist::BuildingRow>& buildings) {
    reportengine::Content report(QStringLiteral("BIN Guide"));
    report.heading(name);
    report.fields({{QStringLiteral("CTCAC#"), number}, {QStringLiteral("Project Name"), name}});
    reportengine::Table& bins = report.table({{QStringLiteral("CTCAC BIN"), 1},
                                              {QStringLiteral("Corrected BIN"), 1},
                                              {QStringLiteral("BIN Added to the Report File"), 1}});
    for (const propertyfromlist::BuildingRow& row : buildings) {
        const QString added = propertyfromlist::buildingBIN(row);
        // A building whose buildingBIN is empty gets no row.
        if (!added.isEmpty()) {
            bins.rows.push_back({row.listedBIN, row.correctedBIN, added});
        }
    }
    // When no row was added, a line of text follows the empty table.
    if (bins.rows.empty()) {
        report.text(QStringLiteral("No building is listed: the property is added without buildings."));
    }
    addFormattingHelp(report);
    return report;
}

}  // namespace binguide
