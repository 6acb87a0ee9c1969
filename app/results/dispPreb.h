#pragma once

#include <array>
#include <vector>

#include "app/results/score_pages.h"
#include "platform/ui/form.h"

class QLabel;
class QPainter;
class QTableWidget;

// The print view: the white page inside the printing window, a heading over
// two rules and the list grid of one page of hits. It is printed as it
// stands, drawn afresh on the printer at the page's true size.
class dispPreb : public plat::Form {
  Q_OBJECT
 public:
  explicit dispPreb(QWidget* parent = nullptr);

  // Fills the grid with `rows` under the headings and shows it; nothing
  // but the headings when `rows` is empty.
  void FillGrid(const std::vector<std::array<QString, kPageCols>>& rows);
  void HideGrid();

  // The text of a grid cell; row 0 holds the headings.
  QString TextMatrix(int row, int col) const;
  int Rows() const;

  // Draws the page as paper shows it: heading, rules and, when shown, the grid.
  void PaintPage(QPainter& painter) const;

  // The page in pixels: 8790 x 12000 twips.
  static QSize PageSize();

  QLabel* printlabel;
  QTableWidget* GridList;

 protected:
  void onLoad() override;
  void paintEvent(QPaintEvent* event) override;
};
