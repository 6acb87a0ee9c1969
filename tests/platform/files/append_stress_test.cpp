// Eight processes append to one record file at once, each open taking the
// write lock and retrying when refused, as copies of the program sharing a
// score file do. Nothing may be lost, doubled or torn.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <random>
#include <vector>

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
constexpr int kChildren = 8;
constexpr int kPerChild = 200;
constexpr const char* kPath = "C:\\data\\stress.dat";

// "HK", child, sequence (little-endian), then filler tied to both: a record
// torn, shifted or mixed with another no longer equals Record(child, seq).
QByteArray Record(int child, int seq) {
  QByteArray r(kLen, Qt::Uninitialized);
  r[0] = 'H';
  r[1] = 'K';
  r[2] = char(child);
  r[3] = char(seq & 0xFF);
  r[4] = char(seq >> 8);
  for (int i = 5; i < kLen; ++i) r[i] = char(child * 31 + seq * 7 + i);
  return r;
}

// Appends this child's records; 0 when all went in, else the failing number.
int AppendAll(int child) {
  std::mt19937 random(std::random_device{}() ^ unsigned(::getpid()));
  std::uniform_int_distribution<int> pause(1000, 5000);  // microseconds
  // Each append is synced twice (its intent, then the record): on a busy
  // disk all of them take a while, and only a hang should fail here.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(100);
  for (int seq = 0; seq < kPerChild; ++seq) {
    const qint16 n = FreeFile();
    for (;;) {
      const int number = ErrorOf([&] { OpenRandom(n, kPath, kLen, FileShare::kWriteLock); });
      if (number == 0) break;
      if (number != err::kPermissionDenied) return number;
      if (std::chrono::steady_clock::now() > deadline) return 98;
      ::usleep(pause(random));
    }
    PutRecord(n, RecordCount(n) + 1, Record(child, seq));
    CloseFile(n);
  }
  return 0;
}

using AppendStressTest = DriveCTest;

TEST_F(AppendStressTest, ConcurrentLockedAppendsLoseNothing) {
  // The children wait at a gate that opens when its last writer closes, so
  // that all of them start together.
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  std::vector<pid_t> children;
  for (int child = 0; child < kChildren; ++child) {
    children.push_back(ForkChild([child, gate] {
      ::close(gate[1]);
      char c;
      while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
      }
      return AppendAll(child);
    }));
  }
  ::close(gate[1]);
  ::close(gate[0]);
  for (pid_t pid : children) EXPECT_EQ(WaitChild(pid), 0);

  OpenRandom(1, kPath, kLen);
  ASSERT_EQ(FileLength(1), qint64(kChildren) * kPerChild * kLen);
  const QByteArray all = GetRecords(1, 1, kChildren * kPerChild);
  std::array<int, kChildren> next = {};  // each child's records come in order
  for (int i = 0; i < kChildren * kPerChild; ++i) {
    const QByteArray r = all.mid(qsizetype(i) * kLen, kLen);
    const int child = quint8(r[2]);
    const int seq = quint8(r[3]) | quint8(r[4]) << 8;
    ASSERT_TRUE(child < kChildren && seq == next[child]) << "record " << i + 1;
    ASSERT_EQ(r, Record(child, seq)) << "record " << i + 1;
    ++next[child];
  }
  for (int count : next) EXPECT_EQ(count, kPerChild);
}

}  // namespace
}  // namespace plat
