// The lists of the install records at the top of their 16-bit counts: 32767
// is the highest index a count can name, so 32768 entries must all be walked.

#include "install/common/CZorvekLog.h"
#include "tests/install/common/install_test_support.h"

namespace install_test {
namespace {

using testing_support::ErrorOf;

QString Number(qsizetype i) { return QString::number(i); }

TEST(InstallListsTest, ListRoutinesReachTheLastOfTheirEntries) {
  // `line` gives the text expected for entry i, so checking the size, the first and the last line
  // shows where a walk stopped without comparing all the lines.
  const struct {
    const char* name;
    QStringList (*list)(CKavriloProject&);
    QString (*line)(qsizetype i);
  } routines[] = {
      {"ListOutFiles", [](CKavriloProject& p) { return p.ListOutFiles(); },
       [](qsizetype i) { return "D:\\src\\" + Number(i); }},
      {"ListOutGroups", [](CKavriloProject& p) { return p.ListOutGroups(); }, Number},
      {"ListOutFilesNew", [](CKavriloProject& p) { return p.ListOutFilesNew(); },
       [](qsizetype i) { return "C:\\WINDOWS\\" + Number(i); }},
  };
  // 32768 entries make 32767 the last index, the highest a signed 16-bit number holds; a 16-bit
  // loop counter could not step past it to end the loop. 32767 entries is the case just below.
  for (const qsizetype n : {32767, 32768}) {
    const CKavriloProject built = ProjectWith(n);
    for (const auto& r : routines) {
      // Each routine gets its own copy, because ListOutFilesNew replaces names in the project by
      // resolved paths and would change what a later routine lists.
      CKavriloProject p = built;
      const QStringList lines = r.list(p);
      ASSERT_EQ(lines.size(), n) << r.name << " " << n;
      EXPECT_EQ(lines.first(), r.line(0)) << r.name << " " << n;
      EXPECT_EQ(lines.last(), r.line(n - 1)) << r.name << " " << n;
    }
    CKavriloProject p = built;
    p.ChengeFiles();
    // DirNum is the highest index in use, not a count, hence the + 1.
    EXPECT_EQ(p.DirNum() + 1, n);
    EXPECT_EQ(p.DirName(n - 1), "C:\\WINDOWS") << n;
    EXPECT_EQ(p.MCmdline(n - 1), "C:\\WINDOWS\\" + Number(n - 1)) << n;
    EXPECT_EQ(p.Groups(n - 1),
              QString::fromUtf8("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\") + Number(n - 1));
  }
}

class StoredListsTest : public InstallDriveTest {};

// A Setup.log of 32768 groups of one letter (98 KB), or of 32768 files, with
// its count at 32767: every entry is read and walked.
TEST_F(StoredListsTest, ASetupLogWithTheHighestCountsIsWalkedWhole) {
  for (const bool files : {false, true}) {
    InstallProject r;
    // -1 means that no entry is in use. Only the list filled below gets another count, so the
    // other one must come out empty.
    r.FileNum = r.GroupNum = r.MenuNum = -1;
    if (files) {
      r.Files.resize(32768);
      r.FileNum = 32767;
    } else {
      // One-letter names keep the file small: each group takes a two-byte count and one byte, 3 *
      // 32768 = 98304 bytes in all.
      r.Groups.resize(32768, GroupEntry{"G"});
      r.GroupNum = 32767;
    }
    plat::WriteWholeFile("C:\\Setup.log", EncodeInstallProject(r));
    CKavriloProject p;
    p.ReadProject("C:\\Setup.log");
    EXPECT_EQ(p.ListOutFiles().size(), files ? 32768 : 0);
    EXPECT_EQ(p.ListOutGroups().size(), files ? 0 : 32768);
    EXPECT_EQ(p.ListOutFilesNew().size(), files ? 32768 : 0);
    if (!files) {
      // The group is a full path here only because the ListOutFilesNew call above resolved the
      // project in place.
      EXPECT_EQ(p.Groups(32767), QString::fromUtf8("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\G"));
    }
  }
}

TEST_F(StoredListsTest, AZorvekLogWithTheHighestCountsIsWalkedWhole) {
  ZorvekLogRecord r;
  for (qsizetype i = 0; i < 32768; ++i) {
    r.File.append("C:\\" + Number(i));
    r.Menu.append("C:\\m" + Number(i));
  }
  // Both counts hold the last index, so 32767 stands for the 32768 entries appended above.
  r.FNum = r.MNum = 32767;
  plat::WriteWholeFile("C:\\Zorvek.log", EncodeZorvekLog(r));
  CZorvekLog log;
  log.ReadFile("C:\\Zorvek.log");
  EXPECT_EQ(log.FilesInUse(), r.File);
  EXPECT_EQ(log.MenusInUse(), r.Menu);
  EXPECT_EQ(log.File(32767), "C:\\32767");
  // One more file would need index 32768, which a 16-bit count cannot hold. The refusal must come
  // before the list grows, as the size below confirms.
  EXPECT_EQ(ErrorOf([&] { log.PlusFile("x"); }), plat::err::kOverflow);
  EXPECT_EQ(log.FilesInUse().size(), 32768);
}

}  // namespace
}  // namespace install_test
