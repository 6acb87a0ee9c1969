/*
 * Checks how a project's background is painted: which picture is loaded, which fills, copies and
 * stretches follow, and in what order. The tests set a mode keyword on a CKavriloProject and let
 * BackPaint draw on a recording window, whose text lines are compared with exact expectations.
 * That window answers size questions from a table, so no real picture is needed. A successful
 * paint ends with the two title captions, while a missing picture file raises an error before the
 * first call.
 */
#include <QFile>
#include <QSize>

#include "install/common/back_window.h"
#include "tests/install/common/install_test_support.h"

namespace install_test {
namespace {

// A background window that writes down what is drawn on it, one line per
// call; pictures take the size the test gives their file or built-in name.
class RecordingBackWindow : public BackWindow {
 public:
  explicit RecordingBackWindow(QSize client) : client_(client) {}

  QStringList calls;
  QMap<QString, QSize> sizes;  // by host path or built-in name

  QSize ClientSize() const override { return client_; }
  // Only the file name is recorded, but the size is looked up by the full host path. A path that
  // is not in sizes gives the invalid QSize of -1 by -1, meaning no picture.
  void LoadPictureFile(const QString& hostPath) override {
    calls << "load " + QFileInfo(hostPath).fileName();
    picture_ = sizes.value(hostPath);
  }
  void LoadBuiltInPicture(const QString& name) override {
    calls << "builtin " + name;
    picture_ = sizes.value(name);
  }
  QSize PictureSize() const override { return picture_; }
  void FillRect(const WinRect& r, Rgb c) override {
    calls << QString("fill %1,%2,%3,%4 %5,%6,%7")
                 .arg(r.Left)
                 .arg(r.Top)
                 .arg(r.Right)
                 .arg(r.Bottom)
                 .arg(c.Red)
                 .arg(c.Green)
                 .arg(c.Blue);
  }
  void CopyPicture(QPoint at) override { calls << QString("copy %1,%2").arg(at.x()).arg(at.y()); }
  void StretchPicture(const WinRect& r) override {
    calls << QString("stretch %1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
  }
  void SetTitleCaption(TitleLabel label, const QString& caption) override {
    calls << (label == TitleLabel::Black ? "lblTitle " : "lblTitleWhite ") + caption;
  }

 private:
  QSize client_;
  QSize picture_;
};

class ProjectBackgroundTest : public InstallDriveTest {
 protected:
  void SetUp() override {
    InstallDriveTest::SetUp();
    project_.InitProject();
    project_.SetBGVTitle("ぽこりっち");
    // The low byte is red, so this is drawn as 153,102,51 (0x99, 0x66, 0x33).
    project_.SetBGVColor(0x00336699);
    // The file stays empty: painting needs it to exist, while its size comes from frm_.sizes.
    QFile(Host("work/sky.bmp")).open(QIODevice::WriteOnly);
    project_.SetBGFPath("C:\\work\\sky.bmp");
    frm_.sizes[Host("work/sky.bmp")] = QSize(300, 200);
    frm_.sizes["SETUPA"] = QSize(32, 32);
    frm_.sizes["PRESENT"] = QSize(130, 55);
  }

  QStringList Paint(const QString& keyword) {
    project_.SetBGVType(keyword);
    frm_.calls.clear();
    project_.BackPaint(frm_);
    return frm_.calls;
  }

