/*
 * Checks the fonts and the mouse pointer that the program asks for in Windows terms. The font
 * tests follow a Windows face name through DesignFont to the font Qt really picks, and a point
 * size to its pixel size. The pointer tests drive SetMousePointer and look at Qt's override
 * cursor, which the whole application shares, so their fixture puts the default back after each
 * test.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>

#include "platform/ui/fonts.h"
#include "platform/ui/mouse_pointer.h"

namespace plat {
namespace {

// The test main installs the substitutions, as the program does at start.
TEST(DesignFontTest, WindowsFacesResolveToTheIpaFonts) {
  struct Case {
    QString face;
    QStringList families;  // the font's names as fontconfig may report them
  };
  const Case cases[] = {
      {kPGothic, {"IPAPGothic", "IPA Pゴシック"}},
      {kGothic, {"IPAGothic", "IPAゴシック"}},
      {kMincho, {"IPAMincho", "IPA明朝"}},
      {kPMincho, {"IPAPMincho", "IPA P明朝"}},
  };
  const QStringList installed = QFontDatabase::families();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.toStdString());
    // Without this stop, a missing font would show up below only as a puzzling family mismatch,
    // since Qt silently substitutes another one.
    ASSERT_TRUE(installed.contains(c.families.front()))
        << c.families.front().toStdString()
        << " is not installed: the IPA fonts are a dependency (tools/install-deps.sh)";
    // 11.25 points at 96 dots per inch are 11.25 * 96 / 72 = 15 pixels.
    const QFont font = DesignFont(c.face, 11.25, true);
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_TRUE(font.bold());
    // QFont holds only what was requested; QFontInfo tells which font was matched, so the
    // substitution shows up here.
    const QFontInfo info(font);
    EXPECT_TRUE(c.families.contains(info.family())) << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 15);
  }
}

TEST(DesignFontTest, PointsAreTakenAtNinetySixDotsPerInch) {
  struct Case {
    double points;
    int pixels;
  };
  // Each size gives a whole number of pixels, e.g. 14.25 * 96 / 72 = 19, so no rounding rule is
  // tested.
  const Case cases[] = {{9, 12}, {10.5, 14}, {12, 16}, {14.25, 19}, {26.25, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(DesignFont(kPGothic, c.points).pixelSize(), c.pixels);
  }
}

class MousePointerTest : public ::testing::Test {
 protected:
  void TearDown() override { SetMousePointer(MousePointer::kDefault); }
  static bool waiting() {
    // Qt returns null when no override cursor is set, hence the check before shape() is read.
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
  }
};

TEST_F(MousePointerTest, HourglassSetsAndDefaultRemovesTheWaitCursor) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetMousePointer(MousePointer::kHourglass);
  EXPECT_TRUE(waiting());
  EXPECT_EQ(CurrentMousePointer(), MousePointer::kHourglass);
  SetMousePointer(MousePointer::kDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(CurrentMousePointer(), MousePointer::kDefault);
}

// The program sets the hourglass again inside routines that already set it,
// then restores the default once.
TEST_F(MousePointerTest, RepeatedSettingsDoNotStack) {
  SetMousePointer(MousePointer::kHourglass);
  SetMousePointer(MousePointer::kHourglass);
  // Qt keeps override cursors on a stack. Had the second hourglass pushed another one, this single
  // default would leave a wait cursor behind.
  SetMousePointer(MousePointer::kDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // A default with nothing left to remove must do no harm, and the hourglass must still work
  // afterwards.
  SetMousePointer(MousePointer::kDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  SetMousePointer(MousePointer::kHourglass);
  EXPECT_TRUE(waiting());
}

}  // namespace
}  // namespace plat
