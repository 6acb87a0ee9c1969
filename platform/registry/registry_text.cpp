// The text form of the registry file (see registry.h).

#include <QStringDecoder>
#include <algorithm>

#include "platform/registry/registry_tree.h"

namespace plat::registry {
namespace {

const QByteArray kHeader = "HAKURO REGISTRY 1";
const QString kRootPrefix = QStringLiteral("HKEY_LOCAL_MACHINE\\");

bool IsHexDigit(QChar c) {
  const char16_t h = c.unicode();
  return (h >= u'0' && h <= u'9') || (h >= u'a' && h <= u'f') || (h >= u'A' && h <= u'F');
}

bool IsControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

QString Quoted(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        out += QStringLiteral("\\\\");
        break;
      case u'"':
        out += QStringLiteral("\\\"");
        break;
      case u'\n':
        out += QStringLiteral("\\n");
        break;
      case u'\r':
        out += QStringLiteral("\\r");
        break;
      case u'\t':
        out += QStringLiteral("\\t");
        break;
      default:
        if (IsControl(c)) {
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
          out += c;
        }
    }
  }
  return out + u'"';
}

// Reads a quoted text starting at line[*pos] (the opening quote) and moves
// *pos past its closing quote.
std::optional<QString> Unquote(const QString& line, qsizetype* pos) {
  qsizetype i = *pos;
  if (i >= line.size() || line[i] != u'"') return std::nullopt;
  QString out;
  for (++i; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u'"') {
      *pos = i + 1;
      return out;
    }
    if (c != u'\\') {
      out += c;
      continue;
    }
    if (++i == line.size()) return std::nullopt;
    switch (line[i].unicode()) {
      case u'\\':
        out += u'\\';
        break;
      case u'"':
        out += u'"';
        break;
      case u'n':
        out += u'\n';
        break;
      case u'r':
        out += u'\r';
        break;
      case u't':
        out += u'\t';
        break;
      case u'u': {
        const QString hex = line.mid(i + 1, 4);
        if (hex.size() != 4 || !std::all_of(hex.begin(), hex.end(), IsHexDigit))
          return std::nullopt;
        const ushort code = hex.toUShort(nullptr, 16);
        out += QChar(code);
        i += 4;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// A "[HKEY_LOCAL_MACHINE\path]" line: the parts of the path.
std::optional<QStringList> KeyLine(const QString& line) {
  if (!line.endsWith(u']') || !line.mid(1).startsWith(kRootPrefix)) return std::nullopt;
  const QStringList parts =
      line.mid(1 + kRootPrefix.size(), line.size() - 2 - kRootPrefix.size()).split(u'\\');
  for (const QString& part : parts) {
    if (part.isEmpty() || std::any_of(part.begin(), part.end(), IsControl)) return std::nullopt;
  }
  return parts;
}

// A value line: "name"="data" or @="data".
bool ValueLine(const QString& line, QString* name, QString* data) {
  qsizetype pos = 0;
  if (line.startsWith(u'@')) {
    name->clear();
    pos = 1;
  } else if (auto n = Unquote(line, &pos)) {
    *name = *n;
  } else {
    return false;
  }
  if (pos >= line.size() || line[pos] != u'=') return false;
  ++pos;
  const auto d = Unquote(line, &pos);
  if (!d || pos != line.size()) return false;
  *data = *d;
  return true;
}

}  // namespace

QByteArray Tree::ToText() const {
  QString text = QString::fromLatin1(kHeader) + u'\n';
  for (const auto& [folded, key] : keys_) {
    text += u'[' + kRootPrefix + key.path + QStringLiteral("]\n");
    for (const Value& value : key.values) {
      text += (value.name.isEmpty() ? QStringLiteral("@") : Quoted(value.name)) + u'=' +
              Quoted(value.data) + u'\n';
    }
  }
  return text.toUtf8();
}

std::optional<Tree> Tree::FromText(const QByteArray& bytes) {
  Tree tree;
  if (bytes.isEmpty()) return tree;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  if (utf8.hasError()) return std::nullopt;
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  if (lines.first().startsWith(QChar(0xFEFF))) lines.first().remove(0, 1);
  if (lines.first() != QString::fromLatin1(kHeader)) return std::nullopt;
  QString current;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    QString name, data;
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      const auto parts = KeyLine(line);
      if (!parts) return std::nullopt;
      tree.Create(*parts, &current);
    } else if (current.isEmpty() || !ValueLine(line, &name, &data)) {
      return std::nullopt;
    } else {
      tree.SetValue(current, name, data);
    }
  }
  return tree;
}

}  // namespace plat::registry
