#pragma once
// The missing-information window lists what the report file lacks; the editors give it the focus
// when they close, so that it lists the file as the editor left it.

// Raises and activates the missing-information window when it is open and shown; otherwise
// (closed, or loaded hidden by the transfer command) does nothing.
void gFocusValidationWindow();
