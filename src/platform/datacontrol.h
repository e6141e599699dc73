#pragma once
// A grid's data control and the table model over its rows.
//
// DataControl runs its record source (one query, bound parameters) on a report file and keeps the
// rows it read: program logic reads the record values of any row by field name, and the current
// row is the record set's current record. RecordTableModel shows those rows in columns; a
// row-loaded handler may replace a cell's displayed text and give a cell a named style, but the
// record behind the row never changes by display. Only a cell the user edits (a check box)
// changes the row's buffered value; writing it to the file is the caller's job.
//
// Qt Core only: style colours are 0xAARRGGBB numbers here; the grid (platform/datagrid_qt.h)
// paints them.

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The query behind a data control: SQL text and its bound parameters.
struct RecordSource {
    QString sql;
    db::Params params;
};

// What a data control tells the model and the grid bound to it.
class DataControlListener {
public:
    virtual ~DataControlListener() = default;
    virtual void rowsAboutToReset() {}
    virtual void rowsReset() {}                  // a refresh read new rows (or the rows were cleared)
    virtual void rowChanged(int /*row*/) {}      // a buffered value of the row changed
    virtual void currentRowChanged(int /*row*/) {}  // the program moved the current record
    virtual void dataControlDestroyed() {}
};

class DataControl {
public:
    DataControl() = default;
    explicit DataControl(QString name) : name_(std::move(name)) {}
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    const QString& name() const { return name_; }

    // The file the record source runs on: a path opened at each refresh, or an open database.
    void setDatabaseName(const QString& path);
    QString databaseName() const;
    void setDatabase(db::Database database);
    // The database the record source runs on, opened from the path when needed (3024 when none).
    db::Database& database();

    void setRecordSource(RecordSource source) { source_ = std::move(source); }
    void setRecordSource(const QString& sql, const db::Params& params = {}) { source_ = {sql, params}; }
    const RecordSource& recordSource() const { return source_; }

    // Runs the record source (one query) and takes its rows; the first row becomes current.
    // A failure raises the database's AppError and leaves the rows read before.
    void refresh();
    // Runs it again and keeps the current row's position (clamped to the new rows).
    void reread();
    // Lets go of the file and the record set and empties the rows.
    void close();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const QStringList& fieldNames() const { return fields_; }
    int fieldIndex(const QString& name) const;  // without case; -1 when the rows have no such field

    // Record values. An unknown field raises 3265, a row out of range 3021.
    db::Value value(int row, const QString& field) const;
    db::Value value(int row, int fieldIndex) const;
    // A value of the current row (3021 when there is none).
    db::Value field(const QString& name) const { return value(requireCurrent(), name); }

    // Changes a buffered value only, as a grid cell the user changed; nothing is written.
    void setValue(int row, const QString& field, const db::Value& value);

    // The current row (-1 when there are no rows). Moving it tells the listeners.
    int currentRow() const { return current_; }
    void setCurrentRow(int row);  // out of range: 3021
    void moveFirst();
    void moveLast();
    // Makes the first row whose field equals `value` current (text without case, numbers by
    // value) and returns its row; -1 when none matches, the current row staying as it was.
    int findFirst(const QString& field, const db::Value& value);

    // The record set of the last refresh, on the current row. Valid after a successful refresh.
    db::Recordset& recordset();
    bool hasRecordset() const { return haveRecordset_; }

    void addListener(DataControlListener* listener);
    void removeListener(DataControlListener* listener);

private:
    int requireCurrent() const;
    void readRows(std::vector<std::vector<db::Value>>& rows, QStringList& fields,
                  std::vector<db::Recordset::Bookmark>& marks);
    void takeRows(std::vector<std::vector<db::Value>> rows, QStringList fields,
                  std::vector<db::Recordset::Bookmark> marks, int current);
    void syncRecordset();
    template <typename F> void notify(F f);

    QString name_;
    QString path_;
    db::Database db_;
    bool ownDatabase_ = false;  // opened from path_
    RecordSource source_;
    db::Recordset rs_;
    bool haveRecordset_ = false;
    QStringList fields_;
    QHash<QString, int> fieldIndex_;  // lower-case name -> index
    std::vector<std::vector<db::Value>> rows_;
    std::vector<db::Recordset::Bookmark> marks_;
    int current_ = -1;
    std::vector<DataControlListener*> listeners_;
};

