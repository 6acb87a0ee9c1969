/*
 * Turns Windows paths into host paths that system calls can use, moves whole buffers through POSIX
 * descriptors, and carries failures up as run-time numbers in RunError. Existing checks the entry
 * only after InExistingFolder has mapped the path and checked its parent. The transfer loops do
 * not throw but leave the cause in errno, so a caller must read errno before making another call.
 */
#include "platform/files/host_file.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/error/run_error.h"
#include "platform/files/win_path.h"

namespace plat::host_file {

int ErrorNumberOf(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: return err::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBUSY:
    case ETXTBSY:
    case ENAMETOOLONG:
    case ELOOP: return err::kPathFileAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::kDiskFull;
    case EMFILE:
    case ENFILE: return err::kTooManyFiles;
    case EEXIST:
    case ENOTEMPTY: return err::kFileAlreadyExists;
    case EXDEV: return err::kRenameAcrossDisks;
    default: return err::kDeviceIo;
  }
}

void ThrowErrno(int errnoValue) { throw RunError(ErrorNumberOf(errnoValue)); }

void Throw(int number) { throw RunError(number); }

// Narrower than ErrorNumberOf: EACCES, which gives kPathFileAccess there, gives kDeviceIo here.
void ThrowWriteErrno(int errnoValue) {
  Throw(errnoValue == ENOSPC || errnoValue == EDQUOT || errnoValue == EFBIG ? err::kDiskFull
                                                                            : err::kDeviceIo);
}

QString InExistingFolder(const QString& winPath) {
  const QString host = ToHostPath(winPath);
  // The empty path must be tested first: ParentOf turns it into "/", which is a folder, so an
  // unmapped drive would pass.
  if (host.isEmpty() || !IsFolder(ParentOf(host))) Throw(err::kPathNotFound);
  return host;
}

QString Existing(const QString& winPath) {
  const QString host = InExistingFolder(winPath);
  if (!EntryExists(host)) Throw(err::kFileNotFound);
  return host;
}

QString ParentOf(const QString& hostPath) {
  QString path = hostPath;
  while (path.size() > 1 && path.endsWith(u'/')) path.chop(1);
  const qsizetype slash = path.lastIndexOf(u'/');
  // "/a/b/" has lost its last slash by now and gives "/a"; "/a" has its slash at 0 and gives "/",
  // as does a name with no slash.
  return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

bool IsFolder(const QString& hostPath) {
  struct stat st;
  return ::stat(Native(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EntryExists(const QString& hostPath) {
  struct stat st;
  return ::lstat(Native(hostPath).constData(), &st) == 0;
}

QByteArray Native(const QString& hostPath) { return QFile::encodeName(hostPath); }

qint64 PRead(int fd, char* data, qint64 size, qint64 offset) {
  qint64 done = 0;
  while (done < size) {
    // After 60 of 100 bytes the next call asks for 40 at offset + 60; the descriptor's own
    // position is not moved.
    const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;  // end of file
    done += n;
  }
  return done;
}

bool PWrite(int fd, const char* data, qint64 size, qint64 offset) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // Bytes from earlier rounds are already in the file when this fails.
    if (n < 0) return false;
    if (n == 0) {  // no progress and no error: treat as a full disk rather than spin
      errno = ENOSPC;
      return false;
    }
    done += n;
  }
  return true;
}

bool WriteAll(int fd, const char* data, qint64 size) {
  qint64 done = 0;
  while (done < size) {
    // Goes on from the descriptor's own position, which each write advances, so no offset is
    // needed.
    const ssize_t n = ::write(fd, data + done, size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += n;
  }
  return true;
}

qint64 LengthOf(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) ThrowErrno(errno);
  return st.st_size;
}

Fd::~Fd() {
  if (fd >= 0) ::close(fd);
}

}  // namespace plat::host_file
