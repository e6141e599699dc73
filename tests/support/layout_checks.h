#pragma once
// Checks on a shown window whose size is fixed: with this system's fonts no wrapped text may be
// cut short, no button caption clipped and no frame's title run past its frame; a grid's column
// header runs the whole width of the grid.

#include <QWidget>

class QTableView;

void expectNothingCutOff(const QWidget& window);
// Where the grid's columns end short of its right edge, the header bar still reaches that edge:
// what is drawn there looks like the header, not like the empty grid below it.
void expectHeaderSpansGrid(const QTableView& grid);
