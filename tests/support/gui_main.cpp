#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/fonts.h"
#include "platform/ui/mouse_pointer.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("hakuro"));
  plat::InstallFontSubstitutions();
  plat::InstallCursorPointerDisplay();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
