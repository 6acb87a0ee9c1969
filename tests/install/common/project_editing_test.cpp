/*
 * Checks how a CKavriloProject edits its file and group lists and how it is saved and read back.
 * FileNum and GroupNum hold the highest index in use, so -1 means an empty list, and the arrays
 * behind them may hold more elements than are in use. The first tests work in memory; those on
 * ProjectFileTest go through files on the test drive and compare whole records byte for byte.
 * Reading resets the project before it takes over a record, so a failed read leaves an empty list,
 * not the former one.
 */
#include "tests/install/common/install_test_support.h"

namespace install_test {
namespace {

using testing_support::ErrorOf;

// The Ftitle of every element of Files, in use or not.
QString Titles(const CKavriloProject& p) {
  QStringList titles;
  for (const FileEntry& f : p.ProjectData().Files) titles.append(f.Ftitle);
  return titles.join(',');
}

// Flag 1 appends, 2 replaces, 3 deletes, and the others change nothing. The steps build on each
// other, so their order matters. MenuNum counts appends and is not lowered by a delete: after
// three appends, three deletes and one more append it is 3, while FileNum is back at 0.
TEST(ProjectEditingTest, ModifyFilesFlagsCountsAndKeptElements) {
  const struct {
    qint16 flag, index;
    const char* title;
    int error;
    qint16 fileNum, menuNum;
    const char* elements;
  } steps[] = {
      {1, 9, "a", 0, 0, 0, "a"},  // the index of an append is not used
      {1, 0, "b", 0, 1, 1, "a,b"}, {1, 0, "c", 0, 2, 2, "a,b,c"}, {2, 0, "x", 0, 2, 2, "x,b,c"},
      {3, 1, "", 0, 1, 2, "x,c"},  // later entries move down; MenuNum stays
      {3, 2, "", 9, 1, 2, "x,c"},  // beyond FileNum: refused, not the last one dropped
      {3, -1, "", 9, 1, 2, "x,c"}, {2, 2, "z", 9, 1, 2, "x,c"},  // beyond the array
      {0, 0, "z", 0, 1, 2, "x,c"}, {4, 1, "z", 0, 1, 2, "x,c"},   {3, 1, "", 0, 0, 2, "x"},
      {3, 0, "", 0, -1, 2, ""},  // the only entry: one empty element stays
      {3, 0, "", 0, -1, 2, ""},  // an empty list: nothing
      {1, 0, "y", 0, 0, 3, "y"},
  };
  CKavriloProject p;
  p.InitProject();
  EXPECT_EQ(p.FileNum(), -1);
  EXPECT_EQ(p.MenuNum(), -1);
  for (const auto& s : steps) {
    const QString title = QString::fromUtf8(s.title);
    // ModifyFiles takes the caption by reference and may rewrite it, so each step starts with a
    // new, non-empty one.
    QString caption = "c";
    EXPECT_EQ(ErrorOf([&] { p.ModifyFiles(s.index, "", title, "", 0, caption, s.flag); }), s.error)
        << s.flag << " " << s.index;
    EXPECT_EQ(p.FileNum(), s.fileNum) << s.flag << " " << s.index;
    EXPECT_EQ(p.MenuNum(), s.menuNum) << s.flag << " " << s.index;
    EXPECT_EQ(Titles(p), QString::fromUtf8(s.elements)) << s.flag << " " << s.index;
  }
  EXPECT_EQ(p.ProjectData().Files.size(), 1);
}

TEST(ProjectEditingTest, EmptyCaptionBecomesNothingForEveryFlag) {
  for (qint16 flag : {0, 1, 2, 3, 5}) {
    CKavriloProject p;
    p.InitProject();
    AddFile(p, "a.exe", "Prog", "Menu");
    QString empty, given = "ｱｲｺﾝ";
    p.ModifyFiles(0, "", "a.exe", "Prog", 0, empty, flag);
    EXPECT_EQ(empty, "Nothing") << flag;
    // After flag 3 the only entry is already gone, so the second call uses 0, which touches no
    // entry.
    p.ModifyFiles(0, "", "a.exe", "Prog", 0, given, flag == 3 ? 0 : flag);
    EXPECT_EQ(given, QString::fromUtf8("ｱｲｺﾝ")) << flag;
  }
}

TEST(ProjectEditingTest, AppendAndReplaceSetAllSixMembers) {
  CKavriloProject p;
  p.InitProject();
  for (const char* t : {"a", "b", "c"}) AddFile(p, t, "WinD", "A", 1);
  QString caption = "新しい";
  // A replacement at index 0 leaves both counts at 2, the highest index after three appends, and
  // the other entries as they were.
  p.ModifyFiles(0, "E:\\x.exe", "x.exe", "Else\\X", 2, caption, 2);
  EXPECT_EQ(p.Fpath(0), "E:\\x.exe");
  EXPECT_EQ(p.Ftitle(0), "x.exe");
  EXPECT_EQ(p.NPath(0), "Else\\X");
  EXPECT_EQ(p.MCmdline(0), "Else\\X");  // the folder until resolution
  EXPECT_EQ(p.MGroup(0), 2);
  EXPECT_EQ(p.MCaption(0), caption);
  EXPECT_EQ(p.FileNum(), 2);
  EXPECT_EQ(p.MenuNum(), 2);
  EXPECT_EQ(p.Ftitle(1), "b");
  EXPECT_EQ(p.ListOutFiles(), QStringList({"E:\\x.exe", "D:\\src\\b", "D:\\src\\c"}));
}

// Files refer to groups by index. The file holds 1, which is B; once A is deleted, index 1 is C,
// and the file silently moves with it. Indexes are checked against GroupNum, but only while the
// list is not empty.
TEST(ProjectEditingTest, GroupsDeleteWithoutAdjustingFilesAndRefuseBadIndexes) {
  CKavriloProject p;
  p.InitProject();
  EXPECT_TRUE(p.ListOutGroups().isEmpty());
  for (const char* g : {"A", "B", "C"}) p.PlusGroup(g);
  AddFile(p, "b.exe", "Prog", "B", 1);
  p.DeleteGroup(0);
  EXPECT_EQ(p.ListOutGroups(), QStringList({"B", "C"}));
  EXPECT_EQ(p.Groups(p.MGroup(0)), "C");  // the file now names the following group
  EXPECT_EQ(ErrorOf([&] { p.DeleteGroup(2); }), plat::err::kSubscript);
  EXPECT_EQ(p.GroupNum(), 1);
  p.DeleteGroup(1);
  EXPECT_EQ(ErrorOf([&] { p.DeleteGroup(5); }), plat::err::kSubscript);  // not the only one
  p.DeleteGroup(0);
  EXPECT_EQ(p.GroupNum(), -1);
  // Groups checks its index against the array, not against GroupNum, so an unused element can
  // still be read. The next PlusGroup overwrites it.
  EXPECT_EQ(p.Groups(0), "B");  // the element stays, out of use
  EXPECT_TRUE(p.ListOutGroups().isEmpty());
  p.DeleteGroup(7);  // an empty list: nothing, whatever the index
  EXPECT_EQ(p.GroupNum(), -1);
  p.PlusGroup("D");
  EXPECT_EQ(p.ListOutGroups(), QStringList({"D"}));
  EXPECT_EQ(ErrorOf([&] { p.Groups(1); }), plat::err::kSubscript);
  EXPECT_EQ(ErrorOf([&] { p.SetGroups(-1, "x"); }), plat::err::kSubscript);
}

class ProjectFileTest : public InstallDriveTest {
 protected:
  // Writes `record` as C:\in\Setup.log and reads it into a new project.
  CKavriloProject Loaded(const InstallProject& record) {
    QDir().mkpath(Host("in"));
    plat::WriteWholeFile("C:\\in\\Setup.log", EncodeInstallProject(record));
    CKavriloProject p;
    p.ReadProject("C:\\in\\Setup.log");
    return p;
  }
};

TEST_F(ProjectFileTest, CountsAtTheirLimitsChangeNothing) {
  CKavriloProject full = ProjectWith(32768);  // both counts at 32767
  const QByteArray before = BytesOf(full);
  EXPECT_EQ(ErrorOf([&] { AddFile(full, "x"); }), plat::err::kOverflow);
  EXPECT_EQ(ErrorOf([&] { full.PlusGroup("x"); }), plat::err::kOverflow);
  // The overflow must come before any change, or a refused append would leave the project half
  // edited.
  EXPECT_EQ(BytesOf(full), before);

  InstallProject r;
  r.Files.resize(1);
  r.FileNum = 0;
  r.GroupNum = -1;
  r.MenuNum = 32767;  // only its sign is read: it stays at its top
  CKavriloProject menus = Loaded(r);
  AddFile(menus, "x");
  EXPECT_EQ(menus.FileNum(), 1);
  EXPECT_EQ(menus.MenuNum(), 32767);

  r.FileNum = -5;
  EXPECT_EQ(ErrorOf([&] { Loaded(r); }), plat::err::kBadFileFormat);
}

TEST_F(ProjectFileTest, CountsBeyondTheArraysAreRefused) {
  InstallProject r;
  r.Files.resize(2);
  r.FileNum = 3;
  r.GroupNum = 0;
  CKavriloProject p;
  AddFile(p, "old");
  // Loaded throws before the assignment, so p is untouched here. The next line reads the same file
  // straight into p, which is reset first and therefore loses "old".
  EXPECT_EQ(ErrorOf([&] { p = Loaded(r); }), plat::err::kBadFileFormat);
  EXPECT_EQ(ErrorOf([&] { p.ReadProject("C:\\in\\Setup.log"); }), plat::err::kBadFileFormat);
  EXPECT_EQ(p.FileNum(), -1);  // as InitProject left it
  EXPECT_TRUE(p.ListOutFiles().isEmpty());

  // A new instance has counts 0 over arrays without elements.
  CKavriloProject fresh;
  // Count 0 claims that element 0 is in use, so listing reads past the empty array. InitProject is
  // needed first to set the counts to -1.
  EXPECT_EQ(ErrorOf([&] { fresh.ListOutFiles(); }), plat::err::kSubscript);
  EXPECT_EQ(ErrorOf([&] { fresh.ListOutGroups(); }), plat::err::kSubscript);
  EXPECT_EQ(ErrorOf([&] { fresh.Fpath(0); }), plat::err::kSubscript);
}

TEST_F(ProjectFileTest, SavesMakeTheFolderAndHoldExactlyTheRecord) {
  CKavriloProject p;
  p.InitProject();
  p.SetProjectName("表計算");
  p.SetProjectDir("C:\\out\\ソフト\\new");
  AddFile(p, "a.exe", "Prog", "ｴｰ");
  p.SetBGUTitle("表計算 1.0");
  p.SetBGVZorvek("z");
  p.OutSetupLog();  // every level of the folder is missing
  p.SaveProject();
  const QByteArray bytes = BytesOf(p);
  EXPECT_EQ(plat::ReadWholeFile("C:\\out\\ソフト\\new\\Setup.log"), bytes);
  EXPECT_EQ(plat::ReadWholeFile("C:\\out\\ソフト\\new\\表計算.kvp"), bytes);

  // Over a longer file, and with ProjectDir ending in "\".
  tmp_.write("c/out/ソフト/new/Setup.log", QByteArray(1000, 'x'));
  p.SetProjectDir("C:\\out\\ソフト\\new\\");
  p.OutSetupLog();
  // The bytes are taken anew because ProjectDir is part of the record and now ends in a backslash.
  EXPECT_EQ(plat::ReadWholeFile("C:\\out\\ソフト\\new\\Setup.log"), BytesOf(p));
  CKavriloProject back;
  back.ReadProject("C:\\out\\ソフト\\new\\Setup.log");
  EXPECT_EQ(BytesOf(back), BytesOf(p));
  EXPECT_EQ(back.BGUTitle(), QString::fromUtf8("表計算 1.0"));
  EXPECT_EQ(back.ProjectDir(), QString::fromUtf8("C:\\out\\ソフト\\new\\"));

  // A hidden file counts as absent, yet it too is replaced whole, no old tail left.
  p.SetProjectName(".h");
  tmp_.write("c/out/ソフト/new/.h.kvp", QByteArray(1000, 'x'));
  p.SaveProject();
  EXPECT_EQ(tmp_.read("c/out/ソフト/new/.h.kvp"), BytesOf(p));
}

TEST_F(ProjectFileTest, InitProjectKeepsWhatItDoesNotResetAndSavesOldEntries) {
  CKavriloProject p;
  p.InitProject();
  p.SetProjectDir("C:\\out");
  p.SetProjectName("P");
  p.SetBGUTitle("U");
  p.SetBGVZorvek("Z");
  p.SetBGVTitle("T");
  p.SetOPTCmdline(1);
  AddFile(p, "a.exe");
  p.PlusGroup("G");
  // The second call sets the counts to -1 but leaves the array elements, the folder and two of the
  // texts.
  p.InitProject();
  EXPECT_EQ(p.ProjectDir(), "C:\\out");
  EXPECT_EQ(p.BGUTitle(), "U");
  EXPECT_EQ(p.BGVZorvek(), "Z");
  EXPECT_EQ(p.BGVTitle(), "");
  EXPECT_EQ(p.ProjectName(), "");
  EXPECT_EQ(p.OPTCmdline(), 0);
  EXPECT_EQ(p.Ftitle(0), "a.exe");
  EXPECT_TRUE(p.ListOutFiles().isEmpty());
  // The arrays are written whole beside their counts of -1, so the old entries come back on
  // reading, still out of use.
  p.OutSetupLog();
  CKavriloProject back;
  back.ReadProject("C:\\out\\Setup.log");
  EXPECT_EQ(back.FileNum(), -1);
  EXPECT_EQ(back.GroupNum(), -1);
  EXPECT_EQ(back.Ftitle(0), "a.exe");
  EXPECT_EQ(back.Groups(0), "G");
}

TEST_F(ProjectFileTest, RefusedSaveAndDamagedReadLoseNothing) {
  CKavriloProject p;
  p.InitProject();
  p.SetProjectDir("C:\\out");
  p.OutSetupLog();
  const QByteArray saved = plat::ReadWholeFile("C:\\out\\Setup.log");
  p.SetOPTText(QString(70000, u'a'));
  // The text is too long for the record, and the refusal must leave the earlier Setup.log as it
  // was.
  EXPECT_EQ(ErrorOf([&] { p.OutSetupLog(); }), plat::err::kOverflow);
  EXPECT_EQ(plat::ReadWholeFile("C:\\out\\Setup.log"), saved);

  tmp_.write("c/out/bad.log", saved.left(30));
  CKavriloProject q;
  AddFile(q, "old");
  // The record breaks off after 30 bytes. What was in memory is not restored: the list is empty
  // and the background type is the default.
  EXPECT_EQ(ErrorOf([&] { q.ReadProject("C:\\out\\bad.log"); }), plat::err::kInputPastEnd);
  EXPECT_EQ(q.FileNum(), -1);  // as InitProject left it
  EXPECT_EQ(q.BGVType(), QString::fromUtf8("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
  EXPECT_EQ(ErrorOf([&] { q.ReadProject("C:\\out\\none.log"); }), plat::err::kFileNotFound);
}

}  // namespace
}  // namespace install_test
