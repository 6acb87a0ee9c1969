#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QFile>

#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/child_process.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace plat {
namespace {

using testing_support::DriveCTest;
using testing_support::ErrorOf;
using testing_support::ForkChild;
using testing_support::WaitChild;

constexpr int kLen = 58;
constexpr const char* kPath = "C:\\data\\shared.dat";

// One-way notes between this process and a forked child.
class Pipe {
 public:
  Pipe() {
    if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Pipe() {
    for (int fd : fds_) {
      if (fd >= 0) ::close(fd);
    }
  }
  void Send(char note) { [[maybe_unused]] const ssize_t n = ::write(fds_[1], &note, 1); }
  // The next note, or 0 when none comes within ten seconds.
  char Receive() {
    pollfd p = {fds_[0], POLLIN, 0};
    char note = 0;
    return ::poll(&p, 1, 10000) == 1 && ::read(fds_[0], &note, 1) == 1 ? note : 0;
  }

 private:
  int fds_[2];
};

// The run-time number of an open of `path` in another process (0 when it succeeds).
int OpenInChild(const char* path, FileShare share) {
  return WaitChild(ForkChild([&] {
    const int number = ErrorOf([&] { OpenRandom(FreeFile(), path, kLen, share); });
    CloseAllFiles();
    return number;
  }));
}

// The number of an open here, closed again at once.
int OpenHere(const char* path, FileShare share) {
  const qint16 n = FreeFile();
  const int number = ErrorOf([&] { OpenRandom(n, path, kLen, share); });
  CloseFile(n);
  return number;
}

using LockTest = DriveCTest;

TEST_F(LockTest, LockHeldByAnotherProcessRefusesUntilClosed) {
  const struct {
    FileShare held;
    int none, readShared, writeLock;  // what opens here get while it is held
  } cases[] = {
      {FileShare::kWriteLock, 0, err::kPermissionDenied, err::kPermissionDenied},
      {FileShare::kReadShared, 0, 0, err::kPermissionDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.held));
    Pipe toChild, toParent;
    const pid_t child = ForkChild([&] {
      const qint16 n = FreeFile();
      const int number = ErrorOf([&] { OpenRandom(n, kPath, kLen, c.held); });
      toParent.Send(number == 0 ? 'l' : 'e');
      if (number != 0 || toChild.Receive() != 'r') return 1;
      CloseFile(n);
      toParent.Send('c');
      toChild.Receive();  // stays alive: the close, not the exit, must release it
      return 0;
    });
    ASSERT_EQ(toParent.Receive(), 'l');
    EXPECT_EQ(OpenHere(kPath, FileShare::kNone), c.none);
    EXPECT_EQ(OpenHere(kPath, FileShare::kReadShared), c.readShared);
    EXPECT_EQ(OpenHere(kPath, FileShare::kWriteLock), c.writeLock);
    toChild.Send('r');
    EXPECT_EQ(toParent.Receive(), 'c');
    EXPECT_EQ(OpenHere(kPath, FileShare::kWriteLock), 0);
    toChild.Send('q');
    EXPECT_EQ(WaitChild(child), 0);
  }
}

TEST_F(LockTest, LocksHeldHereRefuseOtherProcessesUntilCloseAll) {
  OpenRandom(1, kPath, kLen, FileShare::kWriteLock);
  OpenRandom(2, "C:\\data\\other.dat", kLen, FileShare::kReadShared);
  EXPECT_EQ(OpenInChild(kPath, FileShare::kReadShared), err::kPermissionDenied);
  EXPECT_EQ(OpenInChild("C:\\data\\other.dat", FileShare::kWriteLock), err::kPermissionDenied);
  EXPECT_EQ(OpenInChild("C:\\data\\other.dat", FileShare::kReadShared), 0);
  CloseAllFiles();
  EXPECT_EQ(OpenInChild(kPath, FileShare::kWriteLock), 0);
  EXPECT_EQ(OpenInChild("C:\\data\\other.dat", FileShare::kWriteLock), 0);
}

// Two opens in this program exclude each other as two programs do; a write
// lock on a file already open here is refused as already open, also under a
// hard link's name.
TEST_F(LockTest, TwoOpensInThisProgram) {
  OpenHere(kPath, FileShare::kNone);
  ASSERT_EQ(::link(QFile::encodeName(Host("data/shared.dat")).constData(),
                   QFile::encodeName(Host("data/alias.dat")).constData()),
            0);
  const struct {
    FileShare first, second;
    int number;
  } cases[] = {
      {FileShare::kNone, FileShare::kWriteLock, err::kFileAlreadyOpen},
      {FileShare::kReadShared, FileShare::kWriteLock, err::kFileAlreadyOpen},
      {FileShare::kWriteLock, FileShare::kWriteLock, err::kFileAlreadyOpen},
      {FileShare::kWriteLock, FileShare::kReadShared, err::kPermissionDenied},
      {FileShare::kWriteLock, FileShare::kNone, 0},
      {FileShare::kReadShared, FileShare::kReadShared, 0},
      {FileShare::kNone, FileShare::kReadShared, 0},
  };
  for (const char* second : {"C:\\DATA\\Shared.dat", "C:\\data\\alias.dat"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << second << " " << int(c.first) << "/" << int(c.second));
      OpenRandom(1, kPath, kLen, c.first);
      EXPECT_EQ(ErrorOf([&] { OpenRandom(2, second, kLen, c.second); }), c.number);
      EXPECT_EQ(IsFileOpen(2), c.number == 0);
      CloseFile(1);
      CloseFile(2);
      EXPECT_EQ(OpenHere(second, FileShare::kWriteLock), 0);
    }
  }
}

}  // namespace
}  // namespace plat
