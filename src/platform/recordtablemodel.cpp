/*
 * Serves a data control's rows to Qt views through a list of columns, their resolved field indexes
 * and a bounded cache of row looks keyed by row number. Every cell read goes through look(), which
 * returns a cached look or makes one: the bound values as text first, then the row-loaded
 * handler's changes. The data control calls back through the listener methods. A reset clears the
 * cache between beginResetModel and endResetModel and reports no rows in between, a changed row
 * drops only its own look, and a destroyed control leaves the model empty.
 */
#include "platform/recordtablemodel.h"

#include <exception>

// ---- RowLoadedContext ---------------------------------------------------------------------------

db::Value RowLoadedContext::columnValue(int column) const {
    const GridColumn& c = columns_.at(static_cast<std::size_t>(column));
    // An unbound column gives a default Value; a bound one is read by field name from the data
    // control.
    if (c.field.isEmpty()) return {};
    return data_.value(row_, c.field);
}

// ---- RecordTableModel ---------------------------------------------------------------------------

RecordTableModel::RecordTableModel(DataControl& data, QObject* parent) : QAbstractTableModel(parent), data_(&data) {
    // Registers so that resets and row changes reach the model; the destructor unregisters only
    // while data_ is set, and dataControlDestroyed clears it.
    data_->addListener(this);
}

RecordTableModel::~RecordTableModel() {
    if (data_) data_->removeListener(this);
}

// Resolves each field name to an index once, for defaultLook and cellValue: -1 for an unbound
// column, when there is no data control, or when fieldIndex gives -1.
void RecordTableModel::bindFields() {
    fieldOfColumn_.clear();
    for (const auto& c : columns_)
        fieldOfColumn_.push_back(data_ && !c.field.isEmpty() ? data_->fieldIndex(c.field) : -1);
}

void RecordTableModel::setColumns(std::vector<GridColumn> columns) {
    // A model reset, because the field indexes and every cached look belong to the old columns.
    beginResetModel();
    columns_ = std::move(columns);
    bindFields();
    looks_.clear();
    endResetModel();
}

void RecordTableModel::setColumnCaption(int index, const QString& caption) {
    columns_.at(static_cast<std::size_t>(index)).caption = caption;
    emit headerDataChanged(Qt::Horizontal, index, index);
}

void RecordTableModel::setColumnVisible(int index, bool visible) {
    // Only the stored column changes; no signal is emitted.
    columns_.at(static_cast<std::size_t>(index)).visible = visible;
}

void RecordTableModel::setColumnWidth(int index, int width) {
    columns_.at(static_cast<std::size_t>(index)).width = width;
}

void RecordTableModel::setRowLoaded(RowLoaded handler) {
    rowLoaded_ = std::move(handler);
    // Looks made by the old handler are dropped.
    reformat();
}

void RecordTableModel::repaintAll() {
    // One dataChanged covers every cell; with no rows or no columns there is no valid index, so
    // nothing is emitted.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RecordTableModel::setStyleSet(const QString& name, Rgb background) {
    styles_[name] = background;
    repaintAll();
}

void RecordTableModel::clearStyleSets() {
    styles_.clear();
    repaintAll();
}

std::optional<RecordTableModel::Rgb> RecordTableModel::styleSet(const QString& name) const {
    const auto it = styles_.find(name);
    if (it == styles_.end()) return std::nullopt;
    return it->second;
}

RowLook RecordTableModel::defaultLook(int row) const {
    RowLook look;
    look.texts.reserve(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // Check-box and unbound columns start with empty text; a check box is shown through
        // CheckStateRole.
        const bool shownAsText = fieldOfColumn_[c] >= 0 && !columns_[c].checkBox;
        look.texts.push_back(shownAsText ? data_->value(row, fieldOfColumn_[c]).toString() : QString());
    }
    look.styles.assign(columns_.size(), QString());
    return look;
}

// Painting asks for looks: whatever the handler raises stays here, and the row keeps the bound
// values without styles.
RowLook RecordTableModel::makeLook(int row) const {
    // Counts every look made, including those whose handler raised.
    ++formatted_;
    RowLook look = defaultLook(row);
    if (!rowLoaded_) return look;
    // The handler works on a copy, so when it raises part way the untouched default look is
    // returned, not a half-formatted one.
    RowLook formatted = look;
    try {
        RowLoadedContext context(*data_, row, columns_, formatted);
        rowLoaded_(context);
        return formatted;
    } catch (const AppError&) {
    } catch (const std::exception&) {
    }
    return look;
}

