#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <QFile>
#include <cerrno>
#include <cstddef>
#include <vector>

#include "install/common/CZorvekLog.h"
#include "platform/registry/registry.h"
#include "tests/install/common/install_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/scoped_env.h"

namespace install_test {
namespace {

using plat::RegRoot;

const QString kUninst = QStringLiteral("C:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\");
const QString kUninstHost = QStringLiteral("Program Files/Tovensoft/Kavrilo/Uninst/");
const QByteArray kUninstaller = "#!/bin/sh\necho Zorvek\n";

// From now on every change of a file's mode by its name fails with `error`
// in this process, as on a drive that keeps no Unix modes (vfat, some network
// folders), while files are still made, written and renamed; the registry,
// which keeps the mode of its file through the open file, is left alone.
// False when the system refuses the filter.
bool FailModeChanges(int error) {
  const std::vector<__u32> calls = {
#ifdef SYS_chmod
      SYS_chmod,
#endif
      SYS_fchmodat, 452 /* fchmodat2 */};
  const auto n = static_cast<__u8>(calls.size());
  std::vector<sock_filter> program = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr))};
  // Each match jumps over the rest of the matches and the allow.
  for (__u8 k = 0; k < n; ++k) {
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, calls[k], static_cast<__u8>(n - k), 0));
  }
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<__u32>(error)));
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// C: on a temporary folder with the registry in its Windows folder, and the
// installer's own folder C:\dist holding the uninstaller "Zorvek.tvn".
class OutFileTest : public InstallDriveTest {
 protected:
  void SetUp() override {
    InstallDriveTest::SetUp();
    QDir().mkpath(Host("dist"));
    gZorvekFilePath.clear();
  }
  void TearDown() override {
    gZorvekLog.reset();
    gZorvekFilePath.clear();
    InstallDriveTest::TearDown();
  }
  void PutUninstaller() const {
    QFile f(Host("dist/Zorvek.tvn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kUninstaller);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  // One installation of `name` with `title`, as the installer ends its run.
  void Install(const QString& name, const QString& title = "サンプル") {
    PutUninstaller();
    CKavriloProject project;
    project.InitProject();
    project.SetProjectName(name);
    CZorvekLog log;
    log.PlusFile("C:\\Sample\\ソフト.exe");
    log.SetTitle(title);
    log.OutFile(kUninst + name, project);
  }
  static std::optional<QString> Value(const QString& product, const char* name) {
    return plat::RegQueryValue(RegRoot::kLocalMachine, kUninstallKey + "\\" + product, name);
  }

  testing_support::ScopedEnv registry_{"HAKURO_REGISTRY_FILE", std::nullopt};
  plat::ScopedAppHostDir appDir_{Host("dist")};
};

TEST_F(OutFileTest, EachInstallationGetsTheNextFolderAndTheNewestRegistration) {
  Install("Sample", "ぽこりっち");
  const QString first = kUninst + "Sample 1\\Zorvek.exe";
  EXPECT_EQ(gZorvekFilePath, first);
  EXPECT_EQ(CZorvekLog().ZorvekFilePath(), first);
  EXPECT_FALSE(QFile::exists(Host("dist/Zorvek.tvn")));
  const QString exe = Host(kUninstHost + "Sample 1/Zorvek.exe");
  QFile copied(exe);
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), kUninstaller);
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(exe).constData(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_EQ(st.st_mode & 0111, (st.st_mode & 0444) >> 2);  // runnable by whoever may read it
  EXPECT_EQ(Value("Sample", "DisplayName"), "ぽこりっち");
  EXPECT_EQ(
      plat::RegQueryValueData(RegRoot::kLocalMachine, kUninstallKey + "\\Sample", "DisplayName"),
      QByteArray("\x82\xDB\x82\xB1\x82\xE8\x82\xC1\x82\xBF", 11));  // with its NUL
  EXPECT_EQ(Value("Sample", "UninstallString"), '"' + first + '"');

  // The log beside it is the record, and reads back as written.
  CZorvekLog read;
  read.ReadFile(kUninst + "Sample 1\\Zorvek.log");
  EXPECT_EQ(read.RegKey(), "Sample");
  EXPECT_EQ(read.Title(), "ぽこりっち");
  EXPECT_EQ(read.FNum(), 0);
  EXPECT_EQ(read.File(0), "C:\\Sample\\ソフト.exe");
  QFile log(Host(kUninstHost + "Sample 1/Zorvek.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(log.readAll(), EncodeZorvekLog(read.LogData()));

  Install("Sample", "ぽこりっち");
  EXPECT_EQ(gZorvekFilePath, kUninst + "Sample 2\\Zorvek.exe");
  EXPECT_EQ(Value("Sample", "UninstallString"), '"' + kUninst + "Sample 2\\Zorvek.exe\"");
  EXPECT_EQ(plat::RegSubKeyNames(RegRoot::kLocalMachine, kUninstallKey), QStringList{"Sample"});
}

// The program bits are a courtesy of this system: a drive that cannot hold
// them must not fail an installation whose files are in place.
TEST_F(OutFileTest, AnUninstallerOnADriveWithoutModesIsStillInstalled) {
  const struct {
    int error;
    int number;  // what OutFile gives
  } cases[] = {
      {EPERM, 0},
      {ENOTSUP, 0},
      {EROFS, 0},
      {EIO, plat::err::kPathFileAccess},  // a failing disk is still reported
  };
  for (const auto& c : cases) {
    const QString name = "Sample" + QString::number(c.error);
    PutUninstaller();
    const pid_t child = testing_support::ForkChild([&] {
      if (!FailModeChanges(c.error)) return 97;
      CKavriloProject project;
      project.InitProject();
      project.SetProjectName(name);
      CZorvekLog log;
      log.PlusFile("C:\\Sample\\a.exe");
      log.SetTitle("サンプル");
      return testing_support::ErrorOf([&] { log.OutFile(kUninst + name, project); });
    });
    ASSERT_EQ(testing_support::WaitChild(child), c.number) << c.error << " (97: no filter)";
    if (c.number != 0) continue;
    QFile exe(Host(kUninstHost + name + " 1/Zorvek.exe"));
    EXPECT_TRUE(exe.open(QIODevice::ReadOnly) && exe.readAll() == kUninstaller) << c.error;
    EXPECT_FALSE(QFile::exists(Host("dist/Zorvek.tvn"))) << c.error;
    EXPECT_EQ(Value(name, "UninstallString"), '"' + kUninst + name + " 1\\Zorvek.exe\"") << c.error;
    CZorvekLog read;
    read.ReadFile(kUninst + name + " 1\\Zorvek.log");
    EXPECT_EQ(read.File(0), "C:\\Sample\\a.exe") << c.error;
  }
}

TEST_F(OutFileTest, TheFirstFolderWithoutALogIsUsed) {
  const struct {
    const char* name;
    QStringList present;  // files made beforehand, relative to the base path
    const char* folder;
  } cases[] = {
      {"Fresh", {}, "Fresh 1"},
      {"Two", {"Two 1/Zorvek.log", "Two 2/Zorvek.log"}, "Two 3"},
      {"Gap", {"Gap 2/Zorvek.log"}, "Gap 1"},
      {"Left", {"Left 1/Zorvek.log", "Left 2/Zorvek.exe"}, "Left 2"},  // exe replaced
      {"Case", {"Case 1/ZORVEK.LOG"}, "Case 2"},
  };
  for (const auto& c : cases) {
    for (const QString& file : c.present) {
      const QString host = Host(kUninstHost + file);
      QDir().mkpath(QFileInfo(host).path());
      QFile f(host);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Install(c.name);
    EXPECT_EQ(gZorvekFilePath, kUninst + c.folder + "\\Zorvek.exe") << c.name;
    QFile exe(Host(kUninstHost + c.folder + "/Zorvek.exe"));
    EXPECT_TRUE(exe.open(QIODevice::ReadOnly) && exe.readAll() == kUninstaller) << c.name;
  }
}

TEST_F(OutFileTest, ABasePathWithoutADriveIsOnTheCurrentDrive) {
  PutUninstaller();
  CKavriloProject project;
  project.SetProjectName("Sample");
  CZorvekLog log;
  log.OutFile("\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\Sample", project);
  EXPECT_TRUE(QFile::exists(Host(kUninstHost + "Sample 1/Zorvek.log")));
}

TEST_F(OutFileTest, AMissingUninstallerStopsBeforeTheRegistryAndTheLog) {
  CKavriloProject project;
  project.SetProjectName("Sample");
  CZorvekLog log;
  EXPECT_THROW(log.OutFile(kUninst + "Sample", project), plat::RunError);
  EXPECT_FALSE(plat::RegKeyExists(RegRoot::kLocalMachine, kUninstallKey + "\\Sample"));
  EXPECT_FALSE(QFile::exists(Host(kUninstHost + "Sample 1/Zorvek.log")));
}

TEST_F(OutFileTest, AnUnreadableLogLeavesTheLogInMemoryAsItWas) {
  CZorvekLog log;
  log.PlusFile("C:\\kept.txt");
  QFile cut(Host("cut.log"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(QByteArray::fromHex("0100050000000000"));
  cut.close();
  for (const char* path : {"C:\\cut.log", "C:\\missing.log"}) {
    EXPECT_THROW(log.ReadFile(path), plat::RunError) << path;
    EXPECT_EQ(log.FNum(), 0);
    EXPECT_EQ(log.File(0), "C:\\kept.txt");
  }
}

TEST_F(OutFileTest, DelRegKeyRemovesOnlyTheProductsKey) {
  Install("Other");
  Install("Sample");
  CZorvekLog log;
  log.ReadFile(kUninst + "Sample 1\\Zorvek.log");
  log.DelRegKey();
  EXPECT_FALSE(plat::RegKeyExists(RegRoot::kLocalMachine, kUninstallKey + "\\sample"));
  EXPECT_EQ(Value("Other", "DisplayName"), "サンプル");
  log.DelRegKey();  // already gone: nothing happens
  EXPECT_TRUE(plat::RegKeyExists(RegRoot::kLocalMachine, kUninstallKey));
}

// A name that is no key of its own must neither write onto nor delete the
// Uninstall key, whose other products stay registered.
TEST_F(OutFileTest, AProjectWithoutANameOfItsOwnLeavesTheUninstallKeyAlone) {
  Install("Other");
  for (const QString name : {"", "\\", "X\\", "\\\\"}) {
    Install(name);
    EXPECT_EQ(plat::RegValueNames(RegRoot::kLocalMachine, kUninstallKey), QStringList{})
        << name.toStdString();
    EXPECT_EQ(plat::RegSubKeyNames(RegRoot::kLocalMachine, kUninstallKey), QStringList{"Other"});
    CZorvekLog log;
    log.ReadFile(gZorvekFilePath.left(gZorvekFilePath.size() - 3) + "log");
    EXPECT_EQ(log.RegKey(), name);
    log.DelRegKey();
    EXPECT_EQ(Value("Other", "DisplayName"), "サンプル") << name.toStdString();
  }
}

}  // namespace
}  // namespace install_test
