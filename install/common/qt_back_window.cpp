/*
 * Keeps the window's background in an image and shows it through a widget stacked below the
 * controls. Each drawing call fetches that image through drawing(), which first fits it to the
 * client and queues a repaint. Pictures take two steps: a load puts one in the picture box, then a
 * copy or stretch draws it from there onto the image, so loading must come first.
 */
#include "install/common/qt_back_window.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>

#include "platform/error/run_error.h"
#include "platform/ui/picture_box.h"

namespace {

// Right and Bottom lie one past the rectangle: Left 10 and Right 30 give a width of 20, pixels 10
// to 29.
QRect ToQRect(const WinRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); }

}  // namespace

BackCanvas::BackCanvas(QWidget* client) : QWidget(client) {
  // The canvas paints every pixel itself, so nothing under it is painted.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A child widget is not resized along with its parent, so the canvas watches the client's own
  // resize events.
  client->installEventFilter(this);
  lower();
  fitToClient();
  show();
}

QImage& BackCanvas::drawing() {
  fitToClient();
  // Only queues the paint event; what the caller draws after this call is already in the image
  // when paintEvent runs.
  update();
  return drawing_;
}

void BackCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, drawing_);
}

bool BackCanvas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) fitToClient();
  // Passed on rather than swallowed, so the client still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

void BackCanvas::fitToClient() {
  const QSize size = parentWidget()->size();
  if (geometry() != QRect(QPoint(0, 0), size)) setGeometry(QRect(QPoint(0, 0), size));
  // An unchanged size keeps the drawing as it is. Otherwise a new image is made, at least 1 by 1
  // pixel so that a painter can open on it even for an empty client.
  if (drawing_.size() == size) return;
  // A client that grows shows its own background colour in the new part
  // until the background is painted again.
  QImage next(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  next.fill(parentWidget()->palette().color(parentWidget()->backgroundRole()));
  QPainter painter(&next);
  // The old drawing keeps its place at the top left; a smaller client cuts off its right and
  // bottom, and growing again does not bring them back.
  painter.drawImage(0, 0, drawing_);
  painter.end();
  drawing_ = next;
}

QtBackWindow::QtBackWindow(QWidget* client, plat::PictureBox* picImage, QLabel* lblTitle,
                           QLabel* lblTitleWhite)
    : client_(client),
      canvas_(new BackCanvas(client)),
      picImage_(picImage),
      lblTitle_(lblTitle),
      lblTitleWhite_(lblTitleWhite) {
  // A title from the project is shown as written, never read as markup.
  lblTitle_->setTextFormat(Qt::PlainText);
  lblTitleWhite_->setTextFormat(Qt::PlainText);
}

QSize QtBackWindow::ClientSize() const { return client_->size(); }

void QtBackWindow::LoadPictureFile(const QString& hostPath) {
  QImage picture;
  // A failed load throws before the picture box is touched, so the previous picture stays.
  if (!hostPath.isEmpty() && !picture.load(hostPath)) {
    throw plat::RunError(plat::err::kInvalidPicture);
  }
  picImage_->setPicture(picture, true);
}

void QtBackWindow::LoadBuiltInPicture(const QString& name) {
  const QImage picture = BuiltInPicture(name);
  picImage_->setBackColor(kBuiltInIconBack);
  if (picture.isNull()) {
    picImage_->setPicture(QImage(), true);
    return;
  }
  // Flattened onto the opaque back colour, since CopyPicture replaces pixels instead of blending
  // and would not let a background show through.
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(kBuiltInIconBack);
  QPainter painter(&flat);
  painter.drawImage(0, 0, picture);
  painter.end();
  picImage_->setPicture(flat, true);
}

QSize QtBackWindow::PictureSize() const { return picImage_->picture().size(); }

void QtBackWindow::FillRect(const WinRect& rect, Rgb colour) {
  QPainter painter(&canvas_->drawing());
  painter.fillRect(ToQRect(rect), QColor(colour.Red, colour.Green, colour.Blue));
}

void QtBackWindow::CopyPicture(QPoint at) {
  QPainter painter(&canvas_->drawing());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(at, picImage_->picture());
}

void QtBackWindow::StretchPicture(const WinRect& target) {
  QPainter painter(&canvas_->drawing());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // A picture blown up to the whole screen is scaled smoothly, not in blocks.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(ToQRect(target), picImage_->picture());
}

void QtBackWindow::SetTitleCaption(TitleLabel label, const QString& caption) {
  QLabel* target = label == TitleLabel::Black ? lblTitle_ : lblTitleWhite_;
  target->setText(caption);
  // The label does not grow with its text by itself; without this a longer caption would be cut.
  target->adjustSize();
}

QImage BuiltInPicture(const QString& name) {
  const QString path = QStringLiteral(":/install_pictures/") + name + QStringLiteral(".png");
  if (name.isEmpty() || !QFile::exists(path)) return QImage();
  return QImage(path);
}
