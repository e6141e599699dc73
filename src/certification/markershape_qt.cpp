/*
 * Draws a circle or a bar filled with one colour and outlined in the palette's window-text colour.
 * An unset fill falls back to the palette's button colour.
 */
#include "certification/markershape_qt.h"

#include <QPainter>

MarkerShape::MarkerShape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    if (kind_ == Kind::Circle) {
        setFixedSize(17, 13);  // 255 by 195 twips
    } else {
        // HudBarStrip later sets each bar's size from its tab's width.
        setFixedSize(120, 8);
    }
    // A blinking marker keeps its place: nothing around it moves while it is hidden.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void MarkerShape::setFillColor(const QColor& colour) {
    // Repaints only when the colour actually changes.
    if (fill_ != colour) {
        fill_ = colour;
        update();
    }
}

QSize MarkerShape::sizeHint() const { return kind_ == Kind::Circle ? QSize(17, 13) : QSize(120, 6); }

void MarkerShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(fill_.isValid() ? fill_ : palette().color(QPalette::Button));
    // The half-pixel inset keeps the 1-pixel outline inside the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::Circle) {
        painter.drawEllipse(area);
    } else {
        painter.drawRect(area);
    }
}
