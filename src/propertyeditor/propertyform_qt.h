#pragma once
// Small builders the property editor and the affiliate dialogs share for their frames and rows.

#include <QString>
#include <QStringList>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace propertyform {

// A caption beside a field.
QLabel* caption(QWidget* parent, const QString& text);
// The red note of a frame (the required-field note).
QLabel* redNote(QWidget* parent, const QString& text);
void makeBold(QWidget* widget);
// A frame; its caption turns bold with boldFrameCaptions.
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption);
// Once a window is built: every frame's caption bold, the fields inside in the plain face unless
// they chose their own.
void boldFrameCaptions(QWidget& form);

// "City:" city "St:" state "Zip:" zip on one row of a six-column grid.
void cityStateZip(QGridLayout* grid, int row, QWidget* parent, QWidget* city, QWidget* state, QWidget* zip);
// Three captions and fields on one row of a six-column grid.
void threeInRow(QGridLayout* grid, int row, QWidget* parent, const QStringList& captions,
                const std::vector<QWidget*>& fields);

}  // namespace propertyform
