#include "propertyeditor/propertyform_qt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace propertyform {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QLabel* redNote(QWidget* parent, const QString& text) {
    auto* note = new QLabel(text, parent);
    note->setStyleSheet(QStringLiteral("color: #FF0000;"));
    note->setWordWrap(true);
    return note;
}

void makeBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    // Only the caption is bold: a style sheet on the title leaves the children's font alone.
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; } QGroupBox * { font-weight: normal; }"));
    return box;
}

void cityStateZip(QGridLayout* grid, int row, QWidget* parent, QWidget* city, QWidget* state, QWidget* zip) {
    threeInRow(grid, row, parent, {QStringLiteral("City:"), QStringLiteral("St:"), QStringLiteral("Zip:")},
               {city, state, zip});
}

void threeInRow(QGridLayout* grid, int row, QWidget* parent, const QStringList& captions,
                const std::vector<QWidget*>& fields) {
    for (int i = 0; i < 3 && i < static_cast<int>(fields.size()); ++i) {
        grid->addWidget(caption(parent, captions.value(i)), row, 2 * i);
        grid->addWidget(fields[static_cast<std::size_t>(i)], row, 2 * i + 1);
    }
}

}  // namespace propertyform
