// Picking an entry of the problem index: the order of its steps on the main
// window and the dialog, and where each failure stops it.
#include "app/core/problem_pick.h"

#include <QStringList>

#include "app/core/globals.h"
#include "platform/error/run_error.h"
#include "tests/app/core/app_fixture.h"
#include "tests/support/run_errors.h"

namespace {

// The leading space belongs to the label text itself: setKRlabel below logs "kr:" directly
// followed by the text.
const QString kToExercise = QStringLiteral("kr: 学習者メニューから学習開始を選んで下さい！");

// Every step as one line of a log; the open gives what the test asks.
class LoggedSteps : public PickSteps {
 public:
  // What layoutOnScreen reports. It matches the gFrmMode of 2 from SetUp, so a pick needs no
  // layout step unless a test changes one of the two.
  qint16 layout = 2;
  // The result handed back for each open: -1 for an opened file, 0 for a failed one.
  qint16 opens = -1;
  QStringList log;

  // Reading the layout leaves no line in the log, so the expected logs hold only steps that change
  // something.
  qint16 layoutOnScreen() const override { return layout; }
  void closeAllFiles() override { log << "close files"; }
  void resetStudyView() override { log << "reset view"; }
  void setScreenMode(qint16 mode) override { log << QStringLiteral("layout %1").arg(mode); }
  qint16 openProblemFile(const QString& path) override {
    log << "open " + path;
    return opens;
  }
  void loadProblem(qint16 n) override { log << QStringLiteral("load %1").arg(n); }
  void setProTitle(const QString& text) override { log << "title: " + text; }
  void setKRlabel(const QString& text) override { log << "kr:" + text; }
  void closeDialog() override { log << "close dialog"; }
};

class ProblemPickTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // A fixed folder name makes the joined paths predictable. It is put in place after the base
    // SetUp and taken back before the base TearDown, so the two scopes nest.
    named_.emplace(testing_support::WinFolder{"Z:\\app\\"});
    gScoreDir = "Z:\\scores\\";
    gFrmMode = 2;
    // Values unlike those in the test entries, so a test can tell a value that was taken from one
    // that was kept.
    gStageTime = 120;
    gGoalScore = 10;
  }
  void TearDown() override {
    named_.reset();
    AppFixture::TearDown();
  }
  static ProblemIndexEntry Entry(const QString& name, const QString& stage = {},
                                 const QString& goal = {}) {
    return {"Title", name, "2468", stage, goal};
  }
  LoggedSteps steps;
  std::optional<testing_support::ScopedProgramFolder> named_;
};

TEST_F(ProblemPickTest, OpensTheEntrysFileWithItsIdAndStageValues) {
  PickIndexEntry(Entry("sub\\kakezan.pro", "90", "15"), "かけ算", steps);
  // The log starts at the open because the layout already fits the mode and no file was open. In
  // mode 2 no problem is loaded; the label sends the user to the learner menu instead.
  EXPECT_EQ(steps.log, QStringList({"open Z:\\app\\sub\\kakezan.pro", "title: かけ算",
                                    "close dialog", kToExercise}));
  EXPECT_EQ(gIndexID, "2468");
  EXPECT_EQ(gStageTime, 90);
  EXPECT_EQ(gGoalScore, 15);
  EXPECT_EQ(gProPath, "Z:\\app\\sub\\kakezan.pro");
  // The score file keeps the subfolder of the problem file but stands under gScoreDir with the
  // extension .dat.
  EXPECT_EQ(gScorePath, "Z:\\scores\\sub\\kakezan.dat");
  EXPECT_EQ(gProFileOpen, -1);

  // Empty values keep the ones in force.
  PickIndexEntry(Entry("a.pro"), "", steps);
  // Still 90 from the first pick, not the 120 of SetUp.
  EXPECT_EQ(gStageTime, 90);
  EXPECT_EQ(gGoalScore, 15);
}

// Layout 1 already fits mode 1, yet it is set again because a file was open. Mode 1 also loads a
// problem, and only after the dialog has closed.
TEST_F(ProblemPickTest, AnOpenFileIsClosedAndTheLayoutSetFirst) {
  gProFileOpen = -1;
  gFrmMode = 1;
  gProNo = 1;
  steps.layout = 1;
  PickIndexEntry(Entry("a.pro"), "A", steps);
  EXPECT_EQ(steps.log,
            QStringList({"close files", "reset view", "layout 1", "open Z:\\app\\a.pro", "title: A",
                         "close dialog", "load 1", "kr: 問題を作成して下さい！"}));
}

