#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>

#include "platform/files/win_path.h"
#include "tests/platform/registry/registry_fixture.h"
#include "tests/support/child_process.h"

namespace plat {
namespace {

constexpr auto kHklm = RegRoot::kLocalMachine;

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a folder holds, hidden names too: shows a work file left behind.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST_F(RegistryTest, TheFileIsTheDocumentedText) {
  SetValue("SOFTWARE\\Uninstall\\Sample", "DisplayName", "ソフト");
  SetValue("SOFTWARE\\Uninstall\\Sample", "UninstallString", R"("C:\A 1\Zorvek.exe")");
  SetValue("SOFTWARE", "", "line\nnext\x02");
  EXPECT_EQ(ReadAll(file()),
            "HAKURO REGISTRY 1\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE]\n"
            "@=\"line\\nnext\\u0002\"\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Uninstall]\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Uninstall\\Sample]\n"
            "\"DisplayName\"=\"ソフト\"\n"
            "\"UninstallString\"=\"\\\"C:\\\\A 1\\\\Zorvek.exe\\\"\"\n");
  EXPECT_EQ(Entries(QFileInfo(file()).path()), (QStringList{"registry.txt", "registry.txt.lock"}));
}

// A change keeps the file's mode, so a registry kept from other users stays so.
TEST_F(RegistryTest, AChangeKeepsTheModeOfTheFile) {
  SetValue("SOFTWARE", "a", "1");
  for (const mode_t mode : {0600, 0640, 0604}) {
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), mode), 0);
    SetValue("SOFTWARE", "a", QString::number(mode));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
  }
}

// Out of room (a file size limit, in a child process) a change fails and the
// old file stays whole, with no work file left beside it.
TEST_F(RegistryTest, FullDiskKeepsTheOldFile) {
  for (int i = 0; i < 30; ++i) {
    SetValue("SOFTWARE\\Uninstall\\Sample", QString("v%1").arg(i), QString(80, u'x'));
  }
  const QByteArray before = ReadAll(file());
  ASSERT_GT(before.size(), 2048);
  ASSERT_LT(before.size(), 4096);
  EXPECT_EQ(testing_support::RunWithFileSizeLimit(4096, [] {
    RegKey key;
    if (RegCreateKey(kHklm, "SOFTWARE\\Uninstall\\Sample", &key) != RegStatus::kOk) return 1;
    return RegSetValue(key, "Long", QString(2000, u'y')) == RegStatus::kStorageFailed ? 0 : 2;
  }), 0);
  EXPECT_TRUE(ReadAll(file()) == before);
  EXPECT_EQ(Entries(QFileInfo(file()).path()), (QStringList{"registry.txt", "registry.txt.lock"}));
}

TEST_F(RegistryTest, AFileWrittenByHandIsReadAndKeptThroughChanges) {
  WriteAll(file(),
           "\xEF\xBB\xBFHAKURO REGISTRY 1\r\n"
           "; made by hand\r\n"
           "\r\n"
           "[HKEY_LOCAL_MACHINE\\Software\\Deep\\Key]\r\n"
           "\"Name\"=\"\\u0041\\t\\\\\"\r\n");
  EXPECT_TRUE(RegKeyExists(kHklm, "SOFTWARE\\deep"));
  EXPECT_EQ(Query("software\\DEEP\\key", "name"), "A\t\\");
  SetValue("Software\\Other", "x", "1");
  EXPECT_EQ(Query("Software\\Deep\\Key", "Name"), "A\t\\");
  EXPECT_EQ(RegSubKeyNames(kHklm, "SOFTWARE"), (QStringList{"Deep", "Other"}));
}

TEST_F(RegistryTest, ADamagedFileIsNeverOverwritten) {
  const QByteArray damaged[] = {
      "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n",
      "HAKURO REGISTRY 1\n\"v\"=\"value before any key\"\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"unterminated\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"bad \\q escape\"\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"\\u12\"\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\" trailing\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A\\\\B]\n",
      "HAKURO REGISTRY 1\n[HKEY_CURRENT_USER\\A]\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\A]\nstray line\n",
      "HAKURO REGISTRY 1\n[HKEY_LOCAL_MACHINE\\\xFF\xFE]\n",
  };
  for (const QByteArray& bytes : damaged) {
    WriteAll(file(), bytes);
    RegKey key;
    EXPECT_EQ(RegCreateKey(kHklm, "B", &key), RegStatus::kStorageFailed) << bytes.data();
    EXPECT_EQ(RegDeleteKey(kHklm, "A"), RegStatus::kStorageFailed) << bytes.data();
    EXPECT_FALSE(RegKeyExists(kHklm, "A")) << bytes.data();
    EXPECT_EQ(ReadAll(file()), bytes);
  }
}

TEST_F(RegistryTest, TheDefaultFileLiesInTheWindowsFolderOfDriveC) {
  qunsetenv("HAKURO_REGISTRY_FILE");
  const QString savedC = DriveHostFolder('C');
  SetDrive('C', tmp_.path("c"));
  QDir().mkpath(tmp_.path("c/windows"));  // found whatever its case
  SetValue("SOFTWARE\\Sample", "DisplayName", "x");
  EXPECT_EQ(RegistryFilePath(), tmp_.path("c/windows/hakuro-registry.txt"));
  EXPECT_TRUE(ReadAll(tmp_.path("c/windows/hakuro-registry.txt"))
                  .contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sample]"));
  SetDrive('C', QString());
  EXPECT_EQ(RegistryFilePath(), QString());
  RegKey key;
  EXPECT_EQ(RegCreateKey(kHklm, "SOFTWARE", &key), RegStatus::kStorageFailed);
  SetDrive('C', savedC);
}

// Processes that write at once each keep every value they wrote.
TEST_F(RegistryTest, ConcurrentWritersLoseNothing) {
  constexpr int kWriters = 4;
  constexpr int kValues = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < kValues; ++i) {
        RegKey shared, own;
        failures += RegCreateKey(kHklm, "Shared", &shared) != RegStatus::kOk;
        failures += RegSetValue(shared, QString("w%1-%2").arg(w).arg(i), "v") != RegStatus::kOk;
        failures +=
            RegCreateKey(shared, QString("Writer %1\\%2").arg(w).arg(i), &own) != RegStatus::kOk;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(RegValueNames(kHklm, "Shared").size(), kWriters * kValues);
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(RegSubKeyNames(kHklm, QString("Shared\\Writer %1").arg(w)).size(), kValues);
    for (int i = 0; i < kValues; ++i) {
      EXPECT_EQ(Query("Shared", QString("w%1-%2").arg(w).arg(i)), "v");
    }
  }
}

}  // namespace
}  // namespace plat
