/*
 * Registers substitutes for the Windows faces and builds fonts whose size is fixed in pixels.
 */
#include "platform/ui/fonts.h"

#include <cmath>

namespace plat {

void InstallFontSubstitutions() {
  QFont::insertSubstitution(kPGothic, QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(kGothic, QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(kMincho, QStringLiteral("IPAMincho"));
  QFont::insertSubstitution(kPMincho, QStringLiteral("IPAPMincho"));
}

QFont DesignFont(const QString& face, double points, bool bold) {
  QFont font(face);
  // A point is 1/72 inch, so 9 points give 12 pixels, and 10 points give 13.33, rounded to 13.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace plat
