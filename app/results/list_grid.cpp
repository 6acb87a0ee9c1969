/*
 * Builds the look of a list grid once and sets its columns anew for each filling. MakeListGrid
 * fixes what stays, such as fonts, frame and selection; SetGridColumns wipes the contents and
 * sizes everything from twips, so cells go in after it.
 */
#include "app/results/list_grid.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

QTableWidget* MakeListGrid(QWidget* parent, QAbstractItemView::SelectionMode selection,
                           Qt::ScrollBarPolicy scrollBars) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QStringLiteral("GridList"));
  grid->setFont(plat::DesignFont(plat::kPGothic, 9));
  grid->horizontalHeader()->setFont(plat::DesignFont(plat::kPGothic, 9));
  grid->setFrameStyle(QFrame::Box | QFrame::Plain);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(selection);
  grid->setHorizontalScrollBarPolicy(scrollBars);
  grid->setVerticalScrollBarPolicy(scrollBars);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->horizontalHeader()->setHighlightSections(false);
  return grid;
}

void SetGridColumns(QTableWidget* grid, int rows, std::span<const GridColumn> columns,
                    int rowTwips) {
  const int rowHeight = plat::TwipsToPixels(rowTwips);
  const int count = static_cast<int>(columns.size());
  // Takes the cells and headings away but keeps the row and column counts, which are set next.
  grid->clear();
  grid->setRowCount(rows);
  grid->setColumnCount(count);
  QHeaderView* top = grid->horizontalHeader();
  top->setFixedHeight(rowHeight);
  // Without this the style's minimum size could make a low row or narrow column larger than asked;
  // the side header needs the same.
  top->setMinimumSectionSize(0);
  // Fixed stops the user from dragging the sizes; setColumnWidth still works.
  top->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* side = grid->verticalHeader();
  side->setMinimumSectionSize(0);
  side->setSectionResizeMode(QHeaderView::Fixed);
  side->setDefaultSectionSize(rowHeight);
  for (int c = 0; c < count; ++c) {
    grid->setColumnWidth(c, plat::TwipsToPixels(columns[c].widthTwips));
    auto* heading = new QTableWidgetItem(columns[c].heading);
    heading->setTextAlignment(Qt::AlignCenter);
    grid->setHorizontalHeaderItem(c, heading);
  }
}
