#pragma once

#include <QString>

// A column of the results windows' list grids: its heading, its width in
// twips and where its cells put their text.
struct GridColumn {
  QString heading;
  int widthTwips;
  bool centred;  // else left-aligned; every heading is centred

  Qt::Alignment cellAlignment() const {
    return (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
  }
};
