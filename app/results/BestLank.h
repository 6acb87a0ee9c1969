#pragma once

#include "platform/ui/form.h"

class QTableWidget;

// The ranking window: the best 20 saved results of the open problem file's
// score file, ranks shared between equal points. It has no buttons; its
// close box unloads it, so every showing ranks the file afresh.
class BestLank : public plat::Form {
  Q_OBJECT
 public:
  BestLank();

  // Lays out the grid, ranks the score file and fills the rows.
  void set_grid();

  // The text of a grid cell; row 0 holds the headings, column 0 the ranks.
  QString TextMatrix(int row, int col) const;

  // Row 0 is the table's header, so the headings stay while the ranks scroll.
  QTableWidget* GridList;

 protected:
  void onLoad() override;
};
