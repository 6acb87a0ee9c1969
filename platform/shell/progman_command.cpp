#include "platform/shell/progman_command.h"

namespace plat {
namespace {

bool IsPlainParameterChar(QChar c) {
  return c != u',' && c != u'(' && c != u')' && c != u'[' && c != u']' && c != u'"';
}

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A cursor over the execute text.
class Reader {
 public:
  explicit Reader(const QString& text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  QChar peek() const { return atEnd() ? QChar() : text_[pos_]; }
  bool take(char16_t c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  void skipBlanks() {
    while (take(u' ')) {
    }
  }
  template <typename Pred>
  QString takeWhile(Pred pred) {
    const qsizetype start = pos_;
    while (!atEnd() && pred(text_[pos_])) ++pos_;
    return text_.mid(start, pos_ - start);
  }

  // One parameter, quoted or plain; false for a quote left open.
  bool takeParameter(QString* value) {
    skipBlanks();
    if (!take(u'"')) {
      *value = takeWhile(IsPlainParameterChar);
      while (value->endsWith(u' ')) value->chop(1);
      return true;
    }
    value->clear();
    for (;;) {
      if (atEnd()) return false;
      const QChar c = text_[pos_++];
      if (c == u'"' && !take(u'"')) break;
      value->append(c);
    }
    skipBlanks();
    return true;
  }

 private:
  const QString& text_;
  qsizetype pos_ = 0;
};

ProgmanCommand Refused(const QString& why) {
  ProgmanCommand command;
  command.error = why;
  return command;
}

}  // namespace

ProgmanCommand ParseProgmanCommand(const QString& text) {
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) {
      return Refused(QStringLiteral("制御文字が含まれています"));
    }
  }
  Reader in(text);
  in.skipBlanks();
  if (!in.take(u'[')) return Refused(QStringLiteral("[ ] で囲んだコマンドがありません"));
  in.skipBlanks();
  ProgmanCommand command;
  command.name = in.takeWhile(IsAsciiLetter);
  if (command.name.isEmpty()) return Refused(QStringLiteral("コマンド名がありません"));
  in.skipBlanks();
  if (in.take(u'(')) {
    do {
      QString value;
      if (!in.takeParameter(&value)) return Refused(QStringLiteral("引用符が閉じていません"));
      command.params.append(value);
    } while (in.take(u','));
    if (!in.take(u')')) return Refused(QStringLiteral("引数の並びが正しくありません"));
    in.skipBlanks();
  }
  if (!in.take(u']')) return Refused(QStringLiteral("コマンドが ] で閉じていません"));
  in.skipBlanks();
  if (in.peek() == u'[') {
    return Refused(QStringLiteral("1 回の実行に 2 つ以上のコマンドがあります"));
  }
  if (!in.atEnd()) return Refused(QStringLiteral("コマンドの後に余分な文字があります"));
  command.ok = true;
  return command;
}

QString QuoteProgmanParameter(const QString& value) {
  QString quoted = value;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace plat
