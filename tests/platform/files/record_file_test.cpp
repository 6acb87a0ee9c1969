#include "platform/files/record_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <limits>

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

// Bytes that differ at every position, so a read from the wrong offset shows.
QByteArray Pattern(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) bytes[i] = char(i % 251 + 1);
  return bytes;
}

using RecordFileTest = DriveCTest;

TEST_F(RecordFileTest, FreeFileGivesTheLowestUnusedNumber) {
  EXPECT_EQ(FreeFile(), 1);
  for (qint16 n = 1; n <= 3; ++n) OpenRandom(n, "C:\\data\\a.dat", kLen);
  EXPECT_EQ(FreeFile(), 4);
  CloseFile(2);
  EXPECT_FALSE(IsFileOpen(2));
  EXPECT_EQ(FreeFile(), 2);
  CloseFile(2);  // an unused number does nothing
  for (int left = kMaxFileNumber - 2; left > 0; --left) {
    OpenRandom(FreeFile(), "C:\\data\\a.dat", kLen);
  }
  EXPECT_TRUE(IsFileOpen(2) && IsFileOpen(kMaxFileNumber));
  EXPECT_EQ(ErrorOf([] { FreeFile(); }), err::kTooManyFiles);
  CloseFile(300);
  EXPECT_EQ(FreeFile(), 300);
  CloseAllFiles();
  EXPECT_EQ(FreeFile(), 1);
  EXPECT_FALSE(IsFileOpen(kMaxFileNumber));
}

TEST_F(RecordFileTest, ReadsWholeShortAndMissingRecords) {
  const QByteArray content = Pattern(2 * kLen + kLen / 2);  // the third record cut in half
  tmp_.write("c/data/Score.DAT", content);
  OpenRandom(1, "c:\\DATA\\score.dat", kLen);  // found whatever the case
  const struct {
    qint32 first, count;
    qint64 offset, size;
  } cases[] = {
      {1, 1, 0, kLen},
      {2, 1, kLen, kLen},
      {3, 1, 2 * kLen, kLen / 2},
      {4, 1, 0, 0},
      {100000, 1, 0, 0},
      {1, 3, 0, content.size()},
      {2, std::numeric_limits<qint32>::max(), kLen, content.size() - kLen},
      {1, 0, 0, 0},
      {std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max(), 0, 0},
  };
  for (const auto& c : cases) {
    const QByteArray want = content.mid(c.offset, c.size);
    EXPECT_EQ(GetRecords(1, c.first, c.count), want) << c.first << " x " << c.count;
    if (c.count == 1) {
      EXPECT_EQ(GetRecord(1, c.first), want) << c.first;
    }
  }
}

TEST_F(RecordFileTest, PutRecordPadsCutsAndGrowsTheFile) {
  OpenRandom(7, "C:\\data\\new.dat", kLen);  // created empty
  EXPECT_EQ(FileLength(7), 0);
  PutRecord(7, 1, "abc");
  PutRecord(7, 2, Pattern(kLen + 10));
  EXPECT_EQ(GetRecord(7, 1), QByteArray("abc") + QByteArray(kLen - 3, '\0'));
  EXPECT_EQ(GetRecord(7, 2), Pattern(kLen));
  PutRecord(7, 5, Pattern(kLen));
  EXPECT_EQ(FileLength(7), 5 * kLen);
  EXPECT_EQ(GetRecords(7, 3, 2), QByteArray(2 * kLen, '\0'));
  PutRecord(7, 1, QByteArray());  // rewrites in place as zeros
  EXPECT_EQ(GetRecord(7, 1), QByteArray(kLen, '\0'));
  CloseFile(7);
  EXPECT_EQ(tmp_.read("c/data/new.dat").mid(4 * kLen), Pattern(kLen));
}

TEST_F(RecordFileTest, RecordCountRoundsHalvesToEven) {
  const struct {
    qint64 length;
    int recordLength;
    qint32 count;
  } cases[] = {
      {0, 58, 0},
      {29, 58, 0},
      {30, 58, 1},
      {58, 58, 1},
      {87, 58, 2},
      {145, 58, 2},
      {203, 58, 4},
      {116, 58, 2},
      {777 + 388, 777, 1},
      {777 + 389, 777, 2},
      {3 * 777 + 388, 777, 3},
      {1LL << 40, 1, std::numeric_limits<qint32>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordCountOf(c.length, c.recordLength), c.count)
        << c.length << "/" << c.recordLength;
  }
  tmp_.write("c/data/s.dat", Pattern(203));
  OpenRandom(1, "C:\\data\\s.dat", kLen);
  EXPECT_EQ(FileLength(1), 203);
  EXPECT_EQ(RecordCount(1), 4);
}

