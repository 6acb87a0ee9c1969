/*
 * Checks that version numbers can be read out of program files and turned into text. Crafted ELF
 * files go into the fixture's temporary folder, and its reader asks for the block's size, its
 * bytes and its root value in that order, each step using the one before. One test reads the
 * running test program instead, and the last checks the text form alone, without a file.
 */
#include "platform/version/version_info.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "platform/version/version_text.h"
#include "tests/platform/version/elf_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Block;
using testing_support::MakeElf;

class VersionInfoTest : public ::testing::Test {
 protected:
  QString file(const char* name, const QByteArray& content) {
    return dir.write(QString::fromUtf8(name), content);
  }
  // The fixed information of the file as the version box reads it, or null.
  std::optional<plat::FixedFileInfo> read(const QString& path) {
    // Size 0 means no block, so the query ends before any bytes are asked for; a failure at a
    // later step gives null too.
    const quint32 size = plat::GetFileVersionInfoSize(path);
    if (size == 0) return std::nullopt;
    QByteArray data;
    if (!plat::GetFileVersionInfo(path, size, data)) return std::nullopt;
    const std::optional<QByteArray> fixed = plat::VerQueryValue(data, QStringLiteral("\\"));
    if (!fixed) return std::nullopt;
    return plat::DecodeFixedFileInfo(*fixed);
  }
  testing_support::TempDir dir;
};

TEST_F(VersionInfoTest, VersionsReadBackFromCraftedFiles) {
  // Both layouts are tried because header fields and table entries lie at different offsets in 64-
  // and 32-bit files.
  for (bool wide : {true, false}) {
    const QString path =
        file("prog", MakeElf(wide, ".hakuro_version", Block(0x0002000A, 3, 0x00010005, 0x000B)));
    const auto info = read(path);
    ASSERT_TRUE(info) << (wide ? "64-bit" : "32-bit");
    EXPECT_EQ(info->dwFileVersionMS, 0x0002000Au);
    EXPECT_EQ(info->dwFileVersionLS, 3u);
    EXPECT_EQ(info->dwProductVersionMS, 0x00010005u);
    EXPECT_EQ(info->dwProductVersionLS, 0x000Bu);
  }
}

TEST_F(VersionInfoTest, FilesWithoutABlockHaveSizeZero) {
  // The longer name has one extra letter at its end, so a match on the beginning alone would fail
  // here. Cutting at 40 drops the section table's offset, which a 64-bit header holds at 0x28.
  const struct {
    const char* label;
    QByteArray content;
  } cases[] = {
      {"other section", MakeElf(true, ".data", Block(1, 2, 3, 4))},
      {"a longer name", MakeElf(true, ".hakuro_versions", Block(1, 2, 3, 4))},
      {"not a program", "just some text, not an ELF file at all........................"},
      {"empty", ""},
      {"header cut short", MakeElf(true, ".hakuro_version", Block(1, 2, 3, 4)).left(40)},
      {"section table cut off", MakeElf(true, ".hakuro_version", Block(1, 2, 3, 4)).left(200)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::GetFileVersionInfoSize(file("prog", c.content)), 0u) << c.label;
  }
  EXPECT_EQ(plat::GetFileVersionInfoSize(dir.path(QStringLiteral("missing"))), 0u);
}

TEST_F(VersionInfoTest, ADamagedBlockHasNoRoot) {
  const QByteArray good = Block(0x10000, 11, 0x10000, 11);
  auto damaged = [&](qsizetype at, char byte) {
    QByteArray b = good;
    b[at] = byte;
    return b;
  };
  const struct {
    const char* label;
    QByteArray block;
  } cases[] = {
      {"too short", good.left(60)},        {"length beyond its bytes", damaged(0, char(200))},
      {"value length", damaged(2, 40)},    {"another key", damaged(8, 'X')},
      {"wrong signature", damaged(40, 0)},
  };
  for (const auto& c : cases) {
    const QString path = file("prog", MakeElf(true, ".hakuro_version", c.block));
    const quint32 size = plat::GetFileVersionInfoSize(path);
    // The section is still found and its bytes still load; it is the query for the root that has
    // to notice the damage.
    ASSERT_GT(size, 0u) << c.label;
    QByteArray data;
    ASSERT_TRUE(plat::GetFileVersionInfo(path, size, data)) << c.label;
    EXPECT_FALSE(plat::VerQueryValue(data, QStringLiteral("\\"))) << c.label;
  }
  // The undamaged block does give its root, so the failures above come from the changed or missing
  // bytes.
  QByteArray data = good;
  EXPECT_TRUE(plat::VerQueryValue(data, QStringLiteral("\\")));
  EXPECT_FALSE(plat::VerQueryValue(data, QStringLiteral("\\StringFileInfo")));
}

TEST_F(VersionInfoTest, TheBuildPutsTheProjectVersionIntoTheProgramFile) {
  // This test program links the block as the program does.
  const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  const auto info = read(self);
  ASSERT_TRUE(info);
  // Major goes in the high half and minor in the low half: 1 and 5 give 0x00010005.
  const quint32 ms = TEST_VERSION_MAJOR << 16 | TEST_VERSION_MINOR;
  EXPECT_EQ(info->dwFileVersionMS, ms);
  EXPECT_EQ(info->dwProductVersionMS, ms);
  EXPECT_EQ(info->dwFileVersionLS >> 16, static_cast<quint32>(TEST_VERSION_PATCH));
}

TEST(VersionTextTest, MajorMinorAndBuild) {
  // The minor number has at least two digits (5 gives 05, 123 stays whole). The low number is
  // printed undivided as a signed 32-bit value, so 0x00010000 gives 65536 and 0xFFFFFFFF gives -1.
  const struct {
    quint32 ms, ls;
    const char* text;
  } cases[] = {
      {0x00010000, 0x0000000B, "1.00.11"}, {0x0002000A, 0x00000003, "2.10.3"},
      {0x00010005, 0x00000000, "1.05.0"},  {0x00010000, 0x00010000, "1.00.65536"},
      {0x0001007B, 0, "1.123.0"},          {0xFFFFFFFF, 0xFFFFFFFF, "65535.65535.-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::VersionText(c.ms, c.ls), c.text) << c.text;
}

}  // namespace
