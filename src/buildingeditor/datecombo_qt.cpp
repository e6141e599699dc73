/*
 * A date box that shows its minimum, one day before the first allowed date, as a blank and reads
 * it back as a null value, meaning no date. Delete and Backspace can return the box to that blank,
 * and the calendar of an empty box opens on today's month.
 */
#include "buildingeditor/datecombo_qt.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/clock.h"

DateCombo::DateCombo(const QDate& first, const QDate& last, QWidget* parent) : QDateEdit(parent) {
    // The day before the first date stands for "no date".
    setDateRange(first.addDays(-1), last);
    // Qt shows the special value text at the minimum date; a single space makes it look empty.
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(QStringLiteral("M/d/yyyy"));
    setCalendarPopup(true);
    calendarWidget()->installEventFilter(this);
    clear();
}

void DateCombo::clear() { setDate(minimumDate()); }

db::Value DateCombo::value() const { return isEmpty() ? db::Value() : db::Value(date()); }

void DateCombo::setValue(const db::Value& value) {
    const QDate stored = value.toDate();
    // Invalid dates and dates outside the range clear the box, so a stored date equal to the day
    // before the first date also reads back as no date.
    if (stored.isValid() && stored > minimumDate() && stored <= maximumDate()) {
        setDate(stored);
    } else {
        clear();
    }
}

void DateCombo::keyPressEvent(QKeyEvent* event) {
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    // Delete or Backspace on an empty box, or with its whole text selected, clears the box to no
    // date instead of erasing a single digit.
    if (erase && (isEmpty() || lineEdit()->selectedText() == lineEdit()->text())) {
        clear();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

bool DateCombo::eventFilter(QObject* watched, QEvent* event) {
    // An empty box's calendar would otherwise open on the month of the minimum date, so it is
    // turned to today's month.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty()) {
        const QDate today = appclock::today();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}
