#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/error/run_error.h"

namespace plat {

namespace {

enum class Parsed { kOk, kNotNumber, kOverflow };

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The number's parts, read by hand so that no C or Qt locale decides what a
// separator is: [sign] digits[,digits]... [.digits] [(e|E)[sign]digits].
struct NumberParts {
  bool negative = false;
  std::string whole;     // Integer digits, grouping commas left out.
  std::string fraction;  // Digits after the ".".
  int exponent = 0;      // Clamped; only its order of magnitude matters.
};

bool ReadDigits(const QString& s, qsizetype& i, std::string& out) {
  const qsizetype start = i;
  for (; i < s.size() && IsDigit(s[i]); ++i) out.push_back(static_cast<char>(s[i].unicode()));
  return i > start;
}

bool SplitNumber(const QString& s, NumberParts& parts) {
  qsizetype i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) parts.negative = s[i++] == u'-';
  if (ReadDigits(s, i, parts.whole)) {
    // A comma only between digits; the group sizes are not checked.
    while (i + 1 < s.size() && s[i] == u',' && IsDigit(s[i + 1])) ReadDigits(s, ++i, parts.whole);
  }
  if (i < s.size() && s[i] == u'.') ReadDigits(s, ++i, parts.fraction);
  if (parts.whole.empty() && parts.fraction.empty()) return false;
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negativeExponent = s[i++] == u'-';
    std::string digits;
    if (!ReadDigits(s, i, digits)) return false;
    for (char d : digits) parts.exponent = std::min(parts.exponent * 10 + (d - '0'), 100000);
    if (negativeExponent) parts.exponent = -parts.exponent;
  }
  return i == s.size();
}

// The number's parts with the blanks around it ignored.
bool SplitTrimmed(const QString& text, NumberParts& parts) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return SplitNumber(text.mid(begin, end - begin), parts);
}

// An exact half goes to the even neighbour, whatever the FPU rounding mode is.
double RoundHalfEven(double v) {
  double whole = std::floor(v);
  double rest = v - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return whole;
}

Parsed ParseWhole(const QString& text, qint16& result) {
  NumberParts parts;
  if (!SplitTrimmed(text, parts)) return Parsed::kNotNumber;

  // Settle huge and tiny magnitudes first, so from_chars never meets a range error.
  const std::string mantissa = parts.whole + parts.fraction;
  const auto first = mantissa.find_first_not_of('0');
  int magnitude = -1000;  // Of the first non-zero digit; zero has none.
  if (first != std::string::npos) {
    magnitude = static_cast<int>(parts.whole.size() - first) - 1 + parts.exponent;
  }
  if (magnitude > 5) return Parsed::kOverflow;
  if (magnitude < -5) {  // Zero, or too small to round to anything else.
    result = 0;
    return Parsed::kOk;
  }

  const std::string c =
      "0" + parts.whole + "." + parts.fraction + "e" + std::to_string(parts.exponent);
  double value = 0;
  std::from_chars(c.data(), c.data() + c.size(), value);
  value = RoundHalfEven(parts.negative ? -value : value);
  if (value < -32768 || value > 32767) return Parsed::kOverflow;
  result = static_cast<qint16>(value);
  return Parsed::kOk;
}

// A number as to_chars' scientific form gives it ("-1.50000e+20"): sign,
// significant digits without trailing zeros, and the power of ten of the first.
struct Decimal {
  std::string sign, digits;
  int exponent = 0;
};

Decimal ReadScientific(const char* begin, const char* end) {
  Decimal d;
  const char* p = begin;
  if (*p == '-') d.sign = "-", ++p;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') d.digits.push_back(*p);
  }
  std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return d;
}

// "1.5E+20", "1E-06": the exponent with its sign and at least two digits.
QString ScientificText(const Decimal& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const std::string power = std::to_string(std::abs(d.exponent));
  out += std::string(d.exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
  return QString::fromLatin1(d.sign + out);
}

// "150000", "0.00015", "1.5": digits only, however long.
QString PlainText(const Decimal& d) {
  std::string out;
  const int e = d.exponent;
  if (e < 0) {
    out = "0." + std::string(-e - 1, '0') + d.digits;
  } else if (d.digits.size() <= static_cast<size_t>(e) + 1) {
    out = d.digits + std::string(e + 1 - d.digits.size(), '0');
  } else {
    out = d.digits.substr(0, e + 1) + "." + d.digits.substr(e + 1);
  }
  return QString::fromLatin1(d.sign + out);
}

// The run time's text: the exponent form from `scientificFrom` digits before
// the point, or below 0.00001.
QString RunTimeText(const char* begin, const char* end, int scientificFrom) {
  const Decimal d = ReadScientific(begin, end);
  return d.exponent >= scientificFrom || d.exponent < -5 ? ScientificText(d) : PlainText(d);
}

template <typename Real>
QString FormatReal(Real value, int significant) {
  if (value == 0) return QStringLiteral("0");
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value))
    return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  char buffer[64];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                         significant - 1);
  return RunTimeText(buffer, r.ptr, significant);
}

Parsed ParseReal(const QString& text, double& result) {
  NumberParts parts;
  if (!SplitTrimmed(text, parts)) return Parsed::kNotNumber;
  const std::string c =
      "0" + parts.whole + "." + parts.fraction + "e" + std::to_string(parts.exponent);
  double value = 0;
  const auto r = std::from_chars(c.data(), c.data() + c.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow, or an underflow that reads as 0.
    if (parts.exponent > 0) return Parsed::kOverflow;
    value = 0;
  }
  // Zero has no sign, as the run time reads "-0".
  result = parts.negative && value != 0 ? -value : value;
  return Parsed::kOk;
}

// The smallest magnitude that no longer rounds to a finite single: the
// largest single and half a step above it.
constexpr double kSingleOverflow = 0x1.ffffffp+127;

}  // namespace

float ConvertSingle(const QString& text) {
  double value = 0;
  switch (ParseReal(text, value)) {
    case Parsed::kNotNumber: throw RunError(err::kTypeMismatch);
    case Parsed::kOverflow: throw RunError(err::kOverflow);
    case Parsed::kOk: break;
  }
  if (std::fabs(value) >= kSingleOverflow) throw RunError(err::kOverflow);
  return static_cast<float>(value);
}

QString ShortestSingleText(float value) {
  if (value == 0 || !std::isfinite(value)) return SingleText(value);
  char buffer[64];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const Decimal d = ReadScientific(buffer, r.ptr);
  // The exponent form only where it is shorter: 12345678, but 1E+10.
  const QString plain = PlainText(d), scientific = ScientificText(d);
  return scientific.size() < plain.size() ? scientific : plain;
}

std::optional<qint16> ParseInt16(const QString& text) {
  qint16 result = 0;
  if (ParseWhole(text, result) != Parsed::kOk) return std::nullopt;
  return result;
}

qint16 ConvertInt16(const QString& text) {
  qint16 result = 0;
  switch (ParseWhole(text, result)) {
    case Parsed::kOk: return result;
    case Parsed::kOverflow: throw RunError(err::kOverflow);
    case Parsed::kNotNumber: break;
  }
  throw RunError(err::kTypeMismatch);
}

std::optional<double> FixDigits(std::optional<double> value, qint16 places) {
  if (!value) return std::nullopt;
  const double scale = std::pow(10.0, std::abs(static_cast<int>(places)));
  if (places > 0) return std::floor(*value * scale + 0.5) / scale;
  return std::floor(*value / scale + 0.5) * scale;
}

QString NumberText(double value) { return FormatReal(value, 15); }
QString SingleText(float value) { return FormatReal(value, 7); }

}  // namespace plat
