/*
 * Presses the care buttons of a CareSession and reads the result from the global character gChar,
 * which the session changes in place. The count of capped presses and the on or off state of the
 * buttons belong to the session, so a new session counts from 0 while meters, HP and affinity
 * slots carry over. ValueSet gives the values to show, but it also pays slots, so the number of
 * calls matters. As the character is shared, table tests reset it before each case.
 */
#include "app/results/care_model.h"

#include <gtest/gtest.h>

#include "app/results/char_state.h"
#include "tests/support/qt_print.h"

namespace {

// A character as a run starts it: meters full, 100 HP.
class CareModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCharacter(60); }
  // Leaves a default character behind, so nothing set here reaches tests outside the fixture.
  void TearDown() override { gChar = CharState{}; }
  static float Slot(int i) { return gChar.Affinity[i]; }
};

// A press moves one meter, costs HP and adds 0.3 to one slot; buttons 0 to 3 also add Growth.
// Button 1 takes Fullness from 5 to 7, HP from 100 to 98, Growth to 0.6 and slot 2 to 0.3. The
// four buttons that move a meter by 2 cost 2 HP, the rest 1. Button 7 is the one that lowers its
// meter.
TEST_F(CareModelTest, EachButtonFromMetersAtFive) {
  const struct {
    int button;
    qint16 fullness, health, stamina, mental;
    float growth, hp;
    int slot;
  } cases[] = {
      {0, 6, 5, 5, 5, 0.4f, 99, 1}, {1, 7, 5, 5, 5, 0.6f, 98, 2}, {2, 6, 5, 5, 5, 0.3f, 99, 3},
      {3, 6, 5, 5, 5, 0.5f, 99, 4}, {4, 5, 6, 5, 5, 0, 99, 6},    {5, 5, 7, 5, 5, 0, 98, 9},
      {6, 5, 6, 5, 5, 0, 99, 8},    {7, 5, 4, 5, 5, 0, 99, 2},    {8, 5, 5, 6, 5, 0, 99, 5},
      {9, 5, 5, 6, 5, 0, 99, 4},    {10, 5, 5, 6, 5, 0, 99, 6},   {11, 5, 5, 7, 5, 0, 98, 10},
      {12, 5, 5, 5, 6, 0, 99, 8},   {13, 5, 5, 5, 6, 0, 99, 11},  {14, 5, 5, 5, 6, 0, 99, 2},
      {15, 5, 5, 5, 7, 0, 98, 10},
  };
  for (const auto& c : cases) {
    ResetCharacter(60);
    // From 5 even a step of 2 stays below the cap of 10, so no bonus mixes with the button's own
    // 0.3.
    gChar.Fullness = gChar.Health = gChar.Stamina = gChar.Mental = 5;
    CareSession session;
    session.press(c.button);
    EXPECT_EQ(gChar.Fullness, c.fullness) << "button " << c.button;
    EXPECT_EQ(gChar.Health, c.health) << "button " << c.button;
    EXPECT_EQ(gChar.Stamina, c.stamina) << "button " << c.button;
    EXPECT_EQ(gChar.Mental, c.mental) << "button " << c.button;
    EXPECT_FLOAT_EQ(gChar.Growth, c.growth) << "button " << c.button;
    EXPECT_FLOAT_EQ(gChar.HP, c.hp) << "button " << c.button;
    for (int s = 1; s <= 11; ++s)
      EXPECT_FLOAT_EQ(Slot(s), s == c.slot ? 0.3f : 0.f) << "button " << c.button << " slot " << s;
    EXPECT_EQ(session.capBonusCount(), 0) << "button " << c.button;
    EXPECT_TRUE(session.buttonsEnabled()) << "button " << c.button;
  }
}

// Each button here adds 2 to a meter at 9. The meter stops at 10 instead of 11, which counts as a
// cap and pays 1 to each bonus slot.
TEST_F(CareModelTest, CapsPayTheirSlotsForTheFirstThreeCapsOnly) {
  // Button, the slots its cap pays beside its own +0.3.
  const struct {
    int button;
    std::vector<int> bonus;
  } cases[] = {
      {1, {2, 7, 10}},  // fullness
      {5, {1, 8, 11}},  // health
      {11, {2, 5, 9}},  // stamina
      {15, {4, 6}},     // mental
  };
  for (const auto& c : cases) {
    ResetCharacter(60);
    gChar.Fullness = gChar.Health = gChar.Stamina = gChar.Mental = 9;
    CareSession session;
    session.press(c.button);
    // The sum of 37 shows that one meter rose by 1 and the other three stayed at 9.
    EXPECT_EQ(gChar.Fullness + gChar.Health + gChar.Stamina + gChar.Mental, 9 * 3 + 10) << c.button;
    EXPECT_EQ(session.capBonusCount(), 1) << c.button;
    const int own = CareButtonAt(c.button).slot;
    for (int s = 1; s <= 11; ++s) {
      // Button 1's own slot 2 is also among its bonus slots, so it must reach 1.3. For the other
      // three buttons the two kinds of slot are separate.
      float want = s == own ? 0.3f : 0.f;
      for (int b : c.bonus)
        if (b == s) want += 1;
      EXPECT_FLOAT_EQ(Slot(s), want) << "button " << c.button << " slot " << s;
    }
  }
}

