/*
 * Turns command line arguments into one text and deletes the file or files it names.
 * DeleteNamedFiles splits the path into folder and last part, then takes either the single file or
 * the names in that folder that match the pattern. Errors in the request are thrown before
 * anything is deleted, while a file that resists deletion is only noted.
 */
#include "install/uninstall/command_line_delete.h"

#include <QDir>

#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"

namespace {

using plat::RunError;

bool HasWildcard(const QString& text) { return text.contains(u'*') || text.contains(u'?'); }

[[noreturn]] void ThrowNotFound(const QString& text) {
  throw RunError(plat::err::kFileNotFound, plat::ErrorDescription(plat::err::kFileNotFound) +
                                               QStringLiteral("（") + text + QStringLiteral("）"));
}

// Matches pattern[p..] against name[n..]; a "*" takes as few characters as
// it can and gives up more only when the rest does not match.
bool Match(const QString& pattern, const QString& name) {
  // star is the place of the last "*" and resume is where the name goes on after it. With "a*b"
  // against "aXbYb", the "b" at 2 matches first, but "Yb" is left over, so resume moves on to 3
  // and then 4, where the last "b" ends both.
  qsizetype p = 0, n = 0, star = -1, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || QStringView(pattern).mid(p, 1).compare(
                                          QStringView(name).mid(n, 1), Qt::CaseInsensitive) == 0)) {
      ++p;
      ++n;
    } else if (star >= 0) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // Only trailing "*" may be left once the name is used up, as they match nothing at all.
  return p == pattern.size();
}

}  // namespace

QString CommandLineText(const QStringList& arguments) {
  QStringList parts;
  // Joining lets an unquoted path with blanks survive: "C:\My" and "a.txt" become "C:\My a.txt".
  // No arguments give an empty text.
  for (const QString& argument : arguments) {
    parts.append(argument.isEmpty() ? QStringLiteral("\"\"") : argument);
  }
  return parts.join(u' ');
}

bool MatchesFilePattern(const QString& pattern, const QString& name) {
  // Only this exact pattern is special; "a*.*" still needs a dot and does not match "abc".
  if (pattern == QLatin1String("*.*")) return true;
  return Match(pattern, name);
}

std::vector<DeleteFailure> DeleteNamedFiles(const QString& text) {
  const QString path = plat::NormalizeWinPath(text.startsWith(u'/') ? plat::ToWinPath(text) : text);
  const qsizetype cut = path.lastIndexOf(u'\\');
  const QString folder = path.left(cut);
  const QString pattern = path.mid(cut + 1);
  if (HasWildcard(folder)) {
    throw RunError(
        plat::err::kBadFileNameOrNumber,
        QStringLiteral("「*」と「?」はﾌｧｲﾙ名の部分にだけ使えます（") + text + QStringLiteral("）"));
  }
  std::vector<DeleteFailure> failures;
  if (!HasWildcard(pattern)) {
    if (pattern.isEmpty() || !plat::FileExists(path)) ThrowNotFound(text);
    DeleteOrNote(
        path, [&] { plat::DeleteFile(path); }, failures);
    return failures;
  }
  // The cut removed the backslash; without it the root in "C:\*.txt" would be a bare "C:".
  const QString hostFolder = plat::ToHostPath(folder + u'\\');
  if (hostFolder.isEmpty() || !QDir(hostFolder).exists()) {
    throw RunError(plat::err::kPathNotFound);
  }
  QStringList matches;
  for (const QString& name : QDir(hostFolder).entryList(QDir::Files, QDir::Name)) {
    // A name that holds "\" would read as a folder and a file in Windows form.
    if (name.contains(u'\\') || !MatchesFilePattern(pattern, name)) continue;
    const QString file = folder + u'\\' + name;
    if (plat::FileExists(file)) matches.append(file);
  }
  // Matches are gathered before any deletion, so "none found" stays distinct from "found but not
  // deleted".
  if (matches.isEmpty()) ThrowNotFound(text);
  for (const QString& file : matches) {
    DeleteOrNote(
        file, [&] { plat::DeleteFile(file); }, failures);
  }
  return failures;
}
