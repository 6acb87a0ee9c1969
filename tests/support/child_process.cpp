/*
 * Runs test code in forked children and turns the way they end into a number. ForkChild starts the
 * body and WaitChild collects its exit code. The two Run functions join them and put a setup step
 * before the body, inside the child, so the parent keeps its own limits and rights.
 */
#include "tests/support/child_process.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <cstdio>

#include "platform/files/record_file.h"

namespace testing_support {
namespace {

bool Chown(const QString& hostPath) {
  // Changes a link itself, not its target, so a link in the tree does not hand over a file outside
  // it.
  return ::lchown(QFile::encodeName(hostPath).constData(), kUnprivilegedUid, kUnprivilegedGid) == 0;
}

bool ChownTree(const QString& hostFolder) {
  if (!Chown(hostFolder)) return false;
  QDirIterator it(hostFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    if (!Chown(it.next())) return false;
  }
  return true;
}

bool DropRoot() {
  // The user goes last: after setuid the process no longer has the right to change its groups.
  return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedGid) == 0 &&
         ::setuid(kUnprivilegedUid) == 0 && ::geteuid() == kUnprivilegedUid;
}

}  // namespace

pid_t ForkChild(const std::function<int()>& body) {
  // Empties the stdio buffers, or the child would inherit pending output and could print it again.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 99;
    try {
      plat::CloseAllFiles();
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  return pid;
}

int WaitChild(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunWithFileSizeLimit(long limit, AtLimit atLimit, const std::function<int()>& body) {
  return WaitChild(ForkChild([&] {
    const rlimit noCore = {0, 0};
    const rlimit size = {rlim_t(limit), rlim_t(limit)};
    // SIGXFSZ dumps core by default, hence the core limit of zero.
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0) return 90;
    ::signal(SIGXFSZ, atLimit == AtLimit::kDie ? SIG_DFL : SIG_IGN);
    return body();
  }));
}

int RunUnprivileged(const QString& ownedHostFolder, const std::function<int()>& body) {
  return WaitChild(ForkChild([&] {
    if (::geteuid() == 0 && !(ChownTree(ownedHostFolder) && DropRoot())) return 98;
    return body();
  }));
}

}  // namespace testing_support
