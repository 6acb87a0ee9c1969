/*
 * Holds the calculator's logic as a small state machine, apart from any window. Digits and the
 * decimal key edit the text in Readout; an operator key turns that text into an operand and, once
 * there are two, has Evaluate() combine them. LastKey decides whether the next digit continues a
 * number or starts one, OperandCount how many operands are in, and PendingOp which operation waits
 * for the second. Failures are reported in a message box.
 */
#include "app/core/calculator_model.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/error/run_error.h"
#include "platform/text/numbers.h"
#include "platform/ui/ui_host.h"

namespace {

const QString kFullMinus = QStringLiteral("－");
const QString kPlus = QStringLiteral("＋");
const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");
const QString kEquals = QStringLiteral("＝");
const QString kPercentOp = QStringLiteral("％");
const QString kFailTitle = QStringLiteral("mitra教材ｼﾘｰｽﾞ");

}  // namespace

CalculatorModel::CalculatorModel(QChar decimalSign) : decimal_(decimalSign) { Load(); }

// Resets the typing state but leaves AccValue and NextValue alone; Clear() is the one that zeroes
// them.
void CalculatorModel::Load() {
  PointTyped = false;
  OperandCount = 0;
  LastKey = QStringLiteral("NONE");
  PendingOp = QStringLiteral(" ");
  Readout = QStringLiteral("0") + decimal_;
}

int CalculatorModel::TypedDigits() const {
  int digits = 0;
  for (QChar c : Readout) digits += c.isDigit() ? 1 : 0;
  return digits;
}

// Typing 1, 2, decimal, 5 gives "1.", "12.", "12." and "12.5". The readout carries its decimal
// sign from the start, so whole digits go in before it and later ones at the end. Digits beyond
// kMaxDigits are ignored.
void CalculatorModel::Digit(int d) {
  if (LastKey != QLatin1String("NUMS")) {
    Readout = QString(decimal_);
    PointTyped = false;
  } else if (TypedDigits() >= kMaxDigits) {
    return;
  }
  const QString digit = QString::number(d);
  if (PointTyped) {
    Readout += digit;
  } else {
    Readout = Readout.left(Readout.indexOf(decimal_)) + digit + decimal_;
  }
  // LastKey still holds the key before this digit, so the test must stay above the assignment.
  // After a sign key, 5 gives "-5.".
  if (LastKey == QLatin1String("NEG")) Readout.prepend(QLatin1Char('-'));
  LastKey = QStringLiteral("NUMS");
}

// In the middle of a number this changes no text and only sends the following digits behind the
// sign. Otherwise it starts a new number at "0." or, after a sign key, "-0.".
void CalculatorModel::Decimal() {
  if (LastKey == QLatin1String("NEG")) {
    Readout = QStringLiteral("-0") + decimal_;
  } else if (LastKey != QLatin1String("NUMS")) {
    Readout = QStringLiteral("0") + decimal_;
  }
  PointTyped = true;
  LastKey = QStringLiteral("NUMS");
}

// For 2 ＋ 3 ＝, the plus makes "2." the first operand and waits; the equals key makes "3." the
// second, Evaluate() gives 5, and the count falls back to 1 so that 5 can start the next sum.
void CalculatorModel::Operator(const QString& op) {
  ReadoutCopy = Readout;
  // The count stops at 2: a number typed over a percentage replaces it as
  // the second operand instead of leaving the keys dead until "C".
  if (LastKey == QLatin1String("NUMS") && OperandCount < 2) ++OperandCount;
  if (OperandCount == 0) {
    // With no operand yet, a minus is the sign of the number to come.
    if (op == kFullMinus && LastKey != QLatin1String("NEG")) {
      Readout = kFullMinus + Readout;
      LastKey = QStringLiteral("NEG");
    }
  } else if (OperandCount == 1) {
    // A readout that is no number (the lone minus) never becomes the first
    // operand, so the one before it stays usable.
    if (!NumberOf(Readout)) {
      Fail(plat::err::kTypeMismatch);
      return;
    }
    AccValue = Readout;
    // A minus right after another operator is a sign too: 2 × － 3 ＝ gives -6. After a typed number
    // or after ＝ it means subtraction.
    if (op == kFullMinus && LastKey != QLatin1String("NUMS") && PendingOp != kEquals) {
      Readout = kFullMinus;
      LastKey = QStringLiteral("NEG");
    }
  } else if (OperandCount == 2) {
    NextValue = ReadoutCopy;
    if (!Evaluate()) return;
    Readout = ResultText(*NumberOf(AccValue));
    OperandCount = 1;
  }
  // A sign leaves PendingOp untouched, so the × in 2 × － 3 is still waiting when the 3 arrives.
  if (LastKey != QLatin1String("NEG")) {
    LastKey = QStringLiteral("OPS");
    PendingOp = op;
  }
}

