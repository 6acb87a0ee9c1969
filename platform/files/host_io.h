#pragma once

#include <QByteArray>
#include <QString>

// Host files below the Windows paths, for callers that make their own system
// calls on them (the installer's copy): where a Windows path lies on the host,
// the run-time numbers of failed calls, and descriptors that close themselves.
namespace plat::host_file {

// The run-time number for a failed system call on a file. ENOENT/ENOTDIR
// give 76 here; callers that mean "file not found" test ENOENT first.
int ErrorNumberOf(int errnoValue);
[[noreturn]] void ThrowErrno(int errnoValue);
[[noreturn]] void Throw(int number);
// The run-time number for a failed write: 61 when the disk (or the user's
// share of it, or the file size limit) is full, 57 otherwise.
[[noreturn]] void ThrowWriteErrno(int errnoValue);

// The host path of `winPath` whose parent folder exists. Throws 76 when the
// drive has no mapping or the parent folder is missing.
QString InExistingFolder(const QString& winPath);
// As above, and the entry itself must exist (53 when it does not).
QString Existing(const QString& winPath);

// The host folder holding `hostPath` (a trailing "/" is ignored).
QString ParentOf(const QString& hostPath);
bool IsFolder(const QString& hostPath);
bool EntryExists(const QString& hostPath);  // anything, even a dangling link

// File-system bytes of a host path, for the system calls.
QByteArray Native(const QString& hostPath);

// Writes all `size` bytes, retrying on EINTR and short writes; false with
// errno set when it cannot.
bool WriteAll(int fd, const char* data, qint64 size);

// Closes a descriptor when it goes out of scope (which also drops its locks).
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

}  // namespace plat::host_file
