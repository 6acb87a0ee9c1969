/*
 * Paints the setup background into real widgets and checks the resulting pixels, then checks the
 * built-in pictures themselves. The fixture builds a 640 x 480 client with two title labels and a
 * hidden picture box, and hands them to a QtBackWindow. Paint sets a keyword on the project, has
 * it draw through that window and returns the canvas image for probing. Drawings stay on the
 * canvas between paints, so a test that needs a clean start calls FreshWindow first. The picture
 * tests at the end need no window and read BuiltInPicture directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QSet>

#include "install/common/CKavriloProject.h"
#include "install/common/qt_back_window.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/ui/picture_box.h"
#include "tests/support/run_errors.h"
#include "tests/support/temp_dir.h"

namespace {

// The background window's parts as the background window lays them out:
// the white title under the black one, the picture box hidden.
class BackgroundRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every probe position below is worked out for this size, so changing it means recalculating
    // them.
    client_.resize(640, 480);
    QPalette palette = client_.palette();
    // The window colour differs from the solid colour, so a pixel that was not painted can be told
    // from one filled with the background colour.
    palette.setColor(QPalette::Window, kWindowBack);
    client_.setPalette(palette);
    for (QLabel* label : {white_, black_}) {
      QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
      font.setPointSizeF(27.75);
      font.setBold(true);
      label->setFont(font);
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, label == white_ ? Qt::white : Qt::black);
      label->setPalette(p);
    }
    white_->move(8, 8);
    black_->move(8, 9);
    picImage_->hide();
    client_.show();
    project_.InitProject();
    project_.SetBGVTitle(QStringLiteral("ホルテア『ぽこりっち』 セットアップ"));
    // Red sits in the lowest byte, so this value is the colour kSolid: 0x99, 0x66, 0x33.
    project_.SetBGVColor(0x00336699);
    project_.SetBGFPath(plat::ToWinPath(WritePicture("sky.bmp")));
    FreshWindow();
  }

  // A window whose canvas has never been drawn on.
  void FreshWindow() {
    // The first call comes from SetUp, when back_ is still empty. Later calls remove the old
    // canvas before another QtBackWindow is built on the same client and labels.
    if (back_) delete back_->canvas();
    back_ = std::make_unique<QtBackWindow>(&client_, picImage_, black_, white_);
  }

  // 200 x 120 in four colours, one a quarter.
  QString WritePicture(const QString& name) {
    QImage picture(200, 120, QImage::Format_RGB32);
    QPainter p(&picture);
    p.fillRect(0, 0, 100, 60, kTopLeft);
    p.fillRect(100, 0, 100, 60, kTopRight);
    p.fillRect(0, 60, 100, 60, kBottomLeft);
    p.fillRect(100, 60, 100, 60, kBottomRight);
    // The painter has to let go of the image before it is saved.
    p.end();
    const QString path = dir_.path(name);
    // BMP stores the pixels without loss, so the probes can compare colours exactly.
    picture.save(path, "BMP");
    return path;
  }

  QImage Paint(const QString& keyword) {
    // BackPaint works from the type stored in the project, so the keyword has to be set first.
    project_.SetBGVType(keyword);
    project_.BackPaint(*back_);
    return back_->canvas()->drawing();
  }

  // What the user sees, kept as PNG (in HAKURO_RENDER_DIR when it is set).
  void SaveRender(const QString& name) {
    const QString folder = qEnvironmentVariable("HAKURO_RENDER_DIR", dir_.path());
    const QString path = QDir(folder).filePath(name + ".png");
    // Grabbing the client includes the title labels, while Paint returns the canvas drawing alone.
    // A failed assertion here ends this helper but not the test that called it.
    ASSERT_TRUE(client_.grab().save(path, "PNG"));
    EXPECT_EQ(QImage(path).size(), client_.size());
  }

  static inline const QColor kWindowBack{212, 208, 200};
  static inline const QColor kSolid{0x99, 0x66, 0x33};
  static inline const QColor kTopLeft{200, 40, 40}, kTopRight{40, 160, 60},
      kBottomLeft{40, 60, 200}, kBottomRight{230, 200, 40};

  testing_support::TempDir dir_;
  // client_ is declared before the widgets because their initialisers take its address. As their
  // parent it also deletes them, so the raw pointers need no cleanup here. back_ is declared later
  // and is therefore destroyed before the client and its children.
  QWidget client_;
  // white_ is created before black_, and Qt stacks later siblings on top, which puts the black
  // title over the white one.
  QLabel* white_ = new QLabel(&client_);
  QLabel* black_ = new QLabel(&client_);
  plat::PictureBox* picImage_ = new plat::PictureBox(&client_);
  std::unique_ptr<QtBackWindow> back_;
  CKavriloProject project_;
};

TEST_F(BackgroundRenderTest, EveryModePaintsWhereItShould) {
  struct Probe {
    QPoint at;
    QColor colour;
  };
  // Probes sit on both sides of an edge where the arithmetic matters. 480 / 64 gives bands of 7
  // rows, so row 440 is in the band before last with blue 1 * 4 + 3 = 7. The tiled pixel (639,
  // 479) is (39, 119) within its 200 x 120 tile, the bottom left quarter. The scaled picture is
  // 120 * 3.2 = 384 rows high, leaving 96, or 48 above and below. For SETUPA, (63, 32) is the same
  // icon pixel as (31, 0), one tile further right and down.
  const struct {
    const char* keyword;
    const char* file;
    std::vector<Probe> probes;
  } cases[] = {
      {"単色塗りつぶし", "solid", {{{0, 0}, kSolid}, {{639, 479}, kSolid}}},
      // 640 x 480: bands of 7 rows, the last from row 441.
      {"青色ｸﾞﾗﾃﾞｰｼｮﾝ",
       "gradient_blue",
       {{{0, 0}, {0, 0, 255}},
        {{639, 6}, {0, 0, 255}},
        {{0, 7}, {0, 0, 251}},
        {{0, 440}, {0, 0, 7}},
        {{0, 441}, {0, 0, 3}},
        {{639, 479}, {0, 0, 3}}}},
      {"赤色ｸﾞﾗﾃﾞｰｼｮﾝ", "gradient_red", {{{0, 0}, {255, 0, 0}}, {{0, 479}, {3, 0, 0}}}},
      {"緑色ｸﾞﾗﾃﾞｰｼｮﾝ", "gradient_green", {{{0, 0}, {0, 255, 0}}, {{0, 479}, {0, 3, 0}}}},
      {"黄色ｸﾞﾗﾃﾞｰｼｮﾝ", "gradient_yellow", {{{0, 0}, {255, 255, 0}}, {{0, 479}, {3, 3, 0}}}},
      {"紫色ｸﾞﾗﾃﾞｰｼｮﾝ", "gradient_purple", {{{0, 0}, {255, 0, 255}}, {{0, 479}, {3, 0, 4}}}},
      {"並べて表示",
       "tile",
       {{{5, 5}, kTopLeft},
        {{105, 5}, kTopRight},
        {{205, 5}, kTopLeft},
        {{5, 65}, kBottomLeft},
        {{639, 479}, kBottomLeft}}},
      // Centred at (220, 180).
      {"中央に表示",
       "centre",
       {{{10, 10}, kSolid},
        {{225, 185}, kTopLeft},
        {{415, 295}, kBottomRight},
        {{630, 470}, kSolid}}},
      // Scaled by 3.2 into rows 48 to 431, the solid colour above and below.
      {"比率を保ったまま拡大表示",
       "proportional",
       {{{320, 20}, kSolid},
        {{10, 60}, kTopLeft},
        {{630, 420}, kBottomRight},
        {{320, 460}, kSolid}}},
      {"画面全体に拡大表示",
       "full_stretch",
       {{{10, 10}, kTopLeft},
        {{630, 10}, kTopRight},
        {{10, 470}, kBottomLeft},
        {{630, 470}, kBottomRight}}},
      {"SETUPA", "setupa", {{{31, 0}, kBuiltInIconBack}, {{63, 32}, kBuiltInIconBack}}},
      {"どれでもない", "unknown", {{{0, 0}, kWindowBack}, {{639, 479}, kWindowBack}}},
  };
  for (const auto& c : cases) {
    // A fresh window each time: an unknown keyword keeps the last drawing.
    FreshWindow();
    const QImage drawn = Paint(QString::fromUtf8(c.keyword));
    // A wrong size stops the test here, since probing outside the image would give meaningless
    // colours.
    ASSERT_EQ(drawn.size(), QSize(640, 480));
    for (const Probe& p : c.probes) {
      EXPECT_EQ(drawn.pixelColor(p.at), p.colour)
          << c.keyword << " at " << p.at.x() << ',' << p.at.y();
    }
    SaveRender(QString::fromUtf8(c.file));
  }
}

TEST_F(BackgroundRenderTest, BuiltInPicturesTileWithoutGaps) {
  const struct {
    const char* keyword;
    QSize size;
  } cases[] = {{"SETUPC", {32, 32}},
               {"ZORVEKE", {32, 32}},
               {"TOVENSOFT", {125, 32}},
               {"Present", {130, 55}}};
  for (const auto& c : cases) {
    const QImage drawn = Paint(QString::fromUtf8(c.keyword));
    // SetUp stored the path of a 200 x 120 picture, so this size also shows that the built-in
    // keyword takes precedence over the file.
    EXPECT_EQ(picImage_->picture().size(), c.size) << c.keyword;
    QSet<QRgb> colours;
    // Each sampled pixel is compared with the one a full tile to the right and below, and the loop
    // limits keep that second pixel inside the drawing. None of the tile sizes is divisible by 3,
    // so the samples land on different parts of the picture from one tile to the next.
    for (int y = 0; y + c.size.height() < drawn.height(); y += 3) {
      for (int x = 0; x + c.size.width() < drawn.width(); x += 3) {
        const QRgb here = drawn.pixel(x, y);
        colours.insert(here);
        ASSERT_EQ(here, drawn.pixel(x + c.size.width(), y + c.size.height()))
            << c.keyword << " at " << x << ',' << y;
      }
    }
    // A plain fill would pass the comparison above, so the drawing must also contain more than six
    // colours.
    EXPECT_GT(colours.size(), 6) << c.keyword;
    SaveRender(QString::fromUtf8(c.keyword).toLower());
  }
}

TEST_F(BackgroundRenderTest, TitleLabelsShowTheTitleAsWritten) {
  // The markup and the ampersand must appear as typed. Automatic text format could take the tags
  // as rich text, which is why the labels are required to be plain text.
  project_.SetBGVTitle(QStringLiteral("<b>ぽこりっち</b> & 1"));
  Paint(QStringLiteral("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
  for (QLabel* label : {black_, white_}) {
    EXPECT_EQ(label->text(), project_.BGVTitle());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // A label narrower than its size hint would cut the title off.
    EXPECT_GE(label->width(), label->sizeHint().width());
  }
  // The title is set even when nothing is painted.
  project_.SetBGVTitle(QStringLiteral("タイトル"));
  // Lower-case present is not a keyword, so no background is drawn, yet BackPaint must still
  // update both labels.
  Paint(QStringLiteral("present"));
  EXPECT_EQ(black_->text(), QStringLiteral("タイトル"));
  EXPECT_EQ(white_->text(), QStringLiteral("タイトル"));
}

TEST_F(BackgroundRenderTest, FileThatIsNoPictureFails) {
  // The file exists and starts with the BMP signature, so this exercises a picture that fails to
  // decode and not a missing file.
  project_.SetBGFPath(plat::ToWinPath(dir_.write("broken.bmp", "BM not really")));
  project_.SetBGVType(QStringLiteral("並べて表示"));
  EXPECT_EQ(testing_support::ErrorOf([&] { project_.BackPaint(*back_); }),
            plat::err::kInvalidPicture);
}

TEST_F(BackgroundRenderTest, CanvasFollowsTheClientAndKeepsItsDrawing) {
  Paint(QStringLiteral("単色塗りつぶし"));
  // Growing the client must enlarge the canvas at once without a repaint. The old pixels stay
  // where they were, and the new area, such as (700, 550), shows the window colour until the next
  // paint fills it.
  client_.resize(800, 600);
  EXPECT_EQ(back_->canvas()->geometry(), QRect(0, 0, 800, 600));
  QImage drawn = back_->canvas()->drawing();
  EXPECT_EQ(drawn.pixelColor(10, 10), kSolid);
  EXPECT_EQ(drawn.pixelColor(700, 550), kWindowBack);
  drawn = Paint(QStringLiteral("単色塗りつぶし"));
  EXPECT_EQ(drawn.pixelColor(700, 550), kSolid);
  // The canvas lies under the window's controls.
  EXPECT_LT(client_.children().indexOf(back_->canvas()), client_.children().indexOf(black_));
}

TEST(BuiltInPictureTest, IconsUseSixteenColoursAndHaveTransparentParts) {
  // All entries have full alpha, so a half-transparent pixel would fail the lookup. Fully
  // transparent pixels are counted separately.
  static const QSet<QRgb> kSixteen = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000,
                                      0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
                                      0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                      0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
  for (const char* prefix : {"SETUP", "ZORVEK"}) {
    for (char letter = 'A'; letter <= 'F'; ++letter) {
      const QString name = QString::fromLatin1(prefix) + QChar::fromLatin1(letter);
      // Converting to ARGB32 gives every icon an alpha byte to test and one pixel form for the
      // comparisons.
      const QImage icon = BuiltInPicture(name).convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(icon.size(), QSize(32, 32)) << name.toStdString();
      int transparent = 0;
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          const QRgb px = icon.pixel(x, y);
          if (qAlpha(px) == 0) {
            ++transparent;
          } else {
            EXPECT_TRUE(kSixteen.contains(px)) << name.toStdString() << " at " << x << ',' << y;
          }
        }
      }
      EXPECT_GT(transparent, 32) << name.toStdString();
    }
  }
  // The crossed-out icons differ from their setup icons only by the red sign.
  const QImage setup = BuiltInPicture("SETUPC").convertToFormat(QImage::Format_ARGB32);
  const QImage zorvek = BuiltInPicture("ZORVEKC").convertToFormat(QImage::Format_ARGB32);
  int red = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Pixels equal in both icons are skipped; wherever they differ, the crossed-out icon must
      // show bright or dark red.
      if (setup.pixel(x, y) == zorvek.pixel(x, y)) continue;
      const QRgb px = zorvek.pixel(x, y);
      EXPECT_TRUE(px == 0xFFFF0000 || px == 0xFF800000) << x << ',' << y;
      ++red;
    }
  }
  // Two identical icons would pass the loop without a single check, so the sign must cover more
  // than 200 of the 1024 pixels.
  EXPECT_GT(red, 200);
}

TEST(BuiltInPictureTest, EachLetterHasItsScreenAndBandColours) {
  // A pixel of the screen and one of the box's band, both clear of the
  // crossing sign, so the crossed-out icon keeps them.
  const QPoint kScreen(12, 6), kBand(16, 21);
  const struct {
    char letter;
    QRgb screen, band;
  } cases[] = {
      {'A', 0xFF008000, 0xFF008000},  // green, green
      {'B', 0xFF808000, 0xFFFFFF00},  // olive, yellow
      {'C', 0xFF0000FF, 0xFF0000FF},  // blue, blue
      {'D', 0xFF000080, 0xFF00FFFF},  // navy, cyan
      {'E', 0xFF800000, 0xFFFF0000},  // dark red, red
      {'F', 0xFF000000, 0xFF808080},  // black, grey
  };
  for (const auto& c : cases) {
    // Both families are held to the same two colours, so redrawing a letter in one means redrawing
    // it in the other.
    for (const char* prefix : {"SETUP", "ZORVEK"}) {
      const QString name = QString::fromLatin1(prefix) + QChar::fromLatin1(c.letter);
      const QImage icon = BuiltInPicture(name).convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(icon.isNull()) << name.toStdString();
      EXPECT_EQ(icon.pixel(kScreen), c.screen) << name.toStdString();
      EXPECT_EQ(icon.pixel(kBand), c.band) << name.toStdString();
    }
  }
}

TEST(BuiltInPictureTest, LogosAreOpaqueAtTheirSizes) {
  const struct {
    const char* name;
    QSize size;
  } cases[] = {{"TOVENSOFT", {125, 32}}, {"PRESENT", {130, 55}}};
  for (const auto& c : cases) {
    const QImage picture = BuiltInPicture(c.name);
    ASSERT_EQ(picture.size(), c.size) << c.name;
    // Without an alpha channel the logos cover their whole tile, unlike the icons, whose clear
    // parts show a back colour.
    EXPECT_FALSE(picture.hasAlphaChannel()) << c.name;
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::black)) << c.name;
  }
  // The lookup wants the exact picture name. The keyword Present has to pass through
  // ChooseBackMode, which turns it into PRESENT; unknown names give a null image.
  EXPECT_TRUE(BuiltInPicture("Present").isNull());
  EXPECT_TRUE(BuiltInPicture("").isNull());
}

}  // namespace
