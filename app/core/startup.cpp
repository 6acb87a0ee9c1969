#include "app/core/startup.h"

#include <memory>

#include "app/core/Start.h"
#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "app/results/EndStage.h"

namespace {
std::unique_ptr<tavix01> g_main;
std::unique_ptr<Start> g_start;
std::unique_ptr<EndStage> g_endStage;
}  // namespace

void CreateAppWindows() {
  g_main = std::make_unique<tavix01>();
  g_start = std::make_unique<Start>();
}

void DestroyAppWindows() {
  g_endStage.reset();
  g_start.reset();
  g_main.reset();
}

tavix01& MainWindow() { return *g_main; }
Start& SplashWindow() { return *g_start; }
EndStage& StageEndWindow() {
  if (!g_endStage) g_endStage = std::make_unique<EndStage>();
  return *g_endStage;
}

void Main() {
  ReadSettings(g_main.get());
  plat::ShowFormSized(*g_start, 304, 104, -1);
}
