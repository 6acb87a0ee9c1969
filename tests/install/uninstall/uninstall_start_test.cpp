// The uninstaller's start-up: the command line, a missing, damaged or
// forged log, before anything is deleted.
#include <QDir>
#include <QFile>
#include <functional>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/uninstall/uninstall_start.h"
#include "platform/files/record_file.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/install/uninstall/installed_product.h"

namespace uninstall_test {
namespace {

using plat::FakeUiHost;

class UninstallStartTest : public InstalledProduct {
 protected:
  // Every file of the product, its key and its log are still in place.
  void ExpectNothingDeleted() {
    // These lists are filled by Install, so a test has to install a product before this check
    // means anything.
    for (const QString& p : files_ + shortcuts_) EXPECT_TRUE(Exists(p)) << p.toStdString();
    // The menu is counted separately, because an entry could vanish from it while its shortcut
    // file remains.
    EXPECT_EQ(menu().menuEntries().size(), shortcuts_.size());
    EXPECT_TRUE(KeyExists());
  }
  QString LogPath() const { return kUninstFolder + "Zorvek.log"; }
};

TEST_F(UninstallStartTest, WithoutALogTheThreeMessagesEndTheProgram) {
  InstallSample();
  // The steps run in this order on one product. The second can make its folder only because the
  // first has removed the log file of the same name.
  const std::function<void()> without[] = {
      [&] { ASSERT_TRUE(QFile::remove(Host(LogPath()))); },
      // A folder of that name is no log.
      [&] { ASSERT_TRUE(QDir().mkpath(Host(kUninstFolder) + "Zorvek.log")); },
  };
  for (const auto& make : without) {
    make();
    // A new host for each round, so that the count below covers this round's messages alone.
    FakeUiHost ui;
    EXPECT_FALSE(PrepareUninstall(QString()));
    // The loop below indexes three messages, so a different count has to stop the test here.
    ASSERT_EQ(ui.asked().size(), 3u);
    const int critical = plat::vbOKOnly | plat::vbCritical;
    const std::pair<const char*, const char*> boxes[] = {
        {"Zorvek.logが読み込めません", "ｴﾗｰ"},
        {"終了します", "終了"},
        {"ｿﾞﾙﾍﾞｸﾌﾟﾛｸﾞﾗﾑは起動できませんでした", "ｴﾗｰ"},
    };
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ui.asked()[i].text, QString::fromUtf8(boxes[i].first));
      EXPECT_EQ(ui.asked()[i].title, QString::fromUtf8(boxes[i].second));
      EXPECT_EQ(ui.asked()[i].style, critical);
    }
    // A refused start leaves neither global object behind.
    EXPECT_FALSE(gProject.exists());
    EXPECT_FALSE(gZorvekLog.exists());
    ExpectNothingDeleted();
    QDir(Host(kUninstFolder) + "Zorvek.log").removeRecursively();
  }
}

// A damaged log, or one that names a place no installation put a file:
// one message that says so, and nothing is deleted.
TEST_F(UninstallStartTest, ADamagedOrForgedLogIsRefusedBeforeAnythingGoes) {
  InstallSample();
  // Read once, before any case overwrites the log, so that each forgery starts from the good
  // bytes.
  const QByteArray good = plat::ReadWholeFile(LogPath());
  const auto forged = [&](const std::function<void(ZorvekLogRecord&)>& change) {
    ZorvekLogRecord record = DecodeZorvekLog(good);
    change(record);
    return EncodeZorvekLog(record);
  };
  const auto withFile = [&](const QString& entry) {
    // The count rises with the list, so the log stays consistent and the entry's place is the
    // reason for refusal. The case "a count past its list" does the opposite: it claims 7 files
    // where the sample logged three.
    return forged([&](ZorvekLogRecord& r) { r.File.append(entry), ++r.FNum; });
  };
  // The climbing entry goes up twice from C:\Program Files\Sample and so ends at
  // C:\WINDOWS\win.ini.
  const struct {
    const char* what;
    QByteArray bytes;
    const char* said;  // part of the message
  } cases[] = {
      {"cut short", good.left(good.size() / 2), "Zorvek.log"},
      {"empty", QByteArray(), "Zorvek.log"},
      {"a count past its list", forged([](ZorvekLogRecord& r) { r.FNum = 7; }), "FNum"},
      {"climbing", withFile("C:\\Program Files\\Sample\\..\\..\\WINDOWS\\win.ini"), "win.ini"},
      {"relative", withFile("sample.exe"), "sample.exe"},
      {"from the current drive's root", withFile("\\WINDOWS\\win.ini"), "win.ini"},
      {"the uninstaller itself", withFile(kUninstFolder + "Zorvek.exe"), "Zorvek.exe"},
      {"a control character",
       withFile(QString("C:\\Program Files\\Sample\\sample.exe") + QChar(0) + "x"), "sample.exe"},
      {"a shortcut outside the start menu",
       forged([](ZorvekLogRecord& r) { r.Menu.append("C:\\WINDOWS\\sample.ini"), ++r.MNum; }),
       "sample.ini"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the log of the one before. The product is not installed again, since no
    // case may delete any of it.
    plat::WriteWholeFile(LogPath(), c.bytes);
    FakeUiHost ui;
    EXPECT_FALSE(PrepareUninstall(QString())) << c.what;
    ASSERT_EQ(ui.asked().size(), 1u) << c.what;
    EXPECT_TRUE(ui.asked()[0].text.contains(QString::fromUtf8(c.said)))
        << c.what << ": " << ui.asked()[0].text.toStdString();
    // A log that is present but refused gives one plain box under the default title, unlike the
    // three critical ones for a missing log.
    EXPECT_EQ(ui.asked()[0].style, plat::vbOKOnly) << c.what;
    EXPECT_EQ(ui.asked()[0].title, plat::DefaultTitle()) << c.what;
    EXPECT_FALSE(gZorvekLog.exists()) << c.what;
    ExpectNothingDeleted();
    EXPECT_TRUE(Exists(LogPath())) << c.what;
    EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.exe")) << c.what;
  }
}

TEST_F(UninstallStartTest, ACommandLineDeletesTheFileItNamesAndShowsNothing) {
  InstallSample();
  // The space in the name shows that the whole text is taken as one path.
  const QString other = QStringLiteral("C:\\work\\old setup.tmp");
  Put(other);
  FakeUiHost ui;
  // False although the file is deleted: the result tells whether an uninstall should follow, not
  // whether the command worked.
  EXPECT_FALSE(PrepareUninstall(other));
  EXPECT_TRUE(ui.asked().empty());
  EXPECT_FALSE(Exists(other));
  EXPECT_FALSE(gProject.exists());
  EXPECT_FALSE(gZorvekLog.exists());
  ExpectNothingDeleted();
  EXPECT_TRUE(Exists(LogPath()));

  // Naming nothing that exists is the one message.
  EXPECT_FALSE(PrepareUninstall(other));
  // The same host saw both calls, and the first added nothing, so this one message comes from the
  // second.
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_TRUE(ui.asked()[0].text.contains(other)) << ui.asked()[0].text.toStdString();
  ExpectNothingDeleted();
}

}  // namespace
}  // namespace uninstall_test
