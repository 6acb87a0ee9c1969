/*
 * Passes the timeouts of a Qt timer to one handler by way of the modal hold. The timer's own
 * address is the key for its held tick, so stopping or destroying it can drop that tick.
 */
#include "platform/ui/form_timer.h"

#include <QPointer>

#include "platform/error/run_error.h"
#include "platform/ui/modal_scope.h"
#include "platform/ui/ui_host.h"

namespace plat {

FormTimer::FormTimer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FormTimer::due);
}

FormTimer::~FormTimer() { DropHeld(this); }

void FormTimer::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  restart();
}

void FormTimer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  restart();
}

void FormTimer::restart() {
  timer_.stop();
  if (!enabled_ || interval_ == 0) {
    DropHeld(this);
    return;
  }
  timer_.start(interval_);
}

void FormTimer::due() {
  QPointer<FormTimer> self(this);
  RunOrHold(this, [self] {
    // Checked again when the tick runs: once released it waits in the event loop, where DropHeld
    // cannot reach it, and the timer may have been stopped or destroyed by then.
    if (self && self->enabled_ && self->interval_ > 0) self->fire();
  });
}

void FormTimer::fire() {
  // A handler that runs an event loop can bring the next timeout here; that tick is skipped and
  // not counted.
  if (running_ || !handler_) return;
  running_ = true;
  ++ticks_;
  try {
    handler_();
  } catch (const std::exception& e) {
    // Handlers report their own failures; this only keeps one from escaping.
    MsgBox(ErrorTextOf(e));
  }
  running_ = false;
}

}  // namespace plat
