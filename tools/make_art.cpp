// Paints the program's pictures into the folder given as the first argument.
// Run with QT_QPA_PLATFORM=offscreen; needs the IPA Japanese fonts.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "art.h"

namespace {

// Paints a fixed set of pictures and one sheet for each character kind, and writes them as PNG
// files into one folder. main checks the argument and the fonts and creates the folder before it
// paints anything. The fixed pictures are all held in memory before the first is saved. A failed
// write is reported by Save and turns the exit code to 1, but the remaining files are still tried.
bool Save(const QDir& dir, const char* name, const QImage& image) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// Stops at the first missing family, so one run names only one font even if both are absent.
bool FontsPresent() {
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"IPAPGothic", "IPAGothic"}) {
    if (!families.contains(QString::fromLatin1(family))) {
      std::fprintf(stderr, "make_art: font %s is not installed\n", family);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before the font database is asked or text is painted.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: hakuro_make_art OUTPUT_DIR\n");
    return 2;
  }
  // Without the Japanese fonts the titles would come out as empty boxes.
  if (!FontsPresent()) return 1;
  QDir dir(QString::fromLocal8Bit(argv[1]));
  // Creates the folder itself with any missing parents, and also succeeds when it already exists.
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "make_art: cannot create %s\n", argv[1]);
    return 1;
  }
  // Painted once because two files come from it: the whole strip and its top left 50 x 50 piece.
  const QImage strip = art::MakeLogoStrip();
  // Pictures converted to RGB32 are stored without an alpha channel. The icons and the cursor are
  // not converted, so any transparency they have is kept.
  const struct {
    const char* name;
    QImage image;
  } pictures[] = {
      {"title.png", art::MakeTitle().convertToFormat(QImage::Format_RGB32)},
      {"logo_strip.png", strip.convertToFormat(QImage::Format_RGB32)},
      {"logo_first.png", strip.copy(0, 0, 50, 50).convertToFormat(QImage::Format_RGB32)},
      {"main_back.png", art::MakeMainBack().convertToFormat(QImage::Format_RGB32)},
      {"problem_design.png", art::MakeProblemDesign().convertToFormat(QImage::Format_RGB32)},
      {"hakuro.png", art::MakeIcon(64)},
      {"hakuro_32.png", art::MakeIcon(32)},
      {"hakuro_16.png", art::MakeIcon(16)},
      {"endstage_back.png", art::MakeEndStageBack().convertToFormat(QImage::Format_RGB32)},
      {"input_name_back.png", art::MakeInputNameBack().convertToFormat(QImage::Format_RGB32)},
      {"proselect_back.png", art::MakeProSelectBack().convertToFormat(QImage::Format_RGB32)},
      {"proinput_back.png", art::MakeProInputBack().convertToFormat(QImage::Format_RGB32)},
      {"care_back.png", art::MakeCareBack().convertToFormat(QImage::Format_RGB32)},
      {"care_cursor.png", art::MakeCareCursor()},
      {"options_back.png", art::MakeOptionsBack().convertToFormat(QImage::Format_RGB32)},
      {"calculator_back.png", art::MakeCalculatorBack().convertToFormat(QImage::Format_RGB32)},
      {"version_back.png", art::MakeVersionBack().convertToFormat(QImage::Format_RGB32)},
      {"print_bar.png", art::MakePrintBar().convertToFormat(QImage::Format_RGB32)},
  };
  bool ok = true;
  // Save stands before && so that it runs even when ok is already false; the other way round, one
  // failure would skip all later files.
  for (const auto& picture : pictures) ok = Save(dir, picture.name, picture.image) && ok;
  for (int kind = 0; kind < art::kCharKinds; ++kind) {
    const QImage sheet = art::MakeCharSheet(kind).convertToFormat(QImage::Format_RGB32);
    // The text behind qPrintable lives only until the end of this statement, so the call must stay
    // inside it. Kind 0 gives char_0.png.
    ok = Save(dir, qPrintable(QStringLiteral("char_%1.png").arg(kind)), sheet) && ok;
  }
  return ok ? 0 : 1;
}
