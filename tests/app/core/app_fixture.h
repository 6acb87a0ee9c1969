#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <optional>

#include "app/core/globals.h"
#include "app/results/results_globals.h"
#include "platform/files/win_path.h"
#include "platform/sound/effect_player.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/support/program_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_dir.h"

// A program folder of its own for each test, fresh program-wide state, a
// fake for every question asked and a recorder for every sound played.
class AppFixture : public ::testing::Test {
 protected:
  static QByteArray CompleteIni() {
    return "[IniMode]\r\nFrmMode=2\r\nSoundMode=-1\r\nCalcMode=-1\r\n"
           "[StageMode]\r\nOstr=60\r\nScbl=10\r\n"
           "[User]\r\nAdminID=1234\r\nUserMode=1\r\n"
           "[SeisekiFileDir]\r\nDir=\r\n";
  }

  void SetUp() override {
    ResetCoreGlobals();
    ResetResultsGlobals();
    folder_.emplace(dir.path());
  }
  void TearDown() override {
    folder_.reset();
    ResetCoreGlobals();
    ResetResultsGlobals();
  }

  void writeIni(const QByteArray& content) { dir.write("tavix.ini", content); }

  // Messages asked so far, text only.
  QStringList messages() const {
    QStringList texts;
    for (const auto& asked : ui.asked()) texts << asked.text;
    return texts;
  }

  testing_support::TempDir dir;
  plat::FakeUiHost ui;
  plat::RecordingEffectPlayer sound;

 private:
  std::optional<testing_support::ScopedProgramFolder> folder_;
};
