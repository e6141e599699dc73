#pragma once
// Generated report files of realistic size for the benchmarks: properties, their buildings, their
// units, two certifications per unit (last year's and this year's) and, when asked, household
// members. The rows are made by SQL inside SQLite, so a file of half a million units takes seconds.
//
// A file lives in a temporary folder as long as the object. A shared master (`cachedMaster`) is
// generated once per shape into the benchmarks' cache folder and copied for each use.

#include <QString>
#include <QTemporaryDir>
#include <filesystem>

struct ReportFileSize {
    int properties = 200;
    int buildingsPerProperty = 10;
    int unitsPerBuilding = 10;
    int membersPerCertification = 0;
    bool membersThisYearOnly = false;  // members on this year's certifications only

    // Today's default file times `factor`: 200 properties, 2,000 buildings, 20,000 units at 1.
    static ReportFileSize times(int factor, int members = 0) { return {200 * factor, 10, 10, members}; }
    // A name for the shape, as the cache and the benchmarks' output show it: "200x10x10", "1x1x10000+m2",
    // "50x10x10+m3y" (members this year only).
    QString name() const;
};

class GeneratedReportFile {
public:
    // A new file of `size` in a temporary folder.
    explicit GeneratedReportFile(const ReportFileSize& size = {}, const QString& reportingYear = "2024");
    // A copy of the master of `size`, generated into the cache folder when it is not there yet (one
    // master per shape and report-file layout).
    static GeneratedReportFile copyOfMaster(const ReportFileSize& size, const QString& reportingYear = "2024");

    GeneratedReportFile(GeneratedReportFile&&) = default;

    const std::filesystem::path& path() const { return path_; }
    QString pathText() const { return QString::fromStdString(path_.string()); }
    const ReportFileSize& size() const { return size_; }

    // Keys of the generated rows: property n (1-based), building "Bnnnn-bb", unit "uuu".
    static QString bin(int property, int building);
    static QString unitID(int unit);

    // Where the masters are kept: $DOVREKIN_BENCH_CACHE, else "bench-files" in the working folder.
    static std::filesystem::path cacheFolder();

private:
    struct CopyTag {};
    GeneratedReportFile(CopyTag, const ReportFileSize& size);

    QTemporaryDir dir_;
    std::filesystem::path path_;
    ReportFileSize size_;
};

// Fills an empty report file (made from the template) with the rows of `size`.
void generateReportRows(const std::filesystem::path& file, const ReportFileSize& size, const QString& reportingYear);