TEST_F(RecordFileTest, RefusesBadNumbersPathsAndRecords) {
  tmp_.write("c/data/a.dat", Pattern(kLen));
  OpenRandom(1, "C:\\data\\a.dat", kLen);
  const struct {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"number 0", [] { OpenRandom(0, "C:\\data\\b.dat", kLen); }, err::kBadFileNameOrNumber},
      {"number 512", [] { OpenRandom(512, "C:\\data\\b.dat", kLen); }, err::kBadFileNameOrNumber},
      {"get unused", [] { GetRecord(2, 1); }, err::kBadFileNameOrNumber},
      {"put -1", [] { PutRecord(-1, 1, "x"); }, err::kBadFileNameOrNumber},
      {"length unused", [] { FileLength(511); }, err::kBadFileNameOrNumber},
      {"count unused", [] { RecordCount(2); }, err::kBadFileNameOrNumber},
      {"number in use", [] { OpenRandom(1, "C:\\data\\b.dat", kLen); }, err::kFileAlreadyOpen},
      {"missing folder", [] { OpenRandom(2, "C:\\nothere\\b.dat", kLen); }, err::kPathNotFound},
      {"file as folder", [] { OpenRandom(2, "C:\\data\\a.dat\\b", kLen); }, err::kPathNotFound},
      {"unmapped drive", [] { OpenRandom(2, "Q:\\b.dat", kLen); }, err::kPathNotFound},
      {"folder as file", [] { OpenRandom(2, "C:\\DATA", kLen); }, err::kPathFileAccess},
      {"drive root", [] { OpenRandom(2, "C:\\", kLen); }, err::kPathFileAccess},
      {"record length 0", [] { OpenRandom(2, "C:\\data\\b.dat", 0); }, err::kBadRecordLength},
      {"get record 0", [] { GetRecord(1, 0); }, err::kBadRecordNumber},
      {"put record -1", [] { PutRecord(1, -1, "x"); }, err::kBadRecordNumber},
      {"get records from 0", [] { GetRecords(1, 0, 1); }, err::kBadRecordNumber},
      {"negative count", [] { GetRecords(1, 1, -1); }, err::kBadCall},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.number) << c.what;
  EXPECT_FALSE(IsFileOpen(2));  // a refused open leaves its number free
  EXPECT_EQ(GetRecord(1, 1), Pattern(kLen));
  EXPECT_FALSE(QFile::exists(Host("data/b.dat")));
}

