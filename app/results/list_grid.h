#pragma once

#include <QAbstractItemView>
#include <span>

#include "app/results/grid_column.h"

class QTableWidget;
class QWidget;

// The list grids of the ranking and the score printing: a read-only grid in a
// plain box, without row headings, whose column headings never take a click.
QTableWidget* MakeListGrid(QWidget* parent, QAbstractItemView::SelectionMode selection,
                           Qt::ScrollBarPolicy scrollBars);

// Empties `grid` and gives it `rows` rows under the headings of `columns`,
// the headings and every row `rowTwips` high, each column its own width.
void SetGridColumns(QTableWidget* grid, int rows, std::span<const GridColumn> columns,
                    int rowTwips);
