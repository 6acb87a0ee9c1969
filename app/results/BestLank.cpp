#include "app/results/BestLank.h"

#include <QHeaderView>
#include <QTableWidget>

#include "app/results/ranking_grid.h"
#include "app/results/results_globals.h"
#include "app/results/score_file.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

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

Qt::Alignment AlignmentOf(bool centred) {
  return (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

BestLank::BestLank() : plat::Form(QStringLiteral("BestLank")) {
  setWindowTitle(QStringLiteral("ベストランキング表示（上位２０）"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  GridList = new QTableWidget(client());
  GridList->setObjectName(QStringLiteral("GridList"));
  GridList->setFont(plat::DesignFont(plat::kPGothic, 9));
  GridList->horizontalHeader()->setFont(plat::DesignFont(plat::kPGothic, 9));
  GridList->setFrameStyle(QFrame::Box | QFrame::Plain);
  GridList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridList->setSelectionMode(QAbstractItemView::SingleSelection);
  GridList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GridList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GridList->verticalHeader()->hide();
  GridList->horizontalHeader()->setSectionsClickable(false);
  GridList->horizontalHeader()->setHighlightSections(false);
  GridList->setCornerButtonEnabled(false);
}

void BestLank::onLoad() {
  set_grid();
  setClientSize(kClientWidth, kClientHeight);
  plat::PlaceOnScreen(*this, 2.0 / 5.0, 1.0 / 5.0);
}

void BestLank::set_grid() {
  const auto& columns = RankingColumns();
  const int rowHeight = plat::TwipsToPixels(kRankingRowTwips);
  GridList->clear();
  GridList->setRowCount(kRankingRows - 1);
  GridList->setColumnCount(kRankingCols);
  QHeaderView* top = GridList->horizontalHeader();
  top->setFixedHeight(rowHeight);
  top->setMinimumSectionSize(0);
  top->setSectionResizeMode(QHeaderView::Fixed);
  QHeaderView* side = GridList->verticalHeader();
  side->setMinimumSectionSize(0);
  side->setSectionResizeMode(QHeaderView::Fixed);
  side->setDefaultSectionSize(rowHeight);
  for (int c = 0; c < kRankingCols; ++c) {
    GridList->setColumnWidth(c, plat::TwipsToPixels(columns[c].widthTwips));
    auto* heading = new QTableWidgetItem(columns[c].heading);
    heading->setTextAlignment(Qt::AlignCenter);
    GridList->setHorizontalHeaderItem(c, heading);
  }
  GridList->setGeometry(0, kGridTop, kGridWidth, kGridHeight);

  MakeRanking();

  const auto ranks = CompetitionRanks(gRank);
  const QBrush fixedCell = GridList->palette().button();
  for (int i = 1; i < kRankingRows; ++i) {
    const auto texts = RankingRow(ranks[i - 1], gRank[i]);
    for (int c = 0; c < kRankingCols; ++c) {
      auto* cell = new QTableWidgetItem(texts[c]);
      cell->setTextAlignment(AlignmentOf(columns[c].centred));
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
