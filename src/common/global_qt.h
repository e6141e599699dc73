#pragma once
// Shared procedures that act on windows and fields.

class QWidget;

// Selects the text of the field that has just received the focus, from its start up to its 100th
// character. `field` defaults to the widget that has the focus; a widget without a text selection
// (grid, check box) keeps its state.
void gSelText(QWidget* field = nullptr);

// Takes the close button (and the window manager's close command) away from a window, so that it
// closes only through its own buttons. `revert` true gives the button back.
void gRemoveCloseMenu(QWidget& form, bool revert);
