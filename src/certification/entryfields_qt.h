#pragma once
// What the unit form's fields share: their colours (yellow for a required entry that is empty,
// light blue for empty data that HUD requests, the system colours otherwise), key filters that
// drop refused characters, focus notifications, and code combos that show a code list's display
// texts and yield its codes.

#include <QColor>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;
class DataControl;

namespace entryfields {

QColor requiredColour();      // yellow
QColor hudRequestedColour();  // light blue
QColor windowColour();        // the system window background: a filled field
QColor buttonFaceColour();    // the system button face: frames, boxes and options holding an answer
QColor buttonTextColour();
QColor darkShadowColour();  // the system 3-D dark shadow: labels of fields that do not apply

// A control's background (text fields, combos, check boxes, option buttons and frames alike).
void setBackColour(QWidget* control, const QColor& colour);
QColor backColour(const QWidget* control);
void setForeColour(QWidget* control, const QColor& colour);
QColor foreColour(const QWidget* control);

// Character codes as the filters see them: Backspace 8, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24.
inline constexpr int kBackspace = 8;
inline constexpr int kCtrlC = 3;
inline constexpr int kCtrlV = 22;
inline constexpr int kCtrlX = 24;
bool isDigitKey(int code);
bool isClipboardKey(int code);  // Ctrl+C, Ctrl+V or Ctrl+X

// Drops every typed character whose code `accept` refuses. Enter, Esc and Tab always reach the
// window; keys that type nothing (arrows, Delete) are not filtered.
void filterKeys(QWidget* field, std::function<bool(int code)> accept);

// Calls `got` when the control receives the focus and `lost` when it loses it (either may be empty).
void onFocus(QWidget* control, std::function<void()> got, std::function<void()> lost = {});

// Fills a code combo from its data control's rows (Display shown, Code kept), with no row chosen.
void fillCodeCombo(QComboBox* combo, DataControl& list);
// The code of the chosen row; "" when none is chosen.
QString comboCode(const QComboBox* combo);
// Chooses the first row whose code equals `code`, letter case aside; false (and the combo as it
// was) when none does.
bool selectCode(QComboBox* combo, const QString& code);

}  // namespace entryfields
