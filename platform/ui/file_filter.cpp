/*
 * Reads Windows filter texts for the file dialogs, without keeping any choices between calls.
 */
#include "platform/ui/file_filter.h"

#include <QRegularExpression>

namespace plat {

std::vector<FileFilter> ParseFilter(const QString& filter) {
  std::vector<FileFilter> choices;
  const QStringList parts = filter.split(u'|');
  // Only whole pairs are taken: "A|*.a;*.b|C" splits into three parts and gives one choice, A,
  // with two patterns.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter choice{parts[i], {}};
    for (const QString& p : parts[i + 1].split(u';')) {
      if (!p.trimmed().isEmpty()) choice.patterns << p.trimmed();
    }
    if (!choice.patterns.isEmpty()) choices.push_back(choice);
  }
  return choices;
}

QString HostWildcard(const QString& pattern) {
  return pattern == u"*.*" ? QStringLiteral("*") : pattern;
}

QString DefaultExtension(const QStringList& patterns) {
  if (patterns.size() != 1 || !patterns[0].startsWith(QStringLiteral("*."))) return QString();
  const QString ext = patterns[0].mid(2);
  // A dot counts as well as a wildcard, so "*.tar.gz" gives the empty text just as "*.*" does.
  static const QRegularExpression wild(QStringLiteral("[*?\\[\\].]"));
  return ext.contains(wild) ? QString() : ext;
}

}  // namespace plat
