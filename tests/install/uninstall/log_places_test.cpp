// Which places of an uninstall log an installation can have put there.
#include <QDir>

#include "install/uninstall/log_places.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"

namespace {

// Both checks receive this folder. It ends in a backslash so that cases can append a file name
// directly.
const QString kFolder = QStringLiteral("C:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\Sample 1\\");
const QString kGroup = QStringLiteral("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ツール\\");

class LogPlacesTest : public testing_support::DriveCTest {
 protected:
  void SetUp() override {
    DriveCTest::SetUp();
    QDir().mkpath(Host("Program Files/Tovensoft/Kavrilo/Uninst/Sample 1"));
  }
};

// An entry needs a drive and a root, no "." or ".." part and no control character, and must not
// lie directly in the uninstall folder, in whatever case that is written. A subfolder of it is
// accepted, as is a doubled backslash. SetUp creates none of the listed files, so acceptance rests
// on the path and not on the file being there.
TEST_F(LogPlacesTest, AFileLiesInAFolderOfAFullPath) {
  const struct {
    QString entry;
    bool installed;
  } cases[] = {
      {"C:\\Program Files\\Sample\\sample.exe", true},
      {"D:\\Apps\\tool.exe", true},
      {"C:\\WINDOWS\\sample.ini", true},
      {"C:\\Program Files\\\\Tools\\a.exe", true},  // "Prog" & "\Tools" as resolved
      {kGroup + "サンプル.lnk", true},
      {"sample.exe", false},
      {"Apps\\sample.exe", false},
      {"\\sample.exe", false},
      {"", false},
      {"C:sample.exe", false},
      {"C:\\Apps\\..\\WINDOWS\\win.ini", false},
      {"C:\\Apps\\.\\a.exe", false},
      {"C:/Apps/../a.exe", false},
      {"C:\\Apps\\a" + QString(QChar(0)) + ".exe", false},
      {"C:\\Apps\\a\n.exe", false},
      {kFolder + "Zorvek.exe", false},
      {kFolder + "zorvek.LOG", false},
      {"c:\\program files\\tovensoft\\kavrilo\\uninst\\sample 1\\x.dll", false},
      {kFolder + "sub\\x.dll", true},
  };
  for (const auto& c : cases) {
    // An empty result means the place is accepted; otherwise the text says what is wrong with it.
    EXPECT_EQ(FilePlaceProblem(c.entry, kFolder).isEmpty(), c.installed) << c.entry.toStdString();
  }
}

// The shortcut must end in .lnk, in either case, and lie exactly one folder below ﾌﾟﾛｸﾞﾗﾑ:
// "ツール\a.lnk" passes, while "a.lnk" beside the groups and "ツール\sub\a.lnk" do not.
TEST_F(LogPlacesTest, AShortcutLiesInAGroupOfTheStartMenu) {
  const struct {
    QString entry;
    bool installed;
  } cases[] = {
      {kGroup + "サンプル.lnk", true},
      {kGroup + "Sample.LNK", true},
      {"c:\\windows\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ツール\\a.lnk", true},
      {kGroup + "サンプル.exe", false},
      {"C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\a.lnk", false},
      {kGroup + "sub\\a.lnk", false},
      {kGroup + "..\\..\\a.lnk", false},
      {"C:\\Program Files\\Sample\\a.lnk", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortcutPlaceProblem(c.entry, kFolder).isEmpty(), c.installed)
        << c.entry.toStdString();
  }
}

}  // namespace
