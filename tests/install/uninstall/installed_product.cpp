/*
 * Lays out an installed product for the uninstaller's tests by driving the installer's own log,
 * project and menu code. Install places and logs the files, makes and logs the menu items, and
 * lets the log write the uninstall folder. Only then does that folder become the program folder.
 * Logged paths stay in Windows form, while disk access goes through Host. The files and shortcuts
 * are remembered for tests to compare against.
 */
#include "tests/install/uninstall/installed_product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/registry/registry.h"
#include "platform/shell/start_menu.h"

namespace uninstall_test {

void InstalledProduct::TearDown() { plat::CloseAllFiles(); }

QString InstalledProduct::Host(const QString& winPath) const { return box_.hostOf(winPath); }

bool InstalledProduct::Exists(const QString& winPath) const {
  return QFileInfo::exists(Host(winPath));
}

void InstalledProduct::Put(const QString& winPath, const QByteArray& bytes) const {
  const QString host = Host(winPath);
  QDir().mkpath(QFileInfo(host).path());
  QFile file(host);
  // A failed assertion leaves only this function: the caller goes on, with the test already marked
  // as failed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << host.toStdString();
  file.write(bytes);
}

// Caption i belongs to file i, so there must not be more captions than files. Files beyond the
// captions get no item.
void InstalledProduct::Install(const QStringList& files, const QStringList& captions) {
  CZorvekLog log;
  for (const QString& file : files) {
    Put(file);
    log.PlusFile(file);
  }
  const QString group = QStringLiteral("ツール");
  if (!captions.isEmpty()) plat::MakeProgramGroup(group);
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const QString shortcut = plat::AddProgramItem({group, captions[i], files[i], QString()});
    log.PlusMenu(shortcut);
  }
  files_ = files;
  shortcuts_ = log.MenusInUse();
  // The installer's own folder holds the uninstaller until OutFile moves it.
  box_.put("c/dist/Zorvek.tvn", "#!/bin/sh\n");
  CKavriloProject project;
  project.InitProject();
  project.SetProjectName(QStringLiteral("Sample"));
  log.SetTitle(QStringLiteral("サンプル ソフト"));
  // The name and title must be set before this call, which writes them out.
  log.OutFile(QStringLiteral("C:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\Sample"), project);
  programFolder_.emplace(Host(kUninstFolder));
}

void InstalledProduct::InstallSample() {
  Install({QStringLiteral("C:\\Program Files\\Sample\\sample.exe"),
           QStringLiteral("C:\\Program Files\\Sample\\readme.txt"),
           QStringLiteral("C:\\WINDOWS\\sample.ini")},
          {QStringLiteral("サンプル"), QStringLiteral("説明書")});
}

bool InstalledProduct::KeyExists() const {
  return plat::RegKeyExists(plat::RegRoot::kLocalMachine, kProductKey);
}

}  // namespace uninstall_test
