#pragma once

#include <QString>

// The work of the care window on gChar: the 16 care buttons, the caps of
// the four meters with their bonus, and the values the window shows.

// The meters the rows of care buttons feed.
enum class CareMeter { kFullness, kHealth, kStamina, kMental };

// What one care button does.
struct CareButton {
  CareMeter meter;
  qint16 change;  // meter change; a fall stops at 0
  double growth;  // added to Growth
  qint16 hpCost;  // taken from HP
  qint16 slot;    // the affinity slot that gains 0.3
};

constexpr int kCareButtons = 16;
// REQUIRES: 0 <= index < kCareButtons.
const CareButton& CareButtonAt(int index);

// What the window shows after ValueSet.
struct CareView {
  QString name;
  QString age;  // full-width digits and 歳
  int study = 0, fullness = 0, health = 0, stamina = 0, mental = 0;
  int hp = 0;
  int hpMaximum = 100;
};

// One opening of the care window.
class CareSession {
 public:
  // The buttons work for this opening unless HP is 0 now.
  CareSession();

  bool buttonsEnabled() const { return enabled_; }
  int capBonusCount() const { return capBonusCount_; }

  // One press of care button `index` (0..15) on gChar: the meter change,
  // growth, HP cost and affinity, then the caps; an HP below 0 becomes 0
  // and switches the buttons off. REQUIRES: buttonsEnabled().
  void press(int index);

  // Brings the shown values up to date, paying slots 1 to 3 while HP is
  // above 100 (on every call).
  CareView ValueSet();

 private:
  bool enabled_;
  int capBonusCount_ = 0;
  int hpMaximum_ = 100;
};
