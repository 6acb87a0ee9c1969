#include <QApplication>
#include <QDir>
#include <QIcon>

#include "install/common/install_program.h"
#include "install/setup/setup_windows.h"
#include "platform/sound/system_music.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_ui_host.h"

// The installer, started from its distribution folder beside "Setup.log".
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("setup"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/install_pictures/SETUPA.png")));
  plat::InstallFontSubstitutions();
  // Started in its own folder, as the desktop starts a program, so that a
  // music file named without a folder is found beside it.
  QDir::setCurrent(QCoreApplication::applicationDirPath());

  plat::QtUiHost host;
  plat::SetUiHost(&host);
  plat::SystemMusicPlayer music;

  CreateSetupWindows();
  const int code = RunInstallProgram(Main);
  DestroySetupWindows();
  plat::SetUiHost(nullptr);
  return code;
}
