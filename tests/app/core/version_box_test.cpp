/*
 * Checks the version box and the reading of the versions it shows. The versions come from a block
 * inside the program file, which the tests place under the name "hakuro" in their own folder,
 * either as a copy of the running test program or as a small crafted ELF file. showBox opens the
 * box modally; the hook copies its labels and size into the fixture and presses its button, and
 * the test compares the copies afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "app/core/FrmVer.h"
#include "app/core/tavix01.h"
#include "app/core/version_box.h"
#include "platform/files/win_path.h"
#include "tests/app/core/app_fixture.h"
#include "tests/platform/version/elf_builder.h"

namespace {

using testing_support::Block;
using testing_support::MakeElf;

class VersionBoxTest : public AppFixture {
 protected:
  void showBox() {
    FrmVer box;
    plat::ShowModal(box);
    // Asked while box still exists as an object, so 0 means that closing it unloaded the form.
    stillLoaded = plat::IsFormLoaded(QStringLiteral("FrmVer"));
  }

  ProgramVersions shown;
  QSize clientSize;
  qint16 stillLoaded = 0;
  // Reads the box and closes it as the user does.
  plat::ScopedModalHook hook_{[this](plat::Form& form) {
    auto& box = static_cast<FrmVer&>(form);
    shown = {box.Label1[10]->text(), box.Label1[11]->text()};
    clientSize = box.clientSize();
    // When HAKURO_GRAB_DIR is set, a picture of the box is saved there for looking at; without it,
    // nothing is written.
    const QString grabs = qEnvironmentVariable("HAKURO_GRAB_DIR");
    if (!grabs.isEmpty()) {
      box.show();
      box.grab().save(QDir(grabs).filePath(QStringLiteral("version_box.png")));
    }
    box.Command1->click();
  }};
};

TEST_F(VersionBoxTest, ShowsTheVersionsOfTheProgramFile) {
  // This test program carries the block the build puts in the program.
  ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                          dir.path(QStringLiteral("hakuro"))));
  showBox();
  EXPECT_EQ(shown.file, QStringLiteral("1.00.0"));
  EXPECT_EQ(shown.product, QStringLiteral("1.00.0"));
  EXPECT_EQ(clientSize, QSize(371, 304));
  EXPECT_EQ(stillLoaded, 0);
  EXPECT_TRUE(ui.asked().empty());
}

// The high and low halves of the first word give the first two parts, the second padded to two
// digits, and the whole second word gives the third. So 0x0002000A with 3 reads 2.10.3, 0x00010005
// with 0 reads 1.05.0, and a second word of 0x00010000 reads 65536, not split.
TEST_F(VersionBoxTest, VersionsOfCraftedFiles) {
  const struct {
    quint32 ms, ls, pms, pls;
    const char* file;
    const char* product;
  } cases[] = {
      {0x0002000A, 3, 0x00010005, 0, "2.10.3", "1.05.0"},
      {0x00010000, 0x00010000, 0x00010000, 11, "1.00.65536", "1.00.11"},
  };
  for (const auto& c : cases) {
    dir.write(QStringLiteral("hakuro"),
              MakeElf(true, ".hakuro_version", Block(c.ms, c.ls, c.pms, c.pls)));
    const ProgramVersions got = ReadProgramVersions(ProgramFilePath());
    EXPECT_EQ(got.file, c.file);
    EXPECT_EQ(got.product, c.product);
  }
}

TEST_F(VersionBoxTest, AFileWithoutABlockShowsErrorAndTheBoxIsStillSized) {
  const struct {
    const char* label;
    const char* name;
    QByteArray content;
  } cases[] = {
      {"missing", "other", "x"},
      {"another name", "hakuro.exe", MakeElf(true, ".hakuro_version", Block(1, 2, 3, 4))},
      {"no block", "hakuro", MakeElf(true, ".text", "code")},
  };
  for (const auto& c : cases) {
    // Removes the file of an earlier case, so that a missing or differently named file is really
    // tested as such.
    QFile::remove(dir.path(QStringLiteral("hakuro")));
    dir.write(QString::fromUtf8(c.name), c.content);
    showBox();
    EXPECT_EQ(shown.file, QStringLiteral("ｴﾗｰ")) << c.label;
    EXPECT_EQ(shown.product, QStringLiteral("ｴﾗｰ")) << c.label;
    EXPECT_EQ(clientSize, QSize(371, 304)) << c.label;
  }
  // A file without a block shows the error text in the labels and raises no message.
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(VersionBoxTest, ADamagedBlockIsReportedAndTheLabelsKeepTheirText) {
  QByteArray block = Block(0x10000, 0, 0x10000, 0);
  block[40] = 0;  // the signature
  dir.write(QStringLiteral("hakuro"), MakeElf(true, ".hakuro_version", block));
  showBox();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("ファイル形式が不正です。"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("hakuro"));
  EXPECT_EQ(ui.asked()[0].icon(), 0);
  // Unlike the case without a block, the labels are left as they were, not set to the error text.
  EXPECT_EQ(shown.file, QStringLiteral("0.00.0"));
  EXPECT_EQ(shown.product, QStringLiteral("0.00.0"));
  EXPECT_EQ(clientSize, QSize(371, 304));
}

TEST_F(VersionBoxTest, ControlsAndTheMenuItem) {
  // Turns the sound on, so that the click of the menu item can be checked below.
  gSoundMode = -1;
  FrmVer box;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  const struct {
    QWidget* control;
    QRect place;
  } cases[] = {
      {box.Image1, {0, 0, 400, 300}},      {box.Image2, {11, 22, 32, 32}},
      {box.Label1[0], {60, 12, 69, 21}},   {box.Label1[1], {57, 11, 50, 21}},
      {box.Label1[3], {58, 34, 288, 29}},  {box.Label1[2], {55, 33, 274, 29}},
      {box.Label7, {36, 108, 287, 5}},     {box.Label1[4], {92, 67, 121, 19}},
      {box.Label1[10], {216, 68, 68, 19}}, {box.Label1[9], {92, 89, 127, 19}},
      {box.Label1[11], {216, 89, 68, 19}}, {box.Command1, {300, 249, 60, 28}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.control->geometry(), c.place);
  EXPECT_TRUE(box.Label1[0]->font().italic());
  EXPECT_FALSE(box.Image1->pixmap().isNull());
  EXPECT_FALSE(box.Image2->pixmap().isNull());
  // The white captions lie over their shadows.
  const QObjectList order = box.client()->children();
  // Among sibling widgets, a later child is drawn over an earlier one, so the shadow must have the
  // lower index.
  EXPECT_LT(order.indexOf(box.Label1[0]), order.indexOf(box.Label1[1]));
  EXPECT_LT(order.indexOf(box.Label1[3]), order.indexOf(box.Label1[2]));

  tavix01 win;
  win.mnuHelpNo[3]->trigger();
  // No program file was put in the folder, so the box opened from the menu shows the error text.
  EXPECT_EQ(shown.file, QStringLiteral("ｴﾗｰ"));
  // One sound in all, although the hook also presses the button of the box.
  ASSERT_EQ(sound.played().size(), 1);
  EXPECT_TRUE(sound.played()[0].endsWith(QStringLiteral("click.sud")));
  win.discard();
}

}  // namespace
