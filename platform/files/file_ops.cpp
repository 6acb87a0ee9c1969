// Whole files and folder entries: read, write, delete, copy and make a
// folder, each failure reported with the run time's number.

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error/run_error.h"
#include "platform/files/host_file.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/files/work_file.h"

namespace plat {
namespace {

using namespace host_file;

// ENOENT while working on a file already found means it went away: 53.
[[noreturn]] void ThrowFileErrno(int error) {
  Throw(error == ENOENT ? err::kFileNotFound : ErrorNumberOf(error));
}

// A read-only file is not overwritten, replaced or deleted (75), as on the
// Windows design, even where the folder would let us unlink it.
void RefuseReadOnly(const QString& host) {
  if (!EntryExists(host)) return;
  if (IsFolder(host)) Throw(err::kPathFileAccess);
  if (::access(Native(host).constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) {
    Throw(err::kPathFileAccess);
  }
}

int OpenForReading(const QString& host) {
  if (IsFolder(host)) Throw(err::kPathFileAccess);
  const int fd = ::open(Native(host).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowFileErrno(errno);
  return fd;
}

// Fills a new work file beside `target` and renames it over `target`, so that
// the target is always either the old file or the whole new one. QSaveFile is
// not used: it commits a cut file when a buffered write fails on a full disk.
template <typename Fill>
void WriteBeside(const QString& target, mode_t mode, Fill fill) {
  work_file::SettleBeforeReplacing(target);
  QString work;
  const Fd file(work_file::CreateBeside(target, mode, &work));
  try {
    fill(file.fd);
    if (::fsync(file.fd) != 0 && errno != EINVAL) ThrowErrno(errno);
    // Renamed while still locked: unlocked, it would pass for a leftover.
    if (::rename(Native(work).constData(), Native(target).constData()) != 0) ThrowErrno(errno);
  } catch (...) {
    ::unlink(Native(work).constData());
    throw;
  }
}

void CopyContents(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(err::kDeviceIo);
    if (n == 0) return;
    if (!WriteAll(to, buffer, n)) ThrowErrno(errno);
  }
}

}  // namespace

QByteArray ReadWholeFile(const QString& winPath) {
  const Fd file(OpenForReading(Existing(winPath)));
  QByteArray bytes;
  qint64 offset = 0;
  for (qint64 chunk = 64 * 1024;; chunk = std::min<qint64>(chunk * 2, 16 << 20)) {
    bytes.resize(offset + chunk);
    const qint64 got = PRead(file.fd, bytes.data() + offset, chunk, offset);
    if (got < 0) Throw(err::kDeviceIo);
    offset += got;
    if (got < chunk) break;
  }
  bytes.truncate(offset);
  return bytes;
}

void WriteWholeFile(const QString& winPath, const QByteArray& bytes) {
  WriteWholeHostFile(InExistingFolder(winPath), bytes);
}

void WriteWholeHostFile(const QString& host, const QByteArray& bytes) {
  RefuseReadOnly(host);
  struct stat st;
  const bool existed = ::stat(Native(host).constData(), &st) == 0;
  WriteBeside(host, existed ? st.st_mode & 07777 : 0666, [&](int fd) {
    // An existing file keeps its mode exactly, whatever the umask.
    if (existed && ::fchmod(fd, st.st_mode & 07777) != 0) ThrowErrno(errno);
    if (!WriteAll(fd, bytes.constData(), bytes.size())) ThrowErrno(errno);
  });
}

void DeleteFile(const QString& winPath) {
  const QString host = Existing(winPath);
  RefuseReadOnly(host);
  if (::unlink(Native(host).constData()) != 0) ThrowFileErrno(errno);
}

void CopyFile(const QString& fromWinPath, const QString& toWinPath) {
  const Fd from(OpenForReading(Existing(fromWinPath)));
  const QString target = InExistingFolder(toWinPath);
  RefuseReadOnly(target);
  struct stat st;
  if (::fstat(from.fd, &st) != 0) ThrowErrno(errno);
  // A new file's usual mode, keeping the source's program bits.
  WriteBeside(target, 0666 | (st.st_mode & 0111), [&](int to) { CopyContents(from.fd, to); });
}

void MakeFolder(const QString& winPath) {
  const QString host = InExistingFolder(winPath);
  if (EntryExists(host)) Throw(err::kPathFileAccess);
  if (::mkdir(Native(host).constData(), 0777) != 0) {
    Throw(errno == EEXIST ? err::kPathFileAccess : ErrorNumberOf(errno));
  }
}

}  // namespace plat
