// The problem selection and registration dialogs, opened from the file menu
// and driven through their buttons as a user would.
#include <QAction>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "app/core/ProInput.h"
#include "app/core/ProSelect.h"
#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "platform/profile/profile.h"
#include "platform/text/cp932.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "tests/app/core/problem_fixture.h"

namespace {

// The dialogs open inside a menu trigger, so tests leave a callback for the hook to run on the
// dialog while it is shown, then check what remains afterwards.
class IndexDialogsTest : public ProblemFixture {
 protected:
  void SetUp() override {
    ProblemFixture::SetUp();
    // Entry 1 has a title and file name but no ID or stage values, entry 2 is a gap, and entry 3
    // is complete. Tests lean on these differences.
    writeIni(CompleteIni() + plat::ToCp932(QStringLiteral(
                                 "[ProTitle]\r\nTitle1=たし算\r\nTitle3=かけ算九九\r\n"
                                 "[ProFileName]\r\nName1=sansu1.pro\r\nName3=kakezan.pro\r\n"
                                 "[ProIDNo]\r\nIDNo3=2468\r\n"
                                 "[ProFileOneStageTime]\r\nStageTime3=90\r\n"
                                 "[ProFileGoalScore]\r\nGoalScore3=15\r\n")));
    // The settings are read after the ini file is written and before the window loads, as its
    // menus depend on them.
    ReadSettings(&win);
    win.load();
    writeProblems("sansu1.pro", {Problem("", "1+1", 2)});
    // The ID equals IDNo3 above, which lets entry 3 open without a question.
    writeProblems("kakezan.pro", {Problem("2468", "2×3", 6)});
    // Tests count messages from zero.
    ui.clear();
  }
  void TearDown() override {
    // The window goes while the globals and the program folder are still there.
    win.discard();
    ProblemFixture::TearDown();
  }
  // Opens the selection dialog, picks line `line` (0-based; -1 for none)
  // and presses "ＯＫ".
  void pick(int line) {
    // Set before the trigger, because the dialog comes and goes within it.
    onSelect = [line](ProSelect& d) {
      if (line >= 0) d.ProList->setCurrentRow(line);
      d.Cmdbt[0]->click();
    };
    win.mnuFileNo[0]->trigger();
  }
  QString ini(const char* section, const char* key) const {
    return plat::ReadProfileString(section, key, gIniFile);
  }
  // A dialog stands two fifths across the free width and a quarter down the
  // free height of the screen, give or take its frame.
  static void ExpectPlaced(const QWidget& dialog) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = dialog.frameGeometry();
    // The free width is the screen less the frame. On a screen 1000 wide, a frame of 300 belongs
    // at 700 × 2 / 5 = 280, within 6 pixels either way.
    EXPECT_NEAR(frame.x(), (screen.width() - frame.width()) * 2 / 5, 6);
    EXPECT_NEAR(frame.y(), (screen.height() - frame.height()) / 4, 6);
  }
  // Every caption and button shows its whole text in the font it is drawn with.
  static void ExpectWholeTexts(QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      const QFontMetrics metrics(label->font());
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
      EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
      // The extra 8 pixels leave room for the button's border.
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8, button->width())
          << button->text().toStdString();
    }
  }
  // White captions stay readable: the picture is dark under their text.
  static void ExpectDarkUnderWhiteCaptions(const plat::PictureBox& picture, const QWidget& dialog) {
    const QImage back = picture.picture();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      // Captions in other colours are passed over; the check is about white text alone.
      if (label->palette().color(QPalette::WindowText) != Qt::white) continue;
      const QFontMetrics metrics(label->font());
      // Covers the text itself, not the whole label. The label's position is used directly as a
      // pixel position in the picture, so both must share an origin.
      const QRect text(label->pos(),
                       QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
      double sum = 0;
      for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) sum += qGray(back.pixel(x, y));
      }
      // This is the mean grey over the text area, where 0 is black and 255 white. Single bright
      // pixels may pass.
      EXPECT_LT(sum / (text.width() * text.height()), 100) << label->text().toStdString();
    }
  }
  static void type(QLineEdit* box, const QString& text) {
    // Emptied first, then filled by insert, which checks the result against the box's own rules as
    // an edit would be.
    box->clear();
    box->insert(text);
  }

  tavix01 win;
  // Either callback may be left empty; the dialog is then shown and left alone.
  std::function<void(ProSelect&)> onSelect;
  std::function<void(ProInput&)> onInput;
  int shown = 0;
  bool stillLoaded = false;
  // Shows each dialog and hands it to the test.
  plat::ScopedModalHook hook_{[this](plat::Form& form) {
    // Counts dialogs of both kinds, so a test can also show that none appeared.
    ++shown;
    form.show();
    if (auto* select = dynamic_cast<ProSelect*>(&form)) {
      if (onSelect) onSelect(*select);
    } else if (auto* input = dynamic_cast<ProInput*>(&form)) {
      if (onInput) onInput(*input);
    }
    // Read after the callback and before the menu code goes on, so it tells whether the buttons
    // pressed had already unloaded the dialog.
    stillLoaded = form.isLoaded();
  }};
};

