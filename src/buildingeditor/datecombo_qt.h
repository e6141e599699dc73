#pragma once
// A date field with a drop-down calendar that may also be empty (a Null date): it shows nothing
// then, Delete or Backspace over the whole text empties it, and the calendar opens on the
// present month.

#include <QDateEdit>

#include "platform/db/value.h"

class DateCombo : public QDateEdit {
public:
    DateCombo(const QDate& first, const QDate& last, QWidget* parent = nullptr);

    bool isEmpty() const { return date() == minimumDate(); }
    void clear() override;
    // A date, or Null when empty.
    db::Value value() const;
    // A date within the range, or empty for Null and any other value.
    void setValue(const db::Value& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
