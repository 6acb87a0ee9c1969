#include "install/common/install_move.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <vector>

#include "platform/error/run_error.h"
#include "platform/files/host_io.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"

namespace {

using namespace plat::host_file;

// The failures of a copy inside the kernel that only say it cannot copy
// these two files, so that the copy goes through a buffer instead.
bool CannotInKernel(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP ||
         error == EBADF || error == EPERM;
}

// Across file systems: still one copy, from the source's pages straight into
// the target; false when the kernel cannot for these two files.
bool SendInKernel(int from, int to) {
  bool sent = false;
  for (;;) {
    const ssize_t n = ::sendfile(to, from, nullptr, 1 << 30);
    if (n > 0) {
      sent = true;
      continue;
    }
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (!sent && CannotInKernel(errno)) return false;
    if (errno == EIO) Throw(plat::err::kDeviceIo);
    ThrowWriteErrno(errno);
  }
}

// Copies inside the kernel where the file system can (no round trip through
// a buffer of ours); false when it cannot for these two files, before any
// byte was copied.
bool CopyInKernel(int from, int to) {
  // A file system that shares blocks between files copies at once.
  if (::ioctl(to, FICLONE, from) == 0) return true;
  ::posix_fadvise(from, 0, 0, POSIX_FADV_SEQUENTIAL);
  bool copied = false;
  for (;;) {
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (n > 0) {
      copied = true;
      continue;
    }
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (!copied && CannotInKernel(errno)) return SendInKernel(from, to);
    if (errno == EIO) Throw(plat::err::kDeviceIo);
    ThrowWriteErrno(errno);
  }
}

void CopyThroughBuffer(int from, int to) {
  // One buffer for every copy: made afresh, it would cost a small file more
  // than its bytes do.
  // As large as the processor cache keeps while the bytes pass through.
  static thread_local std::vector<char> buffer(128 * 1024);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(plat::err::kDeviceIo);
    if (n == 0) return;
    if (!WriteAll(to, buffer.data(), n)) ThrowWriteErrno(errno);
  }
}

// A copy below kInstantCopySize is written straight under the target's
// name (and removed again when it fails). A larger one is made without a
// name and named once whole, so that a run killed in the middle of it leaves
// no cut file that a later run would take for installed; a file without a
// name costs a round trip through the file system's journal, too much for
// each of a thousand small files.

// The copy being made: the target itself, a file without a name in the
// target's folder, or a hidden work file beside the target where the file
// system has no files without names. It becomes the target by Commit, or goes.
class PendingCopy {
 public:
  PendingCopy(const QString& target, mode_t mode, qint64 size) : target_(target) {
    if (size < kInstantCopySize) {
      fd_ = ::open(Native(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ < 0) ThrowErrno(errno);
      work_ = target;
      named_ = true;
      return;
    }
    fd_ = ::open(Native(ParentOf(target)).constData(), O_WRONLY | O_TMPFILE | O_CLOEXEC, mode);
    if (fd_ >= 0) return;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) ThrowErrno(errno);
    work_ = ParentOf(target) + QStringLiteral("/.") + target.section(u'/', -1) +
            QStringLiteral(".installing");
    const QByteArray path = Native(work_);
    for (int attempt = 0;; ++attempt) {
      fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ >= 0) return;
      // One left by a run killed part-way is an unfinished copy.
      if (errno != EEXIST || attempt > 0 || ::unlink(path.constData()) != 0) ThrowErrno(errno);
    }
  }
  ~PendingCopy() {
    if (!work_.isEmpty()) ::unlink(Native(work_).constData());
    ::close(fd_);
  }
  PendingCopy(const PendingCopy&) = delete;
  PendingCopy& operator=(const PendingCopy&) = delete;

  int fd() const { return fd_; }

  // Gives the copy the target's name, never over a file that took it meanwhile.
  void Commit() {
    if (named_) {
      work_.clear();
      return;
    }
    const QByteArray target = Native(target_);
    if (work_.isEmpty()) {
      const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
      if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) !=
          0) {
        ThrowErrno(errno);
      }
      return;
    }
    const QByteArray work = Native(work_);
    int result =
        ::renameat2(AT_FDCWD, work.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
      // No RENAME_NOREPLACE on this file system: a plain rename, after a look.
      if (EntryExists(target_)) Throw(plat::err::kFileAlreadyExists);
      result = ::rename(work.constData(), target.constData());
    }
    if (result != 0) ThrowErrno(errno);
    work_.clear();
  }

 private:
  QString target_;
  QString work_;  // to remove unless committed
  bool named_ = false;
  int fd_ = -1;
};

