/*
 * Checks how a project turns its short folder prefixes and group names into full paths, and how
 * the static helpers split a path and create its folders. The resolving calls, ListOutFilesNew and
 * ChengeFiles, rewrite the project in place, so the tests call one of them first and read DirName,
 * NPath, MCmdline or Groups afterwards. Counts hold the highest index in use, with -1 for none,
 * and one that does not fit its array is refused.
 */
#include "tests/install/common/install_test_support.h"

#include <utility>
#include <vector>

namespace install_test {
namespace {

using testing_support::ErrorOf;

TEST(InstallPathsTest, PrefixesResolveExactlyAndCaseSensitively) {
  // What follows Prog or Else is appended to a folder that already ends in a backslash: ProgTools
  // gives one separator, and Prog\Tools keeps its own and gives two. A path without a matching
  // prefix is its own folder, so the empty one gives "\a.txt".
  const struct {
    const char* npath;
    const char* title;
    const char* folder;
  } cases[] = {
      {"WinD", "readme.txt", "C:\\WINDOWS"},
      {"WinD\\Sub", "a.txt", "C:\\WINDOWS"},  // the rest after WinD and WinS is dropped
      {"WinS\\Fonts", "f.ttf", "C:\\WINDOWS\\SYSTEM"},
      {"ProgTools", "t.exe", "C:\\Program Files\\Tools"},
      {"Prog\\Tools", "t.exe", "C:\\Program Files\\\\Tools"},
      {"Prog表", "ソ.exe", "C:\\Program Files\\表"},
      {"Prog", "x", "C:\\Program Files\\"},
      {"ElseGame", "game.exe", "C:\\Game"},
      {"Else\\Game", "game.exe", "C:\\\\Game"},
      {"D:\\Apps", "a.exe", "D:\\Apps"},
      {"prog\\x", "a", "prog\\x"},
      {"WIND", "a", "WIND"},
      {"Win", "a", "Win"},
      {"", "a.txt", ""},
  };
  CKavriloProject p;
  // Sets the counts to -1, so that the first file added gets index 0 and the rows and files share
  // their indices.
  p.InitProject();
  for (const auto& c : cases) AddFile(p, QString::fromUtf8(c.title), QString::fromUtf8(c.npath));
  const QStringList listed = p.ListOutFilesNew();
  // The 14 rows give a highest index of 13. Asserted, because the loop below uses DirNum to index
  // the rows.
  ASSERT_EQ(p.DirNum(), std::size(cases) - 1);
  for (qint16 i = 0; i <= p.DirNum(); ++i) {
    const auto& c = cases[i];
    const QString full = QString::fromUtf8(c.folder) + u'\\' + QString::fromUtf8(c.title);
    EXPECT_EQ(p.DirName(i), QString::fromUtf8(c.folder)) << c.npath;
    EXPECT_EQ(p.NPath(i), full) << c.npath;
    EXPECT_EQ(p.MCmdline(i), full) << c.npath;
    EXPECT_EQ(listed.value(i), full) << c.npath;
  }
  EXPECT_EQ(listed.size(), std::size(cases));
  // The first index past the end: 14, with 0 to 13 in use.
  EXPECT_EQ(ErrorOf([&] { p.DirName(std::size(cases)); }), plat::err::kSubscript);
}

TEST(InstallPathsTest, GroupsBecomeStartMenuFolders) {
  CKavriloProject p;
  p.InitProject();
  p.PlusGroup("ツール");
  p.PlusGroup("");
  // With no files there is nothing to list, yet the groups must still be resolved and DirNum must
  // stay at -1.
  p.ChengeFiles();
  EXPECT_EQ(p.Groups(0), QString::fromUtf8("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ツール"));
  EXPECT_EQ(p.Groups(1), QString::fromUtf8("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\"));
  EXPECT_EQ(p.DirNum(), -1);
  EXPECT_EQ(ErrorOf([&] { p.DirName(0); }), plat::err::kSubscript);
  EXPECT_TRUE(p.ListOutFilesNew().isEmpty());
}

class ResolveDamagedTest : public InstallDriveTest {};

TEST_F(ResolveDamagedTest, CountsPastTheArraysAreRefusedBeforeAnyRewrite) {
  CKavriloProject fresh;  // counts 0 but no elements: InitProject never ran
  fresh.PlusGroup("G");   // groups 0 and 1, still no file for FileNum 0
  EXPECT_EQ(ErrorOf([&] { fresh.ListOutFilesNew(); }), plat::err::kSubscript);
  // The group still has its short name, so the counts were checked before the first change and not
  // in the middle of the rewriting.
  EXPECT_EQ(fresh.Groups(1), "G");

  // A stored project with such counts is not even taken.
  for (const auto& [fileNum, groupNum] : {std::pair{2, -1}, std::pair{1, 1}}) {
    // Each pair has one count that is too high: FileNum 2 where two files have indices 0 and 1,
    // then GroupNum 1 where the only group has index 0.
    InstallProject r;
    r.Files = {FileEntry{"", "WinD", "a.exe", {}}, FileEntry{"", "Prog", "b.exe", {}}};
    r.Groups = {GroupEntry{"G"}};
    r.FileNum = fileNum;
    r.GroupNum = groupNum;
    plat::WriteWholeFile("C:\\Setup.log", EncodeInstallProject(r));
    CKavriloProject p;
    EXPECT_EQ(ErrorOf([&] { p.ReadProject("C:\\Setup.log"); }), plat::err::kBadFileFormat);
    EXPECT_TRUE(p.ListOutFilesNew().isEmpty());  // the project as InitProject left it
  }
}

TEST(InstallPathsTest, GetFileNameTakesThePartAfterTheLastSeparator) {
  // An apostrophe separates just as a backslash does, so "Bob's.exe" gives "s.exe"; whichever of
  // the two comes last decides. 表 and ソ end in byte 0x5C in Shift-JIS and must not be split there.
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\Dir\\file.txt", "file.txt"},
      {"file.txt", "file.txt"},
      {"C:\\Dir\\", ""},
      {"C:\\Tools\\Bob's.exe", "s.exe"},
      {"a'b\\c", "c"},
      {"C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ツール", "ツール"},
      {"C:\\表\\ソ.exe", "ソ.exe"},
      {"C:\\Straße\\x.exe", "x.exe"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CKavriloProject::GetFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name))
        << c.path;
  }
}

class MakePathAuxTest : public InstallDriveTest {};

TEST_F(MakePathAuxTest, MakesEveryLevelButThePartBeforeTheFirstSeparator) {
  tmp_.write("c/file", "x");
  // Relative paths start in work. R exists beforehand, so R\S can be made, while Q does not, and
  // since the first part is never created, Q\S comes to nothing.
  QDir().mkpath(Host("work/R"));
  const struct {
    const char* path;
    std::vector<const char*> made;  // folders under C: afterwards
    std::vector<const char*> absent;
  } cases[] = {
      {"C:\\A\\B", {"A", "A/B"}, {}},
      {"C:\\A2\\B\\", {"A2", "A2/B"}, {}},
      {"C:\\表\\ソ\\ｱｲｳ", {"表", "表/ソ", "表/ソ/ｱｲｳ"}, {}},
      {"Q\\S", {}, {"work/Q", "work/Q/S"}},  // relative: Q itself is never made
      {"R\\S", {"work/R/S"}, {}},
      {"C:\\file\\sub", {}, {"file/sub"}},  // a file in the way: skipped silently
      {"", {}, {}},
      {"Y:\\nowhere\\x", {}, {}},  // a drive with no folder
  };
  plat::SetDrive('Y', QString());  // the fixture puts every drive back
  for (const auto& c : cases) {
    // The result is true even for the rows where no folder could be made, so it says nothing about
    // success; only the folder checks below do.
    EXPECT_TRUE(CKavriloProject::MakePathAux(QString::fromUtf8(c.path))) << c.path;
    for (const char* f : c.made) EXPECT_TRUE(IsFolder(QString::fromUtf8(f))) << c.path << " " << f;
    for (const char* f : c.absent)
      EXPECT_FALSE(IsFolder(QString::fromUtf8(f))) << c.path << " " << f;
  }
  EXPECT_TRUE(CKavriloProject::MakePathAux("C:\\A\\B"));  // again: nothing to do, no failure
}

}  // namespace
}  // namespace install_test
