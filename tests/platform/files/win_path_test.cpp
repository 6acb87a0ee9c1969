/*
 * Checks the translation between Windows paths and host paths against a small drive map built in a
 * temporary folder. C: is the folder "c", D: is "c/dd" inside it, and host folders outside both
 * show up under Z:. The fixture sets the map and remembers the current folder, since relative
 * paths resolve against it. The tests then run tables of inputs through normalizing, conversion
 * both ways, the existence checks and the program folder.
 */
#include "platform/files/win_path.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// Maps C: to a temporary folder (D: below it, to check the longest prefix)
// and puts the drive table and current folder back afterwards.
class WinPathTest : public ::testing::Test {
 protected:
  // D: lies inside C:, so a path under "c/dd" fits two drives and the longer folder must win. "cx"
  // begins with the same letter as "c" but is not inside it, which catches prefix matching on bare
  // characters.
  void SetUp() override {
    savedCurrent_ = QDir::currentPath();
    QDir().mkpath(tmp_.path("c/work"));
    QDir().mkpath(tmp_.path("c/dd"));
    QDir().mkpath(tmp_.path("cx"));
    SetDrive('d', tmp_.path("c/dd"));
    SetDrive('Q', QString());  // stays unmapped whatever the environment says
  }
  // Leaves the temporary tree while tmp_ still exists, as TearDown runs before the fixture's
  // members are destroyed.
  void TearDown() override { QDir::setCurrent(savedCurrent_); }
  QString C(const QString& rest) const { return tmp_.path("c") + rest; }

  testing_support::TempDir tmp_;
  // Must stay below tmp_: its initializer calls tmp_.path(), and members are built in the order
  // they are declared.
  testing_support::ScopedDrive driveC_{'C', tmp_.path("c")};
  QString savedCurrent_;
};

TEST_F(WinPathTest, NormalizeWinPath) {
  // Gives C:\work as the base for relative input: "..\x.ini" becomes C:\x.ini. A drive letter
  // without a backslash does not use that base, so "C:a" is C:\a. A trailing backslash survives as
  // a single one, but a trailing "\." leaves none.
  ASSERT_TRUE(QDir::setCurrent(C("/work")));
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"c:\\a\\b", "C:\\a\\b"},
      {"C:/a//b\\\\\\c", "C:\\a\\b\\c"},
      {"C:\\a\\.\\b\\..\\c", "C:\\a\\c"},
      {"C:\\..\\..\\a", "C:\\a"},
      {"C:\\a\\..\\..", "C:\\"},
      {"C:", "C:\\"},
      {"d:", "D:\\"},
      {"C:\\", "C:\\"},
      {"C:\\a\\", "C:\\a\\"},
      {"C:\\a\\\\", "C:\\a\\"},
      {"C:\\a\\.", "C:\\a"},
      {"C:a", "C:\\a"},
      {"x.ini", "C:\\work\\x.ini"},
      {".\\sub\\..\\y\\", "C:\\work\\y\\"},
      {"..\\x.ini", "C:\\x.ini"},
      {"\\x.ini", "C:\\x.ini"},
      {"\\\\server\\share\\x", "C:\\server\\share\\x"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeWinPath(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
  }
}

TEST_F(WinPathTest, NormalizeTakesRelativePathsFromCurrentFolderOnZ) {
  // This folder belongs to neither C: nor D:, so the result is Z: plus the whole host path with
  // its slashes turned. "\a.txt" takes just the drive from the current folder, not its path.
  ASSERT_TRUE(QDir::setCurrent(tmp_.path("cx")));
  const QString cx = QString(tmp_.path("cx")).replace(u'/', u'\\');
  EXPECT_EQ(NormalizeWinPath("a.txt"), "Z:" + cx + "\\a.txt");
  EXPECT_EQ(NormalizeWinPath("\\a.txt"), "Z:\\a.txt");
}

