#pragma once

#include <QDateTime>
#include <functional>

#include "platform/scoped_swap.h"

namespace plat {

// The program's clock; tests replace it to fix "now".
QDateTime Now();

// Makes `clock` the program's clock while it lives (tests), then puts the
// previous one back. An empty function means the system clock.
class ScopedClock : public ScopedSwap<std::function<QDateTime()>> {
 public:
  explicit ScopedClock(std::function<QDateTime()> clock);
};

// A date as the Japanese long date format writes it: "2026年12月21日".
QString LongDateText(const QDate& date);

}  // namespace plat
