/*
 * Runs ReadProfileString and WriteProfileString against real files, with drive C: set to a
 * temporary folder. The calls get Windows paths, while the checks read the same files through host
 * paths, so the tests see the stored bytes and the exact file names. Writes that must fail run
 * through helpers that drop privileges or limit the file size. After those, the old bytes must be
 * unchanged and no extra file may lie in the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/files/win_path.h"
#include "platform/profile/profile.h"
#include "platform/text/cp932.h"
#include "tests/support/child_process.h"
#include "tests/support/drive_c.h"
#include "tests/support/temp_dir.h"

#include "tests/support/qt_print.h"

namespace plat {
namespace {

// Spelled in another case than the file on disk, Tavix.INI, so a call through this path also has
// to find the file whatever the case of its name.
const QString kIni = QStringLiteral("C:\\App\\tavix.ini");

// What a folder holds, hidden names too: shows a work file left behind.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// C: is a temporary folder holding App\Tavix.INI.
class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override { tmp_.write("App/Tavix.INI", "; kept\r\n[Main]\r\nName=Taro\r\n"); }
  QByteArray Ini() const { return tmp_.read("App/Tavix.INI"); }

  testing_support::TempDir tmp_;
  // Built from tmp_.path(), so it must be declared after tmp_. Members are destroyed in reverse
  // order, which lets go of the drive before its folder.
  testing_support::ScopedDrive driveC_{'C', tmp_.path()};
};

TEST_F(ProfileFileTest, ReadsWhatIsThereAndEmptyForAnythingMissing) {
  // A folder with the name of an INI file: the path exists but holds nothing to read, and the
  // answer must be empty, as for a missing file.
  QDir().mkpath(tmp_.path("App/folder.ini"));
  const struct {
    const char* section;
    const char* key;
    const char* path;
    const char* value;
  } cases[] = {
      {"main", "NAME", "C:\\APP\\TAVIX.INI", "Taro"}, {"Main", "Age", "C:\\App\\tavix.ini", ""},
      {"Other", "Name", "C:\\App\\tavix.ini", ""},    {"Main", "Name", "C:\\App\\none.ini", ""},
      {"Main", "Name", "C:\\App\\folder.ini", ""},    {"Main", "Name", "Q:\\App\\tavix.ini", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadProfileString(c.section, c.key, c.path), c.value) << c.path;
  }
}

TEST_F(ProfileFileTest, WritesIntoTheExistingFileWhateverTheCaseOfItsName) {
  ASSERT_TRUE(WriteProfileString("MAIN", "Age", "9", "c:\\app\\TAVIX.ini"));
  ASSERT_TRUE(WriteProfileString("Main", "name", "Jiro", kIni));
  // Age was added first, below Name. Writing `name` afterwards replaced the Name line where it
  // stood, in the spelling just passed, so it stays above Age.
  EXPECT_EQ(Ini(), "; kept\r\n[Main]\r\nname=Jiro\r\nAge=9\r\n");
  // A second file whose name differs only in case would show up in this list.
  EXPECT_EQ(QDir(tmp_.path("App")).entryList(QDir::Files | QDir::Hidden), QStringList{"Tavix.INI"});
}

TEST_F(ProfileFileTest, CreatesAMissingFile) {
  ASSERT_TRUE(WriteProfileString("S", "k", "v", "C:\\App\\new.ini"));
  EXPECT_EQ(tmp_.read("App/new.ini"), "[S]\r\nk=v\r\n");
  EXPECT_EQ(ReadProfileString("s", "K", "C:\\App\\new.ini"), "v");
}

TEST_F(ProfileFileTest, LongValuesAreCutAt1023BytesNeverInsideACharacter) {
  // In the last case 1023 / 2 leaves room for 511 whole characters, 1022 bytes. The one byte left
  // over stays unused, since half of a character must not be returned.
  const struct {
    QString written;
    QString read;
  } cases[] = {
      {QString(1100, u'a'), QString(1023, u'a')},
      {QString(1023, u'b'), QString(1023, u'b')},
      // 600 double-byte characters are 1200 bytes; 511 of them fit in 1023.
      {QString(600, QChar(0x3042)), QString(511, QChar(0x3042))},
  };
  for (const auto& c : cases) {
    // The cases share one key, so from the second case on the write replaces the long line of the
    // case before.
    ASSERT_TRUE(WriteProfileString("Main", "Long", c.written, kIni));
    EXPECT_EQ(ReadProfileString("Main", "Long", kIni), c.read) << c.written.size();
  }
}

TEST_F(ProfileFileTest, JapaneseTextRoundTrips) {
  const QString section = QStringLiteral("設定");
  const QString key = QStringLiteral("名前");
  const QString value = QStringLiteral("ソフト\\表示");
  ASSERT_TRUE(WriteProfileString(section, key, value, kIni));
  EXPECT_EQ(ReadProfileString(section, key, kIni), value);
  EXPECT_TRUE(Ini().contains(ToCp932(section)));
  EXPECT_TRUE(Ini().contains("\x83\x5C"));  // "ソ" is stored as CP932, not UTF-8
}

TEST_F(ProfileFileTest, RefusesToWriteWhereItCannot) {
  QDir().mkpath(tmp_.path("App/folder.ini"));
  EXPECT_FALSE(WriteProfileString("S", "k", "v", "C:\\Missing\\x.ini"));
  // A refused write must not make the missing folder on its way.
  EXPECT_FALSE(QDir(tmp_.path("Missing")).exists());
  EXPECT_FALSE(WriteProfileString("S", "k", "v", "C:\\App\\folder.ini"));
  EXPECT_TRUE(QFileInfo(tmp_.path("App/folder.ini")).isDir());
  EXPECT_FALSE(WriteProfileString("S", "k", "v", "Q:\\x.ini"));
}

// Run as an ordinary user even under root, so that the permission bits hold.
TEST_F(ProfileFileTest, ReadOnlyFolderOrFileKeepsTheFileIntact) {
  const QByteArray before = Ini();
  const QString folder = tmp_.path("App");
  const QString file = tmp_.path("App/Tavix.INI");
  const auto readOnly = QFile::ReadOwner | QFile::ReadUser;
  // The first case takes write permission from the folder but keeps the execute bit, without which
  // the file inside could not be reached at all. The second makes only the file read-only. Its
  // folder stays writable, so replacing the file by a rename would be allowed there, and the
  // refusal has to come from the file's own mode.
  const struct {
    QString path;
    QFile::Permissions mode;
  } cases[] = {
      {folder, readOnly | QFile::ExeOwner | QFile::ExeUser},
      {file, readOnly},
  };
  // The result tells which step went wrong: 10 or 11 if the mode could not be set, 20 or 21 if the
  // write was reported as done. For example, 21 means that the read-only file was taken as
  // writable.
  const int failed = testing_support::RunUnprivileged(tmp_.path(), [&] {
    for (int i = 0; i < 2; ++i) {
      const auto mode = QFile::permissions(cases[i].path);
      if (!QFile::setPermissions(cases[i].path, cases[i].mode)) return 10 + i;
      const bool written = WriteProfileString("Main", "Name", "Jiro", kIni);
      // The mode is put back before the result is looked at, so the next case starts from a
      // writable folder even when this one fails.
      QFile::setPermissions(cases[i].path, mode);
      if (written) return 20 + i;
    }
    return 0;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(Entries(folder), QStringList{"Tavix.INI"});
}

// Out of room (a file size limit, in a child process) the write reports its
// failure and the old file stays whole, its last section included.
TEST_F(ProfileFileTest, FullDiskKeepsTheOldFile) {
  QByteArray before = "[Main]\r\nName=Taro\r\n";
  // The loop stops at 3006 bytes and the last section brings the file to 3023, which fits the
  // limit of 4096. The new line `Long=` with 1500 letters and its break adds 1507 bytes, and 4530
  // no longer fit.
  for (int i = 0; before.size() < 3000; ++i) {
    before += "[Problem" + QByteArray::number(i) + "]\r\nTitle=" + QByteArray(60, 'p') + "\r\n";
  }
  before += "[Last]\r\nKey=End\r\n";
  tmp_.write("App/Tavix.INI", before);
  EXPECT_EQ(
      testing_support::RunWithFileSizeLimit(
          4096,
          [] { return WriteProfileString("Main", "Long", QString(1500, u'x'), kIni) ? 1 : 0; }),
      0);
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(Entries(tmp_.path("App")), QStringList{"Tavix.INI"});
}

}  // namespace
}  // namespace plat
