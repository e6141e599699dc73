// The county list of a new report file, read from the census county csv that the build ships.

#include "common/reportseeds.h"

#include "platform/apperror.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>

namespace {

// The error number that every format fault of the county list raises with AppError.
constexpr int kNotExpectedFormat = 3274;  // Jet: external table is not in the expected format

// Splits one csv line; a field in double quotes may hold commas and doubled quotes.
QStringList splitCsvLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    // Reads character by character. A quote toggles the quoted state wherever it stands, so
    // ab"c,d" yields the single field abc,d, and the quotes themselves are dropped.
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Inside quotes a doubled quote stands for one quote and its partner is skipped:
        // a,"b,""c""",d splits into a, b,"c" and d.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is pushed after the loop, so a trailing comma gives an empty last field and
    // an empty line gives one empty field.
    fields << field;
    return fields;
}

[[noreturn]] void badFormat(const std::filesystem::path& csv, const QString& what)
{
    throw AppError(kNotExpectedFormat,
                   QString::fromStdString(csv.string()) + " is not a county list in the expected format: " + what,
                   "Dovrekin");
}

struct CountyColumns {
    qsizetype state = -1, stateFips = -1, countyFips = -1, name = -1;
    // The number of fields a row needs to reach the rightmost of the four columns: columns 0, 3, 4
    // and 6 need 7.
    qsizetype needed() const { return std::max({state, stateFips, countyFips, name}) + 1; }
};

CountyColumns columnsOf(const QStringList& header, const std::filesystem::path& csv)
{
    // Header names must match exactly, case and inner spaces included, because only the whole line
    // is trimmed.
    CountyColumns c{header.indexOf("state"), header.indexOf("statefp"), header.indexOf("countyfp"),
                    header.indexOf("countyname")};
    if (c.state < 0 || c.stateFips < 0 || c.countyFips < 0 || c.name < 0)
        badFormat(csv, "the header lacks state, statefp, countyfp or countyname");
    return c;
}

}  // namespace

int seedCounties(db::Database& db, const std::filesystem::path& countiesCsv)
{
    QFile file(QString::fromStdString(countiesCsv.string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AppError(err::FileNotFound, standardMessage(err::FileNotFound) + " (" + file.fileName() + ")",
                       "Dovrekin");
    QTextStream in(&file);
    // The first line is the header. An empty file gives one empty field and so raises the header
    // fault.
    const CountyColumns col = columnsOf(splitCsvLine(in.readLine().trimmed()), countiesCsv);
    int added = 0;
    // Blank lines are skipped but still counted, since continue runs the increment, so the number
    // in a fault is the line's place in the file.
    for (int lineNumber = 2; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = splitCsvLine(line);
        // Only state and name must be non-empty; empty FIPS parts are inserted as they are.
        if (f.size() < col.needed() || f[col.state].isEmpty() || f[col.name].isEmpty())
            badFormat(countiesCsv, QString("line %1 lacks a field").arg(lineNumber));
        const QString name = f[col.name].trimmed();
        // CountyCode joins the two FIPS parts, e.g. 12 and 345 give 12345, and both MSA fields
        // stay null. No transaction is opened here, so rows inserted before a faulty line are not
        // undone by this function.
        db.execute("INSERT INTO [cd_County] ([StateAbbrv], [CountyName], [DisplayedName], [CountyCode], [MSACode], "
                   "[MSAName]) VALUES (?, ?, ?, ?, ?, ?)",
                   {f[col.state].trimmed(), name, name, f[col.stateFips].trimmed() + f[col.countyFips].trimmed(),
                    db::Value(), db::Value()});
        ++added;
    }
    return added;
}
