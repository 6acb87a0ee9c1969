/*
 * Runs the real Qt file and printer dialogs and plays the user from timers. A test hands WhileUp a
 * call that blocks until the dialog closes and a step that inspects the dialog, types and accepts
 * or rejects; the call's answer comes back through WhileUp. Files live in a temporary folder
 * mapped to drive C, so answers are checked as Windows paths while the dialog itself shows host
 * paths. The fixture restores the global dialog host after each test.
 */
#include "platform/ui/qt_file_dialog_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <functional>

#include "platform/files/win_path.h"
#include "platform/print/printer.h"
#include "platform/ui/modal_scope.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

using Kind = FileDialogHost::Kind;

// Names the file list of a dialog shows.
QStringList Listed(QFileDialog& dialog) {
  // The lookups here and below use the object names inside Qt's own dialog. A native system dialog
  // would have no such children.
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  QStringList names;
  if (view == nullptr) return names;
  // Rows are counted under the view's root index, the folder being shown; the top of the model is
  // the file system's root.
  for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r) {
    names << view->model()->index(r, 0, view->rootIndex()).data().toString();
  }
  // A fixed order makes the result independent of how the view happens to sort.
  names.sort(Qt::CaseInsensitive);
  return names;
}

// As the user types a name. (selectFile leaves a focused name box alone.)
void Type(QFileDialog& dialog, const QString& name) {
  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
}

// QFileDialog hides accept(); QDialog's is public and virtual.
void Accept(QDialog& dialog) { dialog.accept(); }

QStringList ShownTypes(QFileDialog& dialog) {
  auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  QStringList types;
  for (int i = 0; combo != nullptr && i < combo->count(); ++i) types << combo->itemText(i);
  return types;
}

// C:\work holds a.pro, B.PRO and c.txt; C:\other is empty. The real Qt
// dialog runs; the test acts on it from timers while it is up.
class QtFileDialogHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests may install host_, which dies with the fixture, so the earlier host is kept and put
    // back in TearDown.
    savedHost_ = CurrentFileDialogHost();
    for (const char* name : {"a.pro", "B.PRO", "c.txt"}) tmp_.write(QString("c/work/") + name, "x");
    tmp_.write("c/other/.keep", "");
    // An empty folder leaves Q without a place on the host, for the test of a start folder on such
    // a drive.
    SetDrive('Q', QString());
  }
  void TearDown() override { SetFileDialogHost(savedHost_); }
  // Gives the host path of a file on drive C, for comparison with what the Qt dialog reports.
  QString Host(const QString& rest) const { return QDir(tmp_.path("c")).filePath(rest); }

  // Shows a dialog and calls `step` on it every 20 ms until it returns true
  // (it accepts or rejects there). Anything modal still up after 3 s is
  // rejected and the test fails, so a wrong dialog never hangs the run.
  template <typename Dialog, typename Show>
  auto WhileUp(Show show, std::function<bool(Dialog&)> step) {
    // The lambdas below capture this flag by reference. Both timers are declared after it and so
    // are destroyed first.
    bool done = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      // The cast gives null while no modal window is up or when one of another type is on top,
      // such as a warning box; the step then waits for a later tick.
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr && !done) {
        // Taken before the step, because the step may close the dialog and with it the modal
        // scope.
        depthWhileUp_ = ModalDepth();
        // Once the step has returned true, it is not called again, even if the dialog is still
        // closing on the next tick.
        done = step(*dialog);
      }
    });
    tick.start(20);
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
      // Any QDialog qualifies here, so a box that the step did not expect is rejected as well. The
      // timer repeats, which clears stacked dialogs one by one.
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "dialog still up: " << modal->windowTitle().toStdString();
        modal->reject();
      }
    });
    guard.start(3000);
    // Blocks in the dialog's own event loop, which is where both timers fire.
    return show();
  }
  template <typename Show>
  auto WhileFileDialogUp(Show show, std::function<bool(QFileDialog&)> step) {
    return WhileUp<QFileDialog>(show, std::move(step));
  }
  QString Choose(const FileDialogHost::Request& request, std::function<bool(QFileDialog&)> step) {
    return WhileFileDialogUp([&] { return host_.chooseFile(request); }, std::move(step));
  }

  testing_support::TempDir tmp_;
  // Must stay below tmp_: members are built in order of declaration, and the initializer needs the
  // folder's path.
  testing_support::ScopedDrive driveC_{'C', tmp_.path("c")};
  FileDialogHost* savedHost_ = nullptr;
  QtFileDialogHost host_;
  // -1 means that no dialog of the expected type was ever seen.
  int depthWhileUp_ = -1;
};

