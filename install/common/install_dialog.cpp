#include "install/common/install_dialog.h"

#include <QCloseEvent>
#include <QWidget>

#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"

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
  setClientSize(plat::TwipsToNearestPixels(widthTwips), plat::TwipsToNearestPixels(heightTwips));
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
