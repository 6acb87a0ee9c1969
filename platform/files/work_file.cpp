#include "platform/files/work_file.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <optional>

#include "platform/error/run_error.h"
#include "platform/files/host_file.h"

namespace plat::work_file {
namespace {

using namespace host_file;

// The intent file: "HKWI", the record file's inode, the offset written at,
// the file's length before, the count of old bytes, the old bytes, and a
// CRC-32 of all that, all little-endian. One cut short fails its check and
// means the write had not begun.
constexpr char kMagic[] = "HKWI";
constexpr int kHeaderSize = 4 + 8 + 8 + 8 + 4;
constexpr int kMaxOldBytes = 64 * 1024;  // records are at most 32,767 bytes

struct Intent {
  quint64 inode = 0;
  qint64 offset = 0;
  qint64 length = 0;
  QByteArray old;
};

quint32 Crc32(const char* data, qsizetype size) {
  quint32 crc = 0xFFFFFFFFu;
  for (qsizetype i = 0; i < size; ++i) {
    crc ^= quint8(data[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Append(QByteArray& bytes, quint64 value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(char(value >> (8 * i)));
}

quint64 Take(const QByteArray& bytes, int at, int size) {
  quint64 value = 0;
  for (int i = 0; i < size; ++i) value |= quint64(quint8(bytes[at + i])) << (8 * i);
  return value;
}

QByteArray Encode(const Intent& intent) {
  QByteArray bytes(kMagic, 4);
  Append(bytes, intent.inode, 8);
  Append(bytes, quint64(intent.offset), 8);
  Append(bytes, quint64(intent.length), 8);
  Append(bytes, quint64(intent.old.size()), 4);
  bytes += intent.old;
  Append(bytes, Crc32(bytes.constData(), bytes.size()), 4);
  return bytes;
}

std::optional<Intent> Decode(const QByteArray& bytes) {
  if (bytes.size() < kHeaderSize + 4 || !bytes.startsWith(QByteArrayView(kMagic, 4))) return {};
  const quint64 oldSize = Take(bytes, 28, 4);
  if (oldSize > kMaxOldBytes || bytes.size() != qsizetype(kHeaderSize + oldSize + 4)) return {};
  if (Take(bytes, bytes.size() - 4, 4) != Crc32(bytes.constData(), bytes.size() - 4)) return {};
  Intent intent{Take(bytes, 4, 8), qint64(Take(bytes, 12, 8)), qint64(Take(bytes, 20, 8)),
                bytes.mid(kHeaderSize, qsizetype(oldSize))};
  if (intent.offset < 0 || intent.length < 0) return {};
  return intent;
}

std::optional<Intent> ReadIntent(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || st.st_size > kHeaderSize + kMaxOldBytes + 4) return {};
  QByteArray bytes(st.st_size, Qt::Uninitialized);
  const qint64 got = PRead(fd, bytes.data(), bytes.size(), 0);
  if (got < 0) return {};
  bytes.truncate(got);
  return Decode(bytes);
}

QString NameOf(const QString& hostPath) { return hostPath.section(u'/', -1); }

QString IntentPathOf(const QString& hostPath) {
  return ParentOf(hostPath) + QStringLiteral("/.") + NameOf(hostPath) + QStringLiteral(".intent");
}

quint64 InodeOf(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0) ThrowErrno(errno);
  return st.st_ino;
}

// Whether `path` names the file `fd` has open, and that file still has a name.
bool NamesOpenFile(int fd, const QByteArray& path) {
  struct stat open, named;
  return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_nlink > 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool Synced(int fd) { return ::fdatasync(fd) == 0 || errno == EINVAL; }

// Takes a write lock on the whole of `fd`, with `wait` for one that another
// writer holds: 0, or why not.
int LockWhole(int fd, bool wait) {
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  int result;
  do {
    result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock);
  } while (result < 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

// A file system without these locks: a writer goes on unlocked, as there is
// nobody it could tell apart to keep out, and leftovers stay where they are.
bool NoLocksHere(int error) { return error == ENOLCK || error == EINVAL; }

// The intent file of one record file, held under its lock, which a writer
// keeps from the first look at it until the intent is gone.
class IntentLock {
 public:
  // Waits for any other holder. With `create` the intent file is made when
  // missing; without, a missing one leaves nothing held. error() tells why
  // nothing is held otherwise.
  IntentLock(const QString& recordHostPath, bool create)
      : path_(Native(IntentPathOf(recordHostPath))) {
    for (;;) {
      const int fd = ::open(path_.constData(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
      if (fd < 0) {
        if (create || errno != ENOENT) error_ = errno;
        return;
      }
      const int lockError = LockWhole(fd, true);
      if (lockError != 0 && !NoLocksHere(lockError)) {
        error_ = lockError;
        ::close(fd);
        return;
      }
      if (NamesOpenFile(fd, path_)) {
        fd_ = fd;
        return;
      }
      ::close(fd);  // removed by the holder we waited for: look again
    }
  }
  ~IntentLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  IntentLock(const IntentLock&) = delete;
  IntentLock& operator=(const IntentLock&) = delete;

  bool held() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  int error() const { return error_; }

  bool keep(const Intent& intent) {
    const QByteArray bytes = Encode(intent);
    return ::ftruncate(fd_, 0) == 0 && PWrite(fd_, bytes.constData(), bytes.size(), 0) &&
           Synced(fd_);
  }
  // Ends the write: an emptied intent means nothing, and a removed one is
  // not there to be read. False when it could be neither.
  bool drop() {
    if (fd_ < 0) return true;
    const bool emptied = ::ftruncate(fd_, 0) == 0;
    const bool removed = ::unlink(path_.constData()) == 0;
    ::close(fd_);
    fd_ = -1;
    return emptied || removed;
  }

 private:
  QByteArray path_;
  int fd_ = -1;
  int error_ = 0;
};

// Puts the bytes an intent kept back into `fd` and cuts it to its length.
bool Restore(int fd, const Intent& intent) {
  return PWrite(fd, intent.old.constData(), intent.old.size(), intent.offset) &&
         ::ftruncate(fd, intent.length) == 0 && Synced(fd);
}

// Undoes the write an intent left by a killed run describes, when it is
// whole and about the file `fd` has open (not one replaced since).
void UndoLeftover(int intentFd, int fd) {
  const std::optional<Intent> intent = ReadIntent(intentFd);
  if (!intent || intent->inode != InodeOf(fd)) return;
  if (!Restore(fd, *intent)) ThrowWriteErrno(errno);
}

// ".<name>.<16 hex digits>.tmp", the work file of a whole-file write of `name`.
bool IsWorkFileOf(const QByteArray& entry, const QByteArray& prefix) {
  if (entry.size() != prefix.size() + 16 + 4 || !entry.startsWith(prefix) ||
      !entry.endsWith(".tmp")) {
    return false;
  }
  for (qsizetype i = prefix.size(); i < prefix.size() + 16; ++i) {
    const char c = entry[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Removes the work files of whole-file writes of `target` whose writers are
// gone: those nobody holds locked.
void RemoveLeftovers(const QString& target) {
  const QByteArray folder = Native(ParentOf(target));
  DIR* dir = ::opendir(folder.constData());
  if (!dir) return;
  const QByteArray prefix = '.' + Native(NameOf(target)) + '.';
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (!IsWorkFileOf(name, prefix)) continue;
    const QByteArray path = folder + '/' + name;
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    if (LockWhole(fd, false) == 0 && NamesOpenFile(fd, path)) ::unlink(path.constData());
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

void CheckStillNamed(int fd, const QString& hostPath) {
  if (NamesOpenFile(fd, Native(hostPath))) return;
  throw RunError(
      err::kPathFileAccess,
      QStringLiteral("ファイルは開いた後でほかのプログラムに置き換えられたか削除されました。"
                     "ファイルを開き直して下さい。"));
}

void WriteInPlace(int fd, const QString& hostPath, qint64 offset, const QByteArray& bytes) {
  IntentLock intent(hostPath, true);
  // A folder this user may not write in takes no intent file: the write is
  // still undone when it fails, but a kill may leave it torn.
  if (!intent.held() && intent.error() != EACCES) ThrowErrno(intent.error());
  if (intent.held() && LengthOf(intent.fd()) > 0) UndoLeftover(intent.fd(), fd);
  CheckStillNamed(fd, hostPath);
  Intent before{InodeOf(fd), offset, LengthOf(fd), {}};
  before.old.resize(std::clamp<qint64>(before.length - offset, 0, bytes.size()));
  if (PRead(fd, before.old.data(), before.old.size(), offset) != before.old.size()) {
    Throw(err::kDeviceIo);
  }
  if (intent.held() && !intent.keep(before)) {
    const int error = errno;
    intent.drop();
    ThrowWriteErrno(error);
  }
  if (!PWrite(fd, bytes.constData(), bytes.size(), offset) || !Synced(fd)) {
    const int error = errno;
    // When the old bytes cannot be put back, the intent stays for the next
    // open to finish the undo.
    if (Restore(fd, before)) intent.drop();
    ThrowWriteErrno(error);
  }
  if (!intent.drop()) {
    // The intent would undo this write at the next open: undo it now.
    Restore(fd, before);
    Throw(err::kDeviceIo);
  }
}

void Settle(int fd, const QString& hostPath) {
  {
    IntentLock intent(hostPath, false);
    if (intent.held()) {
      UndoLeftover(intent.fd(), fd);
      intent.drop();
    }
  }
  RemoveLeftovers(hostPath);
}

qint64 CommittedLength(int fd, const QString& hostPath) {
  const QByteArray intentPath = Native(IntentPathOf(hostPath));
  const quint64 inode = InodeOf(fd);
  // A write in progress always has its whole intent in place; with none, a
  // length that did not change around the look is one no write had begun.
  for (int attempt = 0; attempt < 25000; ++attempt) {
    const qint64 before = LengthOf(fd);
    const int intentFd = ::open(intentPath.constData(), O_RDONLY | O_CLOEXEC);
    if (intentFd >= 0) {
      const Fd held(intentFd);
      const std::optional<Intent> intent = ReadIntent(intentFd);
      if (intent && intent->inode == inode) return intent->length;
    }
    if (LengthOf(fd) == before) return before;
    ::usleep(200);
  }
  Throw(err::kPermissionDenied);
}

int CreateBeside(const QString& target, mode_t mode, QString* workPath) {
  RemoveLeftovers(target);
  const QString stem = ParentOf(target) + QStringLiteral("/.") + NameOf(target) + u'.';
  for (int attempt = 0;; ++attempt) {
    *workPath = stem + QStringLiteral("%1.tmp").arg(QRandomGenerator::system()->generate64(), 16,
                                                    16, QChar(u'0'));
    const QByteArray path = Native(*workPath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && (errno != EEXIST || attempt == 100)) ThrowErrno(errno);
    if (fd < 0) continue;
    // Another writer's clean-up that locked it first is about to remove it.
    const int lockError = LockWhole(fd, false);
    if ((lockError == 0 || NoLocksHere(lockError)) && NamesOpenFile(fd, path)) return fd;
    ::close(fd);
    if (attempt == 100) Throw(err::kPathFileAccess);
  }
}

void SettleBeforeReplacing(const QString& target) {
  IntentLock intent(target, false);
  if (!intent.held()) return;
  const int fd = ::open(Native(target).constData(), O_RDWR | O_CLOEXEC);
  if (fd >= 0) {
    const Fd file(fd);
    UndoLeftover(intent.fd(), fd);
  }
  intent.drop();
}

}  // namespace plat::work_file
