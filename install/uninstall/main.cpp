#include <QApplication>

#include "platform/ui/fonts.h"

// The uninstaller. Its run and windows come with the uninstaller's own code;
// until then it starts and ends at once.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zorvek"));
  plat::InstallFontSubstitutions();
  return 0;
}
