/*
 * Checks the limit on what a user may enter in a line edit, whether by key, paste or input method.
 * SetTypingLimit attaches the limit, optionally with a function that measures the text, and
 * PutText lets the program write past it. Each case puts a text, places the cursor, edits the box
 * as a user would and compares the result. The cases cover counting in characters, counting in
 * CP932 bytes, and reading a limit back.
 */
#include "platform/ui/text_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "platform/text/cp932.h"
#include "tests/support/qt_print.h"

namespace plat {
namespace {

// The box inserts the event's text and not its key code, so Key_unknown is enough even for
// Japanese characters.
void Type(QLineEdit& box, const QString& key) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
  QApplication::sendEvent(&box, &press);
}

void Backspace(QLineEdit& box) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
}

// A box of 7 characters, as the answer boxes are: what the program puts in
// stays whole, what the user adds is held to the limit.
TEST(TypingLimitTest, RestrainsTheUserButNeverTheProgram) {
  struct Case {
    const char* name;
    const char* put;
    int cursor;  // -1: at the end
    std::function<void(QLineEdit&)> edit;
    const char* expected;  // UTF-8
    int changes;           // textChanged after the text was put
  };
  // An insertion is cut to the room left. In "paste over a selection" two of seven characters are
  // replaced, which leaves five and room for two, so "abcd" shrinks to "ab".
  const Case cases[] = {
      {"put whole", "1.2345678E+07", -1, [](QLineEdit&) {}, "1.2345678E+07", 0},
      {"key within", "123", -1, [](QLineEdit& b) { Type(b, "4"); }, "1234", 1},
      {"key on a full box", "1234567", -1, [](QLineEdit& b) { Type(b, "8"); }, "1234567", 0},
      {"key on a long put text", "12345678", 3, [](QLineEdit& b) { Type(b, "9"); }, "12345678", 0},
      {"delete from a long put text", "12345678", -1, Backspace, "1234567", 1},
      {"paste keeps what fits", "12", -1, [](QLineEdit& b) { b.insert("34567890"); }, "1234567", 1},
      {"input method keeps what fits", "12345", -1,
       [](QLineEdit& b) {
         // An input method delivers its text in a single event without key presses, so a limit
         // that watched keys alone would miss it.
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("あいう"));
         QApplication::sendEvent(&b, &commit);
       },
       "12345あい", 1},
      {"paste in the middle", "1290", 2, [](QLineEdit& b) { b.insert("345678"); }, "1234590", 1},
      {"paste over a selection", "1234567", -1,
       [](QLineEdit& b) {
         b.setSelection(1, 2);
         b.insert("abcd");
       },
       "1ab4567", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit box;
    SetTypingLimit(&box, 7);
    // The limit must be in place before the text is put, or the case would not show that PutText
    // gets past it.
    PutText(&box, QString::fromLatin1(c.put));
    EXPECT_EQ(box.text(), QString::fromLatin1(c.put));
    EXPECT_EQ(box.cursorPosition(), 0) << "a put text reads from its start";
    box.setCursorPosition(c.cursor >= 0 ? c.cursor : box.text().size());
    int changes = 0;
    // Connected after the put, so only the edit is counted. A refused key must give 0 and a
    // shortened paste 1, with no passing state in which the text is too long.
    QObject::connect(&box, &QLineEdit::textChanged, [&] { ++changes; });
    c.edit(box);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(changes, c.changes);
    // Also holds for a put text over the limit, so validation must not reject what the program
    // wrote.
    EXPECT_TRUE(box.hasAcceptableInput());
  }
}

// A box measured in CP932 bytes, as a box that feeds a byte field: a
// double-byte character takes two of them.
TEST(TypingLimitTest, AMeasureCountsWhatTheLimitHolds) {
  struct Case {
    const char* name;
    const char* before;  // UTF-8
    std::function<void(QLineEdit&)> edit;
    const char* expected;
  };
  // The limit is 4 bytes. "abc" takes 3, so "あ" is refused but "d" still fits; "a" plus "あ" makes
  // 3, and "い" would make 5, so the paste stops there.
  const Case cases[] = {
      {"double-byte keys", "あ",
       [](QLineEdit& b) {
         Type(b, "い");
         Type(b, "う");
       },
       "あい"},
      {"a single byte left", "abc",
       [](QLineEdit& b) {
         Type(b, "あ");
         Type(b, "d");
       },
       "abcd"},
      {"paste keeps what fits", "a", [](QLineEdit& b) { b.insert("あいう"); }, "aあ"},
      {"replacing a byte by two", "abcd",
       [](QLineEdit& b) {
         b.setSelection(0, 1);
         // Replacing "a" by "あ" would need 3 + 2 = 5 bytes. Nothing of the insertion fits, so the
         // selected "a" stays instead of being deleted.
         b.insert("あ");
       },
       "abcd"},
      {"replacing two by two", "abcd",
       [](QLineEdit& b) {
         b.setSelection(0, 2);
         // Here two bytes make way for two, so the total stays at 4 and the edit goes through.
         b.insert("あ");
       },
       "あcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit box;
    SetTypingLimit(&box, 4, [](const QString& text) { return int(ToCp932(text).size()); });
    PutText(&box, QString::fromUtf8(c.before));
    // PutText leaves the cursor at the start, while these cases type at the end.
    box.end(false);
    c.edit(box);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.expected));
  }
}

TEST(TypingLimitTest, IsReadBackAndBoxesWithoutOneTakeAnything) {
  QLineEdit limited, plain;
  SetTypingLimit(&limited, 52);
  EXPECT_EQ(TypingLimit(&limited), 52);
  // A second call replaces the first limit; the two do not add up or combine.
  SetTypingLimit(&limited, 5);
  EXPECT_EQ(TypingLimit(&limited), 5);
  // 0 stands for no limit, not for a box that takes nothing.
  EXPECT_EQ(TypingLimit(&plain), 0);
  PutText(&plain, "x");
  EXPECT_EQ(plain.text(), "x");
  // Put text longer than the limit, then typing after deleting back to it.
  PutText(&limited, "123456");
  limited.end(false);
  // Down from 6 characters to 5, which is exactly the limit, so the "a" that follows is still
  // refused.
  Backspace(limited);
  Type(limited, "a");
  EXPECT_EQ(limited.text(), "12345");
  // This takes the text to 4 characters, so the next key finds room for one.
  Backspace(limited);
  Type(limited, "a");
  EXPECT_EQ(limited.text(), "1234a");
}

}  // namespace
}  // namespace plat