TEST_F(IndexDialogsTest, SelectionListsTwentyTitlesAsDesigned) {
  onSelect = [](ProSelect& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("問題ファイルの選択"));
    EXPECT_EQ(d.clientSize(), QSize(293, 198));
    ExpectPlaced(d);
    ASSERT_EQ(d.ProList->count(), 20);
    // Rows are counted from 0 and entries from 1, and the entry number travels with the row. Entry
    // 2 keeps its blank row, so row and entry stay in step.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(d.ProList->item(k)->data(Qt::UserRole).toInt(), k + 1);
    EXPECT_EQ(d.ProList->item(0)->text(), QStringLiteral("たし算"));
    EXPECT_EQ(d.ProList->item(1)->text(), "");
    EXPECT_EQ(d.ProList->item(2)->text(), QStringLiteral("かけ算九九"));
    EXPECT_EQ(d.ProList->geometry(), QRect(9, 31, 265, 116));
    EXPECT_EQ(d.Cmdbt[0]->text(), QStringLiteral("ＯＫ"));
    EXPECT_EQ(d.Cmdbt[0]->geometry(), QRect(153, 151, 57, 33));
    EXPECT_EQ(d.Cmdbt[1]->geometry(), QRect(217, 151, 57, 33));
    EXPECT_EQ(d.Label1[1]->geometry(), QRect(9, 4, 264, 19));
    EXPECT_EQ(QFontInfo(d.ProList->font()).family(), "IPAPMincho");
    EXPECT_FALSE(d.Picture1->picture().isNull());
    EXPECT_EQ(d.Picture1->picture().size(), QSize(400, 200));
    ExpectWholeTexts(d);
    ExpectDarkUnderWhiteCaptions(*d.Picture1, d);
    d.Cmdbt[1]->click();
  };
  // A stale value, to show that opening the dialog empties it.
  gIndexID = "left over";
  win.mnuFileNo[0]->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(stillLoaded);
  EXPECT_EQ(gIndexID, "");  // emptied by every showing, also without a pick
  EXPECT_EQ(gProFileOpen, 0);
}

TEST_F(IndexDialogsTest, PickingAnEntryOpensItsFileWithoutTheIdQuestion) {
  // Differs from the 90 in entry 3, so the change below must come from the index.
  gStageTime = 120;
  pick(2);
  EXPECT_FALSE(stillLoaded);
  EXPECT_TRUE(ui.asked().empty());  // the index gives the file's own ID
  EXPECT_EQ(gProFileOpen, -1);
  EXPECT_EQ(gProPath, gAppDir + "kakezan.pro");
  EXPECT_EQ(gScorePath, gAppDir + "kakezan.dat");
  EXPECT_EQ(gStageTime, 90);
  EXPECT_EQ(gGoalScore, 15);
  EXPECT_EQ(win.ProTitle->text(), QStringLiteral("かけ算九九"));
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 学習者メニューから学習開始を選んで下さい！"));
  ASSERT_FALSE(sound.played().empty());
  EXPECT_TRUE(sound.played()[0].endsWith("/click.sud"));

  // Line 1 keeps the stage values in force; its file has no ID.
  pick(0);
  EXPECT_EQ(gProFileOpen, -1);
  // Entry 1 gives no stage time, so the 90 taken from entry 3 carries over instead of going back
  // to 120.
  EXPECT_EQ(gStageTime, 90);
  EXPECT_EQ(win.ProTitle->text(), QStringLiteral("たし算"));
}

