#pragma once

#include <QString>
#include <optional>

namespace plat {

// The conversion of a text to a 16-bit whole number used for settings values
// and typed numbers: blanks around the number are ignored, the number is read
// as the Japanese locale writes it (digit grouping with ",", "." before the
// fraction, an optional sign and exponent), a fraction goes to the nearest
// whole number with an exact half to the even neighbour, and the range
// -32768..32767 is checked after rounding. nullopt for a failure.
std::optional<qint16> ParseInt16(const QString& text);

// Like ParseInt16, but a failure throws RunError: 13 (type mismatch) for a
// text that is no number, the empty text included, 6 (overflow) out of range.
qint16 ConvertInt16(const QString& text);

// A text as a single-precision number by the same reading as ParseInt16,
// without rounding; a zero has no sign. Throws RunError 13 for no number
// (the empty text included) and 6 for a value that rounds beyond the largest
// single.
float ConvertSingle(const QString& text);

// Rounds half up (towards plus infinity) to `places` decimal places; zero
// places gives whole numbers, negative places tens, hundreds and so on.
// A null value gives null.
std::optional<double> FixDigits(std::optional<double> value, qint16 places);

// A number as the run time turns it into text: up to 15 significant digits
// for a double and 7 for a single, no trailing zeros, "E+nn"/"E-nn" only for
// very large or small magnitudes ("1.5", "-2", "0.125", "1E+20").
QString NumberText(double value);
QString SingleText(float value);
// The shortest text that reads back as the same single-precision value:
// plain digits ("12345678"), or the exponent form where that is shorter
// ("1E+10", "1.23E-05").
QString ShortestSingleText(float value);

}  // namespace plat
