#pragma once
// The colours the forms give their fields: required fields are yellow while empty; once filled,
// an entry field takes the window colour and a read-only display field the button face.

#include <QColor>
#include <QPalette>

class QWidget;

inline const QColor kRequiredYellow(0xFF, 0xFF, 0xC0);
// Information that is requested, or missing: light blue.
inline const QColor kRequestedBlue(0xC0, 0xFF, 0xFF);

// Gives the field's background the colour of `role` as the application's palette has it.
void gSetFieldBackground(QWidget& field, QPalette::ColorRole role);
void gSetFieldBackground(QWidget& field, const QColor& colour);

// Yellow while `empty`, otherwise the colour of `filled`.
void gColourRequired(QWidget& field, bool empty, QPalette::ColorRole filled = QPalette::Base);

// The background the field shows now.
QColor gFieldBackground(const QWidget& field);