// One column of a grid: the bound field ("" for an unbound column that the row-loaded handler
// fills), its caption, width in pixels and whether it is shown.
struct GridColumn {
    QString field;
    QString caption;
    int width = 80;
    bool visible = true;
    bool checkBox = false;  // a Yes/No field shown as a check box
    bool editable = false;  // the user may change it (check boxes only)
};

// How one row looks: each cell's displayed text and style-set name ("" = the grid's default look).
struct RowLook {
    std::vector<QString> texts;
    std::vector<QString> styles;
};

// The row-loaded handler's view of the row being loaded. Record values come from the data
// control; texts and styles are what the grid will show.
class RowLoadedContext {
public:
    RowLoadedContext(const DataControl& data, int row, const std::vector<GridColumn>& columns, RowLook& look)
        : data_(data), row_(row), columns_(columns), look_(look) {}

    int row() const { return row_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }

    // The record (3265 for a field the row does not have).
    db::Value value(const QString& field) const { return data_.value(row_, field); }
    bool hasField(const QString& field) const { return data_.fieldIndex(field) >= 0; }
    // The bound value of a column; Null for an unbound column.
    db::Value columnValue(int column) const;

    // The text a cell shows so far (at first the bound value as text; "" for check boxes and
    // unbound columns). "Empty" cells are those whose text is "".
    const QString& text(int column) const { return look_.texts.at(column); }
    bool isEmpty(int column) const { return text(column).isEmpty(); }
    void setText(int column, const QString& text) { look_.texts.at(column) = text; }
    const QString& style(int column) const { return look_.styles.at(column); }
    void setStyle(int column, const QString& styleName) { look_.styles.at(column) = styleName; }

private:
    const DataControl& data_;
    int row_;
    const std::vector<GridColumn>& columns_;
    RowLook& look_;
};

class RecordTableModel : public QAbstractTableModel, private DataControlListener {
public:
    using RowLoaded = std::function<void(RowLoadedContext&)>;
    using CellChanged = std::function<void(int row, int column)>;
    using Rgb = std::uint32_t;  // 0xAARRGGBB, as QColor::rgba() gives it

    // Custom roles: the style-set name of a cell and its background colour (Rgb as uint).
    static constexpr int StyleRole = Qt::UserRole + 1;
    static constexpr int BackgroundRgbRole = Qt::UserRole + 2;

    explicit RecordTableModel(DataControl& data, QObject* parent = nullptr);
    ~RecordTableModel() override;

    DataControl* dataControl() const { return data_; }

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    const GridColumn& column(int index) const { return columns_.at(index); }
    void setColumnCaption(int index, const QString& caption);
    void setColumnVisible(int index, bool visible);  // the grid hides the column
    void setColumnWidth(int index, int width);

    // Formats each row as it is loaded; formats every row again when set.
    void setRowLoaded(RowLoaded handler);
    // Called after the user changed an editable cell (its buffered value is already changed).
    void setCellChanged(CellChanged handler) { cellChanged_ = std::move(handler); }

    // Named style sets: a name and a background colour. A name without a style set shows the
    // default look.
    void setStyleSet(const QString& name, Rgb background);
    void clearStyleSets();
    std::optional<Rgb> styleSet(const QString& name) const;

    // What the row-loaded handler made of a cell.
    QString displayText(int row, int column) const;
    QString cellStyle(int row, int column) const;
    std::optional<Rgb> cellBackground(int row, int column) const;
    // The record behind a row: program logic reads these, never the displayed text.
    db::Value value(int row, const QString& field) const;
    // The bound value of a cell (Null for an unbound column).
    db::Value cellValue(int row, int column) const;

    // Formats every row again from the buffered rows (no query).
    void reformat();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void rowsAboutToReset() override;
    void rowsReset() override;
    void rowChanged(int row) override;
    void dataControlDestroyed() override;

    RowLook defaultLook(int row) const;
    void formatRow(int row);
    void formatAll();

    DataControl* data_;
    std::vector<GridColumn> columns_;
    std::vector<int> fieldOfColumn_;  // field index per column, -1 when unbound or unknown
    std::vector<RowLook> looks_;
    RowLoaded rowLoaded_;
    CellChanged cellChanged_;
    std::map<QString, Rgb> styles_;
    bool resetting_ = false;
};
