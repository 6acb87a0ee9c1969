// The sample distribution that the build puts together for the installer.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "install/common/CKavriloProject.h"
#include "platform/files/win_path.h"
#include "tests/support/qt_print.h"

namespace {

TEST(SampleDistributionTest, HoldsEveryFileItsProjectNames) {
  const QString dist = qEnvironmentVariable("HAKURO_DISTRIBUTION_DIR");
  // An unset variable reads as an empty string; stopping here keeps the test from looking for
  // "/Setup.log" at the root of the disk.
  ASSERT_FALSE(dist.isEmpty());
  CKavriloProject project;
  project.ReadProject(plat::ToWinPath(dist + "/Setup.log"));
  EXPECT_EQ(project.ProjectName(), QStringLiteral("ぽこりっち"));
  ASSERT_GE(project.FileNum(), 8);
  EXPECT_GE(project.MenuNum(), 0);
  EXPECT_EQ(project.GroupNum(), 0);
  EXPECT_EQ(project.Groups(0), QStringLiteral("ホルテア"));
  int items = 0;
  // FileNum() is the highest index and not a count, hence the <=: a value of 8 means nine files, 0
  // to 8.
  for (int i = 0; i <= project.FileNum(); ++i) {
    EXPECT_TRUE(QFileInfo(dist + "/" + project.Ftitle(i)).isFile())
        << project.Ftitle(i).toStdString();
    // Under Program Files, with no empty folder name after its "\".
    EXPECT_TRUE(project.NPath(i).startsWith("ProgMitra\\Pokoricchi")) << i;
    if (project.MCaption(i) != QLatin1String("Nothing")) ++items;
  }
  EXPECT_EQ(items, 2);
  // OPTCmdline() counts files from 1, so 1 stands for file 0. The assertion comes first because a
  // 0 would turn into index -1 on the next line.
  ASSERT_GE(project.OPTCmdline(), 1);
  EXPECT_EQ(project.Ftitle(project.OPTCmdline() - 1), "hakuro");
  EXPECT_FALSE(project.OPTText().isEmpty());
  EXPECT_EQ(project.BGVType(), QStringLiteral("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
  QFile music(dist + "/" + project.BGMFTitle());
  ASSERT_TRUE(music.open(QIODevice::ReadOnly));
  // "MThd" opens the header chunk of a standard MIDI file.
  EXPECT_TRUE(music.readAll().startsWith("MThd"));
  const QFileInfo uninstaller(dist + "/Zorvek.tvn");
  EXPECT_TRUE(uninstaller.isFile());
  EXPECT_TRUE(uninstaller.isExecutable());
}

}  // namespace
