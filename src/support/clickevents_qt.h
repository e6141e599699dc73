#pragma once
// Clicks and double-clicks on controls that have no such signal of their own (labels used as
// links, headings with a hidden double-click, read-only text boxes).

#include <QWidget>
#include <functional>

// Runs `handler` when the left button is released over `widget` after a press on it.
void onClick(QWidget* widget, std::function<void()> handler);
// Runs `handler` on a double-click on `widget` (for a scroll area such as a text box, on its
// viewport).
void onDoubleClick(QWidget* widget, std::function<void()> handler);
