/*
 * Checks how the character changes during a stage and at its end. ResetCharacter comes first, as
 * it derives the growth step from the stage time. GrowCharacter then runs once per tick: it takes
 * random draws, reads the stage globals, changes gChar and returns the picture to show. GradeStage
 * closes the stage by setting the points gained since gStageBase against gGoalScore. In both, the
 * slot paid follows the bands of AffinitySlot, so the band table comes first.
 */
#include "app/results/char_state.h"

#include <gtest/gtest.h>

#include <deque>

#include "app/core/globals.h"
#include "app/results/results_globals.h"
#include "app/results/stage_end.h"
#include "platform/time/random.h"
#include "tests/support/qt_print.h"

namespace {

// x is a difference from the goal and g the goal that scales the bands. The outer limits are 10
// times g above and 2 times g below: for 10, x = 100 is slot 1 and 101 none, -20 is slot 9 and -21
// none. With a goal of 0 only x = 0 has a slot. The goal of 32767 puts both limits beyond 16 bits.
TEST(AffinitySlotTest, EveryBandEdge) {
  const struct {
    qint32 g;
    std::vector<std::pair<qint32, int>> cases;  // x, slot (0 = none)
  } goals[] = {
      {10, {{11, 1}, {100, 1}, {101, 0}, {9, 11}, {10, 11}, {7, 2},   {8, 2},  {5, 3},
            {6, 3},  {3, 4},   {4, 4},   {1, 10}, {2, 10},  {-1, 5},  {0, 5},  {-3, 6},
            {-2, 6}, {-5, 7},  {-4, 7},  {-7, 8}, {-6, 8},  {-20, 9}, {-8, 9}, {-21, 0}}},
      {12, {{13, 1}, {120, 1}, {11, 11}, {12, 11}, {8, 2},   {10, 2}, {6, 3},  {7, 3},
            {3, 4},  {5, 4},   {1, 10},  {2, 10},  {-1, 5},  {0, 5},  {-4, 6}, {-2, 6},
            {-6, 7}, {-5, 7},  {-9, 8},  {-7, 8},  {-24, 9}, {-10, 9}}},
      {1, {{2, 1}, {10, 1}, {1, 3}, {0, 7}, {-1, 9}, {-2, 9}, {-3, 0}, {11, 0}}},
      {0, {{0, 9}, {1, 0}, {-1, 0}}},
      {32767, {{327670, 1}, {327671, 0}, {-65534, 9}, {-65535, 0}}},
  };
  for (const auto& goal : goals) {
    for (const auto& [x, slot] : goal.cases) {
      const auto got = AffinitySlot(x, goal.g);
      // Slots run from 1 to 11, so 0 can stand for no slot.
      EXPECT_EQ(got.value_or(0), slot) << "g=" << goal.g << " x=" << x;
    }
  }
}

// The step is a fifth of the time, rounded: 3 gives 0.6 and so 1, while 2 gives 0.4 and so 0.
// Halves go to the even neighbour, so 11.5 becomes 12 but 10.5 becomes 10.
TEST(CharStateTest, GrowthStepAndRounding) {
  const std::pair<qint16, qint16> steps[] = {{60, 12}, {90, 18}, {3, 1}, {2, 0}, {0, 0}};
  for (const auto& [time, step] : steps) EXPECT_EQ(GrowthStepFor(time), step) << time;
  EXPECT_EQ(NearestEven(11.5), 12);
  EXPECT_EQ(NearestEven(10.5), 10);
  EXPECT_EQ(NearestEven(-2.5), -2);
}

// A character tick with scripted draws: (u1, u2) per tick.
class GrowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    ResetResultsGlobals();
    gStageTime = 60;
    gTimeLeft = 60;
    gGoalScore = 10;
    // Must follow the line that sets gTimeLeft, since the growth step comes from it: 60 gives 12.
    ResetCharacter(gTimeLeft);
  }
  // Replaces the whole script, so a draw left over from one tick cannot shift the next. u1 picks
  // the picture row and u2 the care meter that drops.
  CharTick tick(qint16 points = 0, double u1 = 0, double u2 = 0) {
    draws = {u1, u2};
    return GrowCharacter([points] { return points; });
  }

  // Declared before random_, whose source reads it, so that it is destroyed after the source is
  // gone.
  std::deque<double> draws;
  plat::ScopedRandomSource random_{[this] {
    if (draws.empty()) return 0.0;
    const double u = draws.front();
    draws.pop_front();
    return u;
  }};
};

