#include "app/results/half_width.h"

namespace {

// Full-width katakana in the order of their half-width forms U+FF66..U+FF9D.
const QString kKatakana = QStringLiteral(
    "ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤ"
    "ユヨラリルレロワン");
// Punctuation with half-width forms U+FF61..U+FF65.
const QString kPunctuation = QStringLiteral("。「」、・");

constexpr char16_t kHalfKatakana = 0xFF66;
constexpr char16_t kHalfPunctuation = 0xFF61;
constexpr char16_t kVoicedMark = 0xFF9E;
constexpr char16_t kHalfVoicedMark = 0xFF9F;

// A voiced katakana (ガ, パ) is its base followed by a combining sound mark.
bool SplitVoiced(QChar c, QChar& base, QChar& mark) {
  if (c.unicode() < 0x30A0 || c.unicode() > 0x30FF) return false;
  const QString parts = c.decomposition();
  if (parts.size() != 2 || kKatakana.indexOf(parts[0]) < 0) return false;
  base = parts[0];
  mark = parts[1].unicode() == 0x3099 ? QChar(kVoicedMark) : QChar(kHalfVoicedMark);
  return true;
}

void AppendNarrow(QString& out, QChar c) {
  const char16_t u = c.unicode();
  if (u >= 0xFF01 && u <= 0xFF5E) {
    out += QChar(char16_t(u - 0xFF01 + 0x21));
  } else if (u == 0x3000) {
    out += u' ';
  } else if (const qsizetype k = kKatakana.indexOf(c); k >= 0) {
    out += QChar(char16_t(kHalfKatakana + k));
  } else if (QChar base, mark; SplitVoiced(c, base, mark)) {
    out += QChar(char16_t(kHalfKatakana + kKatakana.indexOf(base)));
    out += mark;
  } else if (const qsizetype p = kPunctuation.indexOf(c); p >= 0) {
    out += QChar(char16_t(kHalfPunctuation + p));
  } else if (u == 0x309B || u == 0x3099) {
    out += QChar(kVoicedMark);
  } else if (u == 0x309C || u == 0x309A) {
    out += QChar(kHalfVoicedMark);
  } else if (u == 0xFFE5) {
    out += u'\\';  // the yen sign of CP932's single-byte half
  } else if (u == 0x2019) {
    out += u'\'';  // the full-width apostrophe and quote an input method types
  } else if (u == 0x201D) {
    out += u'"';
  } else {
    out += c;
  }
}

}  // namespace

QString NarrowText(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  for (QChar c : text) AppendNarrow(out, c);
  return out;
}
