#pragma once
// A generated report file of realistic size for the benchmarks: properties, their buildings, their
// units and two certifications per unit (last year's and this year's), in a temporary folder that
// lives as long as the object.

#include <QString>
#include <QTemporaryDir>
#include <filesystem>

struct ReportFileSize {
    int properties = 200;
    int buildingsPerProperty = 10;
    int unitsPerBuilding = 10;
};

class GeneratedReportFile {
public:
    explicit GeneratedReportFile(const ReportFileSize& size = {}, const QString& reportingYear = "2024");

    const std::filesystem::path& path() const { return path_; }
    QString pathText() const { return QString::fromStdString(path_.string()); }
    const ReportFileSize& size() const { return size_; }

    // Keys of the generated rows: property n (1-based), building "Bnnnn-bb", unit "uuu".
    static QString bin(int property, int building);
    static QString unitID(int unit);

private:
    QTemporaryDir dir_;
    std::filesystem::path path_;
    ReportFileSize size_;
};
