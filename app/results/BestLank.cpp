#include "app/results/BestLank.h"

#include <QTableWidget>

#include "app/results/list_grid.h"
#include "app/results/ranking_grid.h"
#include "app/results/results_globals.h"
#include "app/results/score_file.h"

namespace {

// The grid: at 0, 15 twips, 9000 wide (the columns and a scroll bar) and
// 4800 high (16 rows), so the rows below scroll.
constexpr int kGridTop = 1;
constexpr int kGridWidth = 600;
constexpr int kGridHeight = 320;
// The design gives the window the grid's size plus 100 twips each way. Taken
// as its outer size, the title bar would hide the grid's last row and the
// foot of its scroll bar, so the inner area gets that size instead.
constexpr int kClientWidth = 606;
constexpr int kClientHeight = 326;

}  // namespace

BestLank::BestLank() : plat::Form(QStringLiteral("BestLank")) {
  setWindowTitle(QStringLiteral("ベストランキング表示（上位２０）"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  GridList = MakeListGrid(client(), QAbstractItemView::SingleSelection, Qt::ScrollBarAsNeeded);
  GridList->setCornerButtonEnabled(false);
}

void BestLank::onLoad() {
  set_grid();
  setClientSize(kClientWidth, kClientHeight);
  plat::PlaceOnScreen(*this, 2.0 / 5.0, 1.0 / 5.0);
}

void BestLank::set_grid() {
  const auto& columns = RankingColumns();
  SetGridColumns(GridList, kRankingRows - 1, columns, kRankingRowTwips);
  GridList->setGeometry(0, kGridTop, kGridWidth, kGridHeight);

  MakeRanking();

  const auto ranks = CompetitionRanks(gRank);
  const QBrush fixedCell = GridList->palette().button();
  for (int i = 1; i < kRankingRows; ++i) {
    const auto texts = RankingRow(ranks[i - 1], gRank[i]);
    for (int c = 0; c < kRankingCols; ++c) {
      auto* cell = new QTableWidgetItem(texts[c]);
      cell->setTextAlignment(columns[c].cellAlignment());
      if (c == 0) {
        // The rank column is the grid's fixed column: shaded, never selected.
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(fixedCell);
      } else {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      GridList->setItem(i - 1, c, cell);
    }
  }
}

QString BestLank::TextMatrix(int row, int col) const {
  const QTableWidgetItem* cell =
      row == 0 ? GridList->horizontalHeaderItem(col) : GridList->item(row - 1, col);
  return cell ? cell->text() : QString();
}
