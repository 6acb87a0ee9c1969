/*
 * Turns the project's background settings into modes, colours and pixel positions, without drawing
 * anything itself. ChooseBackMode maps the keyword to a mode, and the other functions supply the
 * geometry or colour that a mode needs. They keep no state between calls, so each result depends
 * on the arguments alone.
 */
#include "install/common/background_paint.h"

#include <algorithm>
#include <cmath>

Rgb RgbOfWinColour(qint32 colour) {
  // Unsigned, so that the shifts bring in no sign bits. 0x00FF8000 gives red 0, green 128, blue
  // 255.
  const auto c = static_cast<quint32>(colour);
  return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

BackChoice ChooseBackMode(const QString& keyword) {
  static const struct {
    const char16_t* keyword;
    BackMode mode;
  } kModes[] = {
      {u"単色塗りつぶし", BackMode::Solid},
      {u"赤色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientR},
      {u"緑色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientG},
      {u"青色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientB},
      {u"黄色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientY},
      {u"紫色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientP},
      {u"並べて表示", BackMode::Tile},
      {u"中央に表示", BackMode::Centre},
      {u"比率を保ったまま拡大表示", BackMode::Proportional},
      {u"画面全体に拡大表示", BackMode::FullStretch},
  };
  for (const auto& m : kModes) {
    if (keyword == QStringView(m.keyword)) return {m.mode, QString()};
  }
  static const char16_t* const kBuiltIn[] = {
      u"SETUPA",  u"SETUPB",  u"SETUPC",  u"SETUPD",  u"SETUPE",  u"SETUPF",   u"ZORVEKA",
      u"ZORVEKB", u"ZORVEKC", u"ZORVEKD", u"ZORVEKE", u"ZORVEKF", u"TOVENSOFT"};
  for (const char16_t* name : kBuiltIn) {
    if (keyword == QStringView(name)) return {BackMode::BuiltIn, keyword};
  }
  // The keyword is written "Present"; the picture is named PRESENT.
  if (keyword == u"Present") return {BackMode::BuiltIn, QStringLiteral("PRESENT")};
  return {};
}

std::array<WinRect, kBandCount> GradientBands(int width, int height) {
  // Height 500 gives h = 7: band 64 starts at 441 and is stretched to 500, so it is 59 pixels
  // high. Below 64 pixels h is 0, and the last band alone covers the area.
  const int h = height / kBandCount;
  std::array<WinRect, kBandCount> bands;
  for (int k = 1; k <= kBandCount; ++k) bands[k - 1] = {0, h * (k - 1), width, h * (k - 1) + h};
  bands[kBandCount - 1].Bottom = height;
  return bands;
}

Rgb GradientColour(BackMode gradient, int n) {
  // n = 63 gives 255 and n = 0 gives 3, so the darkest band is not quite black. The blue of
  // GradientP runs one step ahead and would reach 256 at n = 63, hence the cap.
  const int v = 4 * n + 3;
  switch (gradient) {
    case BackMode::GradientR: return {v, 0, 0};
    case BackMode::GradientG: return {0, v, 0};
    case BackMode::GradientB: return {0, 0, v};
    case BackMode::GradientY: return {v, v, 0};
    case BackMode::GradientP: return {v, 0, std::min(4 * n + 4, 255)};
    default: return {};
  }
}

std::vector<QPoint> TileOrigins(QSize client, QSize picture) {
  std::vector<QPoint> origins;
  // Also keeps the divisions below from dividing by zero.
  if (picture.isEmpty()) return origins;
  const int columns = client.width() / picture.width();
  const int rows = client.height() / picture.height();
  origins.reserve(size_t(columns + 1) * size_t(rows + 1));
  // The bound is inclusive to cover the remainder: a client 640 wide and a picture 200 wide give
  // columns at 0, 200, 400 and 600. At an exact multiple the extra column starts on the edge and
  // is cut off in drawing.
  for (int i = 0; i <= columns; ++i) {
    for (int j = 0; j <= rows; ++j) origins.emplace_back(i * picture.width(), j * picture.height());
  }
  return origins;
}

QPoint CentreOrigin(QSize client, QSize picture) {
  return {(client.width() - picture.width()) / 2, (client.height() - picture.height()) / 2};
}

std::optional<WinRect> StretchTarget(QSize client, QSize picture, bool proportional) {
  if (picture.isEmpty()) return std::nullopt;
  const int w = client.width(), h = client.height();
  WinRect target{0, 0, w, h};
  if (!proportional) return target;
  // The smaller ratio wins, so the picture fits both ways. Client 800x600 and picture 200x100 give
  // a = 4 and b = 6: the picture becomes 400 high, d is 200, and the target runs from 100 to 500.
  const double a = double(w) / picture.width();
  const double b = double(h) / picture.height();
  // The scale is held in single precision and the spare room rounded with
  // halves to even before it is shared out between the two margins.
  if (a > b) {
    const float s = float(b);
    const auto d = static_cast<qint32>(std::nearbyint(w - double(s) * picture.width()));
    target.Left += d / 2;
    target.Right -= d / 2;
  } else {
    const float s = float(a);
    const auto d = static_cast<qint32>(std::nearbyint(h - double(s) * picture.height()));
    target.Top += d / 2;
    target.Bottom -= d / 2;
  }
  return target;
}
