/*
 * Checks how drive letters get their host folders from environment variables, by having this test
 * program run itself as a child with a prepared environment. The first test starts the child and
 * judges its output, while the second makes the lookups inside it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "platform/files/win_path.h"
#include "tests/support/temp_dir.h"

#include "tests/support/qt_print.h"

namespace plat {
namespace {

// The environment is read once, so the check runs in a child process of this
// test program started with HAKURO_DRIVE_ variables.
TEST(DriveEnvironment, SetsDrivesAtFirstUse) {
  testing_support::TempDir tmp;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // An inherited mapping of C, Z or E would upset the defaults the child expects. The marker
  // variable shares the prefix, so it is inserted after this loop.
  for (const QString& name : env.keys()) {
    if (name.startsWith("HAKURO_DRIVE_")) env.remove(name);
  }
  env.insert("HAKURO_DRIVE_D", tmp.path() + "/share/");
  env.insert("HAKURO_DRIVE_TEST_CHILD", tmp.path());
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DriveEnvironmentChild.*"});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QByteArray out = child.readAllStandardOutput();
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  // A skipped test also exits with 0, so this line of output shows that the lookups really ran.
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(DriveEnvironmentChild, ReadsVariables) {
  const QString tmp = qEnvironmentVariable("HAKURO_DRIVE_TEST_CHILD");
  if (tmp.isEmpty()) GTEST_SKIP() << "runs only as the child of SetsDrivesAtFirstUse";
  EXPECT_EQ(DriveHostFolder('d'), tmp + "/share");
  EXPECT_EQ(
      DriveHostFolder('C'),
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/hakuro/drive_c");
  EXPECT_EQ(DriveHostFolder('Z'), "/");
  EXPECT_EQ(DriveHostFolder('E'), "");
}

}  // namespace
}  // namespace plat
