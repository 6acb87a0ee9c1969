#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "install/uninstall/deleting.h"

// The uninstaller's other use: given any text on its command line, it
// deletes the file that the text names and ends.

// The text after the program's name, as the system hands it over in one
// piece: the arguments joined by one blank each, an empty argument as the
// two quotes that gave it (so that `Zorvek ""` is a command line too).
QString CommandLineText(const QStringList& arguments);

// True when `name` matches `pattern` as a file name pattern does: "*" any
// run of characters, "?" any one, everything else itself whatever its case;
// "*.*" also matches a name without a dot.
bool MatchesFilePattern(const QString& pattern, const QString& name);

// Deletes the file that `text` names: a Windows path, or a host path when
// it starts with "/"; either may be relative to the current folder. A last
// part with "*" or "?" deletes every ordinary file of that one folder whose
// name matches, nothing in any folder below or beside it; a wildcard in the
// folder part is refused (52). Folders and hidden files are never taken.
// Throws RunError 53 when no file matches and 76 when the folder is
// missing; gives the files that matched but could not be deleted.
std::vector<DeleteFailure> DeleteNamedFiles(const QString& text);
