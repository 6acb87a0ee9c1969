#pragma once

#include <QString>
#include <optional>

#include "app/core/globals.h"
#include "platform/files/win_path.h"

namespace testing_support {

// A Windows folder named as the program folder with no host folder behind it,
// for code that only builds paths from gAppDir.
struct WinFolder {
  QString path;  // ends with "\"
};

// Makes a folder hakuro's program folder while it lives: gAppDir, gIniFile
// (gAppDir + "tavix.ini") and, for a host folder, the folder GetAppDir gives.
// When it goes, all three are as they were. For tests that link the model.
class ScopedProgramFolder {
 public:
  explicit ScopedProgramFolder(const QString& hostDir) : host_(std::in_place, hostDir) {
    Name(plat::GetAppDir());
  }
  explicit ScopedProgramFolder(const WinFolder& winDir) { Name(winDir.path); }
  ~ScopedProgramFolder() {
    gAppDir = previousAppDir_;
    gIniFile = previousIniFile_;
  }
  ScopedProgramFolder(const ScopedProgramFolder&) = delete;
  ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

 private:
  void Name(const QString& winDir) {
    gAppDir = winDir;
    gIniFile = winDir + QStringLiteral("tavix.ini");
  }

  QString previousAppDir_ = gAppDir;
  QString previousIniFile_ = gIniFile;
  std::optional<plat::ScopedAppHostDir> host_;
};

}  // namespace testing_support
