#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for texts instead of a list of QChar bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