// Permission bits hold back an ordinary user, so the body runs as one.
TEST_F(RecordFileTest, RefusesReadOnlyFilesAndFolders) {
  tmp_.write("c/data/ro.dat", "x");
  tmp_.write("c/ro/rw.dat", Pattern(kLen));
  const int code = testing_support::RunUnprivileged(tmp_.path(), [this] {
    QFile::setPermissions(Host("data/ro.dat"), QFile::ReadOwner);
    QFile::setPermissions(Host("ro"), QFile::ReadOwner | QFile::ExeOwner);
    if (ErrorOf([] { OpenRandom(1, "C:\\data\\ro.dat", kLen); }) != err::kPathFileAccess) return 1;
    if (ErrorOf([] { OpenRandom(1, "C:\\ro\\new.dat", kLen); }) != err::kPathFileAccess) return 2;
    if (IsFileOpen(1)) return 3;
    // A writable file in a folder that is not still takes its records.
    OpenRandom(1, "C:\\ro\\rw.dat", kLen);
    PutRecord(1, 2, Pattern(kLen));
    CloseFile(1);
    QFile::setPermissions(Host("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tmp_.read("c/ro/rw.dat"), Pattern(kLen) + Pattern(kLen));
  EXPECT_FALSE(QFile::exists(Host("ro/new.dat")));
}

// Records of 100 bytes in a file of 40 whole records (and half of a 41st):
// a write of record 41 reaches the size limit of 4096 bytes part way through.
struct CutCase {
  const char* what;
  int length;
  FileShare share;
};
constexpr CutCase kCutCases[] = {
    {"append", 4000, FileShare::kNone},
    {"over the half record", 4050, FileShare::kNone},
    {"append under the write lock", 4000, FileShare::kWriteLock},
};
constexpr int kCutLen = 100;
constexpr long kCutLimit = 4096;

QStringList HiddenEntries(const QString& folder) {
  const QStringList all = QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::System);
  return all.filter(QRegularExpression("^\\."));
}

// Writes record 41 of the file in a child that dies when the write reaches
// the size limit.
int KilledWritingRecord41(FileShare share) {
  return testing_support::RunWithFileSizeLimit(kCutLimit, testing_support::AtLimit::kDie, [share] {
    OpenRandom(1, "C:\\data\\r.dat", kCutLen, share);
    PutRecord(1, 41, QByteArray(kCutLen, 'N'));
    return 0;
  });
}

// Killed in the middle of a record, a write is undone by whatever opens or
// writes the file next, and nothing is left beside it.
TEST_F(RecordFileTest, KilledWriteIsUndoneByTheNextOpenOrWrite) {
  for (const CutCase& c : kCutCases) {
    for (const bool reopen : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (reopen ? ", opened again" : ", written"));
      const QByteArray before = Pattern(c.length);
      tmp_.write("c/data/r.dat", before);
      if (!reopen) OpenRandom(2, "C:\\data\\r.dat", kCutLen);  // open before the kill
      ASSERT_EQ(KilledWritingRecord41(c.share), -1) << "the write did not reach the limit";
      QByteArray after = before;
      if (reopen) {
        OpenRandom(2, "C:\\data\\r.dat", kCutLen, c.share);
      } else {
        PutRecord(2, 1, QByteArray(kCutLen, 'W'));
        after.replace(0, kCutLen, QByteArray(kCutLen, 'W'));
      }
      CloseFile(2);
      EXPECT_EQ(tmp_.read("c/data/r.dat"), after);
      EXPECT_EQ(HiddenEntries(Host("data")), QStringList());
    }
  }
}

// A file replaced by a rename (as a delete in another copy does) or removed
// after it was opened takes no more records: they would go nowhere.
TEST_F(RecordFileTest, WritesIntoAReplacedOrRemovedFileAreRefused) {
  const struct {
    const char* what;
    std::function<void()> change;
    bool exists;
  } cases[] = {
      {"replaced", [] { WriteWholeFile("C:\\data\\a.dat", "new"); }, true},
      {"removed", [] { DeleteFile("C:\\data\\a.dat"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tmp_.write("c/data/a.dat", Pattern(kLen));
    OpenRandom(1, "C:\\data\\a.dat", kLen);
    c.change();
    try {
      PutRecord(1, 1, "x");
      ADD_FAILURE() << "written";
    } catch (const RunError& e) {
      EXPECT_EQ(e.number(), err::kPathFileAccess);
      EXPECT_TRUE(e.description().contains(QStringLiteral("置き換えられたか削除されました")));
    }
    EXPECT_EQ(ErrorOf([] { CheckNotReplaced(1); }), err::kPathFileAccess);
    CloseFile(1);
    EXPECT_EQ(QFile::exists(Host("data/a.dat")), c.exists);
    if (c.exists) {
      EXPECT_EQ(tmp_.read("c/data/a.dat"), "new");
    }
  }
}

// A reader that takes no lock sees the records of finished writes only:
// not one being written under another program's lock, nor one cut short.
TEST_F(RecordFileTest, CommittedReaderSeesOnlyFinishedWrites) {
  tmp_.write("c/data/r.dat", Pattern(4000));
  ASSERT_EQ(KilledWritingRecord41(FileShare::kWriteLock), -1);
  ASSERT_EQ(QFileInfo(Host("data/r.dat")).size(), qint64(kCutLimit));  // torn, not yet undone
  OpenRandom(1, "C:\\data\\r.dat", kCutLen, FileShare::kReadCommitted);
  EXPECT_EQ(FileLength(1), 4000);
  EXPECT_EQ(RecordCount(1), 40);
  EXPECT_EQ(GetRecords(1, 40, 5), Pattern(4000).right(kCutLen));
  EXPECT_EQ(GetRecord(1, 41), QByteArray());
  EXPECT_EQ(ErrorOf([] { PutRecord(1, 41, "x"); }), err::kBadFileMode);
  // A save in another program is not kept out by the reader, and the reader
  // keeps the length it found when it opened.
  EXPECT_EQ(WaitChild(ForkChild([] {
              OpenRandom(1, "C:\\data\\r.dat", kCutLen, FileShare::kWriteLock);
              PutRecord(1, 41, QByteArray(kCutLen, 'N'));
              CloseFile(1);
              return 0;
            })),
            0);
  EXPECT_EQ(RecordCount(1), 40);
  CloseFile(1);
  // Nor is a reader kept out by another program's write lock.
  OpenRandom(2, "C:\\data\\r.dat", kCutLen, FileShare::kWriteLock);
  EXPECT_EQ(WaitChild(ForkChild([] {
              OpenRandom(1, "C:\\data\\r.dat", kCutLen, FileShare::kReadCommitted);
              return GetRecord(1, 41) == QByteArray(kCutLen, 'N') ? 0 : 1;
            })),
            0);
}

}  // namespace
}  // namespace plat
