/*
 * Builds the version dialog and fills in the version numbers of the running program. The
 * constructor lays out the pictures, captions and placeholder numbers; onLoad() then replaces the
 * placeholders with what ReadProgramVersions() finds in the program's own file, and sizes and
 * centres the window. A failed read is reported in a message box and the dialog still opens.
 */
#include "app/core/FrmVer.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/shared_routines.h"
#include "app/core/version_box.h"
#include "platform/error/run_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

// The window is 5655 x 4930 twips outside; its inner area is what remains
// inside the fixed dialog border (3 pixels) and the title bar (19).
constexpr int kClientWidth = 377 - 6;
// At 15 twips to the pixel, 5655 / 15 = 377 and 4930 / 15 is about 329. Taking off 6 across and 3
// + 3 + 19 = 25 down leaves 371 x 304.
constexpr int kClientHeight = 329 - 25;

// Adds a position in twips to plat::MakeLabel and fixes the text to the top left, so that a shadow
// and its caption differ by nothing but their coordinates and colour.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QColor& color, const QFont& font,
                  int left, int top, int width, int height) {
  QLabel* label = plat::MakeLabel(parent, text, font, color, Qt::AlignLeft | Qt::AlignTop);
  plat::PlaceTwips(label, left, top, width, height);
  return label;
}

}  // namespace

FrmVer::FrmVer(QWidget* parent) : plat::Form(QStringLiteral("FrmVer"), parent) {
  setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/hakuro_32.png")));
  QWidget* area = client();
  // The background has to be the first child: Qt stacks later siblings above earlier ones, and
  // everything else here lies on this picture.
  Image1 = new QLabel(area);
  Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/version_back.png")));
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  plat::PlaceTwips(Image1, 0, 0, 6000, 4500);
  Image2 = new QLabel(area);
  Image2->setPixmap(QPixmap(QStringLiteral(":/icons/hakuro_32.png")));
  plat::PlaceTwips(Image2, 165, 330, 480, 480);

  // Each shadow first, so the white caption lies on top of it.
  QFont logo = plat::DesignFont(plat::kPGothic, 14.25, true);
  logo.setItalic(true);
  // The red copy stands 900 - 855 = 45 twips to the right and 180 - 165 = 15 down, that is 3
  // pixels and 1 pixel. The product name below uses the same offset.
  Label1[0] = MakeLabel(area, QStringLiteral("mitra"), Qt::red, logo, 900, 180, 1035, 315);
  Label1[1] = MakeLabel(area, QStringLiteral("mitra"), Qt::white, logo, 855, 165, 750, 315);
  const QFont product = plat::DesignFont(plat::kPGothic, 21.75, true);
  Label1[3] =
      MakeLabel(area, QStringLiteral("ホルテア学習帳"), Qt::black, product, 870, 510, 4320, 435);
  Label1[2] =
      MakeLabel(area, QStringLiteral("ホルテア学習帳"), Qt::white, product, 825, 495, 4110, 435);

  // An empty framed label serves as the dividing line: 75 twips make it 5 pixels high, and the
  // background fill gives it its grey.
  Label7 = new QLabel(area);
  Label7->setFrameStyle(QFrame::Box | QFrame::Plain);
  Label7->setAutoFillBackground(true);
  QPalette rule = Label7->palette();
  rule.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  Label7->setPalette(rule);
  plat::PlaceTwips(Label7, 540, 1620, 4305, 75);

  const QFont line = plat::DesignFont(plat::kPMincho, 11.25, true);
  Label1[4] =
      MakeLabel(area, QStringLiteral("File Version "), Qt::black, line, 1380, 1005, 1815, 285);
  // "0.00.0" stands here and in slot 11 until onLoad() puts in the real numbers. Slots 5 to 8 of
  // Label1 get no label and stay null, so a loop over the array must allow for that.
  Label1[10] = MakeLabel(area, QStringLiteral("0.00.0"), Qt::black, line, 3240, 1020, 1020, 285);
  Label1[9] =
      MakeLabel(area, QStringLiteral("Product Version "), Qt::black, line, 1380, 1335, 1905, 285);
  Label1[11] = MakeLabel(area, QStringLiteral("0.00.0"), Qt::black, line, 3240, 1335, 1020, 285);

  Command1 = new QPushButton(QStringLiteral("ＯＫ"), area);
  Command1->setFont(plat::DesignFont(plat::kPGothic, 12, true));
  plat::PlaceTwips(Command1, 4500, 3735, 900, 420);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void FrmVer::onLoad() {
  try {
    // Both versions are read before either label changes, so a failed read cannot leave one new
    // number beside one old one.
    const ProgramVersions versions = ReadProgramVersions(ProgramFilePath());
    Label1[10]->setText(versions.file);
    Label1[11]->setText(versions.product);
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, QStringLiteral("hakuro"));
  }
  // Sized and centred after a failure too, so the box never shows half made.
  setClientSize(kClientWidth, kClientHeight);
  plat::CentreOnScreen(*this);
}

void FrmVer::Command1_Click() {
  // The click sound depends on gSoundMode being exactly -1; other values close the box silently.
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  unload();
}
