/*
 * Cuts paths at the last "\"; without one, -1 + 1 = 0 leaves the folder empty.
 */
#include "install/common/path_parts.h"

QString LastPathPart(const QString& path) { return path.mid(path.lastIndexOf(u'\\') + 1); }

QString FolderPart(const QString& path) { return path.left(path.lastIndexOf(u'\\') + 1); }
