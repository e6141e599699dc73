#pragma once
// Checks on a shown window whose size is fixed: with this system's fonts no wrapped text may be
// cut short, no button caption clipped and no frame's title run past its frame.

#include <QWidget>

void expectNothingCutOff(const QWidget& window);
