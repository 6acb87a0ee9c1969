/*
 * Lays out one white page of results and renders it in two ways: as widgets on the window, and
 * through PaintPage on a painter handed in. Both take their positions from the same twip constants
 * and share DrawRules. PaintPage reads the heading, the fonts and the cell texts back out of the
 * widgets, so the window must be loaded and its grid filled or hidden before the page is painted.
 */
#include "app/results/dispPreb.h"

#include <QLabel>
#include <QPainter>
#include <QTableWidget>

#include "app/core/globals.h"
#include "app/core/tavix01.h"
#include "app/results/list_grid.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

namespace {

using plat::TwipsToPixels;

constexpr int kPageWidth = 8790;
constexpr int kPageHeight = 12000;
constexpr int kGridLeft = 135, kGridTop = 735, kGridWidth = 8000;

// The two rules under the heading: (x1, x2, y, pixels wide), in twips.
struct Rule {
  int x1, x2, y, width;
};
constexpr Rule kRules[] = {{120, 8175, 555, 3}, {105, 8175, 615, 1}};

void DrawRules(QPainter& painter) {
  for (const Rule& rule : kRules) {
    // A flat cap ends each rule exactly at x2; a square one would lengthen it by half the pen
    // width at both ends.
    painter.setPen(QPen(Qt::black, rule.width, Qt::SolidLine, Qt::FlatCap));
    const int y = TwipsToPixels(rule.y);
    painter.drawLine(TwipsToPixels(rule.x1), y, TwipsToPixels(rule.x2), y);
  }
}

}  // namespace

dispPreb::dispPreb(QWidget* parent) : plat::Form(QStringLiteral("dispPreb"), parent) {
  setWindowFlags(Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  // The rules are painted on the form itself, beneath the client widget, so the client must not
  // fill its own background over them.
  client()->setAutoFillBackground(false);

  printlabel = new QLabel(QStringLiteral("印刷画面"), client());
  printlabel->setObjectName(QStringLiteral("printlabel"));
  QFont heading = plat::DesignFont(plat::kPMincho, 20.25, true);
  heading.setItalic(true);
  printlabel->setFont(heading);
  printlabel->setAttribute(Qt::WA_TranslucentBackground);
  printlabel->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(8040),
                          TwipsToPixels(390));

  GridList = MakeListGrid(client(), QAbstractItemView::NoSelection, Qt::ScrollBarAlwaysOff);
  GridList->hide();
}

QSize dispPreb::PageSize() { return {TwipsToPixels(kPageWidth), TwipsToPixels(kPageHeight)}; }

void dispPreb::onLoad() {
  // Without a main window the heading stays empty.
  printlabel->setText(gMainForm ? gMainForm->ProTitle->text() : QString());
  setFixedSize(PageSize());
  move(0, 0);
}

void dispPreb::HideGrid() { GridList->hide(); }

void dispPreb::FillGrid(const std::vector<std::array<QString, kPageCols>>& rows) {
  const auto& columns = PageColumns();
  // This empties the grid and sets its size, so it has to come before the cells are put in.
  SetGridColumns(GridList, static_cast<int>(rows.size()), columns, kPageRowTwips);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < kPageCols; ++c) {
      auto* cell = new QTableWidgetItem(rows[r][c]);
      cell->setTextAlignment(columns[c].cellAlignment());
      GridList->setItem(r, c, cell);
    }
  }
  // One line more than the rows, for the headings: 3 rows make a grid 4 lines high.
  const int lines = static_cast<int>(rows.size()) + 1;
  GridList->setGeometry(TwipsToPixels(kGridLeft), TwipsToPixels(kGridTop),
                        TwipsToPixels(kGridWidth), TwipsToPixels(lines * kPageLineTwips));
  GridList->show();
}

int dispPreb::Rows() const { return GridList->rowCount() + 1; }

QString dispPreb::TextMatrix(int row, int col) const {
  // Row 1 here is the table's row 0, since the table keeps its headings apart. A cell without an
  // item reads as empty text.
  const QTableWidgetItem* cell =
      row == 0 ? GridList->horizontalHeaderItem(col) : GridList->item(row - 1, col);
  return cell ? cell->text() : QString();
}

void dispPreb::paintEvent(QPaintEvent* event) {
  plat::Form::paintEvent(event);
  QPainter painter(this);
  // The rules are measured from the client's corner, as the child widgets are, while this painter
  // starts at the form's.
  painter.translate(client()->pos());
  DrawRules(painter);
}

void dispPreb::PaintPage(QPainter& painter) const {
  painter.fillRect(QRect(QPoint(0, 0), PageSize()), Qt::white);
  painter.setFont(printlabel->font());
  painter.setPen(Qt::black);
  painter.drawText(printlabel->geometry(), Qt::AlignLeft | Qt::AlignVCenter, printlabel->text());
  DrawRules(painter);
  // isHidden tells whether the grid itself was hidden; isVisible would also be false while the
  // window is not on screen.
  if (GridList->isHidden()) return;

  // A class list on paper: thin ruled cells, the heading row shaded.
  const auto& columns = PageColumns();
  const int left = TwipsToPixels(kGridLeft), top = TwipsToPixels(kGridTop);
  const int line = TwipsToPixels(kPageLineTwips);
  const int rows = Rows();
  painter.setFont(GridList->font());
  painter.fillRect(QRect(left, top, TwipsToPixels(kGridWidth), line), QColor(225, 225, 225));
  painter.setPen(QPen(Qt::black, 0.6));
  int x = left;
  for (int c = 0; c < kPageCols; ++c) {
    const int width = TwipsToPixels(columns[c].widthTwips);
    for (int r = 0; r < rows; ++r) {
      const QRect cell(x, top + r * line, width, line);
      painter.drawRect(cell);
      const Qt::Alignment align = r == 0 ? Qt::AlignCenter : columns[c].cellAlignment();
      painter.drawText(cell.adjusted(4, 0, -4, 0), align, TextMatrix(r, c));
    }
    x += width;
  }
  painter.setPen(QPen(Qt::black, 1.5));
  // The frame takes the sum of the rounded column widths, so its right edge meets the last cell's.
  painter.drawRect(QRect(left, top, x - left, rows * line));
}
