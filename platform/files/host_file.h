#pragma once

#include <QByteArray>
#include <QString>

// Helpers shared by the file routines: host paths checked the way the run
// time reports them, errno turned into run-time numbers, and read/write loops
// on POSIX descriptors. Not part of the platform interface.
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

// Read/write loops that retry on EINTR and short transfers. PRead returns the
// bytes read (fewer only at the end of the file) or -1 with errno set;
// PWrite and WriteAll return false with errno set.
qint64 PRead(int fd, char* data, qint64 size, qint64 offset);
bool PWrite(int fd, const char* data, qint64 size, qint64 offset);
bool WriteAll(int fd, const char* data, qint64 size);
// The length of the open file `fd`.
qint64 LengthOf(int fd);

// Closes a descriptor when it goes out of scope (which also drops its locks).
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

}  // namespace plat::host_file