const RowLook& RecordTableModel::look(int row) const {
    // Raises NoCurrentRecord when there is no data control or the row is out of range. The cache
    // owns each look it is given and may delete it once more than kCachedLooks are kept, so the
    // reference returned stays valid only until the next insert or clear.
    if (!data_ || row < 0 || row >= rowCount()) throw AppError(err::NoCurrentRecord);
    if (RowLook* kept = looks_.object(row)) return *kept;
    auto* made = new RowLook(makeLook(row));
    looks_.insert(row, made);
    return *made;
}

QString RecordTableModel::displayText(int row, int column) const {
    return look(row).texts.at(static_cast<std::size_t>(column));
}

QString RecordTableModel::cellStyle(int row, int column) const {
    return look(row).styles.at(static_cast<std::size_t>(column));
}

std::optional<RecordTableModel::Rgb> RecordTableModel::cellBackground(int row, int column) const {
    const QString style = cellStyle(row, column);
    // An empty style, or a name without a style set, gives no colour.
    if (style.isEmpty()) return std::nullopt;
    return styleSet(style);
}

db::Value RecordTableModel::value(int row, const QString& field) const {
    if (!data_) throw AppError(err::NoCurrentRecord);
    return data_->value(row, field);
}

db::Value RecordTableModel::cellValue(int row, int column) const {
    const int field = fieldOfColumn_.at(static_cast<std::size_t>(column));
    if (field < 0 || !data_) return {};
    return data_->value(row, field);
}

void RecordTableModel::reformat() {
    looks_.clear();
    repaintAll();
}

void RecordTableModel::rowsAboutToReset() {
    beginResetModel();
    // Until rowsReset, rowCount reports 0, so a view that asks during the reset sees no rows.
    resetting_ = true;
    looks_.clear();
}

void RecordTableModel::rowsReset() {
    // The fields are bound again, as the new rows may have other fields; endResetModel runs only
    // when rowsAboutToReset began a reset.
    bindFields();
    looks_.clear();
    if (resetting_) {
        resetting_ = false;
        endResetModel();
    }
}

void RecordTableModel::rowChanged(int row) {
    // Out-of-range rows are ignored; only this row's look is dropped and repainted.
    if (row < 0 || row >= rowCount()) return;
    looks_.remove(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void RecordTableModel::dataControlDestroyed() {
    beginResetModel();
    // With data_ null, the destructor does not unregister from a control that is gone, and every
    // column becomes unbound.
    data_ = nullptr;
    looks_.clear();
    fieldOfColumn_.assign(columns_.size(), -1);
    endResetModel();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !data_ || resetting_ ? 0 : data_->rowCount();
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return displayText(row, column);
        case Qt::CheckStateRole:
            if (!columns_[static_cast<std::size_t>(column)].checkBox) return {};
            // The check state comes from the bound value, not the look, whose text for a check box
            // is empty.
            return cellValue(row, column).toBool() ? Qt::Checked : Qt::Unchecked;
        case StyleRole:
            return cellStyle(row, column);
        case BackgroundRgbRole:
            if (const auto rgb = cellBackground(row, column)) return QVariant::fromValue(static_cast<uint>(*rgb));
            return {};
        default:
            return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return columns_[static_cast<std::size_t>(section)].caption;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto& c = columns_[static_cast<std::size_t>(index.column())];
    // Only an editable check-box column can be ticked; no cell is editable as text.
    if (c.checkBox && c.editable) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || !data_) return false;
    const auto& c = columns_[static_cast<std::size_t>(index.column())];
    if (!c.checkBox || !c.editable || c.field.isEmpty()) return false;
    // The ticked state is written to the data control as a Yes/No value by field name, and then
    // the cell-changed handler is called.
    const bool checked = value.toInt() == Qt::Checked;
    data_->setValue(index.row(), c.field, db::Value(checked));
    if (cellChanged_) cellChanged_(index.row(), index.column());
    return true;
}
