#include "platform/shell/desktop_entry.h"

namespace plat {

QString DesktopStringValue(const QString& value) {
  qsizetype first = 0;
  while (first < value.size() && value[first] == u' ') ++first;
  qsizetype end = value.size();
  while (end > first && value[end - 1] == u' ') --end;
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u' ' && (i < first || i >= end)) {
      out += QStringLiteral("\\s");
    } else if (c == u'\\') {
      out += QStringLiteral("\\\\");
    } else if (c == u'\n') {
      out += QStringLiteral("\\n");
    } else if (c == u'\r') {
      out += QStringLiteral("\\r");
    } else if (c == u'\t') {
      out += QStringLiteral("\\t");
    } else {
      out += c;
    }
  }
  return out;
}

QString DesktopExecValue(const QString& hostProgram) {
  QString argument = QStringLiteral("\"");
  for (const QChar c : hostProgram) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') argument += u'\\';
    argument += c;
    if (c == u'%') argument += u'%';
  }
  argument += u'"';
  return DesktopStringValue(argument);
}

QByteArray ApplicationEntry(const QString& name, const QString& hostProgram,
                            const QString& hostFolder, const QString& categories) {
  QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
  entry += QStringLiteral("Name=") + DesktopStringValue(name) + u'\n';
  entry += QStringLiteral("Exec=") + DesktopExecValue(hostProgram) + u'\n';
  entry += QStringLiteral("Path=") + DesktopStringValue(hostFolder) + u'\n';
  entry += QStringLiteral("Terminal=false\n");
  if (!categories.isEmpty()) entry += QStringLiteral("Categories=") + categories + u'\n';
  return entry.toUtf8();
}

QByteArray DirectoryEntry(const QString& name) {
  QString entry = QStringLiteral("[Desktop Entry]\nType=Directory\n");
  entry += QStringLiteral("Name=") + DesktopStringValue(name) + u'\n';
  entry += QStringLiteral("Icon=folder\n");
  return entry.toUtf8();
}

}  // namespace plat
