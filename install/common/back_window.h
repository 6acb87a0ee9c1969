#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include "install/common/background_paint.h"

// The background window of an install program as its painting sees it: the
// client area drawn on in pixels, the hidden picture box that holds the
// picture to draw (it takes the size of its picture) and the two title
// labels. The window classes give the real one; tests a recording one.
class BackWindow {
 public:
  enum class TitleLabel { Black, White };  // lblTitle, lblTitleWhite

  virtual ~BackWindow() = default;

  virtual QSize ClientSize() const = 0;

  // Sets the picture box's picture to the picture file at a host path, read
  // anew; the empty path leaves the box without a picture. A file that is no
  // picture throws RunError 481.
  virtual void LoadPictureFile(const QString& hostPath) = 0;
  // Sets the picture box's picture to a built-in picture ("SETUPA", ...).
  virtual void LoadBuiltInPicture(const QString& name) = 0;
  // The picture's width and height; empty without a picture.
  virtual QSize PictureSize() const = 0;

  // Drawing on the client area; parts outside it are cut off.
  virtual void FillRect(const WinRect& rect, Rgb colour) = 0;
  // The whole picture, unscaled, with its top-left corner at `at`.
  virtual void CopyPicture(QPoint at) = 0;
  // The whole picture, scaled to fill `target`.
  virtual void StretchPicture(const WinRect& target) = 0;

  virtual void SetTitleCaption(TitleLabel label, const QString& caption) = 0;
};
