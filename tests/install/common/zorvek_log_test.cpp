#include "install/common/CZorvekLog.h"

#include <gtest/gtest.h>

#include "install/common/zorvek_log_record.h"
#include "platform/error/run_error.h"
#include "platform/files/binary_record.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace {

using testing_support::ErrorOf;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

void ExpectSame(const ZorvekLogRecord& a, const ZorvekLogRecord& b) {
  EXPECT_EQ(a.File, b.File);
  EXPECT_EQ(a.FNum, b.FNum);
  EXPECT_EQ(a.Menu, b.Menu);
  EXPECT_EQ(a.MNum, b.MNum);
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.RegKey, b.RegKey);
}

// The number a decode of `bytes` throws, 0 when it succeeds.
int DecodeError(const QByteArray& bytes, QString* description = nullptr) {
  const auto error =
      testing_support::RunErrorOf([&] { DecodeZorvekLog(bytes, QStringLiteral("Zorvek.log")); });
  if (error && description) *description = error->description();
  return error ? error->number() : 0;
}

// Two files and one shortcut; half-width kana and the trail byte 0x5C of ソ and 表.
const QByteArray kFullLog =
    Hex("01000200000000000000"        // File: one dimension, 2 elements from 0
        "0b00433a5c415c835c2e747874"  // C:\A\ソ.txt
        "0500433a5cb6c5"              // C:\ｶﾅ
        "0100"                        // FNum 1
        "01000100000000000000"        // Menu: one dimension, 1 element from 0
        "0b00bdc0b0c45c835c2e6c6e6b"  // ｽﾀｰﾄ\ソ.lnk
        "0000"                        // MNum 0
        "0200955c"                    // Title 表
        "060053616d706c65");          // RegKey Sample

TEST(ZorvekLogRecordTest, EmptyAndFullLogsAreByteExact) {
  CZorvekLog empty;
  EXPECT_EQ(empty.FNum(), -1);
  EXPECT_EQ(empty.MNum(), -1);
  EXPECT_EQ(EncodeZorvekLog(empty.LogData()), Hex("0000ffff0000ffff00000000"));
  ExpectSame(DecodeZorvekLog(Hex("0000ffff0000ffff00000000")), empty.LogData());

  CZorvekLog log;
  log.PlusFile("C:\\A\\ソ.txt");
  log.PlusFile("C:\\ｶﾅ");
  log.PlusMenu("ｽﾀｰﾄ\\ソ.lnk");
  log.SetTitle("表");
  log.SetRegKey("Sample");
  EXPECT_EQ(EncodeZorvekLog(log.LogData()), kFullLog);
  ExpectSame(DecodeZorvekLog(kFullLog), log.LogData());
  // Bytes after the record are not part of it.
  ExpectSame(DecodeZorvekLog(kFullLog + "junk"), log.LogData());
}

TEST(ZorvekLogRecordTest, AppendingGrowsByOneAndIndexesAreChecked) {
  CZorvekLog log;
  for (const char* path : {"C:\\a", "C:\\b", "C:\\c"}) log.PlusFile(path);
  EXPECT_EQ(log.FNum(), 2);
  EXPECT_EQ(log.LogData().File, (QStringList{"C:\\a", "C:\\b", "C:\\c"}));
  EXPECT_EQ(log.File(2), "C:\\c");
  for (const qint16 bad : {qint16(-1), qint16(3)}) {
    EXPECT_EQ(ErrorOf([&] { log.File(bad); }), plat::err::kSubscript) << bad;
    EXPECT_EQ(ErrorOf([&] { log.Menu(bad); }), plat::err::kSubscript) << bad;
  }
  EXPECT_EQ(ErrorOf([&] { log.Menu(0); }), plat::err::kSubscript);
  // A count written lower keeps only the entries up to it.
  log.SetFNum(0);
  log.PlusFile("C:\\d");
  EXPECT_EQ(log.LogData().File, (QStringList{"C:\\a", "C:\\d"}));
  EXPECT_EQ(log.FilesInUse(), (QStringList{"C:\\a", "C:\\d"}));
  log.SetFNum(0);
  EXPECT_EQ(log.FilesInUse(), QStringList{"C:\\a"});  // only the entries up to the count
  log.SetFNum(2);
  EXPECT_EQ(ErrorOf([&] { log.FilesInUse(); }), plat::err::kSubscript);
  EXPECT_TRUE(log.MenusInUse().isEmpty());
  log.SetMNum(-5);
  EXPECT_TRUE(log.MenusInUse().isEmpty());  // below 0: nothing to walk
  EXPECT_EQ(ErrorOf([&] { log.PlusMenu("x"); }), plat::err::kSubscript);
  EXPECT_EQ(log.MNum(), -5);
  log.SetMNum(32767);
  EXPECT_EQ(ErrorOf([&] { log.PlusMenu("x"); }), plat::err::kOverflow);
  EXPECT_EQ(log.MNum(), 32767);
}

TEST(ZorvekLogRecordTest, ALogCutShortAnywhereIsRefused) {
  for (qsizetype size = 0; size < kFullLog.size(); ++size) {
    QString description;
    EXPECT_EQ(DecodeError(kFullLog.left(size), &description), plat::err::kInputPastEnd) << size;
    EXPECT_TRUE(description.contains("Zorvek.log")) << description.toStdString();
  }
}

TEST(ZorvekLogRecordTest, DamagedCountsAndDescriptorsAreRefused) {
  const struct {
    const char* hex;
    int number;
  } cases[] = {
      {"0100ffffff7f00000000", plat::err::kInputPastEnd},  // 2^31 - 1 files, no bytes
      {"0100ffffffff00000000", plat::kBadFileFormat},      // negative element count
      {"0200010000000000000001000000000000000000", plat::kBadFileFormat},  // two dimensions
      {"ffff", plat::kBadFileFormat},                                      // dimension count -1
      {"0100010000000100000000000000ffff00000000", plat::kBadFileFormat},  // lower bound 1
      {"0000ff7f0000ffff00000000", plat::kBadFileFormat},                  // FNum 32767, no file
      {"0000feff0000ffff00000000", plat::kBadFileFormat},                  // FNum -2
      {"01000100000000000000000001000000ffff00000000", plat::kBadFileFormat},  // FNum 1 of 1
      {"0000ffff00000000", plat::kBadFileFormat},  // MNum 0, no shortcut
  };
  for (const auto& c : cases) {
    QString description;
    EXPECT_EQ(DecodeError(Hex(c.hex), &description), c.number) << c.hex;
    EXPECT_FALSE(description.isEmpty());
  }
  // A log with more elements than its count is read; the extra ones are unused.
  const ZorvekLogRecord extra =
      DecodeZorvekLog(Hex("0100020000000000000000000000ffff0000ffff00000000"));
  EXPECT_EQ(extra.File.size(), 2);
  EXPECT_EQ(extra.FNum, -1);
}

}  // namespace
