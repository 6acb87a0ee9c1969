#pragma once

#include <QDateTime>
#include <functional>

namespace plat {

// The program's clock; tests replace it to fix "now".
QDateTime Now();
// Sets the clock; an empty function puts the system clock back.
void SetClock(std::function<QDateTime()> clock);

// A date as the Japanese long date format writes it: "2026年12月21日".
QString LongDateText(const QDate& date);

}  // namespace plat
