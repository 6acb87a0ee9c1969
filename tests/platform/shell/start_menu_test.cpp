/*
 * Runs the Start menu code against a sandbox that stands for drive C and the desktop's menu.
 * Adding an item makes a shortcut in its group's folder together with a menu entry, a submenu
 * directory and a merge, and the tests compare these after each step. Deleting must take back the
 * menu parts that no other item needs, and a failed add must leave none of them.
 */
#include "platform/shell/start_menu.h"

#include <QDir>
#include <QFile>

#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/platform/shell/shell_fixture.h"

namespace plat {
namespace {

class StartMenuTest : public ShellTest {
 protected:
  // The group is made first, as its folder is where the shortcut goes. The empty last field leaves
  // the working folder to be taken from the program's path. Returns the Windows path of the
  // shortcut.
  QString Add(const QString& group, const QString& caption,
              const QString& program = QStringLiteral(R"(C:\Game\game.exe)")) {
    MakeProgramGroup(group);
    return AddProgramItem({group, caption, program, QString()});
  }
};

TEST_F(StartMenuTest, AnItemGivesTheShortcutPathTheLogRecords) {
  EXPECT_EQ(StartMenuProgramsDir(), R"(C:\WINDOWS\ｽﾀｰﾄ ﾒﾆｭｰ\ﾌﾟﾛｸﾞﾗﾑ)");
  EXPECT_EQ(Add("ツール", "ゲーム"), R"(C:\WINDOWS\ｽﾀｰﾄ ﾒﾆｭｰ\ﾌﾟﾛｸﾞﾗﾑ\ツール\ゲーム.lnk)");
  // A working folder given, and a program at a drive's root.
  AddProgramItem({"ツール", "root", R"(C:\setup.exe)", R"(C:\Data\)"});
  // The given folder wins over the program's own, and its closing backslash is dropped.
  EXPECT_EQ(EntryValue(box_.programs() + "/ツール/root.lnk", "Path"), box_.host("c/Data"));
  AddProgramItem({"ツール", "top", R"(C:\setup.exe)", QString()});
  // With no folder given, the one holding the program is used; for C:\setup.exe that is the
  // drive's root.
  EXPECT_EQ(EntryValue(box_.programs() + "/ツール/top.lnk", "Path"), box_.host("c"));
  // The same item again replaces its shortcut and its entry.
  AddProgramItem({"ツール", "ゲーム", R"(C:\New\game.exe)", QString()});
  // Four items were added, but the last has the group and caption of the first, so three shortcuts
  // and three entries remain.
  EXPECT_EQ(box_.shortcuts(),
            (QStringList{"ツール/root.lnk", "ツール/top.lnk", "ツール/ゲーム.lnk"}));
  EXPECT_EQ(box_.menuEntries().size(), 3);
  EXPECT_EQ(EntryValue(box_.programs() + "/ツール/ゲーム.lnk", "Path"), box_.host("c/New"));
}

TEST_F(StartMenuTest, NamesThatAreNoFileNameAreRefusedAndMakeNothing) {
  struct Case {
    QString group;
    QString caption;
  };
  // Each row has one bad name: first captions in the good group g, then groups with the good
  // caption a. Lengths count in UTF-8 bytes: 76 characters of three bytes plus ".lnk" make 232,
  // and a group of 86 makes 258.
  const Case cases[] = {
      {"g", ""},
      {"g", "a\\b"},
      {"g", "a/b"},
      {"g", "."},
      {"g", ".."},
      {"g", ".x"},
      {"g", "a\x01"},
      {"g", QString(76, u'表')},
      {"", "a"},
      {"..", "a"},
      {".", "a"},
      {"a\\..", "a"},
      {"a/b", "a"},
      {"x\ty", "a"},
      {QString(86, u'表'), "a"},
  };
  // The folder is there beforehand, so the rows for g cannot be refused because their group is
  // missing.
  QDir().mkpath(box_.programs() + "/g");
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] {
                AddProgramItem({c.group, c.caption, R"(C:\a.exe)", QString()});
              }),
              err::kBadFileNameOrNumber)
        << c.group.toStdString() << " / " << c.caption.toStdString();
    // Making a group must agree with GroupNameProblem: no error where it finds nothing to object
    // to, as for g, which already exists, and the file name error otherwise.
    EXPECT_EQ(ErrorOf([&] { MakeProgramGroup(c.group); }),
              GroupNameProblem(c.group).isEmpty() ? 0 : err::kBadFileNameOrNumber);
  }
  EXPECT_EQ(box_.files("c"), QStringList{});
  EXPECT_EQ(box_.menuEntries(), QStringList{});
  // The longest names that fit: 85 characters of three bytes; 75 with ".lnk".
  Add(QString(85, u'表'), QString(75, u'表'));
  EXPECT_EQ(box_.shortcuts().size(), 1);
}

