#pragma once

#include <QString>
#include <optional>
#include <variant>

// The mouse calculator's keys and state, apart from its window. A key works
// on the readout text and the window-level values; failures and the division
// by zero are reported through plat::MsgBox. The values `AccValue` and
// `NextValue` outlive a new load; only Clear() resets them.
class CalculatorModel {
 public:
  // An operand as the keys keep it: a result, or a readout taken as text.
  using Operand = std::variant<double, QString>;

  // `decimalSign` is the user's locale's decimal sign.
  explicit CalculatorModel(QChar decimalSign = QLatin1Char('.'));

  // The load steps: everything but the operands goes back to its start.
  void Load();
  void Digit(int d);
  void Decimal();
  // op is "＋", "－", "×", "÷" or "＝".
  void Operator(const QString& op);
  void Percent();
  void CancelEntry();
  void Clear();

  const QString& readout() const { return Readout; }
  QChar decimalSign() const { return decimal_; }

  // A readout or operand text as a number, by the locale's rules; a lone
  // minus sign, an empty text or a number beyond double precision is none.
  std::optional<double> NumberOf(const QString& text) const;
  std::optional<double> NumberOf(const Operand& value) const;
  // A result as the readout shows it: 15 significant digits, no "-0".
  QString ResultText(double value) const;

  // A typed number holds at most this many digits; more could not be kept
  // in double precision.
  static constexpr int kMaxDigits = 15;

  Operand AccValue = 0.0;
  Operand NextValue = 0.0;
  QString ReadoutCopy;
  bool PointTyped = false;
  qint16 OperandCount = 0;
  QString LastKey = QStringLiteral("NONE");
  QString PendingOp = QStringLiteral(" ");
  QString Readout;

 private:
  // Applies PendingOp; false after a failure was reported.
  bool Evaluate();
  void Fail(int errorNumber) const;
  int TypedDigits() const;
  QChar decimal_;
};
