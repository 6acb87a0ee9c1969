// The sample distribution installed end to end through the installer's
// windows into a temporary drive table and desktop, then taken away again by
// the uninstaller's run; and an installation that stops part-way.
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QThread>

#include "install/common/install_program.h"
#include "install/uninstall/uninstall_run.h"
#include "platform/shell/desktop_entry.h"
#include "tests/install/setup/setup_fixture.h"
#include "tests/support/child_process.h"

namespace install_test {
namespace {

const QString kHome = QStringLiteral("C:\\Program Files\\Mitra\\Pokoricchi");
const QString kGroup = QStringLiteral("C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ホルテア");
const QString kProduct = QStringLiteral("ぽこりっち");

class NoProgress : public UninstallProgress {
 public:
  void ShowFname(const QString&) override {}
  void DrawSpeed(int) override {}
};

class SampleInstallTest : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    const QDir dist(qEnvironmentVariable("HAKURO_DISTRIBUTION_DIR"));
    ASSERT_TRUE(dist.exists("Setup.log")) << dist.path().toStdString();
    for (const QString& name : dist.entryList(QDir::Files)) {
      if (name == u"setup") continue;
      QFile file(dist.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      distribution_[name] = file.readAll();
      box_.put("c/dist/" + name, distribution_[name]);
      QFile(box_.host("c/dist/" + name)).setPermissions(file.permissions());
    }
    project_.ReadProject(SetupLogPath());
    ASSERT_GE(project_.FileNum(), 8);
  }
  // Where file i of the project goes, as the file list resolves it.
  QString Destination(int i) const {
    CKavriloProject p = project_;
    return p.ListOutFilesNew()[i];
  }

