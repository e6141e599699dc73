#include "platform/datacontrol.h"

#include <algorithm>

namespace {

bool isNumber(const db::Value& v)
{
    return v.type() == db::Value::Type::Integer || v.type() == db::Value::Type::Real;
}

// Jet's comparison in a find: text without case, numbers by value, Null matches nothing.
bool sameValue(const db::Value& a, const db::Value& b)
{
    if (a.isNull() || b.isNull())
        return false;
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

}  // namespace

DataControl::~DataControl()
{
    const auto listeners = listeners_;
    for (auto* listener : listeners)
        listener->dataControlDestroyed();
}

void DataControl::setDatabaseName(const QString& path)
{
    if (path != path_ || !ownDatabase_) {
        close();
        path_ = path;
        ownDatabase_ = true;
    }
}

QString DataControl::databaseName() const
{
    if (ownDatabase_)
        return path_;
    return db_.isOpen() ? QString::fromStdString(db_.path().string()) : QString();
}

void DataControl::setDatabase(db::Database database)
{
    close();
    db_ = std::move(database);
    ownDatabase_ = false;
    path_.clear();
}

template <typename F> void DataControl::notify(F f)
{
    const auto listeners = listeners_;  // a listener may remove itself
    for (auto* listener : listeners)
        f(*listener);
}

db::Database& DataControl::database()
{
    if (!db_.isOpen() && ownDatabase_)
        db_ = db::Database::open(path_.toStdString());
    if (!db_.isOpen())
        throw AppError(err::DbFileNotFound, QStringLiteral("Could not find file '%1'.").arg(path_));
    return db_;
}

void DataControl::readRows(std::vector<std::vector<db::Value>>& rows, QStringList& fields,
                           std::vector<db::Recordset::Bookmark>& marks)
{
    db::Recordset rs = database().openRecordset(source_.sql, source_.params);
    fields = rs.fieldNames();
    const int width = static_cast<int>(fields.size());
    if (!rs.eof()) {
        rows.reserve(static_cast<std::size_t>(std::max(0L, rs.recordCount())));
        rs.moveFirst();
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<db::Value> row;
            row.reserve(static_cast<std::size_t>(width));
            for (int i = 0; i < width; ++i)
                row.push_back(rs.field(i));
            rows.push_back(std::move(row));
            marks.push_back(rs.bookmark());
        }
    }
    rs_ = std::move(rs);
    haveRecordset_ = true;
}

void DataControl::takeRows(std::vector<std::vector<db::Value>> rows, QStringList fields,
                           std::vector<db::Recordset::Bookmark> marks, int current)
{
    notify([](DataControlListener& l) { l.rowsAboutToReset(); });
    rows_ = std::move(rows);
    marks_ = std::move(marks);
    fields_ = std::move(fields);
    fieldIndex_.clear();
    for (int i = 0; i < fields_.size(); ++i)
        fieldIndex_.insert(fields_[i].toLower(), i);
    current_ = rows_.empty() ? -1 : std::clamp(current, 0, rowCount() - 1);
    syncRecordset();
    notify([](DataControlListener& l) { l.rowsReset(); });
}

void DataControl::refresh()
{
    std::vector<std::vector<db::Value>> rows;
    QStringList fields;
    std::vector<db::Recordset::Bookmark> marks;
    readRows(rows, fields, marks);
    takeRows(std::move(rows), std::move(fields), std::move(marks), 0);
}

void DataControl::reread()
{
    const int keep = current_;
    std::vector<std::vector<db::Value>> rows;
    QStringList fields;
    std::vector<db::Recordset::Bookmark> marks;
    readRows(rows, fields, marks);
    takeRows(std::move(rows), std::move(fields), std::move(marks), std::max(keep, 0));
}

void DataControl::close()
{
    rs_ = db::Recordset();
    haveRecordset_ = false;
    if (ownDatabase_)
        db_ = db::Database();
    if (!rows_.empty() || !fields_.isEmpty())
        takeRows({}, {}, {}, -1);
}

int DataControl::fieldIndex(const QString& name) const
{
    return fieldIndex_.value(name.toLower(), -1);
}

db::Value DataControl::value(int row, const QString& field) const
{
    const int index = fieldIndex(field);
    if (index < 0)
        throw AppError(err::ItemNotInCollection);
    return value(row, index);
}

