#include <QApplication>
#include <QIcon>

#include "install/common/install_program.h"
#include "install/uninstall/command_line_delete.h"
#include "install/uninstall/zorvek_windows.h"
#include "platform/ui/fonts.h"
#include "platform/ui/qt_ui_host.h"

// The uninstaller, started from its uninstall folder beside "Zorvek.log".
int main(int argc, char** argv) {
  // Taken before the application object takes out the options it knows:
  // any text after the program's name is the command line.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zorvek"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/install_pictures/ZORVEKA.png")));
  plat::InstallFontSubstitutions();
  plat::QtUiHost host;
  plat::SetUiHost(&host);
  zorvek::CreateWindows();
  const QString commandLine = CommandLineText(arguments);
  const int code = RunInstallProgram([&] { zorvek::Main(commandLine); });
  zorvek::DestroyWindows();
  plat::SetUiHost(nullptr);
  return code;
}
