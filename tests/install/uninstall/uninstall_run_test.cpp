// The uninstall run on a product laid out as the installer leaves it.
#include <QFile>
#include <algorithm>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/uninstall/uninstall_run.h"
#include "install/uninstall/uninstall_start.h"
#include "platform/files/win_path.h"
#include "platform/registry/registry.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/install/uninstall/installed_product.h"
#include "tests/support/child_process.h"

namespace uninstall_test {
namespace {

using UninstallRunTest = InstalledProduct;

TEST_F(UninstallRunTest, RemovesWhatTheInstallationLoggedAndNothingElse) {
  InstallSample();
  const QString mine = QStringLiteral("C:\\Program Files\\Sample\\mine.txt");
  Put(mine);  // the user's own, never logged
  ASSERT_EQ(menu().menuEntries().size(), 2);
  plat::FakeUiHost ui;
  ASSERT_TRUE(PrepareUninstall(QString()));
  EXPECT_EQ(gProject->BGVType(), QStringLiteral("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
  EXPECT_EQ(gProject->BGVTitle(), QStringLiteral("サンプル ソフト"));

  RecordingProgress progress;
  EXPECT_TRUE(RunUninstall(*gZorvekLog, progress).empty());
  EXPECT_EQ(progress.shown, files_ + shortcuts_ + QStringList{kPleaseWait});
  for (const QString& p : files_ + shortcuts_) EXPECT_FALSE(Exists(p)) << p.toStdString();
  EXPECT_TRUE(menu().menuEntries().isEmpty());
  EXPECT_TRUE(menu().menuDirectories().isEmpty());
  EXPECT_TRUE(menu().menuMerges().isEmpty());
  // The key and the log wait for the last window.
  EXPECT_TRUE(KeyExists());
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.log"));

  FinishUninstall(*gZorvekLog, plat::GetAppDir());
  EXPECT_FALSE(KeyExists());
  EXPECT_TRUE(plat::RegKeyExists(plat::RegRoot::kLocalMachine, kUninstallKey));
  EXPECT_FALSE(Exists(kUninstFolder + "Zorvek.log"));
  // Folders, groups and the uninstaller itself stay.
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.exe"));
  EXPECT_TRUE(Exists(mine));
  EXPECT_TRUE(Exists(QStringLiteral("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ツール")));
  EXPECT_TRUE(ui.asked().empty());
}

// Removed by hand since the installation: skipped without a word, and a
// menu entry whose shortcut went by hand goes now.
TEST_F(UninstallRunTest, EntriesAlreadyGoneAreSkippedAndTheNextOnesGo) {
  InstallSample();
  ASSERT_TRUE(QFile::remove(Host(files_[1])));
  ASSERT_TRUE(QFile::remove(Host(shortcuts_[0])));
  ASSERT_TRUE(QFile::remove(Host(files_[0])));
  plat::FakeUiHost ui;
  ASSERT_TRUE(PrepareUninstall(QString()));
  RecordingProgress progress;
  EXPECT_TRUE(RunUninstall(*gZorvekLog, progress).empty());
  EXPECT_EQ(progress.shown.size(), 6);
  for (const QString& p : files_ + shortcuts_) EXPECT_FALSE(Exists(p)) << p.toStdString();
  EXPECT_TRUE(menu().menuEntries().isEmpty());
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(UninstallRunTest, AFileThatCannotBeDeletedIsNamedAndTheRestStillGo) {
  InstallSample();
  plat::FakeUiHost ui;
  const int code = testing_support::RunUnprivileged(box_.root(), [this] {
    if (!QFile::setPermissions(Host(files_[1]), QFile::ReadOwner | QFile::ReadOther)) return 1;
    if (!PrepareUninstall(QString())) return 2;
    RecordingProgress progress;
    const auto failures = RunUninstall(*gZorvekLog, progress);
    if (failures.size() != 1 || failures[0].Path != files_[1]) return 3;
    if (failures[0].Reason.isEmpty()) return 4;
    if (progress.shown.size() != 6) return 5;
    return 0;
  });
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(Exists(files_[1]));
  for (const QString& p : QStringList{files_[0], files_[2]} + shortcuts_) {
    EXPECT_FALSE(Exists(p)) << p.toStdString();
  }
  // What a second run needs: the key and the log.
  EXPECT_TRUE(KeyExists());
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.log"));
}

// Every destination existed and no item was made: only the key and the log go.
TEST_F(UninstallRunTest, AnEmptyLogEndsWithTheKeyAndTheLogAsUsual) {
  Install({}, {});
  plat::FakeUiHost ui;
  ASSERT_TRUE(PrepareUninstall(QString()));
  RecordingProgress progress;
  EXPECT_TRUE(RunUninstall(*gZorvekLog, progress).empty());
  EXPECT_EQ(progress.shown, QStringList{kPleaseWait});
  FinishUninstall(*gZorvekLog, plat::GetAppDir());
  EXPECT_FALSE(KeyExists());
  EXPECT_FALSE(Exists(kUninstFolder + "Zorvek.log"));
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.exe"));
}

// One line per entry from x = 1, then the fill until x passes 4935.
TEST_F(UninstallRunTest, ProgressLinesStandOneTwipApartAndFillTheBox) {
  const struct {
    int files, shortcuts;
    int last;  // the last line drawn
  } cases[] = {
      {0, 0, 4936},      {2, 1, 4936},     {4934, 0, 4936},      {4935, 0, 4936},
      {4000, 936, 4937}, {5000, 10, 5011}, {32768, 7232, 40001},  // past what a 16-bit position can
                                                                  // count
  };
  for (const auto& c : cases) {
    CZorvekLog log;
    // Drive Q: has no folder, so every entry is missing.
    for (int i = 0; i < c.files; ++i) log.PlusFile("Q:\\f" + QString::number(i));
    for (int i = 0; i < c.shortcuts; ++i) log.PlusMenu("Q:\\m" + QString::number(i) + ".lnk");
    RecordingProgress progress;
    EXPECT_TRUE(RunUninstall(log, progress).empty());
    EXPECT_EQ(progress.shown.size(), c.files + c.shortcuts + 1) << c.files;
    ASSERT_EQ(progress.lines.size(), static_cast<std::size_t>(c.last)) << c.files;
    for (std::size_t i = 0; i < progress.lines.size(); ++i) {
      if (progress.lines[i] != static_cast<int>(i + 1)) {
        ADD_FAILURE() << c.files << ": line " << i << " at " << progress.lines[i];
        break;
      }
    }
  }
}

// The log is what lets the uninstaller run again: it goes only once the key is gone.
TEST_F(UninstallRunTest, TheLogGoesOnlyAfterTheKey) {
  InstallSample();
  const QString logPath = kUninstFolder + "Zorvek.log";
  CZorvekLog log;
  log.ReadFile(logPath);
  const QString registry = plat::RegistryFilePath();
  QFile file(registry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray good = file.readAll();
  file.close();

  // A registry that cannot be read keeps the key, so the log stays.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("not a registry\n");
  file.close();
  EXPECT_EQ(testing_support::ErrorOf([&] { FinishUninstall(log, plat::GetAppDir()); }),
            plat::err::kPathFileAccess);
  EXPECT_TRUE(Exists(logPath));

  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(good);
  file.close();
  FinishUninstall(log, plat::GetAppDir());
  EXPECT_FALSE(KeyExists());
  EXPECT_FALSE(Exists(logPath));
  // Once both are gone, a second confirmation finds nothing to do.
  EXPECT_EQ(testing_support::ErrorOf([&] { FinishUninstall(log, plat::GetAppDir()); }), 0);
}

}  // namespace
}  // namespace uninstall_test