db::Value DataControl::value(int row, int fieldIndex) const
{
    if (row < 0 || row >= rowCount())
        throw AppError(err::NoCurrentRecord);
    if (fieldIndex < 0 || fieldIndex >= fields_.size())
        throw AppError(err::ItemNotInCollection);
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(fieldIndex)];
}

void DataControl::setValue(int row, const QString& field, const db::Value& value)
{
    const int index = fieldIndex(field);
    if (index < 0)
        throw AppError(err::ItemNotInCollection);
    if (row < 0 || row >= rowCount())
        throw AppError(err::NoCurrentRecord);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)] = value;
    notify([row](DataControlListener& l) { l.rowChanged(row); });
}

int DataControl::requireCurrent() const
{
    if (current_ < 0)
        throw AppError(err::NoCurrentRecord);
    return current_;
}

void DataControl::syncRecordset()
{
    if (haveRecordset_ && current_ >= 0 && current_ < static_cast<int>(marks_.size()))
        rs_.setBookmark(marks_[static_cast<std::size_t>(current_)]);
}

void DataControl::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount())
        throw AppError(err::NoCurrentRecord);
    if (row == current_)
        return;
    current_ = row;
    syncRecordset();
    notify([row](DataControlListener& l) { l.currentRowChanged(row); });
}

void DataControl::moveFirst()
{
    if (!rows_.empty())
        setCurrentRow(0);
}

void DataControl::moveLast()
{
    if (!rows_.empty())
        setCurrentRow(rowCount() - 1);
}

