// The learner registration window, driven through its boxes and buttons.
#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "app/results/inputName.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "tests/app/results/results_window_fixture.h"

namespace {

const QString kDone = QStringLiteral("登録が完了しました。");

// Tests that need the keyboard focus call open(); for the others load() is enough, since boxes and
// buttons also work while the window is hidden.
class InputNameTest : public ResultsWindowFixture {
 protected:
  void TearDown() override {
    // Discarded before the base fixture goes, as the form itself lives on until the test object is
    // destroyed.
    form.discard();
    ResultsWindowFixture::TearDown();
  }
  // Shown and active, as the learner menu leaves it.
  void open() {
    form.showForm();
    // Qt gives hasFocus() as true only inside the active window, so the focus checks depend on
    // this.
    QApplication::setActiveWindow(&form);
  }
  // Sends one key at a time, so each character meets the box's limit and its beep. The insert()
  // calls elsewhere put in a whole text at once, like a paste.
  void typeInto(int box, const QString& text) {
    for (QChar c : text) Type(form.PText[box], QString(c));
  }
  QStringList texts() const {
    QStringList list;
    for (const QLineEdit* box : form.PText) list << box->text();
    return list;
  }

  inputName form;
};

TEST_F(InputNameTest, IsLaidOutAsDesigned) {
  form.load();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("プレイヤーの登録"));
  EXPECT_EQ(form.clientSize(), QSize(282, 102));
  ExpectPlacedHigh(form);
  EXPECT_EQ(form.Picture1->geometry(), QRect(1, 1, 278, 98));
  const QImage& back = form.Picture1->picture();
  // An assertion, because the pixels are read below and a missing picture has none.
  ASSERT_EQ(back.size(), QSize(278, 98)) << "the background picture is missing";
  // The white caption needs a dark picture under it.
  double sum = 0;
  const QRect caption(7, 7, 125, 18);
  // QRect's bottom() and right() are the last row and column inside it, so both loops include
  // them.
  for (int y = caption.top(); y <= caption.bottom(); ++y) {
    for (int x = caption.left(); x <= caption.right(); ++x) sum += qGray(back.pixel(x, y));
  }
  // The average grey over 125 by 18 pixels, on a scale where 0 is black and 255 white.
  EXPECT_LT(sum / (caption.width() * caption.height()), 100);
  const struct {
    const char* name;
    QWidget* control;
    QRect place;
  } places[] = {
      {"Label1(0)", form.Label1[0], {7, 7, 195, 20}},
      {"Label1(1)", form.Label1[1], {9, 8, 166, 20}},
      {"PText(0)", form.PText[0], {3, 28, 26, 25}},
      {"PText(1)", form.PText[1], {31, 28, 26, 25}},
      {"PText(2)", form.PText[2], {59, 28, 26, 25}},
      {"PText(3)", form.PText[3], {90, 28, 174, 25}},
      {"Cmd1(0)", form.Cmd1[0], {149, 63, 57, 27}},
      {"Cmd1(1)", form.Cmd1[1], {208, 63, 56, 27}},
  };
  for (const auto& p : places) EXPECT_EQ(p.control->geometry(), p.place) << p.name;
  // Both labels carry the same text; the black one sits 2 to the right and 1 lower, which makes it
  // the shadow.
  for (QLabel* label : form.Label1) {
    EXPECT_EQ(label->text(), QStringLiteral("年　組　番　氏名"));
    ExpectFont(label, plat::kPGothic, 15, true);
  }
  EXPECT_EQ(form.Label1[0]->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(form.Label1[1]->palette().color(QPalette::WindowText), QColor(Qt::black));
  // The white caption lies over its shadow.
  const auto stack = form.Picture1->inner()->children();
  // Qt keeps children in stacking order with the topmost last, so the higher index is the label in
  // front.
  EXPECT_GT(stack.indexOf(form.Label1[0]), stack.indexOf(form.Label1[1]));
  for (int i = 0; i < 3; ++i) ExpectFont(form.PText[i], plat::kPGothic, 15, true);
  ExpectFont(form.PText[3], plat::kMincho, 15, true);
  // The year box has the input method off and the name box has it on, for typing kanji.
  EXPECT_FALSE(form.PText[0]->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(form.PText[3]->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_EQ(form.Cmd1[0]->text(), QStringLiteral("ＯＫ"));
  EXPECT_EQ(form.Cmd1[1]->text(), QStringLiteral("閉じる"));
  for (QPushButton* button : form.Cmd1) ExpectFont(button, plat::kPGothic, 15, true);
}

TEST_F(InputNameTest, EveryKeyBeepsAndEnterWalksTheBoxes) {
  open();
  EXPECT_TRUE(form.PText[0]->hasFocus());
  typeInto(0, "2");
  EXPECT_EQ(effects("beep.sud"), 1);
  int box = 0;
  // The box that Enter should reach from each one in turn; the name box leads back to the year
  // box.
  for (int next : {1, 2, 3, 0}) {
    Type(form.PText[box], "\r", Qt::Key_Return);
    EXPECT_TRUE(form.PText[next]->hasFocus()) << "from box " << box;
    box = next;
  }
  // One beep for the typed 2 and one for each of the four Enter keys.
  EXPECT_EQ(effects("beep.sud"), 5);
  // Refused keys and the input method's text beep too; Tab moves without one.
  typeInto(0, "3");
  Commit(form.PText[3], QStringLiteral("山田"));
  Type(form.PText[1], "\t", Qt::Key_Tab);
  // Two more than before: the refused 3 and the committed name. The year box was already full with
  // its one digit, so it still reads 2.
  EXPECT_EQ(effects("beep.sud"), 7);
  EXPECT_EQ(texts(), (QStringList{"2", "", "", QStringLiteral("山田")}));

  sound.clear();
  // With the sound off Enter must still move the focus, so the move does not hang on the beep.
  gSoundMode = 0;
  typeInto(3, "x");
  Type(form.PText[3], "\r", Qt::Key_Return);
  EXPECT_TRUE(form.PText[0]->hasFocus());
  EXPECT_TRUE(sound.played().isEmpty());
}

// Each box takes no more than its fields store, a double-byte character
// counting two, so the saved record holds all that was accepted.
TEST_F(InputNameTest, BoxesTakeWhatTheirFieldsHold) {
  // A full-width digit takes the place of one plain digit in the first three boxes, since OK
  // stores it in plain form: the year takes one and the class two. The name is held to a count of
  // 20, which is ten double-byte characters or twenty plain ones.
  const struct {
    int box;
    const char* typed;
    const char* kept;
  } cases[] = {
      {0, "23", "2"},
      {0, "２", "２"},
      {0, "年", ""},
      {1, "123", "12"},
      {1, "１２３", "１２"},
      {1, "組", ""},  // "0組" would not fit the code
      {1, "ガ", "ガ"},
      {2, "5６7", "5６"},
      {3, "ごんべえななしのすけたろう", "ごんべえななしのすけ"},
      {3, "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new load for each case gives empty boxes, so no case starts with the text of the one
    // before.
    form.load();
    typeInto(c.box, QString::fromUtf8(c.typed));
    EXPECT_EQ(form.PText[c.box]->text(), QString::fromUtf8(c.kept));
    form.unload();
  }
  // A paste keeps what fits.
  form.load();
  // The two letters count 2 and the nine double-byte characters after them 18, which makes exactly
  // 20; the rest of the paste is cut off.
  form.PText[3]->insert(QStringLiteral("ab山田花子さん、こんにちは"));
  EXPECT_EQ(form.PText[3]->text(), QStringLiteral("ab山田花子さん、こん"));
  EXPECT_EQ(plat::TypingLimit(form.PText[3]), 20);
}

TEST_F(InputNameTest, OkRegistersTheLearnerAndHidesTheWindow) {
  gScore = BlankScoreRecord();
  // A value outside the learner's fields, to show that registering leaves the rest of the record
  // alone.
  gScore.Points = 12;
  open();
  typeInto(0, "２");
  typeInto(1, "３");
  typeInto(2, "5");
  form.PText[3]->insert(QStringLiteral(" はなこ  "));
  // Drops the beeps of the typing, so that the click is the one sound left to count.
  sound.clear();
  form.Cmd1[0]->click();
  EXPECT_EQ(gScore.SchoolYear, "2");
  // Class and seat are stored in plain digits and filled up to two places with a blank.
  EXPECT_EQ(gScore.ClassNo, "3 ");
  EXPECT_EQ(gScore.SeatNo, "5 ");
  // Year 2, class 03 and seat 05: one digit is filled up with a zero in the code, though with a
  // blank in the fields.
  EXPECT_EQ(gScore.LearnerCode, "20305");
  EXPECT_EQ(gScore.LearnerName.trimmed(), QStringLiteral("はなこ"));
  // The trimmed comparison above would let a leading blank through; this one does not.
  EXPECT_TRUE(gScore.LearnerName.startsWith(QStringLiteral("はなこ")));
  EXPECT_EQ(gScore.Points, 12);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, kDone);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbInformation);
  EXPECT_EQ(ui.asked()[0].buttons(), plat::vbOKOnly);
  ASSERT_EQ(sound.played().size(), 1u);
  EXPECT_TRUE(sound.played()[0].endsWith("/click.sud"));
  EXPECT_TRUE(form.isHidden());
  // Hidden but still loaded, which is what keeps the entries for the next showing.
  EXPECT_EQ(plat::IsFormLoaded("inputName"), -1);
  // Shown again, it has the same entries and the focus in the year box.
  open();
  // The boxes keep the text as typed, full-width digits and blanks included; the plain and trimmed
  // forms go to the record alone.
  EXPECT_EQ(texts(), (QStringList{QStringLiteral("２"), QStringLiteral("３"), "5",
                                  QStringLiteral(" はなこ  ")}));
  EXPECT_TRUE(form.PText[0]->hasFocus());
}

// Empty boxes are not refused. The earlier name is set first, to show that OK overwrites it with
// the blank one.
TEST_F(InputNameTest, EmptyBoxesRegisterABlankLearner) {
  gScore.LearnerName = QStringLiteral("前の人");
  form.load();
  form.Cmd1[0]->click();
  const ScoreRecord blank = BlankScoreRecord();
  EXPECT_EQ(gScore.LearnerCode, blank.LearnerCode);
  EXPECT_EQ(gScore.LearnerName, blank.LearnerName);
  EXPECT_EQ(ui.asked().at(0).text, kDone);
}

TEST_F(InputNameTest, CloseUnloadsAndKeepsTheEarlierRegistration) {
  form.load();
  typeInto(0, "1");
  form.Cmd1[0]->click();
  const ScoreRecord registered = gScore;
  // Typed after the registration and never confirmed, so it must not reach gScore.
  typeInto(1, "4");
  ui.clear();
  sound.clear();
  form.Cmd1[1]->click();
  EXPECT_EQ(plat::IsFormLoaded("inputName"), 0);
  EXPECT_EQ(gScore.LearnerCode, registered.LearnerCode);
  EXPECT_EQ(gScore.ClassNo, registered.ClassNo);
  EXPECT_TRUE(ui.asked().empty());
  EXPECT_EQ(effects("click.sud"), 1);
  form.load();
  // Closing unloads the window and its entries go with it, unlike OK, which hides it and keeps
  // them.
  EXPECT_EQ(texts(), QStringList(4, QString())) << "a new load starts empty";
}

// The learner menu shows the window modally, with or without a problem
// file; the exit steps unload it even while it is hidden.
TEST_F(InputNameTest, TheLearnerMenuOpensItAndTheExitStepsUnloadIt) {
  writeIni(CompleteIni());
  tavix01 win;
  ReadSettings(&win);
  win.load();
  int shown = 0;
  // Stands in for the user while the window is open modally, and ends each showing with OK.
  const plat::ScopedModalHook hook([&](plat::Form& modal) {
    ++shown;
    // A failed assertion leaves just this hook, not the test, but it does so before the cast
    // below.
    ASSERT_EQ(modal.formName(), "inputName");
    auto& entry = static_cast<inputName&>(modal);
    entry.show();
    QApplication::setActiveWindow(&entry);
    EXPECT_TRUE(entry.PText[0]->hasFocus());
    // Typed at the first showing only. The second adds nothing, so the 3 found afterwards must
    // have been kept from the first.
    if (shown == 1) entry.PText[0]->insert("3");
    entry.Cmd1[0]->click();
  });
  // Confirms that no problem file is open, so the menu item works without one.
  EXPECT_EQ(gProFileOpen, 0);
  win.mnuRecordNo[0]->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(gScore.SchoolYear, "3");
  EXPECT_EQ(plat::IsFormLoaded("inputName"), -1) << "ＯＫ only hides it";
  win.mnuRecordNo[0]->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(InputNameWindow().PText[0]->text(), "3");
  EXPECT_EQ(InputNameWindow().parentWidget(), &win);

  ui.clear();
  // The answer No keeps the main window open, so close() returns false, yet the registration
  // window has been unloaded by then.
  ui.queueAnswer(plat::vbNo);
  EXPECT_FALSE(win.close());
  EXPECT_EQ(plat::IsFormLoaded("inputName"), 0);
  EXPECT_EQ(ui.asked().at(0).text, QStringLiteral("終了します。よろしいですか？"));
  win.discard();
}

}  // namespace
