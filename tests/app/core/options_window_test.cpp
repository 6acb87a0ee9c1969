// The options window behind the administrator ID, headless.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "app/core/optionFm.h"
#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "platform/ui/form_timer.h"
#include "tests/app/core/main_window_fixture.h"

namespace {

const QString kWrongId = QStringLiteral("管理者IDが違います");

// Reaches the options window as a user does, through the menu item of a loaded main window, so the
// ID gate is part of every test.
class OptionsWindowTest : public MainWindowFixture<> {
 protected:
  // Answers the ID question and acts on the window if it opens.
  void open(const QString& answer, const std::function<void(optionFm&)>& act) {
    ui.queueInput(answer);
    // The hook runs inside trigger(), while the window is open as a modal form. It must be in
    // place beforehand, and the checks in act run before open() returns.
    const plat::ScopedModalHook hook([&](plat::Form& form) {
      ++opened;
      act(static_cast<optionFm&>(form));
      // Some actions close the window themselves, such as the cancel button; the others need this
      // close so that the modal call can end.
      if (form.isLoaded()) form.close();
    });
    win.mnuOptionNo->trigger();
  }
  // Delivers the focus loss directly, without real focus moving between widgets. sendEvent() is
  // synchronous, so the box's leave handling is finished when this returns.
  static void Leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
  }

  int opened = 0;
};

// An empty answer to a set ID ends quietly, like a cancel, while a wrong one adds a message. The
// ID question itself is recorded too, hence two entries for a wrong ID and one otherwise.
TEST_F(OptionsWindowTest, TheGateOpensOnlyForTheId) {
  const struct {
    const char* id;
    const char* answer;
    bool opens;
    bool wrong;
  } cases[] = {
      {"1234", "1234", true, false}, {"1234", " 1234 ", true, false}, {"1234", "1", false, true},
      {"1234", "", false, false},    {"", "", true, false},           {"", "x", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + "/" + c.answer);
    gUser.AdminID = QString::fromUtf8(c.id);
    opened = 0;
    ui.clear();
    open(QString::fromUtf8(c.answer), [](optionFm&) {});
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    // Stops the case here if an entry is missing, because the lines below index into the record.
    ASSERT_EQ(ui.asked().size(), c.wrong ? 2u : 1u);
    EXPECT_EQ(ui.asked()[0].text, QStringLiteral("管理者IDを入力して下さい"));
    EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
    if (c.wrong) {
      EXPECT_EQ(ui.asked()[1].text, kWrongId);
      EXPECT_EQ(ui.asked()[1].style, plat::vbInformation);
    }
  }
}

TEST_F(OptionsWindowTest, LoadsTheSettingsMaskedAndUnchanged) {
  open("1234", [&](optionFm& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("オプション設定"));
    EXPECT_EQ(f.clientSize(), QSize(381, 249));
    EXPECT_EQ(f.SSTab1->geometry(), QRect(3, 6, 371, 195));
    EXPECT_EQ(f.Cmd1[2]->geometry(), QRect(312, 209, 60, 27));
    EXPECT_EQ(f.SSTab1->tabText(2), QStringLiteral("ファイルパス"));
    EXPECT_EQ(f.IDText[0]->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.IDText[1]->echoMode(), QLineEdit::Password);
    // The new ID stays locked until the current one is confirmed, and the update button until
    // something has changed.
    EXPECT_FALSE(f.IDText[1]->isEnabled());
    EXPECT_FALSE(f.Cmd1[2]->isEnabled());
    EXPECT_TRUE(f.Option1[1]->isChecked());
    EXPECT_TRUE(f.Option1[2]->isChecked());
    EXPECT_TRUE(f.Option1[4]->isChecked());
    EXPECT_EQ(f.SText[0]->text(), "60");
    EXPECT_EQ(f.VScroll1[1]->value(), 10);
    EXPECT_EQ(f.SfileText->text(), gScoreDir);
    f.show();
    // Saves a picture of each of the three tabs, and only when the variable names a folder.
    // Nothing is checked, so ordinary runs skip it.
    if (qEnvironmentVariableIsSet("HAKURO_GRAB_DIR")) {
      for (int t = 0; t < 3; ++t) {
        f.SSTab1->setCurrentIndex(t);
        f.grab().save(qEnvironmentVariable("HAKURO_GRAB_DIR") +
                      QStringLiteral("/options%1.png").arg(t));
      }
    }
  });
  EXPECT_EQ(opened, 1);
}