TEST_F(CareModelTest, FirstCapOfFullnessFromNine) {
  gChar.Fullness = 9;
  CareSession session;
  session.press(1);
  EXPECT_EQ(gChar.Fullness, 10);
  EXPECT_FLOAT_EQ(gChar.Growth, 0.6f);
  EXPECT_FLOAT_EQ(gChar.HP, 98);
  EXPECT_FLOAT_EQ(Slot(2), 1.3f);
  EXPECT_FLOAT_EQ(Slot(7), 1);
  EXPECT_FLOAT_EQ(Slot(10), 1);
  EXPECT_EQ(session.capBonusCount(), 1);
}

// Fullness is at 10 after the reset, so each press of button 0 is a cap. Slot 7 gets nothing from
// the button itself and so counts the bonuses alone.
TEST_F(CareModelTest, FourthCapPaysNothingAndTheNextOpeningPaysAgain) {
  CareSession session;
  for (int i = 0; i < 3; ++i) session.press(0);  // fullness 10 capped each time
  EXPECT_FLOAT_EQ(Slot(7), 3);
  session.press(0);
  // The fourth cap is still counted, though it pays nothing.
  EXPECT_EQ(session.capBonusCount(), 4);
  EXPECT_EQ(gChar.Fullness, 10);
  EXPECT_FLOAT_EQ(Slot(7), 3);
  // The limit belongs to the session and the slots to the character, so a second session adds to
  // the 3 already paid.
  CareSession next;
  EXPECT_EQ(next.capBonusCount(), 0);
  next.press(0);
  EXPECT_FLOAT_EQ(Slot(7), 4);
}

// With the meter already at 0, the press still costs its HP and pays its slot.
TEST_F(CareModelTest, LoweringHealthStopsAtZero) {
  gChar.Health = 0;
  CareSession session;
  session.press(7);
  EXPECT_EQ(gChar.Health, 0);
  EXPECT_FLOAT_EQ(gChar.HP, 99);
  EXPECT_FLOAT_EQ(Slot(2), 0.3f);
}

// The buttons go off when the cost takes HP below 0, not when it reaches 0. Button 5 costs 2, so
// 1.5 would become -0.5 and is set to 0 with the buttons off; button 0 from 1 lands on 0 and they
// stay on.
TEST_F(CareModelTest, HpRunsOutAndSwitchesTheButtonsOff) {
  const struct {
    float hp;
    int button;
    float after;
    bool enabled;
  } cases[] = {
      {1.5f, 5, 0, false},  // below 0 becomes 0
      {1, 0, 0, true},      // exactly 0 keeps them on
      {0.5f, 0, 0, false},
      {2, 1, 0, true},
  };
  for (const auto& c : cases) {
    ResetCharacter(60);
    gChar.Health = 5;
    gChar.HP = c.hp;
    CareSession session;
    session.press(c.button);
    EXPECT_FLOAT_EQ(gChar.HP, c.after) << c.hp;
    EXPECT_EQ(session.buttonsEnabled(), c.enabled) << c.hp;
  }
  ResetCharacter(60);
  gChar.HP = 1;
  gChar.Fullness = gChar.Stamina = 5;
  CareSession session;
  session.press(0);
  ASSERT_TRUE(session.buttonsEnabled());
  session.press(8);  // still acts in full, then switches off
  EXPECT_EQ(gChar.Stamina, 6);
  EXPECT_FLOAT_EQ(Slot(5), 0.3f);
  EXPECT_FLOAT_EQ(gChar.HP, 0);
  EXPECT_FALSE(session.buttonsEnabled());
  // A session opened with HP at 0 starts with its buttons off.
  EXPECT_FALSE(CareSession().buttonsEnabled());
}

// Each ValueSet call with HP above 100 adds 1 to slots 1, 2 and 3, so two calls give 2. At exactly
// 100 it adds nothing.
TEST_F(CareModelTest, ValueSetPaysSlotsOneToThreeWhileHpIsAboveHundred) {
  gChar.HP = 150;
  gChar.Age = 3;
  gChar.Health = 5;
  CareSession session;
  CareView v = session.ValueSet();
  EXPECT_EQ(v.hpMaximum, 150);
  EXPECT_EQ(v.hp, 150);
  EXPECT_EQ(v.age, QStringLiteral("３歳"));
  EXPECT_EQ(v.name, QString());
  for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(Slot(s), 1) << s;
  // Button 4 pays slot 6, so the press itself leaves slots 1 to 3 alone.
  session.press(4);
  v = session.ValueSet();
  EXPECT_EQ(v.hp, 149);
  for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(Slot(s), 2) << s;
  gChar.HP = 100;
  v = session.ValueSet();
  EXPECT_FLOAT_EQ(Slot(1), 2);
  EXPECT_GE(v.hpMaximum, 100);
  EXPECT_EQ(CareSession().ValueSet().hpMaximum, 100);
}

TEST_F(CareModelTest, ShownValuesStayInsideTheBars) {
  gChar.Age = 12;
  // More than a 32-bit int can hold, so the value must be limited before it is shown.
  gChar.HP = 3.0e9f;
  CareView v = CareSession().ValueSet();
  EXPECT_EQ(v.age, QStringLiteral("１２歳"));
  EXPECT_LE(v.hp, v.hpMaximum);
  // A fraction must not be rounded so that the shown HP passes its maximum.
  gChar.HP = 100.5f;
  v = CareSession().ValueSet();
  EXPECT_LE(v.hp, v.hpMaximum);
}

}  // namespace
