/*
 * Starts a detached process after checking that the program is a file and the working folder a
 * folder, so those two failures get their own errors before a start is tried.
 */
#include "platform/shell/start_program.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/error/run_error.h"
#include "platform/files/win_path.h"

namespace plat {

qint64 StartProgram(const QString& program, const QString& workingFolder) {
  const QString host = ToHostPath(program);
  const QFileInfo info(host);
  if (host.isEmpty() || !info.isFile()) throw RunError(err::kFileNotFound);
  const QString folder = workingFolder.isEmpty() ? info.absolutePath() : ToHostPath(workingFolder);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) throw RunError(err::kPathNotFound);

  QProcess process;
  process.setProgram(info.absoluteFilePath());
  process.setArguments({});
  process.setWorkingDirectory(folder);
  // The program reads end of file at once instead of sharing this process's input.
  process.setStandardInputFile(QProcess::nullDevice());
  qint64 pid = 0;
  if (!process.startDetached(&pid)) throw RunError(err::kBadCall);
  return pid;
}

}  // namespace plat
