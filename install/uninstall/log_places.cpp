/*
 * Judges each path of a log by its form and its folder, and turns the first bad one into an
 * exception. The checks build on one another: a shortcut must pass the file test, and a file the
 * plain path test, before its own rule is tried. Each returns a reason to show the user, or an
 * empty string when the path is accepted. Nothing here changes the disk, so the whole log can be
 * judged before the first deletion.
 */
#include "install/uninstall/log_places.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "install/common/CZorvekLog.h"
#include "install/common/path_parts.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/shell/start_menu.h"

namespace {

bool IsSeparator(QChar c) { return c == u'\\' || c == u'/'; }

// The parts of a full path after its drive, empty parts (doubled "\") dropped.
QStringList PartsOf(const QString& path) {
  // The first three characters are skipped unchecked, so PathProblem calls this only after it has
  // found a drive, colon and separator there. Both slashes split: "C:\a/..\b" gives "a", "..",
  // "b", and the ".." is seen.
  return path.mid(3).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
}

QString PathProblem(const QString& entry) {
  // The size test comes first because it guards the three indexes. isLetter alone would also
  // accept letters outside ASCII, such as kana, hence the limit of 0x80.
  const bool full = entry.size() >= 3 && entry[0].isLetter() && entry[0].unicode() < 0x80 &&
                    entry[1] == u':' && IsSeparator(entry[2]);
  if (!full) return QStringLiteral("ドライブから始まる完全なパスではありません");
  for (const QChar c : entry) {
    if (c.category() == QChar::Other_Control) return QStringLiteral("制御文字を含んでいます");
  }
  for (const QString& part : PartsOf(entry)) {
    if (part == u"." || part == u"..") {
      return QStringLiteral("「.」や「..」で別のフォルダを指しています");
    }
  }
  return QString();
}

// The real host folder of a Windows folder, links resolved; empty when missing.
QString RealHostFolder(const QString& winFolder) {
  const QString host = plat::ToHostPath(winFolder);
  return host.isEmpty() ? QString() : QFileInfo(host).canonicalFilePath();
}

bool InProgramFolder(const QString& entry, const QString& programFolder) {
  const QString folder = FolderPart(plat::NormalizeWinPath(entry));
  if (folder.compare(plat::NormalizeWinPath(programFolder), Qt::CaseInsensitive) == 0) {
    return true;
  }
  // Another drive letter or a link may lead to the same folder.
  const QString real = RealHostFolder(folder);
  // A missing folder resolves to an empty string, so without the first test two missing folders
  // would count as the same one.
  return !real.isEmpty() && real == RealHostFolder(programFolder);
}

}  // namespace

QString FilePlaceProblem(const QString& entry, const QString& programFolder) {
  const QString problem = PathProblem(entry);
  if (!problem.isEmpty()) return problem;
  if (InProgramFolder(entry, programFolder)) {
    return QStringLiteral("ｱﾝｲﾝｽﾄｰﾙ ﾌﾟﾛｸﾞﾗﾑのﾌｫﾙﾀﾞにあります");
  }
  return QString();
}

QString ShortcutPlaceProblem(const QString& entry, const QString& programFolder) {
  const QString problem = FilePlaceProblem(entry, programFolder);
  if (!problem.isEmpty()) return problem;
  const QString path = plat::NormalizeWinPath(entry);
  // A shortcut lies in the folder of a group, which lies in the programs folder.
  const QString groupFolder = FolderPart(path);
  const QString programs = plat::NormalizeWinPath(plat::StartMenuProgramsDir()) + u'\\';
  // FolderPart keeps the closing "\", which is chopped so that the second call climbs one level.
  // With programs "P\", the entry "P\Group\x.lnk" gives "P\Group\" and then "P\", a match;
  // "P\x.lnk" and "P\Group\Sub\x.lnk" do not match.
  const bool inGroup =
      FolderPart(groupFolder.chopped(1)).compare(programs, Qt::CaseInsensitive) == 0;
  if (!inGroup || !path.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)) {
    return QStringLiteral("ｽﾀｰﾄ ﾒﾆｭｰのﾌﾟﾛｸﾞﾗﾑ ｸﾞﾙｰﾌﾟにあるｼｮｰﾄｶｯﾄ(.lnk)ではありません");
  }
  return QString();
}

void CheckLogPlaces(const CZorvekLog& log, const QString& programFolder, const QString& logName) {
  const auto check = [&](const QStringList& entries, const char* member, bool shortcuts) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
      const QString problem = shortcuts ? ShortcutPlaceProblem(entries[i], programFolder)
                                        : FilePlaceProblem(entries[i], programFolder);
      if (problem.isEmpty()) continue;
      // All values go into one arg call, which replaces the markers in a single pass, so a "%1"
      // inside a logged path is shown as it stands.
      throw plat::RunError(plat::err::kBadFileFormat,
                           plat::ErrorDescription(plat::err::kBadFileFormat) +
                               QStringLiteral("（%1 の %2(%3)「%4」: %5。何も削除していません）")
                                   .arg(logName, QString::fromLatin1(member), QString::number(i),
                                        entries[i], problem));
    }
  };
  check(log.FilesInUse(), "File", false);
  check(log.MenusInUse(), "Menu", true);
}
