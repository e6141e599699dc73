#pragma once
// What a printed report holds, independent of how it is drawn: a title for every page's header and a
// list of blocks (headings, label/value fields, tables, paragraphs, page breaks). A report definition
// reads its database and fills one; the engine (reportengine_qt.h) lays it out on pages and sends it
// to a preview window, the printer or a PDF file.
//
//     reportengine::Content report(QStringLiteral("Building Information"));
//     report.heading(QStringLiteral("Oak Court"));
//     report.fields({{QStringLiteral("Project ID"), projectID}, {QStringLiteral("City"), city}});
//     auto& units = report.table({{QStringLiteral("Unit")}, {QStringLiteral("Bedrooms"), 1, Align::Right}});
//     units.rows.push_back({QStringLiteral("101"), QStringLiteral("2")});

#include <QString>
#include <QStringList>
#include <vector>

namespace reportengine {

enum class Orientation { Portrait, Landscape };
enum class Align { Left, Right, Center };

struct Column {
    QString caption;
    int width = 1;  // share of the table's width, relative to the other columns
    Align align = Align::Left;
};

struct Table {
    std::vector<Column> columns;
    std::vector<QStringList> rows;  // one text per column; the caption row repeats on every page
    double points = 7.5;            // the size of its text; wide tables take a smaller one
};

struct Field {
    QString label;
    QString value;
};

struct Block {
    enum class Kind { Heading, Fields, Table, Text, PageBreak };
    Kind kind = Kind::Text;
    int level = 1;              // Heading: 1 the largest
    QString text;               // Heading, Text
    std::vector<Field> fields;  // Fields
    int fieldsPerLine = 2;      // Fields: label/value pairs side by side
    Table table;                // Table
};

class Content {
public:
    explicit Content(QString title = {}, Orientation orientation = Orientation::Portrait);

    const QString& title() const { return title_; }
    Orientation orientation() const { return orientation_; }
    const std::vector<Block>& blocks() const { return blocks_; }
    bool isEmpty() const { return blocks_.empty(); }

    // A value of exactly this text is shown emphasised wherever it stands (the reports' missing-data
    // marker "X"); empty: nothing is.
    void setMarker(const QString& marker) { marker_ = marker; }
    const QString& marker() const { return marker_; }

    void heading(const QString& text, int level = 1);
    void fields(std::vector<Field> fields, int perLine = 2);
    // Adds a table and hands it back for its rows.
    Table& table(std::vector<Column> columns);
    void text(const QString& text);
    void pageBreak();

    // Every text of the report in order, one line per heading, field, row or paragraph: for checks
    // and for a plain-text copy.
    QStringList lines() const;

private:
    QString title_;
    Orientation orientation_;
    QString marker_;
    std::vector<Block> blocks_;
};

}  // namespace reportengine