  std::map<QString, QByteArray> distribution_;
  CKavriloProject project_;
};

TEST_F(SampleInstallTest, InstallsEverythingWhereTheLogSaysAndTheUninstallerTakesItAway) {
  at["frmExit"] = [&](plat::Form& f) {
    // The program chosen to start is started in its folder: here a stand-in
    // that says where it runs.
    box_.put("c/Program Files/Mitra/Pokoricchi/hakuro", "#!/bin/sh\npwd > started\n");
    QFile(box_.host("c/Program Files/Mitra/Pokoricchi/hakuro"))
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GoOn(f);
  };
  CKavriloProject resolved = project_;
  const QStringList destinations = resolved.ListOutFilesNew();
  EXPECT_EQ(RunInstallProgram(Main), 0);
  EXPECT_EQ(shown, QStringList({"frmText", "frmFiles", "frmBegin", "frmSetup", "frmExit"}));
  EXPECT_TRUE(ui_.asked().empty());

  // Every file in place with its bytes; the distribution keeps only the music.
  ASSERT_EQ(destinations.size(), project_.FileNum() + 1);
  for (int i = 0; i < destinations.size(); ++i) {
    const QString title = project_.Ftitle(i);
    SCOPED_TRACE(title.toStdString());
    EXPECT_EQ(destinations[i], kHome + (title.endsWith(".bmp") ? "\\pics\\" : "\\") + title);
    if (title != u"hakuro") {
      EXPECT_EQ(box_.read(box_.hostOf(destinations[i]).mid(box_.root().size() + 1)),
                distribution_[title]);
    }
  }
  EXPECT_TRUE(QFileInfo(box_.hostOf(kHome + "\\hakuro")).isExecutable());
  EXPECT_EQ(box_.files("c/dist"), QStringList({"setup.mid"}));
  const QString home = box_.host("c/Program Files/Mitra/Pokoricchi");
  EXPECT_EQ(QDir(home).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"pics"}));

  // The uninstaller, its log byte for byte, and its registration.
  const QString uninst = kUninstBase + kProduct + " 1";
  EXPECT_EQ(box_.files("c/Program Files/Tovensoft/Kavrilo/Uninst/" + kProduct + " 1"),
            QStringList({"Zorvek.exe", "Zorvek.log"}));
  EXPECT_EQ(box_.read(box_.hostOf(uninst + "\\Zorvek.exe").mid(box_.root().size() + 1)),
            distribution_["Zorvek.tvn"]);
  ZorvekLogRecord expected;
  expected.File = destinations;
  expected.FNum = qint16(destinations.size() - 1);
  expected.Menu =
      QStringList({kGroup + "\\ホルテア『ぽこりっち』.lnk", kGroup + "\\ぽこりっち ヘルプ.lnk"});
  expected.MNum = 1;
  expected.Title = "ホルテア『ぽこりっち』";
  expected.RegKey = kProduct;
  QFile log(box_.hostOf(uninst + "\\Zorvek.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(log.readAll(), EncodeZorvekLog(expected));
  EXPECT_EQ(InstallBox::value(kProduct, "DisplayName"), "ホルテア『ぽこりっち』");
  EXPECT_EQ(InstallBox::value(kProduct, "UninstallString"), "\"" + uninst + "\\Zorvek.exe\"");
  EXPECT_EQ(plat::RegValueNames(plat::RegRoot::kLocalMachine, kUninstallKey + "\\" + kProduct),
            QStringList({"DisplayName", "UninstallString"}));

  // The two items: shortcut files that are desktop entries, and the menu.
  EXPECT_EQ(box_.sandbox().shortcuts(),
            QStringList({"ホルテア/ぽこりっち ヘルプ.lnk", "ホルテア/ホルテア『ぽこりっち』.lnk"}));
  const QString program = box_.hostOf(kHome + "\\hakuro");
  const QString shortcut = box_.hostOf(expected.Menu[0]);
  EXPECT_EQ(testing_support::EntryValue(shortcut, "Type"), "Application");
  EXPECT_EQ(testing_support::EntryValue(shortcut, "Name"), "ホルテア『ぽこりっち』");
  EXPECT_EQ(testing_support::EntryValue(shortcut, "Exec"), plat::DesktopExecValue(program));
  EXPECT_EQ(testing_support::EntryValue(shortcut, "Path"), plat::DesktopStringValue(home));
  EXPECT_EQ(testing_support::EntryValue(box_.hostOf(expected.Menu[1]), "Exec"),
            plat::DesktopExecValue(box_.hostOf(kHome + "\\hakuro.hlp")));
  ASSERT_EQ(box_.sandbox().menuEntries().size(), 2);
  for (const QString& entry : box_.sandbox().menuEntries()) {
    EXPECT_EQ(testing_support::EntryValue(entry, "Path"), plat::DesktopStringValue(home));
  }
  EXPECT_EQ(box_.sandbox().menuDirectories().size(), 1);
  EXPECT_EQ(box_.sandbox().menuMerges().size(), 1);
  EXPECT_EQ(testing_support::ValidationProblems(
                box_.sandbox().menuEntries() + box_.sandbox().menuDirectories() +
                QStringList({shortcut, box_.hostOf(expected.Menu[1])})),
            QString());

  // The program chosen was started in its own folder.
  QElapsedTimer waited;
  waited.start();
  while (!QFileInfo(home + "/started").size() && waited.elapsed() < 10000) QThread::msleep(20);
  EXPECT_EQ(box_.read("c/Program Files/Mitra/Pokoricchi/started").trimmed(),
            QFile::encodeName(home));
  QFile::remove(home + "/started");

  // The uninstaller's run leaves the folders, the groups and itself.
  CZorvekLog installed = InstallBox::logIn(kProduct + " 1");
  NoProgress progress;
  EXPECT_TRUE(RunUninstall(installed, progress).empty());
  FinishUninstall(installed, uninst + "\\");
  EXPECT_EQ(box_.sandbox().files("c/Program Files"),
            QStringList({"Tovensoft/Kavrilo/Uninst/" + kProduct + " 1/Zorvek.exe"}));
  EXPECT_TRUE(QFileInfo(home + "/pics").isDir());
  EXPECT_TRUE(box_.sandbox().shortcuts().isEmpty());
  EXPECT_TRUE(QFileInfo(box_.hostOf(kGroup)).isDir());
  EXPECT_TRUE(box_.sandbox().menuEntries().isEmpty());
  EXPECT_TRUE(box_.sandbox().menuMerges().isEmpty());
  EXPECT_FALSE(plat::RegKeyExists(plat::RegRoot::kLocalMachine, kUninstallKey + "\\" + kProduct));
}

// A file that cannot be written stops the installation: the failure is
// shown, and the log and the registration cover what was placed, so that
// the uninstaller leaves nothing of it behind.
TEST_F(SampleInstallTest, AnInstallationStoppedPartWayIsTakenAwayWhole) {
  // The pictures' folder is there already, and no one may write into it.
  QDir().mkpath(box_.host("c/Program Files/Mitra/Pokoricchi/pics"));
  const int code = testing_support::RunUnprivileged(box_.root(), [&] {
    if (::chmod(QFile::encodeName(box_.host("c/Program Files/Mitra/Pokoricchi/pics")).constData(),
                0555) != 0) {
      return 90;
    }
    RunInstallProgram(Main);
    if (ui_.asked().size() != 1) return 91;
    if (ui_.asked()[0].text != plat::ErrorDescription(plat::err::kPathFileAccess)) return 92;
    if (shown.last() != u"frmSetup" || !plat::LoadedForms().empty()) return 93;
    return 0;
  });
  ASSERT_EQ(code, 0);
  ::chmod(QFile::encodeName(box_.host("c/Program Files/Mitra/Pokoricchi/pics")).constData(), 0755);

  CKavriloProject resolved = project_;
  const QStringList destinations = resolved.ListOutFilesNew();
  const qsizetype pictures = std::count_if(destinations.begin(), destinations.end(),
                                           [](const QString& d) { return d.endsWith(".bmp"); });
  CZorvekLog placed = InstallBox::logIn(kProduct + " 1");
  EXPECT_EQ(placed.FilesInUse(), destinations.first(destinations.size() - pictures));
  EXPECT_EQ(placed.MNum(), -1);
  EXPECT_EQ(placed.Title(), "ホルテア『ぽこりっち』");
  EXPECT_EQ(InstallBox::value(kProduct, "UninstallString"),
            "\"" + kUninstBase + kProduct + " 1\\Zorvek.exe\"");
  // The distribution keeps what was not placed, "Setup.log" and the uninstaller.
  for (const char* kept : {"Setup.log", "Zorvek.tvn", "setup.mid", "choco.bmp"}) {
    EXPECT_TRUE(box_.exists(QString("c/dist/") + kept)) << kept;
  }
  EXPECT_FALSE(box_.exists("c/dist/tavix.ini"));

  NoProgress progress;
  EXPECT_TRUE(RunUninstall(placed, progress).empty());
  FinishUninstall(placed, kUninstBase + kProduct + " 1\\");
  EXPECT_EQ(box_.sandbox().files("c/Program Files"),
            QStringList({"Tovensoft/Kavrilo/Uninst/" + kProduct + " 1/Zorvek.exe"}));
  EXPECT_FALSE(plat::RegKeyExists(plat::RegRoot::kLocalMachine, kUninstallKey + "\\" + kProduct));
}

}  // namespace
}  // namespace install_test
