/*
 * Calls a handler on a left click or a left double-click by installing an event filter on the
 * widget, or on the viewport of a scroll area, where its mouse events arrive. Each filter is
 * parented to its target, and it never swallows the event.
 */
#include "support/clickevents_qt.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), type_(type), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // A release counts only inside the widget's rect, so pressing and dragging off before
            // release runs nothing; double-clicks are not position-checked.
            if (type_ != QEvent::MouseButtonRelease ||
                (widget != nullptr &&
                 widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))) {
                handler_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

QWidget* mouseTarget(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        return area->viewport();
    }
    return widget;
}

}  // namespace

void onClick(QWidget* widget, std::function<void()> handler) {
    QWidget* target = mouseTarget(widget);
    target->installEventFilter(new ClickFilter(target, QEvent::MouseButtonRelease, std::move(handler)));
}

void onDoubleClick(QWidget* widget, std::function<void()> handler) {
    QWidget* target = mouseTarget(widget);
    target->installEventFilter(new ClickFilter(target, QEvent::MouseButtonDblClick, std::move(handler)));
}