TEST_F(IndexDialogsTest, PickingInAuthoringModeShowsTheFirstRecord) {
  // The same pick as in exercise mode, but the file opens on its first record, ready for editing.
  gFrmMode = 1;
  pick(2);
  EXPECT_EQ(win.layoutOnScreen(), 1);
  EXPECT_EQ(win.Protext[0]->text(), QStringLiteral("2×3"));
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 問題を作成して下さい！"));
}

TEST_F(IndexDialogsTest, NoLineOrNoFileKeepsTheDialogOpen) {
  // Pressing "ＯＫ" without a selection is answered by a message, and the dialog stays for another
  // try.
  pick(-1);
  EXPECT_TRUE(stillLoaded);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("問題名をマウスで選択して下さい！"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));

  ui.clear();
  // Row 5 is entry 6, which has no file name. There is no message here; the title label alone
  // tells it.
  pick(5);  // an empty entry
  EXPECT_TRUE(stillLoaded);
  EXPECT_TRUE(ui.asked().empty());
  EXPECT_EQ(win.ProTitle->text(), QStringLiteral("問題ファイルは選択されていません...."));
  EXPECT_EQ(gProFileOpen, 0);
}

TEST_F(IndexDialogsTest, AWrongIdClosesTheDialogAndKeepsTheLabels) {
  pick(0);
  ASSERT_EQ(gProFileOpen, -1);
  // Entry 3 now registers another ID: the file asks for its own.
  ASSERT_TRUE(IniWrite("ProIDNo", "IDNo3", "1111"));
  // Neither the registered 1111 nor the typed 0000 is the file's 2468. The first mismatch leads to
  // the question, the second to the refusal.
  ui.queueInput("0000");
  pick(2);
  EXPECT_FALSE(stillLoaded);
  EXPECT_EQ(gProFileOpen, 0);
  EXPECT_EQ(messages().back(), QStringLiteral("問題ファイルを開けません！"));
  // Entry 1's file was closed on the way, yet its title and prompt stay on screen.
  EXPECT_EQ(win.ProTitle->text(), QStringLiteral("たし算"));
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 学習者メニューから学習開始を選んで下さい！"));
}

// A stage time that would end the stage on every tick is refused where the
// index gives it; the dialog stays and nothing is opened.
TEST_F(IndexDialogsTest, AStageTimeBelowOneSecondIsRefused) {
  ASSERT_TRUE(IniWrite("ProFileOneStageTime", "StageTime3", "0"));
  // A known value, to show that the refused 0 does not reach the global.
  gStageTime = 60;
  pick(2);
  EXPECT_TRUE(stillLoaded);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_TRUE(ui.asked()[0].text.contains(QStringLiteral("所用時間は１秒以上")));
  EXPECT_EQ(ui.asked()[0].icon(), 0);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(gStageTime, 60);
  EXPECT_EQ(gProFileOpen, 0);
  // The ID was taken over before the stage time was refused, so it stays set although no file is
  // open.
  EXPECT_EQ(gIndexID, "2468");
}

TEST_F(IndexDialogsTest, RegistrationIsForTheAdministratorOnly) {
  EXPECT_TRUE(win.mnuFileNo[3]->isEnabled());
  // The window is discarded and loaded again under the other user mode, after which the
  // registration item is disabled.
  win.discard();
  gUser.UserMode = 2;
  win.load();
  EXPECT_FALSE(win.mnuFileNo[3]->isEnabled());
  EXPECT_TRUE(win.mnuFileNo[0]->isEnabled());
  // Triggering a disabled action does nothing, so the hook sees no dialog.
  win.mnuFileNo[3]->trigger();
  EXPECT_EQ(shown, 0);
  // Choosing a registered file stays open to this user.
  pick(0);
  EXPECT_EQ(gProFileOpen, -1);
}

