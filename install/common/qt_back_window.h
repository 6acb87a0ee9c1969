#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "install/common/back_window.h"

class QLabel;
namespace plat {
class PictureBox;
}

// The kept drawing of a background window: a widget that covers the
// window's client area, below every control on it, and shows what the
// background routines last drew. It starts as the client's own background
// colour and follows the client's size; the drawing stays until drawn over,
// so the window calls BackPaint on load and resize, and a repaint needs none.
class BackCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit BackCanvas(QWidget* client);

  // As large as the client area.
  QImage& drawing();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fitToClient();

  QImage drawing_;
};

// The background window as the background routines draw on it: the canvas
// on its client area, its hidden picture box and its two title labels.
// REQUIRES: the widgets outlive this object.
class QtBackWindow : public BackWindow {
 public:
  QtBackWindow(QWidget* client, plat::PictureBox* picImage, QLabel* lblTitle,
               QLabel* lblTitleWhite);

  BackCanvas* canvas() const { return canvas_; }

  QSize ClientSize() const override;
  void LoadPictureFile(const QString& hostPath) override;
  void LoadBuiltInPicture(const QString& name) override;
  QSize PictureSize() const override;
  void FillRect(const WinRect& rect, Rgb colour) override;
  void CopyPicture(QPoint at) override;
  void StretchPicture(const WinRect& target) override;
  void SetTitleCaption(TitleLabel label, const QString& caption) override;

 private:
  QWidget* client_;
  BackCanvas* canvas_;
  plat::PictureBox* picImage_;
  QLabel* lblTitle_;
  QLabel* lblTitleWhite_;
};

// The colour behind the transparent parts of the built-in icons: the hidden
// picture box's background.
inline const QColor kBuiltInIconBack(0, 128, 128);

// A built-in picture by its name ("SETUPA".."SETUPF", "ZORVEKA".."ZORVEKF",
// "TOVENSOFT", "PRESENT"), with its transparent parts; null for another name.
QImage BuiltInPicture(const QString& name);
