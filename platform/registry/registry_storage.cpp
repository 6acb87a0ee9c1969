#include "platform/registry/registry_storage.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "platform/error/run_error.h"
#include "platform/files/host_io.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"

namespace plat {

QString RegistryFilePath() {
  const QString override = qEnvironmentVariable("HAKURO_REGISTRY_FILE");
  if (!override.isEmpty()) return QDir::cleanPath(QDir::current().absoluteFilePath(override));
  if (DriveHostFolder(u'C').isEmpty()) return QString();
  return ToHostPath(WindowsDir() + QStringLiteral("\\hakuro-registry.json"));
}

namespace registry {
namespace {

using host_file::Fd;
using host_file::Native;

// The stored tree; an empty one when the file does not exist yet.
std::optional<Tree> Read(const QString& path) {
  const Fd file(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
  if (file.fd < 0) return errno == ENOENT ? std::optional<Tree>(Tree()) : std::nullopt;
  QByteArray bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return Tree::FromJson(bytes);
    bytes.append(buffer, n);
  }
}

// Replaces the file through the file layer's one routine (written beside it,
// synced, renamed over it), so a reader sees the old file or the whole new
// one and a full disk leaves the old one.
bool Write(const QString& path, const QByteArray& bytes) {
  try {
    WriteWholeHostFile(path, bytes);
    return true;
  } catch (const RunError&) {
    return false;
  }
}

// The lock file beside `path`, locked exclusively (waiting for others).
int LockBeside(const QString& path) {
  const int fd = ::open(Native(path + QStringLiteral(".lock")).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd);
      return -1;
    }
  }
  return fd;
}

}  // namespace

std::optional<Tree> Load() {
  const QString path = RegistryFilePath();
  return path.isEmpty() ? std::nullopt : Read(path);
}

RegStatus Update(const std::function<RegStatus(Tree& tree, bool* changed)>& change) {
  const QString path = RegistryFilePath();
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return RegStatus::kStorageFailed;
  const Fd lock(LockBeside(path));
  if (lock.fd < 0) return RegStatus::kStorageFailed;
  std::optional<Tree> tree = Read(path);
  if (!tree) return RegStatus::kStorageFailed;
  bool changed = false;
  const RegStatus status = change(*tree, &changed);
  if (changed && !Write(path, tree->ToJson())) return RegStatus::kStorageFailed;
  return status;
}

}  // namespace registry
}  // namespace plat
