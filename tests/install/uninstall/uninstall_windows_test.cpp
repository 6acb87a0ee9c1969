// The uninstaller's windows, headless: the question, the run, the end.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/common/frmBack.h"
#include "install/uninstall/dialog_controls.h"
#include "install/uninstall/frmBegin.h"
#include "install/uninstall/frmExit.h"
#include "install/uninstall/frmUninstall.h"
#include "install/uninstall/zorvek_windows.h"
#include "platform/files/win_path.h"
#include "platform/ui/fake_ui_host.h"
#include "platform/ui/picture_box.h"
#include "tests/install/uninstall/installed_product.h"
#include "tests/support/child_process.h"

namespace uninstall_test {
namespace {

// The uninstaller's windows with a user who acts on each modal window by
// its name; a window without an action is left as it is.
class UninstallWindowsTest : public InstalledProduct {
 protected:
  void SetUp() override {
    InstalledProduct::SetUp();
    zorvek::CreateWindows();
  }
  void TearDown() override {
    zorvek::EndUninstaller();
    zorvek::DestroyWindows();
    InstalledProduct::TearDown();
  }
  void Answer(const QString& form, std::function<void()> action) {
    actions_[form] = std::move(action);
  }
  // "はい", the run, and "確認" on the completion window.
  void AnswerYesAndConfirm() {
    Answer("frmBegin", [] { zorvek::BeginForm().Command1->click(); });
    Answer("frmUninstall", [] { zorvek::UninstallForm().Form_Activate(); });
    Answer("frmExit", [] { zorvek::ExitForm().Command1->click(); });
  }