int DataControl::findFirst(const QString& field, const db::Value& value)
{
    const int index = fieldIndex(field);
    if (index < 0)
        throw AppError(err::ItemNotInCollection);
    for (int row = 0; row < rowCount(); ++row) {
        if (sameValue(rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)], value)) {
            setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

db::Recordset& DataControl::recordset()
{
    if (!haveRecordset_)
        throw AppError(err::NoCurrentRecord);
    return rs_;
}

void DataControl::addListener(DataControlListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void DataControl::removeListener(DataControlListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// ---- RowLoadedContext ---------------------------------------------------------------------------

db::Value RowLoadedContext::columnValue(int column) const
{
    const GridColumn& c = columns_.at(static_cast<std::size_t>(column));
    if (c.field.isEmpty())
        return {};
    return data_.value(row_, c.field);
}

// ---- RecordTableModel ---------------------------------------------------------------------------

RecordTableModel::RecordTableModel(DataControl& data, QObject* parent) : QAbstractTableModel(parent), data_(&data)
{
    data_->addListener(this);
}

RecordTableModel::~RecordTableModel()
{
    if (data_)
        data_->removeListener(this);
}

void RecordTableModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    fieldOfColumn_.clear();
    for (const auto& c : columns_)
        fieldOfColumn_.push_back(data_ && !c.field.isEmpty() ? data_->fieldIndex(c.field) : -1);
    formatAll();
    endResetModel();
}

void RecordTableModel::setColumnCaption(int index, const QString& caption)
{
    columns_.at(static_cast<std::size_t>(index)).caption = caption;
    emit headerDataChanged(Qt::Horizontal, index, index);
}

void RecordTableModel::setColumnVisible(int index, bool visible)
{
    columns_.at(static_cast<std::size_t>(index)).visible = visible;
}

void RecordTableModel::setColumnWidth(int index, int width)
{
    columns_.at(static_cast<std::size_t>(index)).width = width;
}

void RecordTableModel::setRowLoaded(RowLoaded handler)
{
    rowLoaded_ = std::move(handler);
    reformat();
}

void RecordTableModel::setStyleSet(const QString& name, Rgb background)
{
    styles_[name] = background;
    if (!looks_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void RecordTableModel::clearStyleSets()
{
    styles_.clear();
    if (!looks_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

std::optional<RecordTableModel::Rgb> RecordTableModel::styleSet(const QString& name) const
{
    const auto it = styles_.find(name);
    if (it == styles_.end())
        return std::nullopt;
    return it->second;
}

QString RecordTableModel::displayText(int row, int column) const
{
    return looks_.at(static_cast<std::size_t>(row)).texts.at(static_cast<std::size_t>(column));
}

QString RecordTableModel::cellStyle(int row, int column) const
{
    return looks_.at(static_cast<std::size_t>(row)).styles.at(static_cast<std::size_t>(column));
}

std::optional<RecordTableModel::Rgb> RecordTableModel::cellBackground(int row, int column) const
{
    const QString style = cellStyle(row, column);
    if (style.isEmpty())
        return std::nullopt;
    return styleSet(style);
}

db::Value RecordTableModel::value(int row, const QString& field) const
{
    if (!data_)
        throw AppError(err::NoCurrentRecord);
    return data_->value(row, field);
}

db::Value RecordTableModel::cellValue(int row, int column) const
{
    const int field = fieldOfColumn_.at(static_cast<std::size_t>(column));
    if (field < 0 || !data_)
        return {};
    return data_->value(row, field);
}

RowLook RecordTableModel::defaultLook(int row) const
{
    RowLook look;
    look.texts.reserve(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const bool shownAsText = fieldOfColumn_[c] >= 0 && !columns_[c].checkBox;
        look.texts.push_back(shownAsText ? data_->value(row, fieldOfColumn_[c]).toString() : QString());
    }
    look.styles.assign(columns_.size(), QString());
    return look;
}

void RecordTableModel::formatRow(int row)
{
    auto& look = looks_[static_cast<std::size_t>(row)];
    look = defaultLook(row);
    if (rowLoaded_) {
        RowLoadedContext context(*data_, row, columns_, look);
        rowLoaded_(context);
    }
}

// Every row gets its default look first, so a handler that fails part way leaves a consistent model.
void RecordTableModel::formatAll()
{
    const int rows = data_ ? data_->rowCount() : 0;
    looks_.clear();
    looks_.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        looks_.push_back(defaultLook(row));
    if (rowLoaded_) {
        for (int row = 0; row < rows; ++row) {
            RowLoadedContext context(*data_, row, columns_, looks_[static_cast<std::size_t>(row)]);
            rowLoaded_(context);
        }
    }
}

void RecordTableModel::reformat()
{
    if (looks_.empty())
        return;
    struct Guard {
        RecordTableModel& m;
        ~Guard() { emit m.dataChanged(m.index(0, 0), m.index(m.rowCount() - 1, m.columnCount() - 1)); }
    } guard{*this};
    formatAll();
}

void RecordTableModel::rowsAboutToReset()
{
    beginResetModel();
    resetting_ = true;
    looks_.clear();
}

void RecordTableModel::rowsReset()
{
    struct Guard {
        RecordTableModel& m;
        ~Guard()
        {
            if (m.resetting_) {
                m.resetting_ = false;
                m.endResetModel();
            }
        }
    } guard{*this};
    fieldOfColumn_.clear();
    for (const auto& c : columns_)
        fieldOfColumn_.push_back(c.field.isEmpty() ? -1 : data_->fieldIndex(c.field));
    formatAll();
}

void RecordTableModel::rowChanged(int row)
{
    if (row < 0 || row >= static_cast<int>(looks_.size()))
        return;
    struct Guard {
        RecordTableModel& m;
        int row;
        ~Guard() { emit m.dataChanged(m.index(row, 0), m.index(row, m.columnCount() - 1)); }
    } guard{*this, row};
    formatRow(row);
}

void RecordTableModel::dataControlDestroyed()
{
    beginResetModel();
    data_ = nullptr;
    looks_.clear();
    fieldOfColumn_.assign(columns_.size(), -1);
    endResetModel();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(looks_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case Qt::CheckStateRole:
        if (!columns_[static_cast<std::size_t>(column)].checkBox)
            return {};
        return cellValue(row, column).toBool() ? Qt::Checked : Qt::Unchecked;
    case StyleRole:
        return cellStyle(row, column);
    case BackgroundRgbRole:
        if (const auto rgb = cellBackground(row, column))
            return QVariant::fromValue(static_cast<uint>(*rgb));
        return {};
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<std::size_t>(section)].caption;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto& c = columns_[static_cast<std::size_t>(index.column())];
    if (c.checkBox && c.editable)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !data_)
        return false;
    const auto& c = columns_[static_cast<std::size_t>(index.column())];
    if (!c.checkBox || !c.editable || c.field.isEmpty())
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    data_->setValue(index.row(), c.field, db::Value(checked));
    if (cellChanged_)
        cellChanged_(index.row(), index.column());
    return true;
}
