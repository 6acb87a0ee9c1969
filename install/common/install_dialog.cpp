#include "install/common/install_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QWidget>
#include <cmath>

#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

int TwipsPx(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / plat::kTwipsPerPixel));
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  plat::SetBounds(control, TwipsPx(width), TwipsPx(height), TwipsPx(left), TwipsPx(top));
}

void SetLabelColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAttribute(Qt::WA_TranslucentBackground);
}

void CenterForm(QWidget& form) {
  if (form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
    return;
  }
  plat::CentreOnScreen(form);
}

InstallDialog::InstallDialog(const QString& name, const QString& caption, int widthTwips,
                             int heightTwips)
    : plat::Form(name) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(caption);
  setFont(plat::DesignFont(plat::kPGothic, 9));
  setClientSize(TwipsPx(widthTwips), TwipsPx(heightTwips));
}

void InstallDialog::closeEvent(QCloseEvent* event) {
  // The program's own unload hides the window without a close event; a close
  // that reaches here comes from outside (Alt+F4, the window manager).
  if (isLoaded()) {
    event->ignore();
    return;
  }
  event->accept();
}
