#pragma once
// The block progress bar of the XML load: a label whose text grows by one block per step, shows a
// smiling face as its 38th character and starts again after its 39th.

#include <QString>

namespace progressbar {

inline const QChar kBlock = QChar(0x25A0);  // a filled square
inline const QChar kFace = QChar(0x263A);   // a smiling face

// The bar's text one step further.
QString tick(const QString& bar);
// The bar shown full at the end of a load: 35 blocks more.
QString full(const QString& bar);

}  // namespace progressbar
