#include "app/core/startup.h"

#include "app/core/Start.h"
#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "app/results/EndStage.h"

namespace {
// Owned, and deleted only by DestroyAppWindows: when the display goes away
// the platform ends the process from inside the event loop, and windows torn
// down then by static destructors would crash it.
tavix01* g_main = nullptr;
Start* g_start = nullptr;
EndStage* g_endStage = nullptr;
}  // namespace

void CreateAppWindows() {
  DestroyAppWindows();
  g_main = new tavix01;
  g_start = new Start;
}

void DestroyAppWindows() {
  delete g_endStage;
  delete g_start;
  delete g_main;
  g_endStage = nullptr;
  g_start = nullptr;
  g_main = nullptr;
}

tavix01& MainWindow() { return *g_main; }
Start& SplashWindow() { return *g_start; }
EndStage& StageEndWindow() {
  if (!g_endStage) g_endStage = new EndStage;
  return *g_endStage;
}

void Main() {
  ReadSettings(g_main);
  plat::ShowFormSized(*g_start, 304, 104, -1);
}
