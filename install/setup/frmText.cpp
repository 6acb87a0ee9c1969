#include "install/setup/frmText.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "install/common/CKavriloProject.h"
#include "install/common/install_dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

namespace {

// The window's outer size counts the frame that the layout was made for, a
// sizable frame of 4 pixels and a caption of 19, so that the box and button
// come out the same under any window manager.
constexpr int kFrameWidthTwips = 8 * plat::kTwipsPerPixel;
constexpr int kFrameHeightTwips = 27 * plat::kTwipsPerPixel;

}  // namespace

ReadMeLayout ReadMeLayoutFor(int windowWidth, int windowHeight, int buttonWidth) {
  ReadMeLayout l;
  l.textWidth = std::max(0, windowWidth - 130);
  l.textHeight = std::max(0, windowHeight - 1000);
  // Whole twips already, so the rounding to a whole number changes nothing.
  l.buttonLeft = (windowWidth - buttonWidth) / 2;
  l.buttonTop = windowHeight - 900;
  return l;
}

frmText::frmText() : plat::Form(QStringLiteral("frmText")) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("ﾃｷｽﾄ表示"));
  setFont(plat::DesignFont(plat::kPGothic, 9));
  txtText = new QPlainTextEdit(client());
  txtText->setObjectName(QStringLiteral("txtText"));
  txtText->setReadOnly(true);
  // Locked, yet the caret and the selection work as in any text box.
  txtText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txtText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette palette = txtText->palette();
  palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  txtText->setPalette(palette);
  plat::PlaceTwips(txtText, 0, 0, 6255, 735);
  Command1 = new QPushButton(QStringLiteral("確認"), client());
  Command1->setObjectName(QStringLiteral("Command1"));
  plat::PlaceTwips(Command1, 720, 840, 1215, 375);
  connect(Command1, &QPushButton::clicked, this, &frmText::Command1_Click);
  setClientSize(plat::TwipsToNearestPixels(6300), plat::TwipsToNearestPixels(4395));
  // A sizable window: the inner area follows the frame from here on.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  client()->setMinimumSize(0, 0);
  client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void frmText::onLoad() {
  CenterForm(*this);
  txtText->setPlainText(gProject->OPTText());
  Form_Resize();
}

void frmText::resizeEvent(QResizeEvent* event) {
  plat::Form::resizeEvent(event);
  Form_Resize();
}

void frmText::Form_Resize() {
  const QSize inner = client()->size();
  const ReadMeLayout l = ReadMeLayoutFor(plat::PixelsToTwips(inner.width()) + kFrameWidthTwips,
                                         plat::PixelsToTwips(inner.height()) + kFrameHeightTwips,
                                         plat::PixelsToTwips(Command1->width()));
  txtText->resize(plat::TwipsToNearestPixels(l.textWidth),
                  plat::TwipsToNearestPixels(l.textHeight));
  Command1->move(plat::TwipsToNearestPixels(l.buttonLeft), plat::TwipsToNearestPixels(l.buttonTop));
}

void frmText::Command1_Click() { unload(); }