TEST_F(GrowTest, FirstTickShowsTheEggAndNamesTheMascot) {
  EXPECT_EQ(gGrowStep, 12);
  EXPECT_EQ(gChar.HP, 100.0f);
  const CharTick t = tick(0, 0.75, 0.1);
  EXPECT_EQ(t.sheet, 0);
  EXPECT_EQ(t.column, 0);
  // Four rows share the range of the draw, and 0.75 is where the last begins.
  EXPECT_EQ(t.row, 3);
  EXPECT_EQ(t.careMeter, -1);
  // With all slots at 0 the tie goes to the lowest, slot 1.
  EXPECT_EQ(gChar.Kind, 1);
  EXPECT_EQ(gChar.CharName, QStringLiteral("ぽこりっち"));
  EXPECT_FLOAT_EQ(gChar.Growth, 0.2f);
}

// The tick adds 0.2 before Age is taken as Growth divided by the step of 12, fraction dropped:
// 11.8 becomes 12 and age 1, 500 becomes 500.2 and age 41. Ages 1 and 2 use sheet 0 with the age
// as column. From 4 on the sheet has the number of the Kind, and the column is the age less 4, at
// most 3.
TEST_F(GrowTest, AgeChoosesTheSheetAndColumn) {
  gChar.Affinity[3] = 1;
  gChar.Affinity[5] = 1;  // a tie: the lower slot is the kind
  const struct {
    float growth;
    int sheet, column;
    qint16 age;
  } cases[] = {{11.8f, 0, 1, 1}, {23.8f, 0, 2, 2}, {47.8f, 3, 0, 4},
               {59.8f, 3, 1, 5}, {83.8f, 3, 3, 7}, {500.f, 3, 3, 41}};
  for (const auto& c : cases) {
    gChar.Growth = c.growth;
    const CharTick t = tick();
    EXPECT_EQ(gChar.Age, c.age) << c.growth;
    EXPECT_EQ(t.sheet, c.sheet) << c.growth;
    EXPECT_EQ(t.column, c.column) << c.growth;
  }
  EXPECT_EQ(gChar.Kind, 3);
  EXPECT_EQ(gChar.CharName, QStringLiteral("まりもっち"));
}

// A tick costs 0.2 HP: 0.3 falls to 0.1, then would be -0.1 and is held at 0. From there Growth
// stands still.
TEST_F(GrowTest, HpRunsOutAndGrowthStops) {
  gChar.HP = 0.3f;
  tick();
  EXPECT_NEAR(gChar.HP, 0.1f, 1e-6);
  tick();
  EXPECT_EQ(gChar.HP, 0.0f);
  const float growth = gChar.Growth;
  tick();
  EXPECT_EQ(gChar.Growth, growth);
}

// Each meter has a band of 0.02 in u2, starting at 0.90, in the order Fullness, Stamina, Health,
// Mental. Below 0.90 and from 0.98 on none drops.
TEST_F(GrowTest, CareMetersDropOneInFifty) {
  const struct {
    double u2;
    int meter;
  } cases[] = {{0.89, -1}, {0.90, 0}, {0.92, 1}, {0.94, 2}, {0.96, 3}, {0.98, -1}};
  for (const auto& c : cases) {
    gChar.Fullness = gChar.Stamina = gChar.Health = gChar.Mental = 5;
    const CharTick t = tick(0, 0, c.u2);
    EXPECT_EQ(t.careMeter, c.meter) << c.u2;
    const qint16 meters[] = {gChar.Fullness, gChar.Stamina, gChar.Health, gChar.Mental};
    for (int m = 0; m < 4; ++m) EXPECT_EQ(meters[m], m == c.meter ? 4 : 5) << c.u2 << " " << m;
  }
  gChar.Health = 0;
  // The meter drawn is still reported when it is already at 0 and cannot fall.
  EXPECT_EQ(tick(0, 0, 0.94).careMeter, 2);
  EXPECT_EQ(gChar.Health, 0);
}

