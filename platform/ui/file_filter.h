#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace plat {

// One choice of a file dialog's type list.
struct FileFilter {
  QString description;
  QStringList patterns;  // "*.pro", "*.txt", ...
};

// The choices of a "description|patterns|description|patterns" filter, the
// patterns of a choice separated by ";". A description without patterns
// (a trailing one, or one followed by an empty text) is dropped.
std::vector<FileFilter> ParseFilter(const QString& filter);

// The wildcard Qt's matchers are given for a Windows pattern: the same,
// except "*.*", which on Windows also takes names without a dot, becomes "*".
QString HostWildcard(const QString& pattern);

// The extension a save dialog adds to a name typed without one: "pro" when
// the choice has the single pattern "*.pro", otherwise the empty text.
QString DefaultExtension(const QStringList& patterns);

}  // namespace plat
