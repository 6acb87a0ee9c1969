#pragma once

#include <QFont>
#include <QString>

namespace plat {

// The Windows face names the windows are designed with.
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kPMincho = QStringLiteral("ＭＳ Ｐ明朝");

// Maps the Windows face names to the IPA fonts. Call once after the
// application object exists.
void InstallFontSubstitutions();

// A font as designed: face name and size in points at the designed 96 dots
// per inch, so that text takes the pixels the layout was made for whatever
// the screen reports.
QFont DesignFont(const QString& face, double points, bool bold = false);

}  // namespace plat
