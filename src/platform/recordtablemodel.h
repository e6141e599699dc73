#pragma once
// The table model over a data control's rows: columns bound to fields (or unbound), and the look
// of each row as a row-loaded handler makes it.
//
// Looks are made when asked for, not when rows are read: the first time a view (or the program)
// asks for a cell of a row, the model takes the row's bound values as texts, lets the handler
// replace texts and give cells a named style, and keeps that look in a cache of the rows shown
// lately. So a refill of ten thousand rows formats only the rows on screen, and a row whose
// values did not change keeps its look. The handler reads the row's record and whatever program
// state it needs; when that state changes, reformat() drops every look (the rows shown are made
// again on the next paint). A changed value of one row (a check box the user ticks) drops that
// row's look only.
//
// The record behind a row never changes by display: program logic reads value(), never the texts.
// A handler that fails leaves its row in the default look (the bound values, no styles): showing
// a grid never raises.
//
// Qt Core only: style colours are 0xAARRGGBB numbers here; the grid (platform/datagrid_qt.h)
// paints them.

#include <QAbstractTableModel>
#include <QCache>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/datacontrol.h"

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

// The row-loaded handler's view of the row being formatted. Record values come from the data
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
    // How many row looks the model keeps; rows beyond are made again when shown again.
    static constexpr int kCachedLooks = 1024;

    explicit RecordTableModel(DataControl& data, QObject* parent = nullptr);
    ~RecordTableModel() override;

    DataControl* dataControl() const { return data_; }

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }
    const GridColumn& column(int index) const { return columns_.at(index); }
    void setColumnCaption(int index, const QString& caption);
    void setColumnVisible(int index, bool visible);  // the grid hides the column
    void setColumnWidth(int index, int width);

    // The handler that formats a row when its look is made. Setting it drops every look.
    void setRowLoaded(RowLoaded handler);
    // Called after the user changed an editable cell (its value in the data control is already changed).
    void setCellChanged(CellChanged handler) { cellChanged_ = std::move(handler); }

    // Named style sets: a name and a background colour. A name without a style set shows the
    // default look.
    void setStyleSet(const QString& name, Rgb background);
    void clearStyleSets();
    std::optional<Rgb> styleSet(const QString& name) const;

    // What the row-loaded handler makes of a cell (the row's look is made now when it is not kept).
    // A row out of range raises 3021.
    QString displayText(int row, int column) const;
    QString cellStyle(int row, int column) const;
    std::optional<Rgb> cellBackground(int row, int column) const;
    // The record behind a row: program logic reads these, never the displayed text.
    db::Value value(int row, const QString& field) const;
    // The bound value of a cell (Null for an unbound column).
    db::Value cellValue(int row, int column) const;

    // Drops every row's look, for program state the handler reads has changed; the rows shown
    // are made again when next painted. No query.
    void reformat();
    // How many times a row's look was made (for tests and benchmarks of the formatting work).
    long long formattedRows() const { return formatted_; }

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

    void bindFields();
    const RowLook& look(int row) const;
    RowLook makeLook(int row) const;
    RowLook defaultLook(int row) const;
    void repaintAll();

    DataControl* data_;
    std::vector<GridColumn> columns_;
    std::vector<int> fieldOfColumn_;  // field index per column, -1 when unbound or unknown
    mutable QCache<int, RowLook> looks_{kCachedLooks};
    mutable long long formatted_ = 0;
    RowLoaded rowLoaded_;
    CellChanged cellChanged_;
    std::map<QString, Rgb> styles_;
    bool resetting_ = false;
};