TEST_F(WinPathTest, ToWinPath) {
  SetDrive('E', tmp_.path("c"));  // the same folder as C:; the first letter wins
  const QString cx = QString(tmp_.path("cx")).replace(u'/', u'\\');
  // "/dd/e/f" goes to D:, the deeper match, while "/ddx" stays on C: because a drive's folder
  // matches whole names.
  const struct {
    QString in;
    QString out;
  } cases[] = {
      {C(""), "C:\\"},
      {C("/"), "C:\\"},
      {C("/Program Files/x.ini"), "C:\\Program Files\\x.ini"},
      {C("/work/../a"), "C:\\a"},
      {C("/dd"), "D:\\"},
      {C("/dd/e/f"), "D:\\e\\f"},
      {C("/ddx"), "C:\\ddx"},
      {tmp_.path("cx/e"), "Z:" + cx + "\\e"},
      {"/", "Z:\\"},
      {"/opt/hakuro", "Z:\\opt\\hakuro"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWinPath(c.in), c.out) << c.in.toStdString();
}

TEST_F(WinPathTest, ToHostPathFindsNamesWhateverTheirCase) {
  tmp_.write("c/Program Files/app/Tavix.INI", "");
  tmp_.write("c/PROGRAM FILES/other.txt", "");
  tmp_.write("c/Windows/System/x.dll", "");
  tmp_.write("c/.Hidden/in.txt", "");
  // Names are looked up folder by folder. An exact spelling beats a match in another case, as
  // "Program Files" shows although "PROGRAM FILES" sorts first. From the first missing name on,
  // the rest is kept as typed, so "New\File.TXT" keeps its capitals.
  const struct {
    const char* in;
    QString out;
  } cases[] = {
      {"C:\\Program Files\\app\\tavix.ini", C("/Program Files/app/Tavix.INI")},
      {"C:\\PROGRAM FILES\\other.TXT", C("/PROGRAM FILES/other.txt")},
      // Both folders match; the first in name order wins, then "APP" is missing there.
      {"C:\\program files\\APP\\tavix.ini", C("/PROGRAM FILES/APP/tavix.ini")},
      {"c:/WINDOWS/system/X.DLL", C("/Windows/System/x.dll")},
      {"C:\\WINDOWS\\SYSTEM\\", C("/Windows/System/")},
      {"C:\\windows\\New\\File.TXT", C("/Windows/New/File.TXT")},
      {"C:\\.HIDDEN\\IN.TXT", C("/.Hidden/in.txt")},
      {"C:\\", C("")},
      {"D:\\x", C("/dd/x")},
      {"Q:\\x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToHostPath(c.in), c.out) << c.in;
  // A null folder unmaps the drive, after which its paths have no host path.
  SetDrive('D', QString());
  EXPECT_EQ(DriveHostFolder('D'), "");
  EXPECT_EQ(ToHostPath("D:\\x"), "");
}

TEST_F(WinPathTest, FileAndFolderExistence) {
  tmp_.write("c/Data/a.txt", "x");
  tmp_.write("c/Data/.secret", "x");
  tmp_.write("c/.cfg/b.txt", "x");
  // A hidden file counts as absent, yet a hidden folder exists and a plain file inside it is
  // found. A backslash after a file name makes it no file.
  const struct {
    const char* path;
    bool file;
    bool folder;
  } cases[] = {
      {"C:\\Data\\a.txt", true, false},    {"C:\\DATA\\A.TXT", true, false},
      {"C:\\Data\\a.txt\\", false, false}, {"C:\\Data\\.secret", false, false},
      {"C:\\.cfg\\b.txt", true, false},    {"C:\\Data", false, true},
      {"C:\\.cfg", false, true},           {"C:\\Data\\none.txt", false, false},
      {"Q:\\Data\\a.txt", false, false},   {"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(c.path), c.file) << c.path;
    EXPECT_EQ(FolderExists(c.path), c.folder) << c.path;
  }
}

TEST_F(WinPathTest, AppDirAlwaysEndsWithOneBackslash) {
  const struct {
    QString host;
    QString win;
  } cases[] = {
      {"/", "Z:\\"},
      {C(""), "C:\\"},
      {C("/"), "C:\\"},
      {C("/app"), "C:\\app\\"},
      {C("/app/"), "C:\\app\\"},
      {"/opt/hakuro", "Z:\\opt\\hakuro\\"},
  };
  for (const auto& c : cases) {
    // Lives for one turn of the loop, so the override is gone again before the next case and
    // before the check below.
    const ScopedAppHostDir appDir(c.host);
    EXPECT_EQ(GetAppDir(), c.win) << c.host.toStdString();
  }
  // With no override left, this is the real program folder. Its closing backslash comes back as
  // the slash added here.
  EXPECT_EQ(ToHostPath(GetAppDir()), QCoreApplication::applicationDirPath() + "/");
}

}  // namespace
}  // namespace plat
