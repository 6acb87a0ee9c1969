#include "platform/ui/text_box.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <functional>

namespace plat {
namespace {

// Sees every change of the box before it shows. The box's text before the
// change is followed through textChanged, so an edit can be told from it.
class TypingLimitValidator : public QValidator {
 public:
  TypingLimitValidator(QLineEdit* box, int limit, std::function<int(const QString&)> measure)
      : QValidator(box), limit_(limit), measure_(std::move(measure)), before_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  }

  int limit() const { return limit_; }
  mutable bool putting = false;

  State validate(QString& input, int& pos) const override {
    if (putting) return Acceptable;
    const int size = measure_(input);
    if (size <= limit_ || size <= measure_(before_)) return Acceptable;
    // The edit put new text between a part kept before it and one kept after it.
    const qsizetype shorter = std::min(input.size(), before_.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == before_[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           input[input.size() - 1 - tail] == before_[before_.size() - 1 - tail]) {
      ++tail;
    }
    // Keeps as much of the new text as fits; the first piece that does not
    // fit ends it, so a long paste costs no more than the limit.
    const qsizetype added = input.size() - head - tail;
    qsizetype kept = 0;
    while (kept < added && measure_(input.left(head + kept + 1) + input.right(tail)) <= limit_) {
      ++kept;
    }
    // Refused: the box undoes the edit, and no change is signalled.
    if (kept == 0) return Invalid;
    input = input.left(head + kept) + input.right(tail);
    pos = static_cast<int>(head + kept);
    return Acceptable;
  }

 private:
  int limit_;
  std::function<int(const QString&)> measure_;
  QString before_;
};

const TypingLimitValidator* LimitOf(const QLineEdit* box) {
  return dynamic_cast<const TypingLimitValidator*>(box->validator());
}

}  // namespace

void SetTypingLimit(QLineEdit* box, int limit) {
  SetTypingLimit(box, limit, [](const QString& text) { return static_cast<int>(text.size()); });
}

void SetTypingLimit(QLineEdit* box, int limit, std::function<int(const QString&)> measure) {
  delete LimitOf(box);
  box->setValidator(new TypingLimitValidator(box, limit, std::move(measure)));
}

int TypingLimit(const QLineEdit* box) {
  const TypingLimitValidator* validator = LimitOf(box);
  return validator ? validator->limit() : 0;
}

void PutText(QLineEdit* box, const QString& text) {
  const TypingLimitValidator* validator = LimitOf(box);
  if (validator) validator->putting = true;
  box->setText(text);
  if (validator) validator->putting = false;
  // The text reads from its beginning, as after the system's own set text:
  // a number wider than its box shows its sign and first digits.
  box->setCursorPosition(0);
}

}  // namespace plat
