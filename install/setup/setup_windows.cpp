#include "install/setup/setup_windows.h"

#include "install/common/CKavriloProject.h"
#include "install/common/frmBack.h"
#include "install/common/install_program.h"
#include "install/common/install_run.h"
#include "install/setup/frmBegin.h"
#include "install/setup/frmExit.h"
#include "install/setup/frmFiles.h"
#include "install/setup/frmSetup.h"
#include "install/setup/frmText.h"
#include "platform/files/win_path.h"

namespace {

struct SetupWindows {
  frmBack back{frmBack::Music::kPlay};
  frmText text;
  frmFiles files;
  frmBegin begin;
  frmSetup setup;
  frmExit exit;
};

// Owned, and deleted only by DestroySetupWindows: when the display goes away
// the platform ends the process from inside the event loop, and windows torn
// down then by a static destructor would crash it.
SetupWindows* gWindows = nullptr;

}  // namespace

frmBack& SetupBack() { return gWindows->back; }
frmText& SetupText() { return gWindows->text; }
frmFiles& SetupFiles() { return gWindows->files; }
frmBegin& SetupBegin() { return gWindows->begin; }
frmSetup& SetupProgress() { return gWindows->setup; }
frmExit& SetupExit() { return gWindows->exit; }

void CreateSetupWindows() {
  DestroySetupWindows();
  gWindows = new SetupWindows;
}

void DestroySetupWindows() {
  delete gWindows;
  gWindows = nullptr;
}

void Main() {
  if (!plat::FileExists(SetupLogPath())) {
    ReportMissingSetupLog();
    gProject.reset();
    return;
  }
  try {
    gProject->ReadProject(SetupLogPath());
  } catch (const std::exception& e) {
    EndWithFailure(e);
    return;
  }
  SetupBack().showForm();
  if (InstallProgramEnded()) return;
  if (!gProject->OPTText().isEmpty()) {
    plat::ShowModal(SetupText());
    if (InstallProgramEnded()) return;
  }
  plat::ShowModal(SetupFiles());
  if (InstallProgramEnded()) return;
  plat::ShowModal(SetupBegin());
}
