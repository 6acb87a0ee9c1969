#include "install/common/CZorvekLog.h"

#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <cstdint>

#include "install/common/CKavriloProject.h"
#include "install/common/install_move.h"
#include "install/common/record_counts.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/registry/registry.h"

AutoNew<CZorvekLog> gZorvekLog;
QString gZorvekFilePath;

namespace {

using plat::RunError;

QString At(const QStringList& list, qint16 index) {
  if (index < 0 || index >= list.size()) throw RunError(plat::err::kSubscript);
  return list[index];
}

// Base & " " & k for the first k from 1 whose folder holds no log; k counts
// in 16 bits.
QString FreeUninstallFolder(const QString& base) {
  for (qint32 k = 1; k <= INT16_MAX; ++k) {
    const QString folder = base + u' ' + QString::number(k);
    if (!plat::FileExists(folder + QStringLiteral("\\Zorvek.log"))) return folder;
  }
  throw RunError(plat::err::kOverflow);
}

// The distribution folder may hold the uninstaller without program bits:
// give them to whoever may read it. Only a courtesy: a drive that keeps no
// Unix modes (vfat, some network folders) refuses, and the uninstaller is in
// place all the same.
void MakeRunnable(const QString& winPath) {
  const QByteArray host = QFile::encodeName(plat::ToHostPath(winPath));
  struct stat st;
  if (::stat(host.constData(), &st) != 0) throw RunError(plat::err::kPathFileAccess);
  const mode_t mode = st.st_mode & 07777;
  const mode_t runnable = mode | ((mode & 0444) >> 2);
  if (runnable == mode || ::chmod(host.constData(), runnable) == 0) return;
  // ENOTSUP is EOPNOTSUPP here.
  if (errno == EPERM || errno == ENOTSUP || errno == EROFS) return;
  throw RunError(plat::err::kPathFileAccess);
}

// Sets DisplayName and UninstallString of the product's key. Failures leave
// the values missing and are not reported.
void Register(const QString& name, const QString& title, const QString& exe) {
  if (name.isEmpty()) return;
  plat::RegKey uninstall, product;
  plat::RegCreateKey(plat::RegRoot::kLocalMachine, kUninstallKey, &uninstall);
  // Refused for a name with an empty part ("\", "A\"), which would also
  // name the Uninstall key itself or no key of its own.
  plat::RegCreateKey(uninstall, name, &product);
  plat::RegSetValue(product, QStringLiteral("DisplayName"), title);
  plat::RegSetValue(product, QStringLiteral("UninstallString"), u'"' + exe + u'"');
  plat::RegCloseKey(&uninstall);
  plat::RegCloseKey(&product);
}

}  // namespace

QString CZorvekLog::ZorvekFilePath() const { return gZorvekFilePath; }

QString CZorvekLog::Menu(qint16 index) const { return At(Log_.Menu, index); }

QString CZorvekLog::File(qint16 index) const { return At(Log_.File, index); }

QStringList CZorvekLog::FilesInUse() const {
  return Log_.File.first(EntriesInUse(Log_.File, Log_.FNum));
}

QStringList CZorvekLog::MenusInUse() const {
  return Log_.Menu.first(EntriesInUse(Log_.Menu, Log_.MNum));
}

void CZorvekLog::PlusFile(const QString& n) { AppendInUse(Log_.File, Log_.FNum, n); }

void CZorvekLog::PlusMenu(const QString& n) { AppendInUse(Log_.Menu, Log_.MNum, n); }

void CZorvekLog::OutFile(const QString& Path, const CKavriloProject& n, Uninstaller source) {
  const QString folder = FreeUninstallFolder(Path);
  CKavriloProject::MakePathAux(folder);
  const QString tvn = plat::GetAppDir() + QStringLiteral("Zorvek.tvn");
  const QString exe = folder + QStringLiteral("\\Zorvek.exe");
  plat::CopyFile(tvn, exe);
  MakeRunnable(exe);
  if (source == Uninstaller::kMove) DeleteSource(tvn);
  Log_.RegKey = n.ProjectName();
  gZorvekFilePath = exe;
  Register(Log_.RegKey, Log_.Title, exe);
  // The folder had no log (see above), so the file holds exactly the record.
  plat::WriteWholeFile(folder + QStringLiteral("\\Zorvek.log"), EncodeZorvekLog(Log_));
}

void CZorvekLog::ReadFile(const QString& Path) {
  Log_ = DecodeZorvekLog(plat::ReadWholeFile(Path), Path);
}

void CZorvekLog::DelRegKey() {
  if (Log_.RegKey.isEmpty()) return;
  // A name with an empty part is refused rather than taken as the Uninstall key.
  plat::RegDeleteKey(plat::RegRoot::kLocalMachine, kUninstallKey + u'\\' + Log_.RegKey);
}
