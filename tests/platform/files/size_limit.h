#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <functional>

#include "tests/support/child_process.h"

namespace testing_support {

// What a child does when a write reaches its file size limit.
enum class AtLimit {
  kFail,  // the write fails, as on a full disk
  kDie,   // the child dies right there, in the middle of the write, as if killed
};

// Runs `body` in a forked child whose files cannot grow past `limit` bytes.
// Gives the body's exit code, or -1 when the child died.
inline int RunWithFileSizeLimit(rlim_t limit, AtLimit atLimit, const std::function<int()>& body) {
  return WaitChild(ForkChild([&] {
    const rlimit noCore = {0, 0};
    const rlimit size = {limit, limit};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0) return 90;
    ::signal(SIGXFSZ, atLimit == AtLimit::kDie ? SIG_DFL : SIG_IGN);
    return body();
  }));
}

}  // namespace testing_support
