#include "platform/files/record_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>

#include "platform/error/run_error.h"
#include "platform/files/host_file.h"
#include "platform/files/work_file.h"

namespace plat {
namespace {

using host_file::LengthOf;
using host_file::Throw;
using host_file::ThrowErrno;

constexpr int kMaxRecordLength = 32767;

struct OpenFile {
  int fd = -1;
  int recordLength = 0;
  dev_t device = 0;
  ino_t inode = 0;
  QString host;           // the path it was opened by
  qint64 committed = -1;  // a committed reader's length; -1 for other opens
};

// The open files by number (slot 0 unused). Built at first use; every access
// holds the lock so that a close never pulls a descriptor from under a read.
struct FileTable {
  std::mutex mutex;
  std::array<OpenFile, kMaxFileNumber + 1> files;

  static FileTable& Get() {
    static FileTable table;
    return table;
  }
};

void CheckNumber(qint16 fileNo) {
  if (fileNo < 1 || fileNo > kMaxFileNumber) Throw(err::kBadFileNameOrNumber);
}

// The open file under `fileNo`; the caller holds the table lock.
OpenFile& Used(FileTable& table, qint16 fileNo) {
  CheckNumber(fileNo);
  OpenFile& file = table.files[fileNo];
  if (file.fd < 0) Throw(err::kBadFileNameOrNumber);
  return file;
}

bool OpenElsewhere(const FileTable& table, const struct stat& st) {
  for (const OpenFile& other : table.files) {
    if (other.fd >= 0 && other.device == st.st_dev && other.inode == st.st_ino) return true;
  }
  return false;
}

// Takes the lock `share` asks for on the whole file, without waiting. Locks
// are open-file-description locks: they belong to this open, not to the
// process, so two opens in this program exclude each other as two programs
// do, and NFS carries them to other hosts. A file system without locks
// (ENOLCK, or EINVAL from an old kernel) is refused with 75 rather than opened
// unlocked: a shared score file written without its lock could lose records,
// and 70 would make the caller retry a lock that can never be had.
void Lock(int fd, FileShare share) {
  if (share == FileShare::kNone || share == FileShare::kReadCommitted) return;
  struct flock lock = {};
  lock.l_type = share == FileShare::kWriteLock ? F_WRLCK : F_RDLCK;
  lock.l_whence = SEEK_SET;  // l_start 0, l_len 0: the whole file, however it grows
  int result;
  do {
    result = ::fcntl(fd, F_OFD_SETLK, &lock);
  } while (result < 0 && errno == EINTR);
  if (result == 0) return;
  const int error = errno;
  if (error == EAGAIN || error == EACCES) Throw(err::kPermissionDenied);
  if (error == ENOLCK || error == EINVAL) {
    throw RunError(err::kPathFileAccess,
                   ErrorDescription(err::kPathFileAccess) +
                       QStringLiteral("（この場所ではファイルをロックできません）"));
  }
  ThrowErrno(error);
}

// The length reads see: a committed reader's stays what it found.
qint64 VisibleLength(const OpenFile& file) {
  const qint64 length = LengthOf(file.fd);
  return file.committed < 0 ? length : std::min(length, file.committed);
}

// Reads up to `size` bytes at `offset` into `bytes`, reusing its storage;
// never more than the file holds there.
void ReadAt(const OpenFile& file, qint64 offset, qint64 size, QByteArray& bytes) {
  const qint64 present = std::max<qint64>(0, VisibleLength(file) - offset);
  bytes.resize(std::min(size, present));
  const qint64 got = host_file::PRead(file.fd, bytes.data(), bytes.size(), offset);
  if (got < 0) Throw(err::kDeviceIo);
  bytes.truncate(got);
}

qint64 OffsetOf(const OpenFile& file, qint32 recordNo) {
  if (recordNo < 1) Throw(err::kBadRecordNumber);
  return qint64(recordNo - 1) * file.recordLength;
}

}  // namespace

qint16 FreeFile() {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    if (table.files[n].fd < 0) return qint16(n);
  }
  Throw(err::kTooManyFiles);
}

