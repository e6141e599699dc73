/*
 * Sets and reads a field's background through the Base role of its palette. gColourRequired
 * chooses between the required yellow and a palette role from its empty flag.
 */
#include "common/fieldcolours_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

void gSetFieldBackground(QWidget& field, const QColor& colour) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, colour);
    if (qobject_cast<QComboBox*>(&field) != nullptr) {
        // A list-only combo paints its face with the button colour.
        palette.setColor(QPalette::Button, colour);
    }
    field.setPalette(palette);
}

void gSetFieldBackground(QWidget& field, QPalette::ColorRole role) {
    // The colour comes from the application's palette, not the field's own, so an earlier tint of
    // the field does not carry over.
    gSetFieldBackground(field, QApplication::palette().color(role));
}

void gColourRequired(QWidget& field, bool empty, QPalette::ColorRole filled) {
    if (empty) {
        gSetFieldBackground(field, kRequiredYellow);
    } else {
        gSetFieldBackground(field, filled);
    }
}

QColor gFieldBackground(const QWidget& field) { return field.palette().color(QPalette::Base); }
