// A whole exercise run on the main window, with the clock and the stage-end
// window driven by the test.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <QDir>
#include "app/core/settings.h"
#include "app/core/startup.h"
#include "app/core/tavix01.h"
#include "app/results/EndStage.h"
#include "app/results/char_state.h"
#include "platform/time/random.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/picture_box.h"
#include "tests/app/core/main_window_fixture.h"

namespace {

const QString kNewQuestion = QStringLiteral("新しい問題を作成します。よろしいですか？");

// Drives the main window by hand: startRun opens a problem file and starts the exercise, the tests
// fire the timers themselves, and hook_ answers the modal stage-end window, whose readings land in
// the fields below for the tests to check.
class RunTest : public MainWindowFixture<> {
 protected:
  // A stage of 3 seconds ends on the third tick of Timer1, so a test can reach the stage end with
  // three calls of fire().
  QByteArray Ini() const override { return QByteArray(CompleteIni()).replace("Ostr=60", "Ostr=3"); }
  void TearDown() override {
    // The stage-end window is not a member of the fixture, so it is discarded by hand, before the
    // base class takes the rest down.
    StageEndWindow().discard();
    MainWindowFixture::TearDown();
  }
  // A problem with two answers and one hint line.
  static ProblemRecord TwoAnswers(const QString& first, float a, float b) {
    ProblemRecord r = ClearedProblemRecord("");
    r.ProLine[0] = first;
    // The leading "!" marks the line as a hint: it is shown later without the mark, and stays
    // hidden until asked for.
    r.ProLine[11] = "!hint";
    r.ProAns[0] = a;
    r.ProAns[1] = b;
    // AnsNum decides how many answer boxes appear; with 2, boxes 0 and 1 show and box 2 stays
    // hidden.
    r.AnsNum = 2;
    return r;
  }
  // Opens the given problems and starts a run through the same menu items the user would pick. It
  // may be called again on the same window; points, question number and stage then begin afresh,
  // which the looping tests rely on.
  void startRun(const std::vector<ProblemRecord>& problems) {
    gFrmMode = 2;
    // The name has to be queued before the menu item is triggered, because opening takes it as the
    // user's choice of file.
    files.queueFileName(writeProblems("run.pro", problems));
    win.mnuFileNo[1]->trigger();
    win.mnuModeNo[0]->trigger();
  }
  QColor textColor(int box) const { return win.Anstext[box]->palette().color(QPalette::Text); }