void OpenRandom(qint16 fileNo, const QString& winPath, int recordLength, FileShare share) {
  CheckNumber(fileNo);
  if (recordLength < 1 || recordLength > kMaxRecordLength) Throw(err::kBadRecordLength);
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  if (table.files[fileNo].fd >= 0) Throw(err::kFileAlreadyOpen);
  const QString host = host_file::InExistingFolder(winPath);
  if (host_file::IsFolder(host)) Throw(err::kPathFileAccess);
  const int fd = ::open(host_file::Native(host).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno);
  try {
    struct stat st;
    if (::fstat(fd, &st) != 0) ThrowErrno(errno);
    if (!S_ISREG(st.st_mode)) Throw(err::kPathFileAccess);
    if (share == FileShare::kWriteLock && OpenElsewhere(table, st)) Throw(err::kFileAlreadyOpen);
    Lock(fd, share);
    qint64 committed = -1;
    if (share == FileShare::kReadCommitted) {
      committed = work_file::CommittedLength(fd, host);
    } else {
      work_file::Settle(fd, host);
    }
    table.files[fileNo] = OpenFile{fd, recordLength, st.st_dev, st.st_ino, host, committed};
  } catch (...) {
    ::close(fd);
    throw;
  }
}

QByteArray GetRecord(qint16 fileNo, qint32 recordNo) {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  const OpenFile& file = Used(table, fileNo);
  QByteArray bytes;
  ReadAt(file, OffsetOf(file, recordNo), file.recordLength, bytes);
  return bytes;
}

QByteArray GetRecords(qint16 fileNo, qint32 first, qint32 count) {
  QByteArray bytes;
  GetRecords(fileNo, first, count, bytes);
  return bytes;
}

void GetRecords(qint16 fileNo, qint32 first, qint32 count, QByteArray& into) {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  const OpenFile& file = Used(table, fileNo);
  const qint64 offset = OffsetOf(file, first);
  if (count < 0) Throw(err::kBadCall);
  // At most 2^31 records of at most 32767 bytes: no overflow in 64 bits, and
  // ReadAt allocates only what the file holds.
  ReadAt(file, offset, qint64(count) * file.recordLength, into);
}

void PutRecord(qint16 fileNo, qint32 recordNo, const QByteArray& bytes) {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  const OpenFile& file = Used(table, fileNo);
  if (file.committed >= 0) Throw(err::kBadFileMode);
  const qint64 offset = OffsetOf(file, recordNo);
  QByteArray record = bytes.left(file.recordLength);
  if (record.size() < file.recordLength) record.append(file.recordLength - record.size(), '\0');
  work_file::WriteInPlace(file.fd, file.host, offset, record);
}

void CheckNotReplaced(qint16 fileNo) {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  const OpenFile& file = Used(table, fileNo);
  work_file::CheckStillNamed(file.fd, file.host);
}

qint64 FileLength(qint16 fileNo) {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  return VisibleLength(Used(table, fileNo));
}

qint32 RecordCount(qint16 fileNo) {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  const OpenFile& file = Used(table, fileNo);
  return RecordCountOf(VisibleLength(file), file.recordLength);
}

qint32 RecordCountOf(qint64 length, int recordLength) {
  if (length <= 0 || recordLength < 1) return 0;
  qint64 count = length / recordLength;
  const qint64 twice = 2 * (length % recordLength);
  if (twice > recordLength || (twice == recordLength && count % 2 == 1)) ++count;
  return qint32(std::min<qint64>(count, std::numeric_limits<qint32>::max()));
}

bool IsFileOpen(qint16 fileNo) {
  if (fileNo < 1 || fileNo > kMaxFileNumber) return false;
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  return table.files[fileNo].fd >= 0;
}

void CloseFile(qint16 fileNo) {
  if (fileNo < 1 || fileNo > kMaxFileNumber) return;
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  OpenFile& file = table.files[fileNo];
  if (file.fd < 0) return;
  const int fd = file.fd;
  file = OpenFile{};
  // The number is free and the lock released whatever close reports; a
  // network file system may report a late write failure here, so say so.
  if (::close(fd) != 0 && errno != EINTR) host_file::ThrowWriteErrno(errno);
}

void CloseAllFiles() {
  FileTable& table = FileTable::Get();
  std::lock_guard guard(table.mutex);
  for (OpenFile& file : table.files) {
    if (file.fd >= 0) ::close(file.fd);
    file = OpenFile{};
  }
}

}  // namespace plat
