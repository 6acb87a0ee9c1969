// The raising game's pictures as the program loads them from its resources.

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSheets = 12;
constexpr int kCell = 50;

QImage Picture(const QString& name) {
  return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
}

QImage Sheet(int kind) { return Picture(QStringLiteral("char_%1.png").arg(kind)); }

int Brightness(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }

// The lit pixels of one cell: how many, the box around them and their centre, in cell
// coordinates. The centre is the mean, so a thin mark beside the figure hardly moves it.
struct Figure {
  int lit = 0;
  QRect box;
  QPointF centre;
};

Figure Measure(const QImage& sheet, int column, int row) {
  Figure f;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (Brightness(sheet.pixel(column * kCell + x, row * kCell + y)) <= 24) continue;
      ++f.lit;
      f.box |= QRect(x, y, 1, 1);
      f.centre += QPointF(x + 0.5, y + 0.5);
    }
  }
  if (f.lit) f.centre /= f.lit;
  return f;
}

std::string Describe(const Figure& f) {
  return " box " + std::to_string(f.box.left()) + "," + std::to_string(f.box.top()) + " .. " +
         std::to_string(f.box.right()) + "," + std::to_string(f.box.bottom()) + " centre " +
         std::to_string(f.centre.x()) + "," + std::to_string(f.centre.y());
}

std::string Where(int kind, int column, int row) {
  return "char_" + std::to_string(kind) + " column " + std::to_string(column) + " row " +
         std::to_string(row);
}

// The view shows a single cell on black: each must hold a figure of its own, centred and
// clear of the cell's edge, with the edge itself black so no neighbour bleeds in.
TEST(ArtTest, EveryCellHoldsACentredFigureOnBlack) {
  for (int kind = 0; kind < kSheets; ++kind) {
    const QImage sheet = Sheet(kind);
    ASSERT_EQ(sheet.size(), QSize(200, 200)) << "char_" << kind;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        const Figure f = Measure(sheet, column, row);
        const std::string where = Where(kind, column, row) + Describe(f);
        EXPECT_GE(f.lit, 150) << where;
        EXPECT_TRUE(QRect(2, 2, kCell - 4, kCell - 4).contains(f.box)) << where;
        EXPECT_LE(std::abs(f.centre.x() - kCell / 2), 3) << where;
        EXPECT_LE(std::abs(f.centre.y() - kCell / 2), 6) << where;
      }
    }
  }
}

// Rows are poses and columns stages: no two cells of a sheet may be the same picture.
TEST(ArtTest, NoTwoCellsOfASheetAreAlike) {
  for (int kind = 0; kind < kSheets; ++kind) {
    const QImage sheet = Sheet(kind);
    ASSERT_FALSE(sheet.isNull()) << "char_" << kind;
    for (int a = 0; a < 16; ++a) {
      for (int b = a + 1; b < 16; ++b) {
        const QImage ca = sheet.copy(a % 4 * kCell, a / 4 * kCell, kCell, kCell);
        const QImage cb = sheet.copy(b % 4 * kCell, b / 4 * kCell, kCell, kCell);
        EXPECT_TRUE(ca != cb) << Where(kind, a % 4, a / 4) << " and column " << b % 4 << " row "
                              << b / 4;
      }
    }
  }
}

// From the fourth year on a kind grows with every column, in every pose.
TEST(ArtTest, KindsGrowFromColumnToColumn) {
  for (int kind = 1; kind < kSheets; ++kind) {
    const QImage sheet = Sheet(kind);
    ASSERT_FALSE(sheet.isNull()) << "char_" << kind;
    for (int row = 0; row < 4; ++row) {
      for (int column = 1; column < 4; ++column) {
        EXPECT_GT(Measure(sheet, column, row).lit, Measure(sheet, column - 1, row).lit * 1.1)
            << Where(kind, column, row);
      }
    }
  }
}

// White text lies on the stage-end picture, stretched from 400 x 300 to 310 x 171: the
// picture must stay dark under the message, the labels and the button.
TEST(ArtTest, StageEndBackIsDarkUnderTheText) {
  const QImage back = Picture(QStringLiteral("endstage_back.png"));
  ASSERT_EQ(back.size(), QSize(400, 300));
  const QRect under_text[] = {{15, 20, 290, 18}, {15, 50, 80, 18}, {15, 80, 80, 18}};
  for (const QRect& shown : under_text) {
    const QRect r(shown.x() * 400 / 310, shown.y() * 300 / 171, shown.width() * 400 / 310,
                  shown.height() * 300 / 171);
    double sum = 0;
    int brightest = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) {
        const int b = qGray(back.pixel(x, y));
        sum += b;
        brightest = std::max(brightest, b);
      }
    }
    EXPECT_LT(sum / (r.width() * r.height()), 90) << shown.x() << "," << shown.y();
    EXPECT_LT(brightest, 200) << shown.x() << "," << shown.y();
  }
}

}  // namespace
