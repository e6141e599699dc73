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
    return box;
}

void boldFrameCaptions(QWidget& form) {
    const QList<QGroupBox*> frames = form.findChildren<QGroupBox*>();
    for (QGroupBox* frame : frames) {
        makeBold(frame);
    }
    // A frame's font passes to its fields; those that chose no face of their own keep the plain one.
    QFont plain = form.font();
    plain.setBold(false);  // explicitly plain, or it would resolve to the frame's bold
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(widget) == nullptr && !widget->testAttribute(Qt::WA_SetFont)) {
            for (QWidget* up = widget->parentWidget(); up != nullptr && up != &form; up = up->parentWidget()) {
                if (qobject_cast<QGroupBox*>(up) != nullptr) {
                    widget->setFont(plain);
                    break;
                }
            }
        }
    }
}

void cityStateZip(QGridLayout* grid, int row, QWidget* parent, QWidget* city, QWidget* state, QWidget* zip) {
    threeInRow(grid, row, parent, {QStringLiteral("City:"), QStringLiteral("St:"), QStringLiteral("Zip:")},
               {city, state, zip});
    // A state box of a few letters stands beside its caption, not across the column.
    grid->setAlignment(state, Qt::AlignLeft);
}

void threeInRow(QGridLayout* grid, int row, QWidget* parent, const QStringList& captions,
                const std::vector<QWidget*>& fields) {
    for (int i = 0; i < 3 && i < static_cast<int>(fields.size()); ++i) {
        grid->addWidget(caption(parent, captions.value(i)), row, 2 * i);
        grid->addWidget(fields[static_cast<std::size_t>(i)], row, 2 * i + 1);
    }
}

}  // namespace propertyform
