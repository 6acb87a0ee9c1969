#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/ui_host.h"

namespace plat {

// A UiHost for tests: answers come from queues, and every question asked is
// recorded in order. With an empty queue a message box gives its first
// button's answer and an input box the empty text; `unqueued` counts those.
class FakeUiHost : public UiHost {
 public:
  struct Asked {
    enum Kind { kMsgBox, kInputBox } kind;
    QString text;
    QString title;
    int style = 0;  // message boxes only
    int buttons() const { return style & kMsgButtonsMask; }
    int icon() const { return style & kMsgIconMask; }
  };

  FakeUiHost();            // installs itself as the host
  ~FakeUiHost() override;  // uninstalls itself

  void queueAnswer(int answer) { answers_.push_back(answer); }
  void queueInput(const QString& text) { inputs_.push_back(text); }
  // Called while a box is up, as if the user waited there (to let a timer fall due).
  void whileAsking(std::function<void()> action) { whileAsking_ = std::move(action); }

  const std::vector<Asked>& asked() const { return asked_; }
  void clear() { asked_.clear(); }
  int unqueued() const { return unqueued_; }
  bool quitCalled() const { return quit_; }

  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title,
                   const QString& defaultText) override;
  void quit() override { quit_ = true; }

 private:
  std::deque<int> answers_;
  std::deque<QString> inputs_;
  std::vector<Asked> asked_;
  std::function<void()> whileAsking_;
  int unqueued_ = 0;
  bool quit_ = false;
  UiHost* previous_ = nullptr;
};

}  // namespace plat
