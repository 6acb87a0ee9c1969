#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>

namespace plat {

// A picture box: an optional 2-pixel sunken border around an inner area that
// shows a kept drawing (what the program draws stays until drawn over). The
// drawing starts as the box's picture on its back colour. Child controls go
// on `inner()`, whose places are measured inside the border.
class PictureBox : public QFrame {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr, bool sunkenBorder = false);

  // Sets the picture and starts the drawing from it; with `autoSize` the box
  // takes the picture's size plus its border.
  void setPicture(const QImage& picture, bool autoSize = false);
  const QImage& picture() const { return picture_; }
  void setBackColor(const QColor& color);

  // The kept drawing, as large as the inner area. Call refresh() after drawing.
  // A hidden box gets no resize events, so these fit the drawing to the size first.
  QImage& drawing();
  const QImage& drawing() const;
  void refresh() { inner_->update(); }

  QWidget* inner() const { return inner_; }
  int borderWidth() const { return sunken_ ? 2 : 0; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Canvas;
  void fitDrawing();

  bool sunken_;
  QColor back_ = Qt::white;
  QImage picture_;
  QImage drawing_;
  bool drawn_ = false;  // the program drew on the box since its picture was set
  QWidget* inner_;
};

}  // namespace plat
