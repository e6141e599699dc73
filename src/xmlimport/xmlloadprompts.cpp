/*
 * Gives DecliningPrompts its message-box answer, the declining choice for the style's button set.
 */
#include "xmlimport/xmlloadprompts.h"

#include "platform/ui.h"

int DecliningPrompts::msgBox(const QString& /*text*/, int style, const QString& /*title*/) {
    // The mask drops the icon bits, so only the button set picks the answer.
    switch (style & ui::ButtonsMask) {
        case ui::vbYesNo:
        case ui::vbYesNoCancel:
            return ui::vbNo;
        case ui::vbOKCancel:
        case ui::vbRetryCancel:
            return ui::vbCancel;
        case ui::vbAbortRetryIgnore:
            return ui::vbAbort;
        default:
            return ui::vbOK;
    }
}
