/*
 * Builds the labels and buttons of dialogs from positions in twips, and breaks text into lines.
 * WrapLines serves both the height and the painting of the wrapping label, so the space it asks
 * for agrees with the lines it draws.
 */
#include "install/uninstall/dialog_controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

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

namespace {

class WrappingLabel : public QLabel {
 public:
  using QLabel::QLabel;
  bool hasHeightForWidth() const override { return true; }
  // The number of wrapped lines times the line spacing: three lines at 15 pixels give 45.
  int heightForWidth(int width) const override {
    return static_cast<int>(WrapLines(text(), font(), width).size()) *
           QFontMetrics(font()).lineSpacing();
  }

 protected:
  // Replaces QLabel's own painting, so the label's alignment setting has no effect; lines are
  // centred and run down from the top, and those below the widget's edge are clipped.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int spacing = QFontMetrics(font()).lineSpacing();
    int y = 0;
    for (const QString& line : WrapLines(text(), font(), width())) {
      // The blank a line was broken at is not part of its centring.
      QStringView shown(line);
      while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
      painter.drawText(QRect(0, y, width(), spacing), Qt::AlignHCenter | Qt::AlignTop,
                       shown.toString());
      y += spacing;
    }
  }
};

}  // namespace

QLabel* MakeWrappingLabel(QWidget* parent, int left, int top, int width, int height) {
  auto* label = new WrappingLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAttribute(Qt::WA_TranslucentBackground);
  plat::PlaceTwips(label, left, top, width, height);
  return label;
}

QStringList WrapLines(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  // Breaks between words where it can, and inside a word when that alone is wider than the line,
  // as a long path may be.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width must be set before the line is read and the next one created, since it decides
    // where this line ends.
    line.setLineWidth(width);
    lines.append(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top) {
  auto* button = new QPushButton(caption, parent);
  // In a QDialog a push button is otherwise auto-default, and Enter could press it without its
  // having been chosen.
  button->setAutoDefault(false);
  plat::PlaceTwips(button, left, top, 1215, 375);
  return button;
}

// Repaints at once instead of waiting for the event loop, so the text appears even while the
// caller is busy. The label is resized to its text, which suits those from MakeAutoLabel; one from
// MakeWrappingLabel would lose its given size.
void ShowNow(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
  label->repaint();
}
