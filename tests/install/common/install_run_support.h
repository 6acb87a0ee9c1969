#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/common/install_run.h"
#include "platform/files/win_path.h"
#include "platform/registry/registry.h"
#include "platform/shell/dde_client.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"
#include "tests/support/scoped_env.h"
#include "tests/support/shell_sandbox.h"

namespace install_test {

inline const QString kUninstBase =
    QStringLiteral("C:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\");

// An installer's world in one temporary folder: drive C: (with the Windows
// folder, the registry and the start menu), the desktop's menu folders, the
// current folder C:\work and the installer's own folder C:\dist. All is put
// back when it goes.
class InstallBox {
 public:
  InstallBox()
      : savedCurrent_(QDir::currentPath()), registry_("HAKURO_REGISTRY_FILE", std::nullopt) {
    QDir().mkpath(host("c/work"));
    QDir().mkpath(host("c/dist"));
    QDir::setCurrent(host("c/work"));
    gZorvekFilePath.clear();
  }
  ~InstallBox() {
    QDir::setCurrent(savedCurrent_);
    gProject.reset();
    gZorvekLog.reset();
    gZorvekFilePath.clear();
  }
  InstallBox(const InstallBox&) = delete;
  InstallBox& operator=(const InstallBox&) = delete;

  QString root() const { return sandbox_.root(); }
  QString host(const QString& rest) const { return sandbox_.host(rest); }
  // Host path of a Windows path on C:.
  QString hostOf(const QString& winPath) const { return plat::ToHostPath(winPath); }
  const testing_support::ShellSandbox& sandbox() const { return sandbox_; }

  void put(const QString& rest, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(host(rest)).path());
    QFile f(host(rest));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << rest.toStdString();
    f.write(bytes);
  }
  QByteArray read(const QString& rest) const {
    QFile f(host(rest));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  bool exists(const QString& rest) const { return QFileInfo::exists(host(rest)); }
  // The files (hidden ones too) of a folder, in code order.
  QStringList files(const QString& rest) const {
    QStringList names = QDir(host(rest)).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
  }

  static std::optional<QString> value(const QString& product, const char* name) {
    return plat::RegQueryValue(plat::RegRoot::kLocalMachine, kUninstallKey + u'\\' + product,
                               QString::fromLatin1(name));
  }
  // The log in the uninstall folder `folder` (e.g. "P 1").
  static CZorvekLog logIn(const QString& folder) {
    CZorvekLog log;
    log.ReadFile(kUninstBase + folder + QStringLiteral("\\Zorvek.log"));
    return log;
  }

 private:
  testing_support::ShellSandbox sandbox_;
  QString savedCurrent_;
  testing_support::ScopedEnv registry_;
  plat::ScopedAppHostDir appDir_{host("c/dist")};
};

// One file of a test project.
struct TestFile {
  QString title;
  QString folder;  // NPath as the project stores it
  QString caption = QStringLiteral("Nothing");
  QByteArray bytes = QByteArrayLiteral("data");
};

// The project `name` with the given files, one group "G"; each file and
// "Zorvek.tvn" and "Setup.log" are put in the installer's folder, and the
// destinations are resolved as the file list does.
inline CKavriloProject MakeProject(const InstallBox& box, const QString& name,
                                   const QList<TestFile>& files) {
  CKavriloProject p;
  p.InitProject();
  p.SetProjectName(name);
  p.SetBGUTitle(name + QStringLiteral(" の表示名"));
  p.PlusGroup(QStringLiteral("G"));
  for (const TestFile& f : files) {
    QString caption = f.caption;
    p.ModifyFiles(0, "D:\\src\\" + f.title, f.title, f.folder, 0, caption, 1);
    if (!box.exists("c/dist/" + f.title)) box.put("c/dist/" + f.title, f.bytes);
  }
  // Found whatever the case, as the installer finds it.
  if (!plat::FileExists(QStringLiteral("C:\\dist\\Zorvek.tvn"))) {
    box.put("c/dist/Zorvek.tvn", "#!/bin/sh\n");
  }
  box.put("c/dist/Setup.log", EncodeInstallProject(p.ProjectData()));
  (void)p.ListOutFilesNew();
  return p;
}

// The progress window as a record of what the run showed.
class RecordingRunView : public InstallRunView {
 public:
  void ShowPaths(const QString& oldPath, const QString& newPath) override {
    shown.append(oldPath + QStringLiteral(" -> ") + newPath);
  }
  void GreyCaptions() override { shown.append(QStringLiteral("grey")); }
  void DrawSpeed(int n) override { lines.append(n); }
  int SpeedBoxWidth() const override { return 4935; }
  void RepaintBackground() override { shown.append(QStringLiteral("background")); }
  plat::DdeClient& lblDDE() override { return dde; }

  QStringList shown;
  QList<int> lines;
  plat::DdeClient dde;
};

// from, from + 1, ..., to.
inline QList<int> Span(int from, int to) {
  QList<int> n;
  for (int i = from; i <= to; ++i) n.append(i);
  return n;
}

}  // namespace install_test
