#include "install/uninstall/dialog_controls.h"

#include <QLabel>
#include <QPushButton>

#include "install/common/install_dialog.h"
#include "platform/ui/twips.h"

QLabel* MakeAutoLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(parent);
  // Paths and titles from the log are shown as written, never read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(plat::TwipsToNearestPixels(left), plat::TwipsToNearestPixels(top));
  label->setText(text);
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  plat::PlaceTwips(button, left, top, 1215, 375);
  return button;
}

void ShowNow(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
  label->repaint();
}