TEST_F(StartMenuTest, DeletingAShortcutTakesItsMenuEntryAndTheEmptySubmenu) {
  // Two items share a group, and the third repeats the first one's caption in another group, so a
  // mix-up by caption alone would show.
  const QString first = Add("ツール", "ゲーム");
  const QString second = Add("ツール", "電卓");
  const QString other = Add("他", "ゲーム");
  ASSERT_EQ(box_.menuEntries().size(), 3);
  ASSERT_EQ(box_.menuDirectories().size(), 2);

  DeleteShortcut(first);
  EXPECT_FALSE(FileExists(first));
  EXPECT_EQ(box_.menuEntries().size(), 2);
  // The group still holds the second item, so its submenu must stay.
  EXPECT_EQ(box_.menuDirectories().size(), 2);
  EXPECT_EQ(box_.menuMerges().size(), 2);

  // Written in another case, as a log may hold it.
  DeleteShortcut(R"(c:\windows\ｽﾀｰﾄ ﾒﾆｭｰ\ﾌﾟﾛｸﾞﾗﾑ\ツール\電卓.LNK)");
  EXPECT_FALSE(FileExists(second));
  ASSERT_EQ(box_.menuEntries().size(), 1);
  // The name alone would also fit the first item, deleted above; the directory checked below shows
  // that the entry left belongs to the other group.
  EXPECT_EQ(EntryValue(box_.menuEntries()[0], "Name"), "ゲーム");
  ASSERT_EQ(box_.menuDirectories().size(), 1);
  EXPECT_EQ(EntryValue(box_.menuDirectories()[0], "Name"), "他");
  EXPECT_EQ(box_.menuMerges().size(), 1);
  // The group folder stays, as the uninstaller leaves groups.
  EXPECT_TRUE(FolderExists(StartMenuProgramsDir() + "\\ツール"));

  DeleteShortcut(other);
  EXPECT_EQ(box_.menuEntries(), QStringList{});
  EXPECT_EQ(box_.menuDirectories(), QStringList{});
  EXPECT_EQ(box_.menuMerges(), QStringList{});
}

TEST_F(StartMenuTest, AShortcutDeletedByHandStillLosesItsMenuEntry) {
  const QString shortcut = Add("ツール", "ゲーム");
  QFile::remove(box_.programs() + "/ツール/ゲーム.lnk");
  // The missing file is still reported to the caller, but the error must not keep the menu from
  // being tidied.
  EXPECT_EQ(ErrorOf([&] { DeleteShortcut(shortcut); }), err::kFileNotFound);
  EXPECT_EQ(box_.menuEntries(), QStringList{});
  EXPECT_EQ(box_.menuMerges(), QStringList{});
}

TEST_F(StartMenuTest, OtherFilesAreDeletedPlainly) {
  Add("ツール", "ゲーム");
  // A file in a group folder that is no shortcut has no menu entry, so deleting it must not touch
  // the one of its neighbour.
  const QString readme = StartMenuProgramsDir() + "\\ツール\\readme.txt";
  WriteWholeFile(readme, "x");
  DeleteShortcut(readme);
  EXPECT_FALSE(FileExists(readme));
  EXPECT_EQ(box_.menuEntries().size(), 1);
  EXPECT_EQ(ErrorOf([&] { DeleteShortcut(StartMenuProgramsDir() + "\\ツール\\none.lnk"); }),
            err::kFileNotFound);
  EXPECT_EQ(box_.menuEntries().size(), 1);
}

TEST_F(StartMenuTest, AMenuThatCannotBeWrittenLeavesNoShortcut) {
  // A file where the entries' folder should be.
  QDir().mkpath(box_.host("data"));
  // A plain file with the folder's name makes it impossible to create that folder, which fails the
  // add even for a user with full rights.
  QFile blocker(box_.host("data/applications"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // Which error comes is left open; what counts is that nothing half made stays behind.
  EXPECT_NE(ErrorOf([&] { Add("ツール", "ゲーム"); }), 0);
  EXPECT_EQ(box_.shortcuts(), QStringList{});
  EXPECT_EQ(box_.menuDirectories(), QStringList{});
  EXPECT_EQ(box_.menuMerges(), QStringList{});
}

}  // namespace
}  // namespace plat
