#include <QApplication>
#include <QIcon>

#include "app/core/startup.h"
#include "platform/sound/qt_effect_player.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_ui_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("hakuro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/hakuro.png")));
  plat::InstallFontSubstitutions();

  plat::QtUiHost host;
  plat::SetUiHost(&host);
  plat::QtEffectPlayer effects;
  plat::SetEffectPlayer(&effects);

  CreateAppWindows();
  Main();
  const int code = QApplication::exec();
  DestroyAppWindows();
  plat::SetEffectPlayer(nullptr);
  plat::SetUiHost(nullptr);
  return code;
}
