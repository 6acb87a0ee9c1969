/*
 * Keeps an image of the inner area's size and shows it through a child canvas that only copies it
 * to the screen. The image is built from the back colour, the picture and what the program drew,
 * in that order. A new picture or back colour discards the drawing, while a new size carries it
 * over.
 */
#include "platform/ui/picture_box.h"

#include <QPainter>

namespace plat {

class PictureBox::Canvas : public QWidget {
 public:
  explicit Canvas(PictureBox* box) : QWidget(box), box_(box) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, box_->drawing_);
  }

 private:
  PictureBox* box_;
};

PictureBox::PictureBox(QWidget* parent, bool sunkenBorder)
    : QFrame(parent), sunken_(sunkenBorder), inner_(new Canvas(this)) {
  if (sunken_) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  fitDrawing();
}

void PictureBox::setPicture(const QImage& picture, bool autoSize) {
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  if (autoSize) {
    // With the sunken border, a picture 100 pixels wide makes the box 104 wide.
    resize(picture_.width() + 2 * borderWidth(), picture_.height() + 2 * borderWidth());
  }
  // Without an image fitDrawing must build a new one, even when the size has not changed.
  drawing_ = QImage();
  drawn_ = false;
  fitDrawing();
}

void PictureBox::setBackColor(const QColor& color) {
  back_ = color;
  drawing_ = QImage();
  drawn_ = false;
  fitDrawing();
}

QImage& PictureBox::drawing() {
  fitDrawing();
  // Handing out the writable image counts as drawing, so its content survives later size changes.
  drawn_ = true;
  return drawing_;
}

const QImage& PictureBox::drawing() const {
  const_cast<PictureBox*>(this)->fitDrawing();
  return drawing_;
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  fitDrawing();
}

void PictureBox::fitDrawing() {
  const int b = borderWidth();
  const QSize size(qMax(0, width() - 2 * b), qMax(0, height() - 2 * b));
  inner_->setGeometry(b, b, size.width(), size.height());
  if (drawing_.size() == size && !drawing_.isNull()) return;
  // An empty area still gets one pixel, since a painter cannot work on a null image.
  QImage next(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_RGB32);
  next.fill(back_);
  // The picture lies under what the program drew; a box that grows shows
  // more of its picture, not a blank edge.
  QPainter painter(&next);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  // What lies outside a smaller box is cut off here, and growing again shows the picture in its
  // place.
  if (drawn_ && !drawing_.isNull()) painter.drawImage(0, 0, drawing_);
  painter.end();
  drawing_ = next;
  inner_->update();
}

}  // namespace plat
