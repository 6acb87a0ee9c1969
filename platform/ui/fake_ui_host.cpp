/*
 * Each box records its question, runs the whileAsking action, then takes the oldest queued answer
 * or counts a default one. The constructor remembers the host it replaces and the destructor puts
 * it back, so nested fakes must end in reverse order.
 */
#include "platform/ui/fake_ui_host.h"

namespace plat {
FakeUiHost::FakeUiHost() : previous_(CurrentUiHost()) { SetUiHost(this); }

FakeUiHost::~FakeUiHost() { SetUiHost(previous_); }

int FakeUiHost::msgBox(const QString& prompt, int style, const QString& title) {
  asked_.push_back({Asked::kMsgBox, prompt, title, style});
  // Runs before the queue is read, so the action can still queue the answer to this very box.
  if (whileAsking_) whileAsking_();
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  ++unqueued_;
  switch (style & kMsgButtonsMask) {
    case vbYesNo:
    case vbYesNoCancel: return vbYes;
    default: return vbOK;
  }
}

QString FakeUiHost::inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) {
  asked_.push_back({Asked::kInputBox, prompt, title, 0});
  if (whileAsking_) whileAsking_();
  if (inputs_.empty()) {
    ++unqueued_;
    return QString();
  }
  QString text = inputs_.front();
  inputs_.pop_front();
  return text;
}

}  // namespace plat
