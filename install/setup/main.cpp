#include <QApplication>

#include "platform/ui/fonts.h"

// The installer. Its run and windows come with the installer's own code;
// until then it starts and ends at once.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("setup"));
  plat::InstallFontSubstitutions();
  return 0;
}
