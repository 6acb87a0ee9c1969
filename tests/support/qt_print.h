#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure messages for texts instead of a list of QChar bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// Readable failure messages for bytes instead of a list of chars.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toPercentEncoding(" ").toStdString() << "\" (" << bytes.size() << " bytes)";
}