// The copy of the file at the host path `source` into `target`, a host path
// in an existing folder. False when there is no file at `source`.
bool CopyHost(const QString& source, const QString& target) {
  // Without waiting, so that a pipe is refused rather than waited on; a file
  // reads the same either way.
  const Fd from(::open(Native(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (from.fd < 0 && errno == ENOENT) return false;
  if (from.fd < 0) ThrowErrno(errno);
  struct stat st;
  if (::fstat(from.fd, &st) != 0) ThrowErrno(errno);
  // A folder, a pipe or a device is no file to install (a pipe would hold
  // the run forever).
  if (!S_ISREG(st.st_mode)) Throw(plat::err::kPathFileAccess);
  PendingCopy copy(target, 0666 | (st.st_mode & 0111), st.st_size);
  if (!CopyInKernel(from.fd, copy.fd())) CopyThroughBuffer(from.fd, copy.fd());
  copy.Commit();
  return true;
}

// A delete that the medium refuses: the source stays.
bool KeptByItsMedium(const plat::RunError& e) {
  return e.number() == plat::err::kPathFileAccess || e.number() == plat::err::kPermissionDenied;
}

// DeleteSource on a host path: 0 when the source is gone or its medium keeps
// it, else the errno of the failure.
int UnlinkSource(const QByteArray& host) {
  // As DeleteFile: a read-only file is refused, even where the folder would let it go.
  if (::access(host.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) return 0;
  if (::unlink(host.constData()) == 0) return 0;
  const int error = errno;
  return ErrorNumberOf(error) == plat::err::kPathFileAccess ? 0 : error;
}

// The mode that a copy of a file of `mode` gets: read and write for all and
// the source's program bits, less the umask.
mode_t CopiedMode(mode_t mode) {
  static const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return (0666 | (mode & 0111)) & ~mask;
}

// Moves `source` to `target` by a rename, where that ends exactly as the
// copy and the delete would: an ordinary file of ours with one name, whose
// mode is the one a copy would get, on the target's file system, in a
// folder that lets it go. Its bytes never move, so nothing can be cut short.
// False when any of this does not hold; nothing has changed then.
bool RenameAsMove(const QString& source, const QString& target) {
  const QByteArray from = Native(source);
  struct stat st;
  if (::lstat(from.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
      st.st_uid != ::geteuid() || (st.st_mode & 07777) != CopiedMode(st.st_mode)) {
    return false;
  }
  const QByteArray to = Native(target);
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) Throw(plat::err::kFileAlreadyExists);
  // Another file system, a folder that keeps its files, no RENAME_NOREPLACE
  // here: the copy and the delete decide.
  return false;
}

}  // namespace

void CopyNewFile(const QString& fromWinPath, const QString& toWinPath) {
  if (!CopyHost(Existing(fromWinPath), InExistingFolder(toWinPath))) {
    Throw(plat::err::kFileNotFound);
  }
}

bool DeleteSource(const QString& winPath) {
  try {
    plat::DeleteFile(winPath);
    return true;
  } catch (const plat::RunError& e) {
    if (KeptByItsMedium(e)) return false;
    throw;
  }
}

InstallTargets::Folder& InstallTargets::FolderOf(const QString& winPath, bool list, QString* name) {
  const QString path = plat::NormalizeWinPath(winPath);
  const qsizetype cut = path.lastIndexOf(u'\\');
  *name = path.mid(cut + 1);
  const QString folder = path.left(cut + 1);
  const QString key = folder.toCaseFolded();
  auto it = folders_.find(key);
  if (it == folders_.end()) {
    Folder f;
    const QString host = plat::ToHostPath(folder);
    if (!host.isEmpty() && IsFolder(host)) f.host = host.endsWith(u'/') ? host : host + u'/';
    it = folders_.insert(key, f);
  }
  Folder& f = *it;
  if (list && !f.listed && !f.host.isEmpty()) {
    f.listed = true;
    const QDir dir(f.host);
    for (const QString& entry :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Unsorted)) {
      f.names.insert(entry.toCaseFolded());
    }
  }
  return f;
}

bool InstallTargets::FileExists(const QString& winPath) {
  QString name;
  const Folder& f = FolderOf(winPath, true, &name);
  if (!f.host.isEmpty() && !f.names.contains(name.toCaseFolded())) return false;
  return plat::FileExists(winPath);
}

void InstallTargets::Move(const QString& fromWinPath, const QString& toWinPath, bool keepSource) {
  // A source is mostly found under its name as written; else in any case.
  QString name;
  const Folder& from = FolderOf(fromWinPath, false, &name);
  QString source = from.host.isEmpty() || name.isEmpty() ? QString() : from.host + name;
  if (source.isEmpty() || !EntryExists(source)) source = Existing(fromWinPath);
  Folder& to = FolderOf(toWinPath, true, &name);
  const QString folded = name.toCaseFolded();
  // Not there in any case: the target's host path is its name as written.
  const QString target = to.host.isEmpty() || name.isEmpty() || to.names.contains(folded)
                             ? InExistingFolder(toWinPath)
                             : to.host + name;
  if (!keepSource && RenameAsMove(source, target)) {
    to.names.insert(folded);
    return;
  }
  if (!CopyHost(source, target)) Throw(plat::err::kFileNotFound);
  to.names.insert(folded);
  if (keepSource) return;
  const int error = UnlinkSource(Native(source));
  if (error == ENOENT) Throw(plat::err::kFileNotFound);
  if (error != 0) ThrowErrno(error);
}
