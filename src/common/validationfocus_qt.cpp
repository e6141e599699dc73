/*
 * Raises and activates the first top-level widget named "frmValidation", and only if it is
 * visible.
 */
#include "common/validationfocus_qt.h"

#include <QApplication>
#include <QWidget>

void gFocusValidationWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmValidation") && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return;
        }
    }
}