TEST_F(QtFileDialogHostTest, OpenListsMatchingFilesOfAnyCaseAndAnswersTheChosenOne) {
  SetFileDialogHost(&host_);
  CommonDialog common;
  common.Filter = QStringLiteral("問題ﾌｧｲﾙ (*.pro)|*.pro|すべてのﾌｧｲﾙ (*.*)|*.*");
  // Written in another case than the folder on disk, which must still be found as "work".
  common.InitDir = QStringLiteral("c:\\WORK");
  QString folder, title;
  QStringList listed, types;
  const bool chosen = WhileFileDialogUp([&] { return common.ShowOpen(); },
                                        [&](QFileDialog& d) {
                                          listed = Listed(d);
                                          // Qt fills the list in the background, so the first
                                          // ticks may see it empty. Returning false tries again 20
                                          // ms later.
                                          if (listed.size() < 2)
                                            return false;  // still reading the folder
                                          folder = d.directory().absolutePath();
                                          title = d.windowTitle();
                                          types = ShownTypes(d);
                                          // Typed exactly as on disk; another test covers a name
                                          // typed in a different case.
                                          Type(d, QStringLiteral("B.PRO"));
                                          Accept(d);
                                          return true;
                                        });
  EXPECT_EQ(folder, Host("work"));
  EXPECT_EQ(listed, (QStringList{"a.pro", "B.PRO"}));
  EXPECT_EQ(types, (QStringList{"問題ﾌｧｲﾙ (*.pro)", "すべてのﾌｧｲﾙ (*.*)"}));
  EXPECT_EQ(title, "開く");
  EXPECT_EQ(depthWhileUp_, 1);
  EXPECT_TRUE(chosen);
  // The host path of the dialog has been turned back into a Windows path, with the real case of
  // the folder instead of that in InitDir.
  EXPECT_EQ(common.FileName, "C:\\work\\B.PRO");
  EXPECT_EQ(ModalDepth(), 0);
}

TEST_F(QtFileDialogHostTest, CancelAnswersNothingAndLeavesFileName) {
  SetFileDialogHost(&host_);
  CommonDialog common;
  common.FileName = QStringLiteral("C:\\work\\a.pro");
  common.DialogTitle = QStringLiteral("問題を開く");
  QStringList proposed;
  QString title;
  const bool chosen = WhileFileDialogUp([&] { return common.ShowOpen(); },
                                        [&](QFileDialog& d) {
                                          // The dialog opens with FileName already chosen,
                                          // translated to its host path.
                                          proposed = d.selectedFiles();
                                          title = d.windowTitle();
                                          d.reject();
                                          return true;
                                        });
  EXPECT_FALSE(chosen);
  EXPECT_EQ(proposed, QStringList{Host("work/a.pro")});
  EXPECT_EQ(title, "問題を開く");
  // A cancelled dialog must not clear or change the name the program had before.
  EXPECT_EQ(common.FileName, "C:\\work\\a.pro");
}

TEST_F(QtFileDialogHostTest, StartFolder) {
  // The order of preference is the initial folder if it exists, then the folder of the file name,
  // then the home folder. With "C:\nowhere" and "C:\work\a.pro" the second applies; a bare "a.pro"
  // names no folder, so the third does.
  const struct {
    const char* initDir;
    const char* fileName;
    QString folder;
  } cases[] = {
      {"C:\\other", "C:\\work\\a.pro", Host("other")},
      {"", "C:\\work\\a.pro", Host("work")},
      {"C:\\nowhere", "C:\\work\\a.pro", Host("work")},
      {"C:\\nowhere", "a.pro", QDir::homePath()},
      {"Q:\\work", "", QDir::homePath()},  // a drive without a folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initDir + std::string(" / ") + c.fileName);
    QString folder;
    Choose({Kind::kOpen, "", "", c.initDir, c.fileName}, [&](QFileDialog& d) {
      folder = d.directory().absolutePath();
      d.reject();
      return true;
    });
    // Both sides go through absolutePath(), so that differences in spelling such as a trailing
    // slash do not matter.
    EXPECT_EQ(folder, QDir(c.folder).absolutePath());
  }
}