TEST_F(OptionsWindowTest, IdBoxesConfirmThenChangeTheId) {
  open("1234", [&](optionFm& f) {
    // A wrong current ID is reported, the box is emptied and the new ID stays locked. Only the
    // right one unlocks it.
    f.IDText[0]->setText("99");
    Leave(f.IDText[0]);
    EXPECT_EQ(ui.asked().back().text, kWrongId);
    EXPECT_EQ(f.IDText[0]->text(), "");
    EXPECT_FALSE(f.IDText[1]->isEnabled());
    f.IDText[0]->setText("1234");
    Leave(f.IDText[0]);
    EXPECT_TRUE(f.IDText[1]->isEnabled());
    f.IDText[1]->setText(" 42 ");
    // Leaving this box stores the trimmed "42" in the global at once. Cancelling does not take it
    // back, but the settings file still holds "1234".
    Leave(f.IDText[1]);
    EXPECT_TRUE(f.Cmd1[2]->isEnabled());
    f.Cmd1[1]->click();  // ｷｬﾝｾﾙ: the new ID holds for this run only
  });
  EXPECT_EQ(gUser.AdminID, "42");
  EXPECT_EQ(IniRead("User", "AdminID"), "1234");
}

TEST_F(OptionsWindowTest, StageBoxesRefuseWhatTheClockCannotCount) {
  open("1234", [&](optionFm& f) {
    // The order matters, as each pass starts from the value the last one left. 1.5 is taken as 2,
    // the next three are refused and bring that 2 back, and 90 then replaces it.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "2"}, {"0", "2"}, {"-5", "2"}, {"", "2"}, {"90", "90"}};
    for (const auto& [typed, shown] : cases) {
      f.SText[0]->setText(QString::fromUtf8(typed));
      Leave(f.SText[0]);
      EXPECT_EQ(f.SText[0]->text(), QString::fromUtf8(shown)) << typed;
    }
    // The scroll bar follows the accepted text. The newest message still comes from the empty
    // text, since 90 raises none.
    EXPECT_EQ(f.VScroll1[0]->value(), 90);
    EXPECT_EQ(ui.asked().back().text, StageRangeMessage());
    f.SfileText->setText("");
    Leave(f.SfileText);
    EXPECT_EQ(f.SfileText->text(), "\\");
    // This button puts the program folder in the box, and the update below writes that path, not
    // the lone backslash.
    f.Cmd1[3]->click();
    EXPECT_EQ(f.SfileText->text(), gAppDir);
    f.Cmd1[2]->click();  // 更新
    EXPECT_FALSE(f.isLoaded());
  });
  EXPECT_EQ(gStageTime, 90);
  EXPECT_EQ(IniRead("StageMode", "Ostr"), "90");
  EXPECT_EQ(IniRead("SeisekiFileDir", "Dir"), gAppDir);
}

TEST_F(OptionsWindowTest, LearnerModeLocksTheAuthoringItems) {
  open("1234", [&](optionFm& f) {
    f.Option1[0]->click();
    f.Option1[5]->click();
    // OK applies the choices to the running program only: the globals and menu items change, but
    // the file still says user mode 1. The update button is the one that writes.
    f.Cmd1[0]->click();  // ＯＫ keeps the window open
    EXPECT_TRUE(f.isLoaded());
  });
  EXPECT_EQ(gUser.UserMode, 2);
  EXPECT_EQ(gCalcMode, 0);
  EXPECT_FALSE(win.mnuModeNo[1]->isEnabled());
  EXPECT_FALSE(win.mnuFileNo[2]->isEnabled());
  EXPECT_FALSE(win.mnuFileNo[3]->isEnabled());
  EXPECT_EQ(IniRead("User", "UserMode"), "1");
  open("1234", [&](optionFm& f) {
    // The reopened window shows the running mode, not the one in the file. Going back to
    // administrator unlocks the items without a restart.
    EXPECT_TRUE(f.Option1[0]->isChecked());
    f.Option1[1]->click();
    f.Cmd1[0]->click();
  });
  EXPECT_TRUE(win.mnuModeNo[1]->isEnabled());
}

TEST_F(OptionsWindowTest, AFailedWriteIsReported) {
  open("1234", [&](optionFm& f) {
    gIniFile = gAppDir + "gone\\tavix.ini";
    // A click on a disabled button does nothing, so no write is tried and the window stays open.
    f.Cmd1[2]->click();
    EXPECT_TRUE(f.isLoaded()) << "nothing changed yet";
    // Any changed choice enables the update button, so the second click reaches the write, which
    // fails because of the path set above.
    f.Option1[3]->click();
    f.Cmd1[2]->click();
  });
  EXPECT_EQ(ui.asked().back().text, SettingsWriteFailedMessage());
  EXPECT_EQ(ui.asked().back().style, plat::vbCritical);
}

}  // namespace