  CKavriloProject project_;
  RecordingBackWindow frm_{QSize(1024, 768)};
  const QStringList titles_{"lblTitle ぽこりっち", "lblTitleWhite ぽこりっち"};
};

// Keywords match exactly: a trailing space or a lower-case "present" draws nothing, yet the titles
// are still set. Centring gives (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284. Keeping the
// ratio leaves 42 pixels free above and below, hence 768 - 42 = 726.
TEST_F(ProjectBackgroundTest, EachModeDrawsInItsOrderThenSetsBothTitles) {
  const QString solid = "fill 0,0,1024,768 153,102,51";
  const struct {
    const char* keyword;
    QStringList calls;
  } cases[] = {
      {"単色塗りつぶし", {solid}},
      {"中央に表示", {"load sky.bmp", solid, "copy 362,284"}},
      {"比率を保ったまま拡大表示", {"load sky.bmp", solid, "stretch 0,42,1024,726"}},
      {"画面全体に拡大表示", {"load sky.bmp", "stretch 0,0,1024,768"}},
      {"青色ｸﾞﾗﾃﾞｰｼｮﾝ ", {}},
      {"present", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Paint(QString::fromUtf8(c.keyword)), c.calls + titles_) << c.keyword;
  }
}

// A window 768 high has bands of 12, the last starting at 63 * 12 = 756. The colour falls by 4 a
// band, to 255 - 63 * 4 = 3; only the blue of purple ends at 4.
TEST_F(ProjectBackgroundTest, GradientsFillTheBandsFromTheTop) {
  const struct {
    const char* keyword;
    const char* first;
    const char* last;
  } cases[] = {
      {"赤色ｸﾞﾗﾃﾞｰｼｮﾝ", "fill 0,0,1024,12 255,0,0", "fill 0,756,1024,768 3,0,0"},
      {"緑色ｸﾞﾗﾃﾞｰｼｮﾝ", "fill 0,0,1024,12 0,255,0", "fill 0,756,1024,768 0,3,0"},
      {"青色ｸﾞﾗﾃﾞｰｼｮﾝ", "fill 0,0,1024,12 0,0,255", "fill 0,756,1024,768 0,0,3"},
      {"黄色ｸﾞﾗﾃﾞｰｼｮﾝ", "fill 0,0,1024,12 255,255,0", "fill 0,756,1024,768 3,3,0"},
      {"紫色ｸﾞﾗﾃﾞｰｼｮﾝ", "fill 0,0,1024,12 255,0,255", "fill 0,756,1024,768 3,0,4"},
  };
  for (const auto& c : cases) {
    const QStringList calls = Paint(QString::fromUtf8(c.keyword));
    ASSERT_EQ(calls.size(), kBandCount + 2) << c.keyword;
    EXPECT_EQ(calls.first(), c.first);
    EXPECT_EQ(calls[kBandCount - 1], c.last);
    EXPECT_EQ(calls.mid(kBandCount), titles_);
  }
}

// Tiles start at each multiple of the picture size up to and including the window's edge. For
// 32x32 that is 1024 / 32 + 1 = 33 columns and 768 / 32 + 1 = 25 rows, so the last copy lies just
// outside. The load is call 0, which puts the last copy at index c.copies.
TEST_F(ProjectBackgroundTest, TilesLoadTheirPictureAndCoverTheWindow) {
  const struct {
    const char* keyword;
    const char* load;
    qsizetype copies;
    const char* lastCopy;
  } cases[] = {
      {"並べて表示", "load sky.bmp", 4 * 4, "copy 900,600"},
      {"SETUPA", "builtin SETUPA", 33 * 25, "copy 1024,768"},
      {"Present", "builtin PRESENT", 8 * 14, "copy 910,715"},
  };
  for (const auto& c : cases) {
    const QStringList calls = Paint(QString::fromUtf8(c.keyword));
    ASSERT_EQ(calls.size(), 1 + c.copies + 2) << c.keyword;
    EXPECT_EQ(calls.first(), c.load);
    EXPECT_EQ(calls[1], "copy 0,0");
    EXPECT_EQ(calls[c.copies], c.lastCopy);
  }
}

TEST_F(ProjectBackgroundTest, NoPictureFileNamedDrawsNoPicture) {
  project_.SetBGFPath("");
  EXPECT_EQ(Paint("並べて表示"), QStringList{"load "} + titles_);
  EXPECT_EQ(Paint("中央に表示"), (QStringList{"load ", "fill 0,0,1024,768 153,102,51"} + titles_));
  EXPECT_EQ(Paint("画面全体に拡大表示"), QStringList{"load "} + titles_);
}

// A folder and a hidden file (leading dot) count as missing too. Not even the titles may be set
// when the error comes.
TEST_F(ProjectBackgroundTest, MissingPictureFileFailsBeforeAnythingIsDrawn) {
  for (const char* path : {"C:\\work\\none.bmp", "C:\\work", "C:\\work\\.hidden.bmp"}) {
    QFile(Host("work/.hidden.bmp")).open(QIODevice::WriteOnly);
    project_.SetBGFPath(QString::fromUtf8(path));
    for (const char* keyword :
         {"並べて表示", "中央に表示", "比率を保ったまま拡大表示", "画面全体に拡大表示"}) {
      frm_.calls.clear();
      project_.SetBGVType(QString::fromUtf8(keyword));
      EXPECT_EQ(testing_support::ErrorOf([&] { project_.BackPaint(frm_); }),
                plat::err::kFileNotFound)
          << path << ' ' << keyword;
      EXPECT_TRUE(frm_.calls.isEmpty()) << frm_.calls.join(" | ").toStdString();
    }
  }
}

TEST_F(ProjectBackgroundTest, PictureFileIsNamedRelativeToTheCurrentFolder) {
  // The stretch appears only if the name resolves to the same host path, in its lower-case
  // spelling, that keys frm_.sizes.
  project_.SetBGFPath("SKY.BMP");
  EXPECT_EQ(Paint("画面全体に拡大表示"),
            (QStringList{"load sky.bmp", "stretch 0,0,1024,768"} + titles_));
}

TEST_F(ProjectBackgroundTest, FreshProjectPaintsTheBlueGradient) {
  CKavriloProject uninstaller;
  uninstaller.InitProject();
  uninstaller.SetBGVTitle("ぽこりっち");
  RecordingBackWindow frm(QSize(800, 600));
  uninstaller.BackPaint(frm);
  ASSERT_EQ(frm.calls.size(), kBandCount + 2);
  // 64 bands of 600 / 64 = 9 pixels cover only 576, so the last one, from 63 * 9 = 567, is
  // extended to 600.
  EXPECT_EQ(frm.calls[kBandCount - 2], "fill 0,558,800,567 0,0,7");
  EXPECT_EQ(frm.calls[kBandCount - 1], "fill 0,567,800,600 0,0,3");
}

}  // namespace
}  // namespace install_test
