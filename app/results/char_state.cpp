/*
 * Holds the global character and moves it on tick by tick. ResetCharacter sets the starting values
 * and the growth step, which GrowCharacter later divides by to get the age. Each tick also picks
 * the kind from the affinity slots, which gain around the middle of a stage, and returns what to
 * draw.
 */
#include "app/results/char_state.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/core/globals.h"
#include "platform/time/random.h"

CharState gChar;

namespace {

qint16 Clamp16(qint64 value) {
  return static_cast<qint16>(std::clamp<qint64>(value, -32768, 32767));
}

}  // namespace

QString CharKindName(qint16 kind) {
  static const std::array<const char*, 11> kNames = {
      "ぽこりっち",   "ゆらっち",   "まりもっち", "みのっち",     "あわあわっち", "どろどろっち",
      "もくもくっち", "あっちっち", "あくまっち", "うふうふっち", "ぴよぴよっち"};
  if (kind < 1 || kind > 11) return QString();
  return QString::fromUtf8(kNames[kind - 1]);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double NearestEven(double value) { return std::nearbyint(value); }

// Finds the band of x among ranges scaled by g. With g = 100, x = 70 lies in 61 to 80 and gives
// slot 2; below -200 or above 1000 there is no slot.
std::optional<qint16> AffinitySlot(qint32 x, qint32 g) {
  const double gd = g;
  const auto n = [gd](double factor, double plus = 0) {
    return static_cast<qint64>(NearestEven(factor * gd + plus));
  };
  struct Band {
    qint16 slot;
    qint64 from, to;
  };
  const std::array<Band, 11> bands = {{
      {1, qint64(g) + 1, qint64(g) * 10},
      {11, n(0.8, 1), g},
      {2, n(0.6, 1), n(0.8)},
      {3, n(0.4, 1), n(0.6)},
      {4, n(0.2, 1), n(0.4)},
      {10, 1, n(0.2)},
      {5, n(-0.2, 1), 0},
      {6, n(-0.4, 1), n(-0.2)},
      {7, n(-0.6, 1), n(-0.4)},
      {8, n(-0.8, 1), n(-0.6)},
      {9, qint64(g) * -2, n(-0.8)},
  }};
  for (const Band& band : bands) {
    if (x >= band.from && x <= band.to) return band.slot;
  }
  return std::nullopt;
}

qint16 GrowthStepFor(qint16 timeLeft) {
  // The factors come to a fifth of the time: 300 gives 60.
  return Clamp16(static_cast<qint64>(NearestEven(timeLeft * (1000.0 / 2000.0) * 0.2 * 2)));
}

void ResetCharacter(qint16 timeLeft) {
  gGrowStep = GrowthStepFor(timeLeft);
  // Clears the whole state before the starting values go in, so nothing of an earlier character
  // remains.
  gChar = CharState{};
  gChar.Kind = 1;
  gChar.Study = 5;
  gChar.HP = 100;
  gChar.Fullness = gChar.Stamina = gChar.Health = gChar.Mental = 10;
}

CharTick GrowCharacter(const std::function<qint16()>& shownPoints) {
  if (gChar.HP > 0) {
    gChar.Growth = static_cast<float>(double(gChar.Growth) + 0.2);
    gChar.HP = std::max(0.0f, static_cast<float>(double(gChar.HP) - 0.2));
  }
  // A stage of two seconds or less grows by less than a year per two
  // stages: such a character ages a year per whole unit of growth.
  const qint64 step = std::max<qint16>(gGrowStep, 1);
  // Integer division drops the rest: a growth of 130 with a step of 60 is age 2.
  gChar.Age = Clamp16(static_cast<qint64>(NearestEven(gChar.Growth)) / step);

  const double half = gStageTime / 2.0;
  // Both ends count, so with a stage time of 60 this holds from 31 down to 30 left. The points are
  // asked for only here.
  if (half <= gTimeLeft && gTimeLeft <= half + 1) {
    gStageGain = Clamp16(qint64(shownPoints()) - gStageBase);
    const qint32 e = static_cast<qint32>(NearestEven(gGoalScore / 2.0));
    // The gain is measured from half the goal: a goal of 200 and a gain of 170 give x = 70 and g =
    // 100, so slot 2 gains 0.5.
    if (const auto slot = AffinitySlot(gStageGain - e, e)) gChar.Affinity[*slot] += 0.5f;
  }

  float best = 0;
  for (qint16 slot = 1; slot <= 11; ++slot) {
    // Being strict, this lets the lowest slot win a tie and leaves Kind alone when no affinity is
    // above 0.
    if (gChar.Affinity[slot] > best) {
      gChar.Kind = slot;
      best = gChar.Affinity[slot];
    }
  }
  gChar.CharName = CharKindName(gChar.Kind);

  CharTick tick;
  if (gChar.Age > 3) {
    tick.sheet = gChar.Kind;
    // Age 4 gives column 0, and 7 or more gives column 3.
    tick.column = std::min(gChar.Age - 4, 3);
  } else {
    tick.column = std::max<qint16>(gChar.Age, 0);
  }
  tick.row = static_cast<int>(std::floor(4 * plat::Rnd()));
  // A draw from 1 to 50, of which four values each lower one meter by 1, not below 0.
  const int c = static_cast<int>(std::floor(50 * plat::Rnd() + 1));
  if (c >= 46 && c <= 49) {
    tick.careMeter = c - 46;
    // This order, with Stamina before Health, gives careMeter its meaning and differs from the
    // order of CareMeter.
    qint16* meters[] = {&gChar.Fullness, &gChar.Stamina, &gChar.Health, &gChar.Mental};
    *meters[tick.careMeter] = std::max(0, *meters[tick.careMeter] - 1);
  }
  return tick;
}
