/*
 * Checks how CommonDialog passes its properties to the current file dialog host and takes the
 * answer back. A fake host stands in for real windows: it makes itself current when constructed
 * and puts the previous host back when destroyed. Answers are queued beforehand and used up in
 * order, and an empty queue counts as a cancel. The fake also records the requests, so a test can
 * see what the dialog proposed.
 */
#include "platform/ui/common_dialog.h"

#include <gtest/gtest.h>

#include "tests/support/qt_print.h"

namespace plat {
namespace {

using Kind = FileDialogHost::Kind;

TEST(CommonDialogTest, RequestCarriesThePropertiesAndAnswerBecomesFileName) {
  FakeFileDialogHost host;
  host.queueFileName(QStringLiteral("c:/work//a.pro"));
  CommonDialog dialog;
  dialog.Filter = QStringLiteral("問題ﾌｧｲﾙ (*.pro)|*.pro");
  dialog.InitDir = QStringLiteral("C:\\work");
  dialog.DialogTitle = QStringLiteral("問題を開く");
  dialog.FileName = QStringLiteral("old.pro");

  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_EQ(dialog.FileName, "C:\\work\\a.pro");  // normalized
  // Asserted rather than expected, because the next line indexes into the list.
  ASSERT_EQ(host.requests().size(), 1u);
  const FileDialogHost::Request& r = host.requests()[0];
  EXPECT_EQ(r.kind, Kind::kOpen);
  EXPECT_EQ(r.title, "問題を開く");
  EXPECT_EQ(r.filter, "問題ﾌｧｲﾙ (*.pro)|*.pro");
  EXPECT_EQ(r.initDir, "C:\\work");
  // The request holds the name from before the call, although FileName has been replaced by the
  // answer since.
  EXPECT_EQ(r.fileName, "old.pro");
}

// The control keeps its properties: the next dialog proposes the last file,
// and a cancel leaves FileName as it was.
TEST(CommonDialogTest, KeepsFileNameAcrossUsesAndCancelLeavesIt) {
  FakeFileDialogHost host;
  host.queueFileName(QStringLiteral("C:\\work\\a.pro"));
  // A null name queued between two others is a cancel at that place in the order.
  host.queueFileName(QString());
  host.queueFileName(QStringLiteral("C:\\work\\b.pro"));
  CommonDialog dialog;

  EXPECT_TRUE(dialog.ShowOpen());
  EXPECT_FALSE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName, "C:\\work\\a.pro");
  EXPECT_TRUE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName, "C:\\work\\b.pro");
  EXPECT_FALSE(dialog.ShowOpen());  // queue empty: cancel
  EXPECT_EQ(dialog.FileName, "C:\\work\\b.pro");

  // Cancelled dialogs are recorded too, so four calls leave four requests.
  ASSERT_EQ(host.requests().size(), 4u);
  EXPECT_EQ(host.requests()[0].fileName, "");
  EXPECT_EQ(host.requests()[1].kind, Kind::kSave);
  EXPECT_EQ(host.requests()[1].fileName, "C:\\work\\a.pro");
  EXPECT_EQ(host.requests()[2].fileName, "C:\\work\\a.pro");
  EXPECT_EQ(host.requests()[3].fileName, "C:\\work\\b.pro");
}

// Printer dialogs have their own queue and counter and add nothing to the file requests.
TEST(CommonDialogTest, PrinterAnswersComeInOrderThenCancel) {
  FakeFileDialogHost host;
  host.queuePrinter(true);
  host.queuePrinter(false);
  CommonDialog dialog;
  EXPECT_TRUE(dialog.ShowPrinter());
  EXPECT_FALSE(dialog.ShowPrinter());
  EXPECT_FALSE(dialog.ShowPrinter());
  EXPECT_EQ(host.printerRequests(), 3);
  EXPECT_TRUE(host.requests().empty());
}

TEST(CommonDialogTest, NoHostIsACancel) {
  FileDialogHost* saved = CurrentFileDialogHost();
  SetFileDialogHost(nullptr);
  CommonDialog dialog;
  dialog.FileName = QStringLiteral("C:\\a.pro");
  EXPECT_FALSE(dialog.ShowOpen());
  EXPECT_FALSE(dialog.ShowSave());
  EXPECT_FALSE(dialog.ShowPrinter());
  EXPECT_EQ(dialog.FileName, "C:\\a.pro");
  // The host is shared by the whole process, so later tests need the old one back.
  SetFileDialogHost(saved);
}

TEST(CommonDialogTest, FakeHostInstallsItselfAndRestoresThePrevious) {
  FileDialogHost* before = CurrentFileDialogHost();
  {
    FakeFileDialogHost outer;
    {
      FakeFileDialogHost inner;
      EXPECT_EQ(CurrentFileDialogHost(), &inner);
      // With two fakes alive, the request must go to the newer one only. Each puts back the host
      // it found, so they have to be destroyed in reverse order, as nested blocks ensure.
      CommonDialog().ShowOpen();
      EXPECT_TRUE(outer.requests().empty());
    }
    EXPECT_EQ(CurrentFileDialogHost(), &outer);
  }
  EXPECT_EQ(CurrentFileDialogHost(), before);
}

}  // namespace
}  // namespace plat