TEST_F(IndexDialogsTest, RegistrationShowsAndStepsThroughTheEntries) {
  ASSERT_TRUE(IniWrite("ProIDNo", "IDNo1", "1234567"));  // longer than the box lets anyone type
  onInput = [](ProInput& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("問題ファイルの登録"));
    EXPECT_EQ(d.clientSize(), QSize(488, 169));
    ExpectPlaced(d);
    EXPECT_EQ(d.Picture1->geometry(), QRect(2, 2, 483, 162));
    EXPECT_EQ(d.inputText[0]->geometry(), QRect(87, 32, 265, 24));
    EXPECT_EQ(d.inputText[4]->geometry(), QRect(88, 92, 94, 24));
    EXPECT_EQ(d.VScroll1->geometry(), QRect(353, 32, 20, 116));
    EXPECT_EQ(d.Command1[2]->text(), QStringLiteral("保存"));
    EXPECT_EQ(d.Command1[2]->geometry(), QRect(383, 32, 86, 25));
    EXPECT_EQ(d.Label1[3]->text(), QStringLiteral("ｉｎｄｅｘ"));
    EXPECT_EQ(d.Picture1->picture().size(), QSize(500, 300));
    ExpectWholeTexts(d);
    ExpectDarkUnderWhiteCaptions(*d.Picture1, d);
    EXPECT_EQ(d.inputText[4]->palette().color(QPalette::Text), QColor(128, 0, 0));
    // The limits hold for typing. The seven characters stored as IDNo1 are shown in full in a box
    // that takes five.
    EXPECT_EQ(plat::TypingLimit(d.inputText[3]), 5);
    EXPECT_EQ(plat::TypingLimit(d.inputText[4]), 4);
    EXPECT_EQ(d.VScroll1->value(), 1);
    EXPECT_EQ(d.inputText[2]->text(), "1");
    EXPECT_EQ(d.inputText[0]->text(), QStringLiteral("たし算"));
    EXPECT_EQ(d.inputText[1]->text(), "sansu1.pro");
    EXPECT_EQ(d.inputText[3]->text(), "1234567");  // shown whole
    // Moving the bar is what loads an entry; its value is the entry number.
    d.VScroll1->setValue(3);
    EXPECT_EQ(d.inputText[2]->text(), "3");
    EXPECT_EQ(d.inputText[3]->text(), "2468");
    EXPECT_EQ(d.inputText[4]->text(), "90");
    EXPECT_EQ(d.inputText[5]->text(), "15");
    d.VScroll1->setValue(7);
    // Box 2 is left out because it holds the entry number, which is never blank here.
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(d.inputText[i]->text(), "") << i;
    d.Command1[3]->click();
  };
  win.mnuFileNo[3]->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(stillLoaded);
}

// The number in box 2 decides where the save goes, not the bar. The boxes still hold entry 1 apart
// from what is typed, so entry 5 also receives the file name sansu1.pro.
TEST_F(IndexDialogsTest, SaveWritesTheEntryNamedInTheIndexBox) {
  onInput = [this](ProInput& d) {
    type(d.inputText[2], "5");
    // The leading space reaches the file but is dropped when the title is read back, as the checks
    // below show for both.
    type(d.inputText[0], " 九九の練習");
    // A fraction is stored as a whole number: 13.5 comes back as 14. The box keeps the typed text
    // until the entry is loaded again.
    type(d.inputText[4], "13.5");
    type(d.inputText[5], "10");
    d.Command1[2]->click();
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(d.VScroll1->value(), 1);  // neither the bar nor the boxes move
    EXPECT_EQ(d.inputText[4]->text(), "13.5");
    d.VScroll1->setValue(5);
    EXPECT_EQ(d.inputText[0]->text(), QStringLiteral("九九の練習"));
    EXPECT_EQ(d.inputText[4]->text(), "14");
    d.Command1[3]->click();
  };
  win.mnuFileNo[3]->trigger();
  EXPECT_EQ(ini("ProTitle", "Title5"), QStringLiteral("九九の練習"));
  EXPECT_EQ(ini("ProFileName", "Name5"), "sansu1.pro");
  EXPECT_EQ(ini("ProFileOneStageTime", "StageTime5"), "14");
  // Entry 1, on show during the save, is untouched.
  EXPECT_EQ(ini("ProTitle", "Title1"), QStringLiteral("たし算"));
  EXPECT_EQ(sound.played().size(), 2u);  // "保存" and "閉じる" click
  EXPECT_TRUE(
      fileBytes("tavix.ini").contains(plat::ToCp932(QStringLiteral("Title5= 九九の練習\r\n"))));
}

