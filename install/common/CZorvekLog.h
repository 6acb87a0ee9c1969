#pragma once

#include <QString>
#include <QStringList>

#include "install/common/auto_new.h"
#include "install/common/zorvek_log_record.h"

class CKavriloProject;

// The Uninstall key under HKEY_LOCAL_MACHINE that holds one key per product.
inline const QString kUninstallKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");

// The uninstall log: what one installation made, so that the uninstaller can
// remove it. The installer fills it during its run and writes it with
// OutFile; the uninstaller reads it with ReadFile and ends with DelRegKey.
// Failures are RunErrors for the caller; an index outside a list is 9.
class CZorvekLog {
 public:
  // The uninstaller copied by the latest OutFile (gZorvekFilePath).
  QString ZorvekFilePath() const;
  const QString& Title() const { return Log_.Title; }
  void SetTitle(const QString& v) { Log_.Title = v; }
  qint16 FNum() const { return Log_.FNum; }
  void SetFNum(qint16 v) { Log_.FNum = v; }
  qint16 MNum() const { return Log_.MNum; }
  void SetMNum(qint16 v) { Log_.MNum = v; }
  QString Menu(qint16 index) const;
  QString File(qint16 index) const;
  // The entries 0 to FNum, and 0 to MNum, for walking the whole list: none
  // when the count is below 0, RunError 9 when it goes past the list.
  QStringList FilesInUse() const;
  QStringList MenusInUse() const;
  const QString& RegKey() const { return Log_.RegKey; }
  void SetRegKey(const QString& v) { Log_.RegKey = v; }

  // Appends one copied file, or one shortcut file, to the log.
  void PlusFile(const QString& n);
  void PlusMenu(const QString& n);
  // Makes the uninstall folder Path & " " & k (the first k from 1 whose folder
  // holds no "Zorvek.log"), moves the installer's "Zorvek.tvn" there as a
  // runnable "Zorvek.exe", registers it under the Uninstall key with the
  // project's name and writes the log beside it. A project without a name is
  // not registered: its key would be the Uninstall key itself. A "Zorvek.tvn"
  // whose medium does not let it go (a read-only disc) stays; with kKeep it
  // stays in any case, for a run that failed and is to be run again.
  enum class Uninstaller { kMove, kKeep };
  void OutFile(const QString& Path, const CKavriloProject& n,
               Uninstaller source = Uninstaller::kMove);
  // Replaces the whole log by the one in the file Path; a damaged file is
  // refused and leaves the log as it was.
  void ReadFile(const QString& Path);
  // Deletes the product's key under the Uninstall key; nothing when RegKey
  // names no key of its own.
  void DelRegKey();

  const ZorvekLogRecord& LogData() const { return Log_; }

 private:
  ZorvekLogRecord Log_;
};

// The install program's one uninstall log, made on first use.
extern AutoNew<CZorvekLog> gZorvekLog;
// The full path of the uninstaller copied by the latest OutFile; empty before.
extern QString gZorvekFilePath;
