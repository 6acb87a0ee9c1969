/*
 * Applies care button presses to the global character and prepares its values for display. A press
 * finds its button in a table, changes one meter, takes HP, pays affinity and then trims meters
 * above 10. The session itself holds only the button switch, the count of trims and the top of the
 * HP bar.
 */
#include "app/results/care_model.h"

#include <array>
#include <cmath>
#include <limits>

#include "app/results/char_state.h"
#include "platform/text/width.h"

namespace {

using M = CareMeter;
// The position is the index given to press, four buttons to a meter. Button 1 adds 2 to Fullness
// and 0.6 to Growth, costs 2 HP and pays slot 2.
constexpr std::array<CareButton, kCareButtons> kButtons{{
    {M::kFullness, 1, 0.4, 1, 1},
    {M::kFullness, 2, 0.6, 2, 2},
    {M::kFullness, 1, 0.3, 1, 3},
    {M::kFullness, 1, 0.5, 1, 4},
    {M::kHealth, 1, 0, 1, 6},
    {M::kHealth, 2, 0, 2, 9},
    {M::kHealth, 1, 0, 1, 8},
    {M::kHealth, -1, 0, 1, 2},
    {M::kStamina, 1, 0, 1, 5},
    {M::kStamina, 1, 0, 1, 4},
    {M::kStamina, 1, 0, 1, 6},
    {M::kStamina, 2, 0, 2, 10},
    {M::kMental, 1, 0, 1, 8},
    {M::kMental, 1, 0, 1, 11},
    {M::kMental, 1, 0, 1, 2},
    {M::kMental, 2, 0, 2, 10},
}};

// Returns a reference, so callers change gChar itself.
qint16& MeterOf(CareMeter meter) {
  switch (meter) {
    case M::kFullness: return gChar.Fullness;
    case M::kHealth: return gChar.Health;
    case M::kStamina: return gChar.Stamina;
    case M::kMental: return gChar.Mental;
  }
  return gChar.Fullness;
}

// The slots a meter pushed past 10 pays into, in checking order.
struct CapBonus {
  CareMeter meter;
  std::array<qint16, 3> paid;  // 0: none
};
constexpr std::array<CapBonus, 4> kCapBonus{{
    {M::kFullness, {2, 7, 10}},
    {M::kHealth, {1, 8, 11}},
    {M::kStamina, {2, 5, 9}},
    {M::kMental, {4, 6, 0}},
}};

// Single-precision fields take sums computed in double, as stored values.
void Add(float& field, double amount) {
  field = static_cast<float>(static_cast<double>(field) + amount);
}

// Drops the fraction, so 99.8 gives 99, and holds values too large for an int at its maximum,
// since converting those would be undefined.
int BarValue(double v) {
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

}  // namespace

const CareButton& CareButtonAt(int index) { return kButtons.at(static_cast<size_t>(index)); }

CareSession::CareSession() : enabled_(gChar.HP != 0) {}

void CareSession::press(int index) {
  const CareButton& b = CareButtonAt(index);
  qint16& meter = MeterOf(b.meter);
  // Meters stay within 0..10, so the sum never leaves 16 bits.
  meter = static_cast<qint16>(meter + b.change);
  if (meter < 0) meter = 0;
  if (b.growth != 0) Add(gChar.Growth, b.growth);
  Add(gChar.HP, -static_cast<double>(b.hpCost));
  Add(gChar.Affinity[b.slot], 0.3);
  // Fullness at 9 plus button 1 makes 11: it returns to 10 and slots 2, 7 and 10 gain 1 each. Only
  // the first three trims of a session pay; later ones are just counted.
  for (const CapBonus& cap : kCapBonus) {
    qint16& m = MeterOf(cap.meter);
    if (m <= 10) continue;
    m = 10;
    if (capBonusCount_ < 3) {
      for (qint16 slot : cap.paid)
        if (slot != 0) Add(gChar.Affinity[slot], 1);
    }
    ++capBonusCount_;
  }
  // An HP of exactly 0 leaves the buttons on until the next press takes it below 0.
  if (gChar.HP < 0) {
    gChar.HP = 0;
    enabled_ = false;
  }
}

CareView CareSession::ValueSet() {
  if (gChar.HP > 100) {
    for (qint16 slot = 1; slot <= 3; ++slot) Add(gChar.Affinity[slot], 1);
    // Rounded up so that the value fits: an HP of 120.4 gives a maximum of 121. It keeps its last
    // value once HP is back at 100 or less.
    hpMaximum_ = BarValue(std::ceil(static_cast<double>(gChar.HP)));
  }
  CareView v;
  v.name = gChar.CharName;
  v.age = plat::FullWidthDigits(QString::number(gChar.Age)) + QStringLiteral("歳");
  v.study = gChar.Study;
  v.fullness = gChar.Fullness;
  v.health = gChar.Health;
  v.stamina = gChar.Stamina;
  v.mental = gChar.Mental;
  v.hp = BarValue(gChar.HP);
  v.hpMaximum = hpMaximum_;
  return v;
}
