#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "install/uninstall/uninstall_run.h"
#include "platform/files/win_path.h"
#include "tests/install/common/install_run_support.h"

namespace uninstall_test {

inline const QString kUninstFolder =
    QStringLiteral("C:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\Sample 1\\");
inline const QString kProductKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sample");

// A product as the installer leaves it, in an installer's world of its own
// (InstallBox): files at their destinations, items made by the shell, and
// the uninstall folder with "Zorvek.exe", "Zorvek.log" and the product's
// registry key written by OutFile. Once installed, the program folder is the
// uninstall folder, as for the running uninstaller.
class InstalledProduct : public ::testing::Test {
 protected:
  void TearDown() override;

  // The host path of a Windows path of drive C:.
  QString Host(const QString& winPath) const;
  bool Exists(const QString& winPath) const;
  // Writes a file at a Windows path, making its folders.
  void Put(const QString& winPath, const QByteArray& bytes = "data") const;

  // Installs the files (each placed and logged), the items (each made in
  // group "ツール" and logged) and writes the uninstall folder, log and key.
  void Install(const QStringList& files, const QStringList& captions);
  // The usual product: two files in C:\Program Files\Sample, one in the
  // Windows folder, and items for the first two.
  void InstallSample();

  bool KeyExists() const;

  // The desktop's menu: entries, submenu names and merge files.
  const testing_support::ShellSandbox& menu() const { return box_.sandbox(); }

  install_test::InstallBox box_;
  QStringList files_, shortcuts_;
  std::optional<plat::ScopedAppHostDir> programFolder_;
};

// A progress window that writes down what it is told.
class RecordingProgress : public UninstallProgress {
 public:
  void ShowFname(const QString& text) override { shown.append(text); }
  void DrawSpeed(int n) override { lines.push_back(n); }

  QStringList shown;
  std::vector<int> lines;
};

}  // namespace uninstall_test