// The buttons act by gFrmMode: a file never opens under the other layout.
TEST_F(ProblemPickTest, TheLayoutFollowsTheModeWhenAFileOpens) {
  gFrmMode = 1;
  // Here the mismatch between screen and mode is the only trigger: it brings the same close, reset
  // and layout steps as an open file does.
  steps.layout = 2;
  PickIndexEntry(Entry("a.pro"), "A", steps);
  ASSERT_GE(steps.log.size(), 3);
  EXPECT_EQ(steps.log.mid(0, 3), QStringList({"close files", "reset view", "layout 1"}));
}

TEST_F(ProblemPickTest, AFailedOpenClosesTheDialogAndLeavesTheLabels) {
  gProFileOpen = -1;
  steps.opens = 0;
  PickIndexEntry(Entry("a.pro"), "A", steps);
  EXPECT_EQ(steps.log, QStringList({"close files", "reset view", "layout 2", "open Z:\\app\\a.pro",
                                    "close dialog"}));
  // The flag takes the result of the new open, so the -1 of the file closed before does not
  // survive.
  EXPECT_EQ(gProFileOpen, 0);
}

TEST_F(ProblemPickTest, AnEntryWithoutAFileOnlySaysSo) {
  PickIndexEntry(Entry("", "45"), "T", steps);
  EXPECT_EQ(steps.log, QStringList({"title: 問題ファイルは選択されていません...."}));
  EXPECT_EQ(gIndexID, "2468");
  // ID and stage time are taken over before the missing name is noticed, so they change although
  // no file opens.
  EXPECT_EQ(gStageTime, 45);
  EXPECT_TRUE(gProPath.isEmpty());
}

// Each failure stops the pick where it happens: the steps before stay done,
// nothing is opened or closed and the dialog stays.
TEST_F(ProblemPickTest, FailuresStopBeforeAnythingIsOpened) {
  // stageAfter and goalAfter show how far each pick came. Stage "90" with goal "-1" leaves 90 and
  // 10: the stage time was already in force when the goal was refused. The name without an
  // extension fails last, after both 90 and 15 were taken.
  const struct {
    QString name, stage, goal;
    qint16 stageAfter, goalAfter;
    QString says;  // part of the failure's text
  } cases[] = {
      {"a.pro", "abc", "15", 120, 10, plat::ErrorDescription(plat::err::kTypeMismatch)},
      {"a.pro", "40000", "15", 120, 10, plat::ErrorDescription(plat::err::kOverflow)},
      {"a.pro", "0", "15", 120, 10, "所用時間は１秒以上"},
      {"a.pro", "-30", "15", 120, 10, "所用時間は１秒以上"},
      {"a.pro", "90", "-1", 90, 10, "目標点数は０点以上"},
      {"a.pro", "90", "x", 90, 10, plat::ErrorDescription(plat::err::kTypeMismatch)},
      {"noname", "90", "15", 90, 15, plat::ErrorDescription(plat::err::kBadCall)},
  };
  for (const auto& c : cases) {
    // A failed pick leaves some globals changed, so each case starts again from known values.
    gStageTime = 120;
    gGoalScore = 10;
    gIndexID.clear();
    gProPath = "Z:\\app\\before.pro";
    gProFileOpen = -1;
    steps.log.clear();
    const QString failure = testing_support::FailureOf(
        [&] { PickIndexEntry(Entry(c.name, c.stage, c.goal), "T", steps); });
    const std::string which = (c.stage + "/" + c.goal + "/" + c.name).toStdString();
    EXPECT_TRUE(failure.contains(c.says)) << which << ": " << failure.toStdString();
    EXPECT_TRUE(steps.log.isEmpty()) << which;
    // The ID is taken before the stage values are converted, so even a bad stage time leaves the
    // new ID behind.
    EXPECT_EQ(gIndexID, "2468") << which;
    EXPECT_EQ(gStageTime, c.stageAfter) << which;
    EXPECT_EQ(gGoalScore, c.goalAfter) << which;
    EXPECT_EQ(gProPath, "Z:\\app\\before.pro") << which;
    EXPECT_EQ(gProFileOpen, -1) << which;
  }
}

TEST_F(ProblemPickTest, StageValuesRoundHalvesToEven) {
  const struct {
    QString text;
    qint16 value;
  } cases[] = {{"12.5", 12}, {"13.5", 14}, {" 90 ", 90}, {"1", 1}};
  for (const auto& c : cases) {
    // The same text goes into both boxes, which shows that stage time and goal score round alike:
    // 12.5 to 12 and 13.5 to 14.
    PickIndexEntry(Entry("a.pro", c.text, c.text), "T", steps);
    EXPECT_EQ(gStageTime, c.value) << c.text.toStdString();
    EXPECT_EQ(gGoalScore, c.value) << c.text.toStdString();
  }
}

}  // namespace
