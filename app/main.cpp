/*
 * Starts the Qt application, installs one host object per platform service, builds the windows,
 * runs the event loop and clears the hosts in reverse order. The hosts are locals of main, so
 * pointers to them are good only until main returns.
 */
#include <QApplication>
#include <QIcon>

#include "app/core/startup.h"
#include "platform/files/record_file.h"
#include "platform/help/help_host_qt.h"
#include "platform/sound/qt_effect_player.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/mouse_pointer.h"
#include "platform/ui/qt_file_dialog_host.h"
#include "platform/ui/qt_ui_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("hakuro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/hakuro.png")));
  plat::InstallFontSubstitutions();
  plat::InstallCursorPointerDisplay();

  plat::QtUiHost host;
  plat::SetUiHost(&host);
  plat::QtEffectPlayer effects;
  plat::SetEffectPlayer(&effects);
  plat::QtFileDialogHost fileDialogs;
  plat::SetFileDialogHost(&fileDialogs);
  plat::QtHelpHost help;
  plat::SetHelpHost(&help);

  CreateAppWindows();
  Main();
  const int code = QApplication::exec();
  // The windows go first, while the hosts they may call are still installed.
  DestroyAppWindows();
  plat::CloseAllFiles();
  plat::SetHelpHost(nullptr);
  plat::SetFileDialogHost(nullptr);
  plat::SetEffectPlayer(nullptr);
  plat::SetUiHost(nullptr);
  return code;
}
