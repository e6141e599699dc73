#pragma once
// The program's backend for platform/ui.h: QMessageBox, QDialog::exec, QFileDialog,
// QDesktopServices and QApplication::processEvents.

#include <memory>

#include "platform/ui.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace ui {

std::unique_ptr<Backend> makeQtBackend();

// The windows the backend shows, made ready but not shown, so that tests can look at them.
// A message box: its text wraps anywhere, so that a long path or name shows whole.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, int style, const QString& title, QWidget* parent);
// The save dialog: it never asks itself before a file is replaced; its callers ask.
std::unique_ptr<QFileDialog> makeSaveDialog(const FileDialogRequest& request, QWidget* parent);

}  // namespace ui
