#pragma once
// A grid's data control: it runs its record source (one query, bound parameters) on a report
// file and keeps the rows it read, once, in compact form (platform/rowstore.h). Program logic
// reads the record values of any row by field name; one row is the current row. No record set
// stays open behind the rows: what a refresh read is all there is until the next refresh.
//
// Listeners (the table model, the grid) hear of new rows, changed values and moves of the
// current row. Only a cell the user edits (a check box) changes a row's value here; writing it
// to the file is the caller's job.
//
// Qt Core only.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/value.h"
#include "platform/rowstore.h"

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
    virtual void rowsReset() {}                     // a refresh read new rows (or the rows were cleared)
    virtual void rowChanged(int /*row*/) {}         // a value of the row changed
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

    // The file the record source runs on: a path opened at the first refresh, or an open database.
    void setDatabaseName(const QString& path);
    QString databaseName() const;
    void setDatabase(db::Database database);
    // The database the record source runs on, opened from the path when needed (3024 when none).
    db::Database& database();

    void setRecordSource(RecordSource source) { source_ = std::move(source); }
    void setRecordSource(const QString& sql, const db::Params& params = {}) { source_ = {sql, params}; }
    const RecordSource& recordSource() const { return source_; }

    // Runs the record source (one query) and takes its rows; the first row becomes current.
    // A failure raises the database's AppError and leaves the rows read before. An action query
    // is 3219.
    void refresh();
    // Runs it again and keeps the current row's position (clamped to the new rows).
    void reread();
    // Lets go of the file and empties the rows.
    void close();
    // Whether a refresh has read the record source since the last close (its rows may be none).
    bool hasRecordset() const { return haveRows_; }

    int rowCount() const { return rows_.rowCount(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    const QStringList& fieldNames() const { return fields_; }
    int fieldIndex(const QString& name) const;  // without case; -1 when the rows have no such field

    // Record values. An unknown field raises 3265, a row out of range 3021.
    db::Value value(int row, const QString& field) const;
    db::Value value(int row, int fieldIndex) const;
    // A value of the current row (3021 when there is none).
    db::Value field(const QString& name) const { return value(requireCurrent(), name); }

    // Changes a row's value only, as a grid cell the user changed; nothing is written.
    void setValue(int row, const QString& field, const db::Value& value);

    // The current row (-1 when there are no rows). Moving it tells the listeners.
    int currentRow() const { return current_; }
    void setCurrentRow(int row);  // out of range: 3021
    void moveFirst();
    void moveLast();
    // Makes the first row whose field equals `value` current (text without case, numbers by
    // value) and returns its row; -1 when none matches, the current row staying as it was.
    int findFirst(const QString& field, const db::Value& value);

    // Heap bytes the rows take.
    std::size_t rowBytes() const { return rows_.byteSize(); }

    void addListener(DataControlListener* listener);
    void removeListener(DataControlListener* listener);

private:
    int requireCurrent() const;
    bool matches(int row, int field, const db::Value& value, const std::optional<QByteArray>& ascii) const;
    RowStore readRows(QStringList& fields);
    void takeRows(RowStore rows, QStringList fields, int current);
    template <typename F>
    void notify(F f);

    QString name_;
    QString path_;
    db::Database db_;
    bool ownDatabase_ = false;  // opened from path_
    RecordSource source_;
    bool haveRows_ = false;
    QStringList fields_;
    QHash<QString, int> fieldIndex_;  // lower-case name -> index
    RowStore rows_;
    int current_ = -1;
    std::vector<DataControlListener*> listeners_;
};
