#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace plat {

// A window timer as the design uses it: Enabled and Interval properties, one
// tick handler. Setting Interval while enabled starts the count again; an
// interval of 0 never ticks. A tick that falls due during a modal wait is
// held and runs once after it (modal_scope.h), and a tick never starts while
// the previous one of the same timer runs.
class FormTimer : public QObject {
  Q_OBJECT
 public:
  explicit FormTimer(QObject* parent = nullptr);
  ~FormTimer() override;

  void onTick(std::function<void()> handler) { handler_ = std::move(handler); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int interval() const { return interval_; }
  void setInterval(int ms);

  // Runs the tick handler now, as if the interval had passed (tests).
  void fire();
  // Number of ticks run so far.
  int ticks() const { return ticks_; }

 private:
  void restart();
  void due();

  QTimer timer_;
  std::function<void()> handler_;
  bool enabled_ = false;
  bool running_ = false;
  int interval_ = 0;
  int ticks_ = 0;
};

}  // namespace plat
