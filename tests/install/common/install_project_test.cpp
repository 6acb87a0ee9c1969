#include "install/common/install_project.h"

#include "platform/files/binary_record.h"

#include "tests/install/common/install_test_support.h"

namespace install_test {
namespace {

using plat::RunError;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The empty project: eight texts, two arrays never given elements, the blue
// gradient keyword, colour and start program 0, the three counts -1.
const QByteArray kEmptyProject =
    Hex("0000 0000 0000 0000"               // ProjectName, ProjectDir, Files, Groups
        "0000 0000"                         // BGMFPath, BGMFTitle
        "0000 0000 0000 0000"               // BGFPath, BGFTitle, BGVTitle, BGUTitle
        "0d00 90c29046 b8ded7c3deb0bcaedd"  // BGVType
        "00000000 0000 0000 0000"           // BGVColor, BGVZorvek, OPTText, OPTCmdline
        "ffff ffff ffff");                  // FileNum, GroupNum, MenuNum

// A project with every member set, kana and 0x5C trail bytes in its texts.
CKavriloProject SampleProject() {
  CKavriloProject p;
  p.InitProject();
  p.SetProjectName("表計算ｿﾌﾄ");
  p.SetProjectDir("C:\\dist\\ソ");
  AddFile(p, "ｱｲｳ.exe", "Prog表", "ｱｲｳ", 1);
  AddFile(p, "readme.txt", "WinD", "");
  p.PlusGroup("ツール");
  p.PlusGroup("表");
  p.SetBGMFPath("D:\\bgm\\ソング.mid");
  p.SetBGMFTitle("ソング.mid");
  p.SetBGFPath("back.bmp");
  p.SetBGFTitle("背景");
  p.SetBGVTitle("ｾｯﾄｱｯﾌﾟ");
  p.SetBGUTitle("表計算");
  p.SetBGVType("単色");
  p.SetBGVColor(0x00FF8040);
  p.SetBGVZorvek("z");
  p.SetOPTText("お読みください\r\n");
  p.SetOPTCmdline(1);
  return p;
}

TEST(InstallProjectTest, EmptyProjectIs51Bytes) {
  EXPECT_EQ(QString::fromUtf8("青色ｸﾞﾗﾃﾞｰｼｮﾝ").size(), 11);
  CKavriloProject p;
  p.InitProject();
  EXPECT_EQ(BytesOf(p), kEmptyProject);
  EXPECT_EQ(kEmptyProject.size(), 51);
  const InstallProject back = DecodeInstallProject(kEmptyProject);
  EXPECT_TRUE(back.Files.isEmpty());
  EXPECT_EQ(back.Back.BGVType, QString::fromUtf8("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
  EXPECT_EQ(back.FileNum, -1);
  EXPECT_EQ(back.MenuNum, -1);
}

TEST(InstallProjectTest, RecordReadsBackAsWritten) {
  const QByteArray bytes = BytesOf(SampleProject());
  const InstallProject back = DecodeInstallProject(bytes + QByteArray("trailing"));
  EXPECT_EQ(EncodeInstallProject(back), bytes);
  ASSERT_EQ(back.Files.size(), 2);
  EXPECT_EQ(back.Files[0].Ftitle, QString::fromUtf8("ｱｲｳ.exe"));
  EXPECT_EQ(back.Files[0].NPath, QString::fromUtf8("Prog表"));
  EXPECT_EQ(back.Files[0].Menu.MCmdline, QString::fromUtf8("Prog表"));
  EXPECT_EQ(back.Files[0].Menu.MGroup, 1);
  EXPECT_EQ(back.Files[1].Menu.MCaption, "Nothing");
  EXPECT_EQ(back.Groups[1].Name, QString::fromUtf8("表"));
  EXPECT_EQ(back.Bgm.BGMFPath, QString::fromUtf8("D:\\bgm\\ソング.mid"));
  EXPECT_EQ(back.Back.BGVColor, 0x00FF8040);
  EXPECT_EQ(back.Back.BGVZorvek, "z");
  EXPECT_EQ(back.Option.OPTText, QString::fromUtf8("お読みください\r\n"));
  EXPECT_EQ(back.Option.OPTCmdline, 1);
  EXPECT_EQ(back.ProjectDir, QString::fromUtf8("C:\\dist\\ソ"));
  EXPECT_EQ(back.FileNum, 1);
  EXPECT_EQ(back.GroupNum, 1);
  EXPECT_EQ(back.MenuNum, 1);
}

TEST(InstallProjectTest, DeletedOnlyFileKeepsOneEmptyElement) {
  CKavriloProject p;
  p.InitProject();
  AddFile(p, "a.txt");
  QString caption;
  p.ModifyFiles(0, "", "", "", 0, caption, 3);
  QByteArray expected = kEmptyProject;
  // Files: one dimension of one element, its five texts empty and MGroup 0;
  // MenuNum stays 0.
  expected.replace(4, 2, Hex("0100 01000000 00000000 00000000000000000000 0000"));
  expected.replace(expected.size() - 2, 2, Hex("0000"));
  EXPECT_EQ(BytesOf(p), expected);
}

TEST(InstallProjectTest, TruncatedRecordIsRefusedAtEveryByte) {
  const QByteArray bytes = BytesOf(SampleProject());
  for (qsizetype n = 0; n < bytes.size(); ++n) {
    try {
      DecodeInstallProject(bytes.left(n), "Setup.log");
      ADD_FAILURE() << "a record cut at " << n << " bytes was taken";
    } catch (const RunError& e) {
      EXPECT_EQ(e.number(), plat::err::kInputPastEnd) << n;
      EXPECT_TRUE(e.description().contains("Setup.log")) << e.what();
    }
  }
}

TEST(InstallProjectTest, DamagedArraysAreRefusedBeforeAllocating) {
  const struct {
    qsizetype at;  // offset of the Files or Groups descriptor in kEmptyProject
    const char* descriptor;
    int number;
  } cases[] = {
      {4, "0100ffffff7f00000000", plat::err::kInputPastEnd},  // 2^31-1 files
      {4, "01000500000000000000", plat::err::kInputPastEnd},  // 5 files need 60 bytes
      {6, "0100ffffff7f00000000", plat::err::kInputPastEnd},  // groups
      {4, "0200", plat::kBadFileFormat},
      {6, "0300", plat::kBadFileFormat},
      {4, "0100feffffff00000000", plat::kBadFileFormat},
  };
  for (const auto& c : cases) {
    QByteArray bytes = kEmptyProject;
    bytes.replace(c.at, 2, Hex(c.descriptor));
    try {
      DecodeInstallProject(bytes, "Setup.log");
      ADD_FAILURE() << c.descriptor << " was taken";
    } catch (const RunError& e) {
      EXPECT_EQ(e.number(), c.number) << c.descriptor;
      EXPECT_TRUE(e.description().contains(QString("オフセット %1").arg(c.at))) << e.what();
    }
  }
}

// The lists walk a count's entries: a count must be -1 or an index of its
// array, whatever else the file holds.
TEST(InstallProjectTest, CountsOutsideTheirArraysAreRefused) {
  const struct {
    qsizetype files, groups;
    qint16 fileNum, groupNum;
    const char* refused;  // the count named in the message; nullptr: taken
  } cases[] = {
      {1, 0, 32767, -1, "FileNum"},  // 32767 of one file
      {0, 1, -1, 32767, "GroupNum"}, {2, 1, 2, 0, "FileNum"},
      {0, 0, 0, -1, "FileNum"},  // a new instance's counts, saved without a reset
      {1, 0, -2, -1, "FileNum"},     {0, 3, -1, -32768, "GroupNum"},
      {3, 2, 0, 1, nullptr},  // more elements than in use
      {0, 0, -1, -1, nullptr},
  };
  for (const auto& c : cases) {
    InstallProject r;
    r.Files.resize(c.files);
    r.Groups.resize(c.groups);
    r.FileNum = c.fileNum;
    r.GroupNum = c.groupNum;
    const QByteArray bytes = EncodeInstallProject(r);
    try {
      const InstallProject back = DecodeInstallProject(bytes, "Setup.log");
      EXPECT_EQ(c.refused, nullptr) << c.fileNum << " " << c.groupNum << " was taken";
      EXPECT_EQ(EncodeInstallProject(back), bytes);
    } catch (const RunError& e) {
      ASSERT_NE(c.refused, nullptr) << e.what();
      EXPECT_EQ(e.number(), plat::kBadFileFormat) << c.refused;
      EXPECT_TRUE(e.description().contains(c.refused)) << e.what();
      EXPECT_TRUE(e.description().contains("Setup.log")) << e.what();
    }
  }
}

}  // namespace
}  // namespace install_test
