#pragma once

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include "platform/ui/form.h"
#include "tests/app/core/problem_fixture.h"

// The results windows in a program folder of their own, sound effects on.
class ResultsWindowFixture : public ProblemFixture {
 protected:
  void SetUp() override {
    ProblemFixture::SetUp();
    gSoundMode = -1;
  }
  // The window stands, by its frame, at two fifths of the room the screen
  // leaves beside it and one fifth of the room above it.
  static void ExpectPlacedHigh(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = window.frameGeometry();
    EXPECT_LE(std::abs(frame.x() - (screen.width() - frame.width()) * 2 / 5), 1) << frame.x();
    EXPECT_LE(std::abs(frame.y() - (screen.height() - frame.height()) / 5), 1) << frame.y();
  }

  static void ExpectFont(const QWidget* control, const QString& face, int pixels, bool bold) {
    EXPECT_EQ(control->font().family(), face);
    EXPECT_TRUE(QFontInfo(control->font()).family().startsWith("IPA"));
    EXPECT_EQ(control->font().pixelSize(), pixels);
    EXPECT_EQ(control->font().bold(), bold);
  }

  // A key as the user types it into a box.
  static void Type(QWidget* box, const QString& text, int key = Qt::Key_unknown) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
  }
  static void Commit(QWidget* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
  }
  int effects(const char* name) const {
    return static_cast<int>(sound.played().filter(QString::fromLatin1(name)).size());
  }
};
