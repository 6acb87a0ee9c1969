// Paints the install programs' built-in background pictures into the folder
// given as the first argument. Run with QT_QPA_PLATFORM=offscreen; needs the
// IPA fonts.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "install_art.h"

namespace {

// Writes fourteen PNG pictures: six setup icons, a crossed-out copy of each, and two lettering
// tiles. main checks the argument and the fonts, creates the folder, then paints and saves one
// picture after another. A failed save is reported and makes the exit code 1, while the rest are
// still written.
bool Save(const QDir& dir, const QString& name, const QImage& image) {
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "make_install_art: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: hakuro_make_install_art OUTPUT_DIR\n");
    return 2;
  }
  // Checked up front because Qt would otherwise quietly substitute another font and the lettering
  // would change.
  for (const char* family : {"IPAGothic", "IPAPMincho"}) {
    if (!QFontDatabase::families().contains(QString::fromLatin1(family))) {
      std::fprintf(stderr, "make_install_art: font %s is not installed\n", family);
      return 1;
    }
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) return 1;

  using namespace install_art::vga;
  // Screen and band colours of the six icons, A to F.
  const struct {
    // Ends both file names: 'A' gives SETUPA.png and ZORVEKA.png, so each letter must be unique.
    char letter;
    QColor screen, band;
  } kIcons[] = {{'A', kGreen, kGreen}, {'B', kOlive, kYellow}, {'C', kBlue, kBlue},
                {'D', kNavy, kAqua},   {'E', kMaroon, kRed},   {'F', kBlack, kGrey}};
  bool ok = true;
  for (const auto& icon : kIcons) {
    // Kept for both files, so the crossed-out icon has the same picture beneath.
    const QImage setup = install_art::MakeSetupIcon(icon.screen, icon.band);
    ok = Save(dir, QStringLiteral("SETUP") + QChar::fromLatin1(icon.letter), setup) && ok;
    ok = Save(dir, QStringLiteral("ZORVEK") + QChar::fromLatin1(icon.letter),
              install_art::CrossOut(setup)) &&
         ok;
  }
  // As in the loop, Save comes before && so that an earlier failure does not skip it.
  ok = Save(dir, QStringLiteral("TOVENSOFT"), install_art::MakeTovenSoft()) && ok;
  ok = Save(dir, QStringLiteral("PRESENT"), install_art::MakePresent()) && ok;
  return ok ? 0 : 1;
}
