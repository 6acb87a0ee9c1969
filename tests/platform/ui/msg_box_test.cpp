/*
 * Checks message and input boxes at two levels. Most tests call MsgBox and InputBox while a
 * FakeUiHost is installed; it answers from a queue and records what was asked. The others build
 * the real Qt boxes and look at them without a modal run, covering what the fake cannot show,
 * namely keys, the close box and masked input.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/fake_ui_host.h"
#include "platform/ui/qt_ui_host.h"
#include "platform/ui/ui_host.h"

namespace plat {
namespace {

TEST(MsgBoxTest, QueuedAnswersComeBackInOrderAndEveryBoxIsRecorded) {
  FakeUiHost ui;
  ui.queueAnswer(vbNo);
  ui.queueAnswer(vbCancel);
  // The style is a sum of a button set and an icon; buttons() and icon() take the recorded number
  // apart again.
  EXPECT_EQ(MsgBox("保存しますか", vbYesNo + vbQuestion, "保存"), vbNo);
  EXPECT_EQ(MsgBox("中止しますか", vbOKCancel + vbExclamation, "中止"), vbCancel);
  EXPECT_EQ(ui.unqueued(), 0);

  ASSERT_EQ(ui.asked().size(), 2u);
  const auto& first = ui.asked()[0];
  EXPECT_EQ(first.kind, FakeUiHost::Asked::kMsgBox);
  EXPECT_EQ(first.text, "保存しますか");
  EXPECT_EQ(first.title, "保存");
  EXPECT_EQ(first.buttons(), vbYesNo);
  EXPECT_EQ(first.icon(), vbQuestion);
  const auto& second = ui.asked()[1];
  EXPECT_EQ(second.text, "中止しますか");
  EXPECT_EQ(second.title, "中止");
  EXPECT_EQ(second.buttons(), vbOKCancel);
  EXPECT_EQ(second.icon(), vbExclamation);
}

TEST(MsgBoxTest, EmptyTitleBecomesTheProgramName) {
  FakeUiHost ui;
  MsgBox("終わりました");
  InputBox("名前");
  ASSERT_EQ(ui.asked().size(), 2u);
  // The program name is filled in before the host is asked, so the fake already records it.
  EXPECT_EQ(ui.asked()[0].title, "hakuro");
  EXPECT_EQ(ui.asked()[0].style, vbOKOnly);
  EXPECT_EQ(ui.asked()[1].kind, FakeUiHost::Asked::kInputBox);
  EXPECT_EQ(ui.asked()[1].title, "hakuro");
}

// With nothing queued a box gives what pressing its first button gives.
TEST(MsgBoxTest, EmptyQueueGivesTheFirstButtonAndIsCounted) {
  struct Case {
    int style;
    int answer;
  };
  const Case cases[] = {
      {vbOKOnly + vbInformation, vbOK},
      {vbOKCancel, vbOK},
      {vbYesNo + vbCritical, vbYes},
      {vbYesNoCancel + vbQuestion, vbYes},
  };
  // One host serves all cases, so its count of unanswered boxes rises by one per round.
  FakeUiHost ui;
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(MsgBox("?", c.style), c.answer);
    EXPECT_EQ(ui.unqueued(), ++count);
  }
}

TEST(MsgBoxTest, InputBoxTakesQueuedTextThenEmpty) {
  FakeUiHost ui;
  ui.queueInput("たろう");
  // The queued text wins over the default "x" passed as the third argument.
  EXPECT_EQ(InputBox("名前", "入力", "x"), "たろう");
  // The queue is empty now, so this box gives an empty string and is the one counted below.
  EXPECT_EQ(InputBox("名前"), "");
  EXPECT_EQ(ui.unqueued(), 1);
}

TEST(MsgBoxTest, FakeHostInstallsItselfAndRestoresThePrevious) {
  // Hosts nest like a stack: each fake remembers the host it replaced, so they must be destroyed
  // in the reverse order of their creation.
  UiHost* before = CurrentUiHost();
  {
    FakeUiHost outer;
    {
      FakeUiHost inner;
      EXPECT_EQ(CurrentUiHost(), &inner);
      MsgBox("inner");
      // Only the innermost host is asked; a box does not travel on to the outer one.
      EXPECT_TRUE(outer.asked().empty());
    }
    EXPECT_EQ(CurrentUiHost(), &outer);
  }
  EXPECT_EQ(CurrentUiHost(), before);
}

// The real box, shown without a modal run: Esc closes a box with a Cancel
// button or a lone OK, as on Windows, and never a Yes/No question.
TEST(QtMsgBoxTest, EscapeClosesOnlyBoxesWithCancelOrALoneOk) {
  struct Case {
    const char* name;
    int style;
    bool closes;
    int answer;  // after Esc; for a box that stays, after "いいえ"
  };
  const Case cases[] = {
      {"OK", vbOKOnly + vbCritical, true, vbOK},
      {"OK Cancel", vbOKCancel, true, vbCancel},
      {"Yes No Cancel", vbYesNoCancel + vbQuestion, true, vbCancel},
      {"Yes No", vbYesNo + vbQuestion, false, vbNo},
      {"Yes No, no icon", vbYesNo, false, vbNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto box =
        MakeMsgBox(QStringLiteral("よろしいですか？"), c.style, QStringLiteral("ミトラ 工房"));
    box->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc goes to the focused button first, as in real use, and Qt passes an ignored key on to the
    // parent. With no focus the box gets it directly.
    QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box.get(), &escape);
    EXPECT_EQ(box->isVisible(), !c.closes);
    if (!c.closes) {
      // A Yes/No question has no button that means cancel, so closing the window is refused just
      // as Esc is.
      EXPECT_FALSE(box->close()) << "the close box closed it";
      EXPECT_TRUE(box->isVisible());
      for (QAbstractButton* button : box->buttons()) {
        // The button is found by its full text, including the "&N" that marks its shortcut key.
        if (button->text() == QStringLiteral("いいえ(&N)")) button->click();
      }
      EXPECT_FALSE(box->isVisible());
    }
    // The answer is read from the finished box, so Esc on a lone OK button gives vbOK, not
    // vbCancel.
    EXPECT_EQ(MsgBoxAnswer(*box), c.answer);
  }
}

TEST(QtInputBoxTest, ASecretIsMaskedAndAnAnswerIsNot) {
  for (const bool masked : {false, true}) {
    const auto box = MakeInputBox(QStringLiteral("管理者IDを入力して下さい"),
                                  QStringLiteral("ミトラ 工房"), QString(), masked);
    // The returned dialog is searched for its edit field, so the test depends only on there being
    // a QLineEdit inside it.
    const auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), masked ? QLineEdit::Password : QLineEdit::Normal) << masked;
    EXPECT_EQ(box->windowTitle(), QStringLiteral("ミトラ 工房"));
  }
}

}  // namespace
}  // namespace plat
