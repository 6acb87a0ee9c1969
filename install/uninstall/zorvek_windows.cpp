#include "install/uninstall/zorvek_windows.h"

#include "install/common/frmBack.h"
#include "install/common/install_program.h"
#include "install/uninstall/frmBegin.h"
#include "install/uninstall/frmExit.h"
#include "install/uninstall/frmUninstall.h"
#include "install/uninstall/uninstall_start.h"

namespace zorvek {
namespace {

struct Windows {
  // The uninstaller never loads a picture and plays no music.
  frmBack back{frmBack::Music::kNone};
  frmBegin begin;
  frmUninstall uninstall;
  frmExit finish;
};

// Owned, and deleted only by DestroyWindows: when the display goes away the
// platform ends the process from inside the event loop, and windows torn
// down then by a static destructor would crash it.
Windows* g_windows = nullptr;

}  // namespace

void CreateWindows() {
  DestroyWindows();
  g_windows = new Windows;
}

void DestroyWindows() {
  delete g_windows;
  g_windows = nullptr;
}
frmBack& BackForm() { return g_windows->back; }
frmBegin& BeginForm() { return g_windows->begin; }
frmUninstall& UninstallForm() { return g_windows->uninstall; }
frmExit& ExitForm() { return g_windows->finish; }

void EndUninstaller() {
  g_windows->begin.unload();
  g_windows->uninstall.unload();
  g_windows->finish.unload();
  g_windows->back.unload();
}

void Main(const QString& commandLine) {
  if (!PrepareUninstall(commandLine)) return;
  BackForm().showForm();
  if (InstallProgramEnded()) return;
  plat::ShowModal(BeginForm());
}

}  // namespace zorvek
