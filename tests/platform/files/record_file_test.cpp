#include "platform/files/record_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <limits>

#include "tests/platform/files/drive_c_test.h"

#include "tests/support/qt_print.h"

namespace plat {
namespace {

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

TEST_F(RecordFileTest, RefusesReadOnlyFilesAndFolders) {
  if (::geteuid() == 0) GTEST_SKIP() << "root is not held back by permissions";
  tmp_.write("c/data/ro.dat", "x");
  QFile::setPermissions(Host("data/ro.dat"), QFile::ReadOwner);
  QDir().mkpath(Host("ro"));
  QFile::setPermissions(Host("ro"), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_EQ(ErrorOf([] { OpenRandom(1, "C:\\data\\ro.dat", kLen); }), err::kPathFileAccess);
  EXPECT_EQ(ErrorOf([] { OpenRandom(1, "C:\\ro\\new.dat", kLen); }), err::kPathFileAccess);
  EXPECT_FALSE(IsFileOpen(1));
  QFile::setPermissions(Host("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace plat