  // Counted up by the hook; tests that loop set it back to 0 for each round.
  int stageEnds = 0;
  bool byCloseBox = false;
  // Starts as true, so a check for false passes only if the hook really ran and found both timers
  // stopped.
  bool timersDuringStageEnd = true;
  QString caption, earned, hpShown;
  QRect frame;
  // With 0.0 from every draw, the question and the character picked are the same on each run of
  // the tests.
  plat::ScopedRandomSource random_{[] { return 0.0; }};
  // Reads the stage-end window and closes it as the user does.
  plat::ScopedModalHook hook_{[this](plat::Form& form) {
    ++stageEnds;
    // The cast is unchecked, so a test in this class must not open any other modal form.
    auto& end = static_cast<EndStage&>(form);
    caption = end.windowTitle();
    // Where the window stands as the user sees it, frame and all.
    end.show();
    frame = end.frameGeometry();
    earned = end.HPtext[0]->text();
    hpShown = end.HPtext[1]->text();
    // Read while the window is still up: a running clock would eat into the next stage behind it.
    timersDuringStageEnd = win.Timer1->enabled() || win.DrawTimer->enabled();
    if (byCloseBox) {
      end.close();
    } else {
      end.Cmd1->click();
    }
  }};
};

// The flags hold -1 for true. Frmlabel shows, from index 0 on, the question number, the points,
// the stage and the seconds left.
TEST_F(RunTest, StartShowsAQuestionWithItsHintHidden) {
  startRun({TwoAnswers("りんご", 3, 4)});
  EXPECT_EQ(gStudying, -1);
  EXPECT_EQ(gQuestionOn, -1);
  EXPECT_EQ(win.Textlb[0]->text().trimmed(), QStringLiteral("りんご"));
  EXPECT_FALSE(win.Textlb[0]->isHidden());
  EXPECT_EQ(win.Textlb[11]->text().trimmed(), "hint");
  EXPECT_TRUE(win.Textlb[11]->isHidden());
  EXPECT_FALSE(win.Anstext[1]->isHidden());
  EXPECT_TRUE(win.Anstext[2]->isHidden());
  EXPECT_EQ(win.Frmlabel[0]->text(), "1");
  EXPECT_EQ(win.Frmlabel[1]->text(), "0");
  EXPECT_EQ(win.Frmlabel[2]->text(), "1");
  EXPECT_EQ(win.Frmlabel[3]->text(), "3");
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 解答欄には数字以外は入力できません！"));
  // The first box is the current one, and its yellow background shows it.
  EXPECT_EQ(gAnsIndex, 0);
  EXPECT_EQ(win.Anstext[0]->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_TRUE(win.Timer1->enabled());
  EXPECT_EQ(win.Timer1->interval(), 1000);
  EXPECT_TRUE(win.DrawTimer->enabled());
  EXPECT_EQ(win.DrawTimer->interval(), 2000);
  EXPECT_EQ(gChar.Kind, 1);
}

TEST_F(RunTest, MarkingColoursAndCountsAndAsksForMore) {
  // The name is padded with spaces to 20 characters; the messages below expect it without the
  // padding.
  gScore.LearnerName = QStringLiteral("はなこ") + QString(17, ' ');
  startRun({TwoAnswers("q", 3, 4)});
  win.Anstext[0]->setText("3");
  // The right answers are 3 and 4, so box 0 is right and turns green while box 1 turns red. One
  // right box gives 2 points.
  win.Anstext[1]->setText("5");
  win.Cmdbt[0]->click();
  EXPECT_EQ(textColor(0), QColor(0, 80, 0));
  EXPECT_EQ(textColor(1), QColor(255, 0, 0));
  EXPECT_EQ(win.Frmlabel[1]->text(), "2");
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral("はなこさん、間違った箇所を訂正しましょう！"));
  // Marking moves the current box to the wrong one, ready for correction.
  EXPECT_EQ(gAnsIndex, 1);
  // The hint halves the points of what is right from now on.
  win.Cmdbt[1]->click();
  EXPECT_FALSE(win.Textlb[11]->isHidden());
  EXPECT_EQ(win.Textlb[11]->palette().color(QPalette::WindowText), QColor(0, 255, 255));
  EXPECT_TRUE(win.Textlb[11]->font().italic());
  win.Anstext[1]->setText("4");
  sound.clear();
  // A perfect result asks at once for a new question, so the answer must be queued before the
  // click. No keeps the question on screen.
  ui.queueAnswer(plat::vbNo);
  win.Cmdbt[0]->click();
  // Box 1 adds 1 point instead of 2 because of the hint, and box 0 is not counted again: 2 + 1 =
  // 3.
  EXPECT_EQ(win.Frmlabel[1]->text(), "3");
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral("はなこさん、パーフェクトです！おめでとう。"));
  EXPECT_EQ(ui.asked().back().text, kNewQuestion);
  ASSERT_EQ(sound.played().size(), 2u);  // the button's click, then the cheer
  EXPECT_TRUE(sound.played()[1].endsWith("/seikai.sud"));
  sound.clear();
  ui.queueAnswer(plat::vbYes);
  win.Cmdbt[0]->click();  // no second cheer; Yes draws the next question
  EXPECT_EQ(sound.played().size(), 1u);
  EXPECT_EQ(win.Frmlabel[0]->text(), "2");
  EXPECT_EQ(win.Anstext[0]->text(), "");
  EXPECT_TRUE(win.Textlb[11]->isHidden());
}

