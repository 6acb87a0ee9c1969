#pragma once

#include <QString>

namespace plat {

// The text with its half-width digits and minus sign in their full-width
// forms (12 as １２), as numbers are shown in the raising game's windows.
QString FullWidthDigits(const QString& text);

}  // namespace plat
