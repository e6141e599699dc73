#pragma once
// Checks on a shown window whose size is fixed: with this system's fonts no wrapped text may be
// cut short and no button caption clipped.

#include <QWidget>

void expectNothingCutOff(const QWidget& window);
