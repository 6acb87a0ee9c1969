/*
 * Checks the rules of an exercise apart from the window: drawing record numbers, splitting hint
 * lines, marking answers and adding points. Drawing and marking keep their progress in globals, so
 * the fixtures reset these before each test, and repeated calls within a test build on one
 * another. Random values can be scripted, which makes the order of draws exact.
 */
#include "app/core/exercise.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>

#include "app/core/globals.h"
#include "platform/error/run_error.h"
#include "platform/text/width.h"
#include "platform/time/random.h"
#include "tests/support/qt_print.h"

namespace {

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    gDrawPos = 1;
  }
  // The random source gives these values in turn, then repeats the last.
  void script(std::vector<double> values) {
    // The lambda owns its values and position; `at` stops counting up in effect at the last value.
    // An empty list is not allowed, as size() - 1 would wrap.
    random_.emplace(
        [values, at = size_t(0)]() mutable { return values[std::min(at++, values.size() - 1)]; });
  }
  std::vector<qint16> draws(qint16 n, int count) {
    std::vector<qint16> got;
    // A cycle covers at most 100 records, however many the file has.
    const qint16 limit = std::min<qint16>(n, 100);
    for (int i = 0; i < count; ++i) got.push_back(DrawProblemNo(n, limit));
    return got;
  }
  std::optional<plat::ScopedRandomSource> random_;
};

// A value u gives record floor(u × n) + 1: 0.5 × 5 = 2.5 gives 3, 0.1 gives 1, 0.9 gives 5. The
// position stands one past the draws made, so 6 means that all five are used up.
TEST_F(DrawTest, EachCycleDrawsEveryRecordOnce) {
  // u = 0.5 first (record 3 of 5), then repeats of drawn ones are drawn again.
  script({0.5, 0.5, 0.1, 0.5, 0.1, 0.9, 0.3, 0.3, 0.7, 0.7});
  const auto got = draws(5, 5);
  EXPECT_EQ(got, (std::vector<qint16>{3, 1, 5, 2, 4}));
  EXPECT_EQ(gDrawPos, 6);
  // The sixth draw starts a new cycle and may repeat the fifth.
  script({0.7});
  EXPECT_EQ(draws(5, 1), std::vector<qint16>{4});
  EXPECT_EQ(gDrawPos, 2);
}

TEST_F(DrawTest, LargeFilesCycleThroughAHundredRecords) {
  const auto got = draws(150, 100);
  EXPECT_EQ(std::set<qint16>(got.begin(), got.end()).size(), 100u);
  for (qint16 r : got) EXPECT_TRUE(r >= 1 && r <= 150) << r;
  // The 101st draw begins a new cycle, which puts the position at 2.
  draws(150, 1);
  EXPECT_EQ(gDrawPos, 2);
}

// Files of one record or none give record 1. A source stuck on one value still gets through a
// cycle, as records 2 and 3 follow without being drawn.
TEST_F(DrawTest, TinyFilesAndAStuckSourceNeverHang) {
  EXPECT_EQ(draws(1, 4), (std::vector<qint16>{1, 1, 1, 1}));
  EXPECT_EQ(draws(0, 2), (std::vector<qint16>{1, 1}));
  gDrawPos = 1;
  script({0.0});  // always record 1
  EXPECT_EQ(draws(3, 3), (std::vector<qint16>{1, 2, 3}));
  // Just under 1 must give the last record, not n + 1.
  script({0.9999999999});
  EXPECT_EQ(draws(3, 1), std::vector<qint16>{3});
}

// The mark is a half-width "!" in first place. A full-width one, or one further on, is ordinary
// text.
TEST(QuestionLineTest, HintLinesLoseTheirMark) {
  const struct {
    QString stored, text;
    bool hint;
  } cases[] = {{"!ヒント", "ヒント", true},
               {"!", "", true},
               {"", "", false},
               {QStringLiteral("！全角"), QStringLiteral("！全角"), false},
               {"a!", "a!", false}};
  for (const auto& c : cases) {
    const QuestionLine line = SplitQuestionLine(c.stored);
    EXPECT_EQ(line.text, c.text) << c.stored.toStdString();
    EXPECT_EQ(line.hint, c.hint) << c.stored.toStdString();
  }
}

class MarkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    problem.AnsNum = 3;
    problem.ProAns = {1, 2, 0.1f};
  }
  // Boxes not listed are empty strings. Which boxes were already counted is kept in globals, so a
  // second call in a test sees the first.
  MarkingResult mark(std::array<QString, 10> typed) { return MarkAnswers(typed, problem); }
  ProblemRecord problem;
};

TEST_F(MarkTest, RightWrongAndEmptyBoxes) {
  const MarkingResult r = mark({"1", "", "4"});
  EXPECT_EQ(r.marks[0], BoxMark::kRight);
  EXPECT_EQ(r.marks[1], BoxMark::kSkipped);
  EXPECT_EQ(r.marks[2], BoxMark::kWrong);
  EXPECT_EQ(r.pointsAdded, 2);
  // The skipped box and the wrong one are both still open.
  EXPECT_EQ(r.unscored, 2);
  EXPECT_FALSE(r.stoppedAt);
}

TEST_F(MarkTest, EachBoxCountsOnceAndTheHintHalvesThePoints) {
  EXPECT_EQ(mark({"1"}).pointsAdded, 2);
  EXPECT_EQ(mark({"1"}).pointsAdded, 0);
  gHintUsed = -1;
  // Box 0 was counted by the first call, so two boxes remain, and with the hint used each brings
  // one point instead of two. "0.10" matches because values are compared, not texts.
  const MarkingResult r = mark({"1", "2", "0.10"});
  EXPECT_EQ(r.pointsAdded, 2);  // boxes 1 and 2 at one point each
  EXPECT_EQ(r.unscored, 0);
  // A counted box changed to a wrong answer turns red but stays counted.
  const MarkingResult later = mark({"5", "2", "0.1"});
  EXPECT_EQ(later.marks[0], BoxMark::kWrong);
  EXPECT_EQ(later.unscored, 0);
}

// Marking goes box by box, so the points of box 0 stand, while box 2 is left unmarked and
// uncounted although its text is right.
TEST_F(MarkTest, TextThatIsNoNumberStopsAtItsBox) {
  const MarkingResult r = mark({"1", "1/10", "0.1"});
  EXPECT_EQ(r.stoppedAt, 1);
  EXPECT_EQ(r.stopError, plat::err::kTypeMismatch);
  EXPECT_EQ(r.marks[0], BoxMark::kRight);
  EXPECT_EQ(r.marks[2], BoxMark::kSkipped);
  EXPECT_EQ(r.pointsAdded, 2);
  EXPECT_EQ(gAnsScored[2], 0);
}

TEST_F(MarkTest, NoAnswersCountsAsAllRight) {
  problem.AnsNum = 0;
  const MarkingResult r = mark({"1"});
  // Nothing left to score reads as finished, even with text in a box.
  EXPECT_EQ(r.unscored, 0);
  EXPECT_EQ(r.pointsAdded, 0);
}

TEST(PointsTest, RunningPointsStopAtTheTop) {
  EXPECT_EQ(AddPoints(10, 2), 12);
  // 32766 + 2 would be 32768, one more than a qint16 holds.
  EXPECT_EQ(AddPoints(32766, 2), 32767);
  EXPECT_EQ(plat::FullWidthDigits("120"), QStringLiteral("１２０"));
}

}  // namespace