  plat::FakeUiHost ui_;
  QStringList shown_;
  std::map<QString, std::function<void()>> actions_;
  plat::ScopedModalHook hook_{[this](plat::Form& form) {
    shown_.append(form.formName());
    const auto action = actions_.find(form.formName());
    if (action != actions_.end()) action->second();
  }};
};

TEST_F(UninstallWindowsTest, YesRemovesTheProductAndConfirmingDeletesItsKey) {
  InstallSample();
  AnswerYesAndConfirm();
  QString title;
  QRgb top = 0, bottom = 0;
  Answer("frmBegin", [&] {
    // The background stands behind the question: the blue gradient and the title.
    frmBack& back = zorvek::BackForm();
    EXPECT_TRUE(back.isLoaded() && back.isVisible());
    title = back.lblTitle->text();
    const QImage painted = back.grab().toImage();
    top = painted.pixel(painted.width() / 2, 1);
    bottom = painted.pixel(painted.width() / 2, painted.height() - 2);
    zorvek::BeginForm().Command1->click();
  });
  Answer("frmExit", [this] {
    const zorvek::frmExit& exit = zorvek::ExitForm();
    EXPECT_EQ(exit.lblPath->text(),
              plat::GetAppDir() + QStringLiteral("Zorvek.exeは手動で削除してください"));
    // Nothing logged is left, and the key waits for "確認".
    for (const QString& p : files_ + shortcuts_) EXPECT_FALSE(Exists(p)) << p.toStdString();
    EXPECT_TRUE(KeyExists());
    EXPECT_EQ(zorvek::UninstallForm().lblFname->text(), QStringLiteral("しばらくお待ち下さい"));
    zorvek::ExitForm().Command1->click();
  });
  zorvek::Main(QString());

  EXPECT_EQ(shown_, QStringList({"frmBegin", "frmUninstall", "frmExit"}));
  EXPECT_EQ(title, QStringLiteral("サンプル ソフト"));
  EXPECT_GT(qBlue(top), qRed(top));
  EXPECT_NE(top, bottom);  // a gradient, not one colour
  EXPECT_FALSE(KeyExists());
  EXPECT_FALSE(Exists(kUninstFolder + "Zorvek.log"));
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.exe"));
  EXPECT_TRUE(menu().menuEntries().isEmpty());
  EXPECT_TRUE(plat::LoadedForms().empty());
  EXPECT_FALSE(gProject.exists());
  EXPECT_TRUE(ui_.asked().empty());
}

TEST_F(UninstallWindowsTest, NoChangesNothing) {
  InstallSample();
  Answer("frmBegin", [] { zorvek::BeginForm().Command2->click(); });
  zorvek::Main(QString());
  EXPECT_EQ(shown_, QStringList({"frmBegin"}));
  for (const QString& p : files_ + shortcuts_) EXPECT_TRUE(Exists(p)) << p.toStdString();
  EXPECT_EQ(menu().menuEntries().size(), 2);
  EXPECT_TRUE(KeyExists());
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.log"));
  EXPECT_TRUE(plat::LoadedForms().empty());
}

// A file that cannot go is named; the rest goes, the key and the log stay
// for another run, and the completion window is not shown.
TEST_F(UninstallWindowsTest, ARunThatLeavesAFileNamesItAndKeepsTheKey) {
  InstallSample();
  AnswerYesAndConfirm();
  const int code = testing_support::RunUnprivileged(box_.root(), [this] {
    QFile::setPermissions(Host(files_[0]), QFile::ReadOwner);
    zorvek::Main(QString());
    if (shown_ != QStringList({"frmBegin", "frmUninstall"})) return 1;
    if (ui_.asked().size() != 1) return 2;
    const auto& box = ui_.asked()[0];
    if (!box.text.contains(files_[0]) || box.title != QStringLiteral("ｴﾗｰ")) return 3;
    if (box.icon() != plat::vbCritical) return 4;
    if (!plat::LoadedForms().empty()) return 5;
    return 0;
  });
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(Exists(files_[0]));
  EXPECT_FALSE(Exists(files_[1]));
  EXPECT_FALSE(Exists(shortcuts_[0]));
  EXPECT_TRUE(KeyExists());
  EXPECT_TRUE(Exists(kUninstFolder + "Zorvek.log"));
}

// Every control lies inside its window, texts whole, as the user sees them.
TEST_F(UninstallWindowsTest, TheDialogsHoldTheirControlsAsDesigned) {
  InstallSample();
  const struct {
    plat::Form* form;
    const char* caption;
    QSize client;
  } cases[] = {
      {&zorvek::BeginForm(), "ｱﾝｲﾝｽﾄｰﾙ", {225, 81}},
      {&zorvek::UninstallForm(), "ｱﾝｲﾝｽﾄｰﾙ実行中........", {391, 86}},
      {&zorvek::ExitForm(), "完了", {335, 150}},
  };
  zorvek::ExitForm().load();
  for (const auto& c : cases) {
    EXPECT_EQ(c.form->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(c.form->clientSize(), c.client) << c.caption;
    const QRect inside(QPoint(0, 0), c.client);
    for (QWidget* control : c.form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control == zorvek::UninstallForm().lblFname) continue;  // a long path runs past the edge
      EXPECT_TRUE(inside.contains(control->geometry()))
          << c.caption << ": " << control->metaObject()->className();
    }
  }
  EXPECT_EQ(zorvek::BeginForm().Label1->text(), QStringLiteral("ｱﾝｲﾝｽﾄｰﾙを行いますか?"));
  EXPECT_EQ(zorvek::BeginForm().Command1->text(), QStringLiteral("はい"));
  EXPECT_EQ(zorvek::BeginForm().Command2->text(), QStringLiteral("いいえ"));
  EXPECT_EQ(zorvek::UninstallForm().Label1->text(), QStringLiteral("削除中のﾌｧｲﾙ："));
  EXPECT_EQ(zorvek::ExitForm().Label1->text(), QStringLiteral("ｿﾞﾙﾍﾞｸは完了しました"));
  EXPECT_EQ(zorvek::ExitForm().Label2->text(),
            QStringLiteral("一部のﾌﾟﾛｸﾞﾗﾑｸﾞﾙｰﾌﾟやﾃﾞｨﾚｸﾄﾘは残っている可能性があります"));
  EXPECT_EQ(zorvek::ExitForm().Command1->text(), QStringLiteral("確認"));
  // The long path wraps inside its box instead of running out of it.
  const QLabel* path = zorvek::ExitForm().lblPath;
  EXPECT_LE(path->heightForWidth(path->width()), path->height()) << path->text().toStdString();
}

// The path to delete by hand is shown whole, however long the product's name.
TEST_F(UninstallWindowsTest, TheCompletionWindowShowsTheWholePath) {
  InstallSample();
  for (const char* product : {"Sample", "HakuroExerciseProgramForSchoolClasses2026Edition",
                              "ホルテア『ぽこりっち』学校向け演習プログラム教材シリーズ"}) {
    const QString folder = QStringLiteral("C:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\") +
                           QString::fromUtf8(product) + QStringLiteral(" 1\\");
    Put(folder + "Zorvek.exe");
    plat::ScopedAppHostDir programFolder(Host(folder));
    zorvek::ExitForm().load();
    const QLabel* path = zorvek::ExitForm().lblPath;
    const QStringList lines = WrapLines(path->text(), path->font(), path->width());
    EXPECT_EQ(lines.join(QString()), folder + QStringLiteral("Zorvek.exeは手動で削除してください"));
    const QFontMetrics metrics(path->font());
    EXPECT_LE(lines.size() * metrics.lineSpacing(), path->height()) << product;
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), path->width()) << line.toStdString();
    }
    zorvek::ExitForm().unload();
  }
}

}  // namespace
}  // namespace uninstall_test
