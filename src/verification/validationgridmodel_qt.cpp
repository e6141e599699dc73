/*
 * Presents a vector of Row as a flat table of three columns. setRows replaces every row inside a
 * model reset, so attached views reread everything and drop their selection. The cell texts and
 * the background colour come from the row's own fields, with the colour decided by the text rules
 * of validationrows.
 */
#include "verification/validationgridmodel_qt.h"

void ValidationGridModel::setRows(std::vector<validation::Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ValidationGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ValidationGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QColor ValidationGridModel::background(const validation::Row& row) {
    // The header row is tested first. Its item begins with "#", not a blank, so it would also pass
    // as a problem row, and blue must take precedence.
    if (validation::isPropertyHeaderRow(row)) {
        return kBlue;
    }
    return validation::isProblemRow(row) ? kRed : QColor();
}

QVariant ValidationGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const validation::Row& r = row(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            const QString& text = index.column() == 0 ? r.where : index.column() == 1 ? r.location : r.information;
            // The tooltip is dropped for blank or whitespace-only text, while the display role
            // still returns that text.
            return role == Qt::ToolTipRole && text.trimmed().isEmpty() ? QVariant() : QVariant(text);
        }
        case Qt::BackgroundRole: {
            const QColor colour = background(r);
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        default:
            return {};
    }
}

QVariant ValidationGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case 0:
            // The escaped backslash shows as a single "\".
            return QStringLiteral("Property \\ Building");
        case 1:
            return QStringLiteral("Location");
        default:
            return QStringLiteral("Information");
    }
}