TEST_F(RunTest, WrongTextAndMissingHints) {
  ProblemRecord plain = TwoAnswers("q", 1, 2);
  plain.ProLine[11].clear();
  startRun({plain});
  win.Anstext[0]->setText("1/10");
  win.Cmdbt[0]->click();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("数値以外の文字が入力されています！"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("入力エラー"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbExclamation);
  win.Cmdbt[1]->click();
  EXPECT_EQ(ui.asked().back().text, QStringLiteral("ヒントはありません!"));
  EXPECT_EQ(ui.asked().back().title, QStringLiteral("ミトラ工房"));
  // A refused hint must not count as used, or later right answers would earn half the points for
  // nothing.
  EXPECT_EQ(gHintUsed, 0);
}

// A text that is no number is an input error; a number too large for a
// single is a run-time overflow with its own description. Either ends the
// marking at its box, the boxes before it marked and counted.
TEST_F(RunTest, MarkingStopsAtATextItCannotRead) {
  // The largest single is about 3.4e38, so 1e39 and -4e38 are well-formed numbers that do not fit,
  // one on either side of zero.
  const struct {
    const char* typed;
    QString text, title;
    int icon;
  } cases[] = {
      {"1/10", QStringLiteral("数値以外の文字が入力されています！"), QStringLiteral("入力エラー"),
       plat::vbExclamation},
      {"1e39", QStringLiteral("オーバーフローしました。"), "hakuro", 0},
      {"-4e38", QStringLiteral("オーバーフローしました。"), "hakuro", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    startRun({TwoAnswers("q", 3, 4)});
    const QString before = win.KRlabel->text();
    win.Anstext[0]->setText("3");
    win.Anstext[1]->setText(c.typed);
    // Drops earlier messages, so that the count below covers this marking alone.
    ui.clear();
    win.Cmdbt[0]->click();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, c.text);
    EXPECT_EQ(ui.asked()[0].title, c.title);
    EXPECT_EQ(ui.asked()[0].icon(), c.icon);
    EXPECT_EQ(ui.asked()[0].buttons(), plat::vbOKOnly);
    EXPECT_EQ(textColor(0), QColor(0, 80, 0));
    // The unreadable box keeps its black text: it is neither right nor wrong. The label line below
    // also keeps the text it had before the click.
    EXPECT_EQ(textColor(1), QColor(Qt::black));
    EXPECT_EQ(win.Frmlabel[1]->text(), "2");
    EXPECT_EQ(win.KRlabel->text(), before);
  }
}

TEST_F(RunTest, EnterWalksThroughTheShownBoxes) {
  startRun({TwoAnswers("q", 1, 2)});
  win.show();
  // Focus moves between boxes only in an active window, so the window is shown and activated
  // before the keys are sent.
  QApplication::setActiveWindow(&win);
  const auto enter = [this](int box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(win.Anstext[box], &press);
    return press.isAccepted();
  };
  EXPECT_TRUE(enter(0));
  EXPECT_EQ(gAnsIndex, 1);
  enter(1);
  EXPECT_EQ(gAnsIndex, 0);  // box 2 is not shown
  // The "\r" carried by the key event is swallowed, not typed into the box.
  EXPECT_EQ(win.Anstext[0]->text(), "");
}

// Runs a stage of 3 seconds to its end, once closing the window by its button and once by its
// close box; both ways must lead into the next stage with the clock running again.
TEST_F(RunTest, TheClockEndsTheStageAndTheNextOneBegins) {
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "button");
    byCloseBox = closeBox;
    stageEnds = 0;
    startRun({TwoAnswers("q", 1, 2)});
    const qint16 stage = gStage;
    win.Anstext[0]->setText("1");
    win.Cmdbt[0]->click();
    win.Timer1->fire();
    win.Timer1->fire();
    EXPECT_EQ(win.Frmlabel[3]->text(), "1");
    EXPECT_EQ(stageEnds, 0);
    EXPECT_EQ(gScore.Points, 2);
    win.Timer1->fire();
    EXPECT_EQ(stageEnds, 1);
    EXPECT_FALSE(timersDuringStageEnd);
    EXPECT_EQ(caption, QStringLiteral("ステージ １ タイムオーバー"));
    // Centred by its outer frame, as the windows sized at start are.
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // One pixel of slack, since the centre of a rectangle is rounded to whole pixels.
    EXPECT_LE(std::abs(frame.center().x() - centre.x()), 1) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1) << frame.y();
    // Without a frame, the two checks above could not tell centring by the outer frame from
    // centring by the client area.
    EXPECT_GT(frame.height(), 173) << "no frame to centre by";
    EXPECT_EQ(earned, QStringLiteral("０"));  // 2 points against a goal of 10
    EXPECT_EQ(gStage, stage + 1);
    EXPECT_EQ(win.Frmlabel[2]->text(), QString::number(stage + 1));
    EXPECT_EQ(win.Frmlabel[3]->text(), "3");
    EXPECT_EQ(gTimeLeft, 3);
    // The new stage starts from the 2 points already held.
    EXPECT_EQ(gStageBase, 2);
    EXPECT_TRUE(win.Timer1->enabled());
    EXPECT_TRUE(win.DrawTimer->enabled());
    // Three ticks make 3 seconds of study; the second round reads 3 too, not 6, as a new start
    // counts from zero.
    EXPECT_EQ(gStudySec, 3);
  }
}

// A stage time below 1 second ends the stage on the first tick, the most
// negative one too, and the time left never wraps round to a large number.
TEST_F(RunTest, AStageTimeBelowOneEndsTheStageAtOnce) {
  // In 16 bits, -32768 less 1 wraps to 32767, which would be a stage of over nine hours. The value
  // 1 is the ordinary case beside the limit: its first tick brings it to 0.
  for (qint16 stageTime : {-32768, -32767, -1, 0, 1}) {
    SCOPED_TRACE(stageTime);
    stageEnds = 0;
    // Set before the start, which takes the time left from it.
    gStageTime = stageTime;
    startRun({TwoAnswers("q", 1, 2)});
    win.Timer1->fire();
    EXPECT_EQ(stageEnds, 1);
    EXPECT_EQ(gTimeLeft, stageTime);  // the next stage, as long again
    EXPECT_TRUE(win.Timer1->enabled());
    win.Timer1->fire();
    EXPECT_EQ(stageEnds, 2);
  }
}

