#pragma once

#include <QString>
#include <QStringList>

#include "tests/support/drive_c.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Drive C: and the XDG data and config folders in one fresh temporary
// folder ("c", "data", "config"), put back when it goes.
class ShellSandbox {
 public:
  ShellSandbox();
  ShellSandbox(const ShellSandbox&) = delete;
  ShellSandbox& operator=(const ShellSandbox&) = delete;

  QString root() const { return tmp_.path(); }
  QString host(const QString& rest) const { return tmp_.path(rest); }
  // Host folder of the start menu's program groups.
  QString programs() const;
  // Every file below `folder` (relative to the sandbox), as paths relative
  // to it, sorted.
  QStringList files(const QString& folder) const;
  // The shortcut files of the start menu, as "group/caption.lnk".
  QStringList shortcuts() const { return files(programsRelative()); }
  // The host paths of the menu's entries, submenu names and merge files.
  QStringList menuEntries() const;
  QStringList menuDirectories() const;
  QStringList menuMerges() const;

 private:
  static QString programsRelative();

  TempDir tmp_;
  ScopedDrive driveC_;
  ScopedEnv data_, config_;
};

// The raw value of `key` in the [Desktop Entry] group of an entry file;
// empty when it has none.
QString EntryValue(const QString& hostFile, const QString& key);

// What desktop-file-validate says against the files, empty when every one
// passes (hints allowed). A ".lnk" is checked under a ".desktop" name, the
// only extension the tool takes for an application entry. Fails the test
// when the tool is missing.
QString ValidationProblems(const QStringList& hostFiles);

}  // namespace testing_support
