#pragma once
// The rows of the missing-information list as a table of three columns. A problem row is light
// yellow and the property header row blue; the other rows keep the grid's colours.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "verification/validationrows.h"

class ValidationGridModel : public QAbstractTableModel {
public:
    static inline const QColor kRed{255, 255, 128};  // "Red" style: light yellow
    static inline const QColor kBlue{0, 128, 255};   // "Blue" style

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<validation::Row> rows);
    void clear() { setRows({}); }
    const validation::Row& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    const std::vector<validation::Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The background of a row: kRed, kBlue, or invalid for the grid's own.
    static QColor background(const validation::Row& row);

private:
    std::vector<validation::Row> rows_;
};
