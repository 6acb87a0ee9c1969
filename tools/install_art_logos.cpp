// The maker's logo in flames and the "Present" tile.

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "art_paint.h"
#include "install_art.h"

namespace install_art {
namespace {

// Heat from 0 (black) through dark red, red, orange and yellow to white.
QColor FireColour(double heat) {
  static const struct {
    double at;
    int r, g, b;
  } kStops[] = {{0.0, 0, 0, 0},      {0.22, 96, 0, 0},     {0.45, 210, 30, 0},
                {0.65, 255, 120, 0}, {0.85, 255, 215, 40}, {1.0, 255, 255, 210}};
  heat = std::clamp(heat, 0.0, 1.0);
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (heat <= kStops[i].at) {
      const auto& a = kStops[i - 1];
      const auto& b = kStops[i];
      const double t = (heat - a.at) / (b.at - a.at);
      return QColor(int(a.r + (b.r - a.r) * t), int(a.g + (b.g - a.g) * t),
                    int(a.b + (b.b - a.b) * t));
    }
  }
  return QColor(255, 255, 210);
}

// Flames rising from the letters: heat spreads upwards and cools, the
// letters feeding it every step. Columns wrap round, so tiles side by side
// burn on without a seam.
std::vector<double> Burn(const QImage& mask, int steps) {
  const int w = mask.width(), h = mask.height();
  std::vector<double> heat(size_t(w) * h, 0.0);
  art::Rng rng(0x70F3u);
  auto at = [&](int x, int y) -> double& { return heat[size_t(y) * w + size_t((x + w) % w)]; };
  // Some columns cool slower than others: there the flames lick higher.
  std::vector<double> cooling(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    const double wave = std::sin(x * 0.61) + 0.6 * std::sin(x * 1.37 + 1.0);
    cooling[size_t(x)] = 0.10 + 0.05 * wave + 0.04 * rng.Next();
  }
  for (int step = 0; step < steps; ++step) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (qAlpha(mask.pixel(x, y)) > 128) at(x, y) = 0.7 + 0.3 * rng.Next();
      }
    }
    std::vector<double> next(heat.size(), 0.0);
    for (int y = 0; y + 2 < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const double sum = at(x - 1, y + 1) + at(x, y + 1) + at(x + 1, y + 1) + at(x, y + 2);
        const double cool = cooling[size_t(x)] * (0.4 + 1.2 * rng.Next());
        next[size_t(y) * w + x] = std::max(0.0, sum / 4.0 - cool);
      }
    }
    heat.swap(next);
  }
  return heat;
}

}  // namespace

QImage MakeTovenSoft() {
  const int w = 125, h = 32;
  const QFont font = art::Font("IPAGothic", 22, true);
  const QPainterPath text =
      art::FittedText(QStringLiteral("TOVENSOFT"), font, QRectF(4, 13, w - 8, 17));

  QImage mask = art::NewImage(w, h);
  {
    QPainter p(&mask);
    art::Smooth(p);
    p.fillPath(text, Qt::white);
  }
  const std::vector<double> heat = Burn(mask, 60);
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) image.setPixelColor(x, y, FireColour(heat[size_t(y) * w + x]));
  }
  // The letters on top: white-hot at their foot, orange at their head.
  QPainter p(&image);
  art::Smooth(p);
  const QRectF box = text.boundingRect();
  QLinearGradient glow(0, box.top(), 0, box.bottom());
  glow.setColorAt(0.0, QColor(255, 140, 0));
  glow.setColorAt(0.55, QColor(255, 220, 50));
  glow.setColorAt(1.0, QColor(255, 255, 220));
  art::DrawOutlinedText(p, text, glow, QColor(150, 20, 0), 2.2, QColor(0, 0, 0, 0), QPointF(0, 0));
  return image;
}

QImage MakePresent() {
  const int w = 130, h = 55;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  art::Smooth(p);
  QFont font = art::Font("IPAPMincho", 22, true);
  font.setItalic(true);
  // Two rows, the lower one shifted by half a tile, laid like bricks; the
  // word of the lower row is drawn once more a tile to each side, so what
  // runs over one edge comes back in at the other.
  const QPainterPath upper =
      art::FittedText(QStringLiteral("Present"), font, QRectF(20, 3, w - 40, 22));
  const QPainterPath lower = upper.translated(w / 2.0, 27.5);
  QLinearGradient green(0, 0, 0, h / 2.0);
  green.setSpread(QGradient::RepeatSpread);
  green.setColorAt(0.0, QColor(170, 255, 150));
  green.setColorAt(0.5, QColor(40, 220, 60));
  green.setColorAt(1.0, QColor(0, 120, 30));
  for (const QPainterPath& word : {upper, lower, lower.translated(-w, 0)}) {
    art::DrawOutlinedText(p, word, green, QColor(0, 60, 10), 2.0, QColor(0, 0, 0, 0), QPointF());
  }
  return image;
}

}  // namespace install_art
