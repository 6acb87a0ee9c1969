#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/core/bounded_array.h"

// The raising game's character, in memory only.
struct CharState {
  qint16 Kind = 0;   // 1..11: the slot of the largest affinity
  QString CharName;  // the name of Kind
  qint16 Study = 0;  // learning level 0..10
  qint16 Age = 0;    // years, from Growth
  float Growth = 0;
  BoundedArray<float, 1, 11> Affinity;
  float HP = 0;         // raising HP, never below 0
  qint16 Fullness = 0;  // the four care meters, 0..10
  qint16 Stamina = 0;
  qint16 Health = 0;
  qint16 Mental = 0;
};

extern CharState gChar;

// The name of a kind 1..11.
QString CharKindName(qint16 kind);

// The nearest whole number, an exact half going to the even neighbour.
double NearestEven(double value);

// The affinity slot (1..11) of a result x against a goal g, or none.
std::optional<qint16> AffinitySlot(qint32 x, qint32 g);

// The growth that makes one year of age for a stage of `timeLeft` seconds:
// a fifth of it, to the nearest whole number.
qint16 GrowthStepFor(qint16 timeLeft);

// gChar and gGrowStep as a new run starts them.
void ResetCharacter(qint16 timeLeft);

// Which cell of which sheet shows the character, and whether a care meter
// dropped (0 fullness, 1 stamina, 2 health, 3 mental) on a tick.
struct CharTick {
  int sheet = 0;   // ImageChar index
  int column = 0;  // 0..3
  int row = 0;     // 0..3
  int careMeter = -1;
};

// One character tick on gChar: growth, age, the mid-stage bonus (from the
// points shown now, asked for only then), kind and name, and the two random
// draws.
CharTick GrowCharacter(const std::function<qint16()>& shownPoints);
