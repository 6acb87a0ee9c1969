#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/fonts.h"
#include "platform/ui/mouse_pointer.h"

int main(int argc, char** argv) {
  // Window tests run headless unless a display is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("hakuro"));
  plat::InstallFontSubstitutions();
  plat::InstallCursorPointerDisplay();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
