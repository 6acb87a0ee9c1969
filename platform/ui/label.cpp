/*
 * Makes labels that take their colour from the palette and leave their background undrawn.
 */
#include "platform/ui/label.h"

#include <QLabel>

namespace plat {

void SetLabelColour(QLabel* label, const QColor& colour) {
  // Starts from the label's own palette, so its other colours stay as they are.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TranslucentBackground);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  SetLabelColour(label, colour);
  label->setAlignment(alignment);
  return label;
}

}  // namespace plat