// The bonus comes when the time left is half the stage or up to one second more: 31 and 30 for 60
// seconds, only 31 for 61. Half the goal is asked for by then: 5 points against 10 land in slot 5,
// the slot for a difference of 0, where the whole goal would give -5 and slot 7.
TEST_F(GrowTest, MidStageBonusFeedsTheAffinityOfTheGain) {
  const struct {
    qint16 stageTime, timeLeft, goal, points;
    int slot;  // 0: no bonus on this tick
  } cases[] = {
      {60, 31, 10, 25, 1}, {60, 30, 10, 5, 5},  {60, 29, 10, 25, 0}, {60, 32, 10, 25, 0},
      {61, 31, 10, 25, 1}, {61, 30, 10, 25, 0}, {60, 30, 0, 0, 9},   {60, 30, 0, 3, 0},
  };
  for (const auto& c : cases) {
    ResetCharacter(c.stageTime);
    gStageTime = c.stageTime;
    gTimeLeft = c.timeLeft;
    gGoalScore = c.goal;
    gStageBase = 0;
    tick(c.points);
    for (int s = 1; s <= 11; ++s) {
      EXPECT_EQ(gChar.Affinity[s], s == c.slot ? 0.5f : 0.0f)
          << c.stageTime << "/" << c.timeLeft << " goal " << c.goal << " slot " << s;
    }
  }
}

// The step rounds to 0 here and Age is worked out as with a step of 1: 5.9 plus 0.2 gives 6.
TEST_F(GrowTest, AStageOfTwoSecondsDoesNotDivideByZero) {
  ResetCharacter(2);
  EXPECT_EQ(gGrowStep, 0);
  gChar.Growth = 5.9f;
  tick();
  EXPECT_EQ(gChar.Age, 6);
}

// Earned HP is points less base less goal, never below 0: 45 - 20 - 10 = 15 lifts HP from 100 to
// 115. Just meeting the goal raises Study but earns nothing, so the message says that HP was not
// raised. The last case earns 65535, which needs 32 bits.
TEST(StageEndTest, GradesTheStageAgainstTheGoal) {
  const struct {
    qint16 goal, base, points;
    qint32 earned;
    int slot;
    qint16 study;
    float hp;
    bool added;
  } cases[] = {
      {10, 0, 25, 15, 1, 6, 115, true},
      {10, 0, 10, 0, 5, 6, 100, false},
      {10, 0, 3, 0, 8, 4, 100, false},
      {10, 20, 45, 15, 1, 6, 115, true},
      {0, 0, 7, 7, 0, 6, 107, true},
      {0, 0, 0, 0, 9, 6, 100, false},
      {-32768, 0, 32767, 65535, 0, 6, 65635, true},
  };
  for (const auto& c : cases) {
    ResetCharacter(60);
    gGoalScore = c.goal;
    gStageBase = c.base;
    const StageEnd end = GradeStage(c.points);
    EXPECT_EQ(end.earned, c.earned) << c.points;
    EXPECT_EQ(gChar.Study, c.study) << c.points;
    EXPECT_EQ(gChar.HP, c.hp) << c.points;
    EXPECT_EQ(end.message, c.added ? QStringLiteral("獲得ＨＰが育成ＨＰに加算されました。")
                                   : QStringLiteral("育成ＨＰを増やすことができませんでした。"));
    for (int s = 1; s <= 11; ++s) EXPECT_EQ(gChar.Affinity[s], s == c.slot ? 0.5f : 0.f) << s;
  }
}

// Neither call earns HP, as 10 points just meet the goal and 2 miss it, so hpShown is the HP set
// here, rounded.
TEST(StageEndTest, LearningLevelStaysWithinItsRangeAndHpRoundsHalfUp) {
  ResetCharacter(60);
  gGoalScore = 10;
  gStageBase = 0;
  gChar.Study = 10;
  gChar.HP = 87.6f;
  EXPECT_EQ(GradeStage(10).hpShown, 88);
  EXPECT_EQ(gChar.Study, 10);
  gChar.Study = 0;
  gChar.HP = 87.4f;
  EXPECT_EQ(GradeStage(2).hpShown, 87);
  EXPECT_EQ(gChar.Study, 0);
}

}  // namespace