// Combines AccValue and NextValue by PendingOp. False means a failure was reported and AccValue is
// unchanged.
bool CalculatorModel::Evaluate() {
  const std::optional<double> acc = NumberOf(AccValue);
  const std::optional<double> next = NumberOf(NextValue);
  if (!acc || !next) {
    Fail(plat::err::kTypeMismatch);
    return false;
  }
  double result = *acc;
  if (PendingOp == kPlus) {
    result = *acc + *next;
  } else if (PendingOp == kFullMinus) {
    result = *acc - *next;
  } else if (PendingOp == kTimes || PendingOp == kPercentOp) {
    result = *acc * *next;
  } else if (PendingOp == kDivide) {
    if (*next == 0) {
      plat::MsgBox(QStringLiteral("ｾﾞﾛでは除算できません。"), plat::vbExclamation,
                   QStringLiteral("電卓"));
      // Returns true with AccValue unchanged, so 6 ÷ 0 ＝ shows the message and then 6 again.
      return true;
    }
    result = *acc / *next;
  } else if (PendingOp == kEquals) {
    // A number typed after ＝ starts a new calculation and takes the place of the old result.
    result = *next;
  }
  if (std::isnan(result)) {
    Fail(plat::err::kBadCall);
    return false;
  }
  if (std::isinf(result)) {
    Fail(plat::err::kOverflow);
    return false;
  }
  AccValue = result;
  return true;
}

void CalculatorModel::Percent() {
  const std::optional<double> value = NumberOf(Readout);
  // The minus sign without a number has no percentage; it is reported as
  // the operator keys report it and nothing changes.
  if (!value) {
    Fail(plat::err::kTypeMismatch);
    return;
  }
  Readout = ResultText(*value / 100);
  LastKey = QStringLiteral("Ops");
  // Replaces the waiting operator, so the next one multiplies: 200 × 5 ％ turns the readout into
  // 0.05, and ＝ gives 200 * 0.05 = 10.
  PendingOp = kPercentOp;
  if (OperandCount < 2) ++OperandCount;
  PointTyped = true;
}

// Drops only the number being typed. The first operand and the operator stay, so 8 ＋ 3 CE 4 ＝
// gives 12.
void CalculatorModel::CancelEntry() {
  Readout = QStringLiteral("0") + decimal_;
  PointTyped = false;
  LastKey = QStringLiteral("CE");
}

void CalculatorModel::Clear() {
  AccValue = 0.0;
  NextValue = 0.0;
  Load();
}

std::optional<double> CalculatorModel::NumberOf(const QString& text) const {
  QString t = text.trimmed();
  // A readout may carry the full-width minus and the locale's decimal sign; both become plain
  // characters before the pattern is tried. "5." and ".5" count as numbers, a lone minus does not.
  if (t.startsWith(kFullMinus)) t.replace(0, 1, QLatin1Char('-'));
  t.replace(decimal_, QLatin1Char('.'));
  // Results may carry the exponent form the readout gives very large or
  // small numbers.
  static const QRegularExpression kNumber(
      QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([Ee][+-]?\\d+)?$"));
  if (!kNumber.match(t).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = t.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// An operand is either text taken from the readout or a double left by Evaluate(); only the text
// needs parsing.
std::optional<double> CalculatorModel::NumberOf(const Operand& value) const {
  if (const double* number = std::get_if<double>(&value)) return *number;
  return NumberOf(std::get<QString>(value));
}

QString CalculatorModel::ResultText(double value) const {
  // Rounding at the 15th place would overflow for the largest magnitudes,
  // which have no such place anyway.
  const std::optional<double> fixed = plat::FixDigits(value, 15);
  double shown = fixed && std::isfinite(*fixed) ? *fixed : value;
  if (shown == 0) shown = 0;  // never "-0"
  QString text = plat::NumberText(shown);
  text.replace(QLatin1Char('.'), decimal_);
  return text;
}

// Only shows the message. The caller must return by itself, before it changes any state.
void CalculatorModel::Fail(int errorNumber) const {
  plat::MsgBox(plat::ErrorDescription(errorNumber), plat::vbOKOnly, kFailTitle);
}
