/*
 * Gives shell tests a private C: drive and private XDG folders, and looks at the files left there.
 * The constructor redirects all three into one temporary folder, so it has to run before the
 * tested code works out its paths. The listing methods then collect what was written, and
 * EntryValue and ValidationProblems inspect entry files by host path.
 */
#include "tests/support/shell_sandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace testing_support {
namespace {

QStringList HostFilesIn(const QString& folder, const QString& pattern) {
  QStringList found;
  // Looks in this one folder, not below it; a missing folder gives an empty list.
  for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden)) {
    found.append(folder + u'/' + name);
  }
  return found;
}

}  // namespace

// The temporary folder is the first member, so it exists when the others take paths from it and is
// removed after they have restored the old state.
ShellSandbox::ShellSandbox()
    : driveC_('C', tmp_.path("c")),
      data_("XDG_DATA_HOME", QFile::encodeName(tmp_.path("data"))),
      config_("XDG_CONFIG_HOME", QFile::encodeName(tmp_.path("config"))) {
  QDir().mkpath(tmp_.path("c"));
}

QString ShellSandbox::programsRelative() { return QStringLiteral("c/WINDOWS/ｽﾀｰﾄ ﾒﾆｭｰ/ﾌﾟﾛｸﾞﾗﾑ"); }

QString ShellSandbox::programs() const { return tmp_.path(programsRelative()); }

QStringList ShellSandbox::files(const QString& folder) const {
  const QDir base(tmp_.path(folder));
  QStringList found;
  QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) found.append(base.relativeFilePath(it.next()));
  found.sort();
  return found;
}

QStringList ShellSandbox::menuEntries() const {
  return HostFilesIn(tmp_.path("data/applications"), QStringLiteral("*"));
}
QStringList ShellSandbox::menuDirectories() const {
  return HostFilesIn(tmp_.path("data/desktop-directories"), QStringLiteral("*"));
}
QStringList ShellSandbox::menuMerges() const {
  return HostFilesIn(tmp_.path("config/menus/applications-merged"), QStringLiteral("*"));
}

QString EntryValue(const QString& hostFile, const QString& key) {
  QFile file(hostFile);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  bool inEntry = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.startsWith(u'[')) inEntry = line == u"[Desktop Entry]";
    // The '=' directly after the key keeps Name from matching Name[ja]; the first match wins.
    if (inEntry && line.startsWith(key + u'=')) return line.mid(key.size() + 1);
  }
  return QString();
}

QString ValidationProblems(const QStringList& hostFiles) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "desktop-file-validate is missing: run tools/install-deps.sh";
    return QStringLiteral("no validator");
  }
  TempDir copies;
  QStringList arguments;
  for (const QString& file : hostFiles) {
    if (!file.endsWith(QStringLiteral(".lnk"))) {
      arguments.append(file);
      continue;
    }
    // The argument count makes each copy's name unique, even when two groups hold shortcuts with
    // the same caption.
    const QString copy = copies.path(QStringLiteral("shortcut-%1.desktop").arg(arguments.size()));
    QFile::copy(file, copy);
    arguments.append(copy);
  }
  if (arguments.isEmpty()) return QString();
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(tool, arguments);
  run.waitForFinished(30000);
  const QString said = QString::fromUtf8(run.readAll());
  // The output is searched as well as the exit code, so a reported warning fails the check even if
  // the tool exits with 0.
  const bool passed = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                      !said.contains(QStringLiteral("error:")) &&
                      !said.contains(QStringLiteral("warning:"));
  // The host paths are added because the tool's messages name the copies, not the shortcuts.
  return passed ? QString() : said + u'\n' + hostFiles.join(u'\n');
}

}  // namespace testing_support
