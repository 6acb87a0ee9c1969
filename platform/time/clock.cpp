#include "platform/time/clock.h"

namespace plat {
namespace {
std::function<QDateTime()>& ClockFunction() {
  static std::function<QDateTime()> clock;
  return clock;
}
}  // namespace

QDateTime Now() {
  const auto& clock = ClockFunction();
  return clock ? clock() : QDateTime::currentDateTime();
}

ScopedClock::ScopedClock(std::function<QDateTime()> clock)
    : ScopedSwap(ClockFunction(), std::move(clock)) {}

QString LongDateText(const QDate& date) {
  return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

}  // namespace plat
