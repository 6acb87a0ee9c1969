#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>

// Forked children for tests that need a second process: lock holders, file
// size limits, kills, and runs without root's rights.
namespace testing_support {

// Runs `body` in a forked child and gives its pid. The child ends with the
// body's result (99 when it throws) and never returns into the test framework.
// It first drops the file numbers it inherits: they share the parent's opens,
// and closing its copies leaves the parent's locks in place.
pid_t ForkChild(const std::function<int()>& body);

// The exit code of a child, -1 when it did not end normally.
int WaitChild(pid_t pid);

// What a child does when a write reaches its file size limit.
enum class AtLimit {
  kFail,  // the write fails with EFBIG, as on a full disk
  kDie,   // the child dies right there, in the middle of the write, as if killed
};

// Runs `body` in a forked child whose files cannot grow past `limit` bytes
// and gives its exit code: -1 when it died, 90 when the limit could not be set.
int RunWithFileSizeLimit(long limit, AtLimit atLimit, const std::function<int()>& body);
inline int RunWithFileSizeLimit(long limit, const std::function<int()>& body) {
  return RunWithFileSizeLimit(limit, AtLimit::kFail, body);
}

// The user a root test drops to (nobody).
inline constexpr uid_t kUnprivilegedUid = 65534;
inline constexpr gid_t kUnprivilegedGid = 65534;

// Runs `body` in a child as an ordinary user and gives its exit code. As
// root, the child first hands the tree under `ownedHostFolder` to that user,
// then drops root's rights, so that permission bits hold it back as they hold
// back any user; as anyone else it only forks. 98: the rights could not be
// dropped.
int RunUnprivileged(const QString& ownedHostFolder, const std::function<int()>& body);

}  // namespace testing_support