// The HP box takes 8 characters from the keyboard; the program's number is
// shown with all its digits.
TEST_F(RunTest, TheStageEndShowsALargeHpWhole) {
  startRun({TwoAnswers("q", 1, 2)});
  // This nine-digit value is one a float holds exactly, so every digit shown can be compared.
  gChar.HP = 123456792.0f;
  // Set after the start, which would overwrite it; now a single tick ends the stage.
  gTimeLeft = 1;
  win.Timer1->fire();
  ASSERT_EQ(stageEnds, 1);
  EXPECT_EQ(hpShown, QStringLiteral("１２３４５６７９２"));
}

TEST_F(RunTest, PauseAndResumeKeepTheRun) {
  startRun({TwoAnswers("q", 1, 2)});
  win.Timer1->fire();
  win.mnuRecordNo[3]->trigger();
  EXPECT_FALSE(win.Timer1->enabled());
  EXPECT_FALSE(win.DrawTimer->enabled());
  // A pause stops both timers but leaves the run marked as going on.
  EXPECT_EQ(gStudying, -1);
  win.mnuRecordNo[1]->trigger();
  EXPECT_TRUE(win.Timer1->enabled());
  // Still 2, after one tick from 3: resuming continues the stage, where a new start would show 3.
  EXPECT_EQ(gTimeLeft, 2);
  EXPECT_EQ(win.Frmlabel[0]->text(), "1");
}

TEST_F(RunTest, NextAsksFirst) {
  startRun({TwoAnswers("a", 1, 2), TwoAnswers("b", 1, 2)});
  const QString first = win.Textlb[0]->text();
  ui.queueAnswer(plat::vbNo);
  win.Cmdbt[2]->click();
  EXPECT_EQ(ui.asked().back().text, kNewQuestion);
  EXPECT_EQ(win.Textlb[0]->text(), first);
  ui.queueAnswer(plat::vbYes);
  win.Cmdbt[2]->click();
  // The random source still gives 0.0 here, yet the other problem comes up, so a fixed draw does
  // not repeat the question just shown.
  EXPECT_NE(win.Textlb[0]->text(), first);
  EXPECT_EQ(win.Frmlabel[0]->text(), "2");
}

TEST_F(RunTest, ProblemsWithoutAnswersOrWithAMissingPicture) {
  ProblemRecord none = ClearedProblemRecord("");
  none.ProLine[0] = "no answers";
  startRun({none});
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("解答欄がありません!"));
  // The message does not end the run: the question still counts as shown.
  EXPECT_EQ(gQuestionOn, -1);

  ProblemRecord pictured = TwoAnswers("p", 1, 2);
  pictured.PicFlag = 1;
  pictured.PicFile = "pics\\nothere.bmp";
  ui.clear();
  startRun({pictured});
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("ファイルが見つかりません。"));
  // With its picture missing, the problem's answer boxes stay hidden although it has two answers.
  EXPECT_TRUE(win.Anstext[0]->isHidden());

  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QDir(dir.path()).mkdir("pics");
  picture.save(dir.path("pics/here.bmp"), "BMP");
  // The path uses a backslash and other letter case than the file on disk, as Windows allows; it
  // must still be found.
  pictured.PicFile = "pics\\HERE.bmp";
  ui.clear();
  startRun({pictured});
  EXPECT_TRUE(ui.asked().empty());
  EXPECT_FALSE(win.ProImage->isHidden());
  EXPECT_FALSE(win.ProImage->pixmap().isNull());
}

TEST_F(RunTest, TheCharacterTickDrawsACell) {
  startRun({TwoAnswers("q", 1, 2)});
  // Blackened first, so that a match below can come only from the tick and not from an earlier
  // drawing.
  win.Draw_Scr->drawing().fill(Qt::black);
  win.DrawTimer->fire();
  EXPECT_EQ(gChar.CharName, QStringLiteral("ぽこりっち"));
  const QImage cell = win.Draw_Scr->drawing().copy(0, 0, 50, 50);
  // Images of different formats never compare equal, so the expected cell is converted to the
  // format of the drawing.
  const QImage egg = win.ImageChar[0].copy(0, 0, 50, 50).convertToFormat(cell.format());
  EXPECT_EQ(cell, egg);
}

}  // namespace