TEST_F(QtFileDialogHostTest, OpenRefusesAMissingNameAndTakesOneWhateverItsCase) {
  QString boxText;
  bool stayedUp = false;
  const QString answer =
      Choose({Kind::kOpen, "", "問題ﾌｧｲﾙ|*.pro", "C:\\work", ""}, [&](QFileDialog& d) {
        // Accept(d) below does not return until the warning is closed, so the step itself cannot
        // close it; a second timer has to.
        QTimer closer;  // the warning is modal too: close it from here
        QObject::connect(&closer, &QTimer::timeout, [&] {
          if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->done(QMessageBox::Ok);
          }
        });
        closer.start(20);
        Type(d, QStringLiteral("zzz.pro"));
        Accept(d);
        // Read after the warning is gone: the refused name must leave the dialog open for another
        // try.
        stayedUp = d.isVisible();
        Type(d, QStringLiteral("b.pro"));
        Accept(d);
        return true;
      });
  EXPECT_TRUE(boxText.startsWith("zzz.pro\nファイルが見つかりません。")) << boxText.toStdString();
  EXPECT_TRUE(stayedUp);
  // The file on disk is "B.PRO", but the answer keeps the case that was typed, and FileExists must
  // find it all the same.
  EXPECT_EQ(answer, "C:\\work\\b.pro");
  EXPECT_TRUE(FileExists(answer));
}

// The extension of a one-pattern type is added to a name typed without one;
// an existing file is taken without an overwrite question.
TEST_F(QtFileDialogHostTest, SaveAddsTheTypesExtension) {
  const struct {
    int type;
    const char* typed;
    const char* answer;
  } cases[] = {
      {0, "new", "C:\\work\\new.pro"},
      {0, "new.txt", "C:\\work\\new.txt"},
      {0, "a.pro", "C:\\work\\a.pro"},
      {1, "plain", "C:\\work\\plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QString title;
    const QString answer =
        Choose({Kind::kSave, "", "問題ﾌｧｲﾙ (*.pro)|*.pro|すべてのﾌｧｲﾙ (*.*)|*.*", "C:\\work", ""},
               [&](QFileDialog& d) {
                 title = d.windowTitle();
                 if (c.type != 0) {  // as the user picks it from the list
                   auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                   combo->setCurrentIndex(c.type);
                   // Changing the index from code does not emit the signals of a user's choice, so
                   // they are sent by hand; otherwise the dialog would not notice the new type.
                   emit combo->activated(c.type);
                   emit combo->textActivated(combo->currentText());
                 }
                 Type(d, QString::fromUtf8(c.typed));
                 Accept(d);
                 return true;
               });
    EXPECT_EQ(answer, QString::fromUtf8(c.answer));
    EXPECT_EQ(title, "名前を付けて保存");
  }
}

TEST_F(QtFileDialogHostTest, PrinterSetupIsModalOnTheProgramsPrinter) {
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    QPrinter* shown = nullptr;
    // The fixture lives through both rounds, so the depth from the first must not pass for that of
    // the second.
    depthWhileUp_ = -1;
    const bool chosen = WhileUp<QPrintDialog>([&] { return host_.choosePrinter(); },
                                              [&](QPrintDialog& d) {
                                                shown = d.printer();
                                                accept ? d.accept() : d.reject();
                                                return true;
                                              });
    EXPECT_EQ(chosen, accept);
    // Addresses are compared: the dialog has to work on the program's printer itself, since
    // settings made on a copy would be lost.
    EXPECT_EQ(shown, &CurrentPrinter());
    EXPECT_EQ(depthWhileUp_, 1);
  }
}

}  // namespace
}  // namespace plat