TEST_F(IndexDialogsTest, FailuresAreShownAndTheWindowStays) {
  onInput = [this](ProInput& d) {
    // The empty goal stops the save, but title and time have already gone into memory by then.
    type(d.inputText[5], "");  // entry 1 has no goal yet
    type(d.inputText[4], "60");
    type(d.inputText[0], "new");
    d.Command1[2]->click();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_TRUE(ui.asked()[0].text.contains(QStringLiteral("目標点数には数を入力して下さい。")));
    EXPECT_EQ(ui.asked()[0].icon(), 0);
    EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
    // Going away and back reloads the boxes from memory, so the values that were taken show up.
    d.VScroll1->setValue(2);
    d.VScroll1->setValue(1);
    EXPECT_EQ(d.inputText[0]->text(), "new");  // taken in memory, never written
    EXPECT_EQ(d.inputText[4]->text(), "60");

    ui.clear();
    // One past the twenty entries. "abc" below is no number at all. Each is refused with its own
    // message.
    type(d.inputText[2], "21");
    d.Command1[1]->click();
    type(d.inputText[2], "abc");
    d.Command1[3]->click();  // even "閉じる" needs an entry number
    EXPECT_EQ(ui.asked().size(), 2u);
    EXPECT_TRUE(d.isLoaded());
    // A valid number has to be put back before the window can be closed.
    type(d.inputText[2], "1");
    d.Command1[3]->click();
  };
  win.mnuFileNo[3]->trigger();
  EXPECT_FALSE(stillLoaded);
  // The refused save left the ini file alone, so the stored title outlives the one in memory.
  EXPECT_EQ(ini("ProTitle", "Title1"), QStringLiteral("たし算"));
}

// The result of a cancelled chooser depends on what came before: blank while no file has been
// taken, and otherwise the last accepted one. A refused file does not count as taken.
TEST_F(IndexDialogsTest, FileChoiceCancelAndRefusal) {
  onInput = [this](ProInput& d) {
    d.Command1[0]->click();  // the first chooser cancelled: no file yet
    EXPECT_EQ(d.inputText[1]->text(), "");
    d.Command1[1]->click();  // "ｷｬﾝｾﾙ" brings back the stored name
    EXPECT_EQ(d.inputText[1]->text(), "sansu1.pro");
    // Inside the program folder, so the box gets the path relative to it.
    files.queueFileName(gAppDir + "sub\\hikizan.pro");
    d.Command1[0]->click();
    EXPECT_EQ(d.inputText[1]->text(), "sub\\hikizan.pro");
    // Lies outside the program folder, so it is refused and the earlier name stays.
    files.queueFileName("Z:\\other\\x.pro");
    d.Command1[0]->click();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_TRUE(ui.asked()[0].text.contains(QStringLiteral("プログラムのフォルダーの外")));
    EXPECT_EQ(d.inputText[1]->text(), "sub\\hikizan.pro");
    d.Command1[0]->click();  // cancelled: the last file taken
    EXPECT_EQ(d.inputText[1]->text(), "sub\\hikizan.pro");
    // Closing here is no save; the chosen name is dropped with the window.
    d.close();  // the close box
  };
  win.mnuFileNo[3]->trigger();
  EXPECT_FALSE(stillLoaded);
  EXPECT_EQ(ini("ProFileName", "Name1"), "sansu1.pro");  // nothing saved
}

}  // namespace
