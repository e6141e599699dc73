#pragma once
// The program's backend for platform/ui.h: QMessageBox, QDialog::exec, QFileDialog,
// QDesktopServices and QApplication::processEvents.

#include "platform/ui.h"

namespace ui {

std::unique_ptr<Backend> makeQtBackend();

}  // namespace ui
