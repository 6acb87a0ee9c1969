// The main window's buttons and file commands, driven as a user would.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/problem_store.h"
#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "platform/help/help.h"
#include "platform/text/cp932.h"
#include "platform/ui/text_box.h"
#include "tests/app/core/main_window_fixture.h"

namespace {

// Shared texts, compared whole, including the line break inside the second one.
const QString kNoFile = QStringLiteral("問題ファイルが選択されていません！");
const QString kKeepEdits = QStringLiteral("問題が変更されています。\r\n保存しなくていいですか？");

// Registers itself as the help host for as long as it lives, so declaring one in a test is enough,
// and the destructor leaves no dangling pointer behind.
class RecordingHelp : public plat::HelpHost {
 public:
  RecordingHelp() { plat::SetHelpHost(this); }
  ~RecordingHelp() override { plat::SetHelpHost(nullptr); }
  void showHelp(QWidget*, const QString& file, plat::HelpCommand command, const QString&) override {
    calls.emplace_back(file, command);
  }
  std::vector<std::pair<QString, plat::HelpCommand>> calls;
};

// Tests work through menu items and buttons of the real window. Answers, typed IDs and file names
// are queued beforehand, because the dialogs that consume them run inside the click or trigger.
class CommandsTest : public MainWindowFixture<> {
 protected:
  // Opens a problem file through "ﾌｧｲﾙ選択(&F)" in the given mode.
  void chooseFile(const QString& path, qint16 mode) {
    // The mode comes first, since opening a file lays out the window by it: 1 for authoring, 2 for
    // exercises.
    gFrmMode = mode;
    files.queueFileName(path);
    win.mnuFileNo[1]->trigger();
  }
  void click(int button) { win.Cmdbt[button]->click(); }
  // Opens a file of ID "98765" for authoring, giving the ID at the question.
  void openForAuthoring(const QString& path) {
    // The ID has to match the one Saved() puts into its records, or the file is closed again.
    ui.queueInput("98765");
    chooseFile(path, 1);
    ASSERT_EQ(gProFileOpen, -1);
  }
  // A record as the save button writes it: answers counted, lines padded.
  static ProblemRecord Saved(qint16 number, const std::vector<float>& answers) {
    // Answers past the given ones keep the values of a cleared record. The vector must not be
    // longer than the record's answer array, as the copy has no bound of its own.
    ProblemRecord r = ClearedProblemRecord("98765");
    r.ProNo = number;
    for (size_t i = 0; i < answers.size(); ++i) r.ProAns[i] = answers[i];
    r.AnsNum = static_cast<qint16>(answers.size());
    // The round trip through the stored form gives lines their padding, so a record built here
    // equals one read from disk.
    return DecodeProblemRecord(EncodeProblemRecord(r));
  }
  static void typeKey(QLineEdit* box, const QString& key) {
    // The event carries text but no real key code. It goes through the box's key handling, where
    // the typing limit applies, which setText would bypass.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(box, &press);
  }
  // The records have no ID, so opening them raises no question and needs no queued answer.
  std::vector<ProblemRecord> three() {
    return {Problem("", "one", 1), Problem("", "two", 2), Problem("", "three", 3)};
  }
};

TEST_F(CommandsTest, ButtonsNeedAnOpenFileAndClickFirst) {
  for (qint16 mode : {1, 2}) {
    gFrmMode = mode;
    for (int i = 0; i < 5; ++i) {
      // Both recorders are emptied for each button, so the counts of one below belong to this
      // click alone.
      ui.clear();
      sound.clear();
      click(i);
      ASSERT_EQ(ui.asked().size(), 1u) << mode << " " << i;
      EXPECT_EQ(ui.asked()[0].text, kNoFile);
      EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
      ASSERT_EQ(sound.played().size(), 1u);
      EXPECT_TRUE(sound.played()[0].endsWith("/click.sud"));
    }
  }
  // With the sound mode at 0 the message still comes but the click is silent.
  gSoundMode = 0;
  sound.clear();
  click(0);
  EXPECT_TRUE(sound.played().empty());
}

TEST_F(CommandsTest, ExerciseButtonsWaitForAQuestion) {
  chooseFile(writeProblems("e.pro", three()), 2);
  ASSERT_EQ(gProFileOpen, -1);
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 学習者メニューから学習開始を選んで下さい！"));
  EXPECT_EQ(win.ProTitle->text(), QStringLiteral("ﾌｧｲﾙ名：") + gAppDir + "e.pro");
  // Drops whatever opening the file may have asked, so the count below is the button's own.
  ui.clear();
  click(2);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("学習開始を選択して下さい！"));
}

TEST_F(CommandsTest, OpeningInAuthoringModeShowsTheFirstRecord) {
  chooseFile(writeProblems("a.pro", three()), 1);
  EXPECT_EQ(win.layoutOnScreen(), 1);
  EXPECT_EQ(win.Protext[0]->text(), "one");
  EXPECT_EQ(win.Anstext[0]->text(), "1");
  EXPECT_EQ(win.Frmlabel[0]->text(), "1");
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 問題を作成して下さい！"));
  // The score file is named after the problem file with its extension changed: a.pro gives a.dat.
  EXPECT_EQ(gScorePath, gScoreDir + "a.dat");
  EXPECT_EQ(files.requests()[0].filter, QStringLiteral("問題ﾌｧｲﾙ (*.pro)|*.pro"));
  EXPECT_EQ(files.requests()[0].initDir, gAppDir);
}

// Answer No keeps both the record and the edit; answer Yes drops the edit and pages. Saving clears
// the changed flag, so no question is left over.
TEST_F(CommandsTest, PagingAsksAboutUnsavedEdits) {
  chooseFile(writeProblems("p.pro", three()), 1);
  win.Protext[0]->setText("edited");
  ui.queueAnswer(plat::vbNo);
  click(1);
  EXPECT_EQ(ui.asked().back().text, kKeepEdits);
  EXPECT_EQ(gProNo, 1);
  EXPECT_EQ(win.Protext[0]->text(), "edited");
  ui.queueAnswer(plat::vbYes);
  click(2);  // "≪" on record 1 shows record 1 again, edits gone
  EXPECT_EQ(gProNo, 1);
  EXPECT_EQ(win.Protext[0]->text(), "one");
  click(1);
  click(1);
  EXPECT_EQ(win.Protext[0]->text(), "three");
  click(1);  // past the last record: an empty problem, saved as record 4
  EXPECT_EQ(win.Protext[0]->text(), "");
  EXPECT_EQ(win.Frmlabel[0]->text(), "4");
  win.Protext[0]->setText("four");
  click(0);
  // Records are 777 bytes each. Saving the blank page after record 3 appends one, making 3108
  // bytes.
  EXPECT_EQ(fileBytes("p.pro").size(), 4 * 777);
  EXPECT_EQ(gProChanged, 0);
  EXPECT_TRUE(win.Protext[0]->hasFocus() || !win.isActiveWindow());
}

// Choosing a picture fills the record in memory without marking it changed, so the file and the
// picture label follow only when the save button is pressed.
TEST_F(CommandsTest, APictureIsKeptOnlyBySaving) {
  chooseFile(writeProblems("g.pro", three()), 1);
  files.queueFileName(gAppDir + "pics\\ringo.bmp");
  click(3);
  // The program folder is cut from the front, leaving a path relative to it.
  EXPECT_EQ(gPro.PicFile, "pics\\ringo.bmp");
  EXPECT_EQ(gProChanged, 0);
  EXPECT_EQ(win.Frmlabel[1]->text(), "0");
  click(3);  // cancelled: the choice stays
  EXPECT_EQ(gPro.PicFile, "pics\\ringo.bmp");
  click(0);
  EXPECT_EQ(DecodeProblemRecord(fileBytes("g.pro")).PicFile.trimmed(), "pics\\ringo.bmp");
  EXPECT_EQ(win.Frmlabel[1]->text(), "1");
  // Chosen for record 2, then paged away without a question: lost.
  click(1);
  // Relative to the program folder this name has 10 + 60 + 4 = 74 bytes, more than the field's 50,
  // so its end is cut off.
  files.queueFileName(gAppDir + "pics\\long_" + QString(60, 'x') + ".bmp");
  click(3);
  EXPECT_EQ(plat::ToCp932(gPro.PicFile).size(), 50);
  ui.clear();
  click(1);
  // The changed flag was not set by the picture, so paging asks nothing and the choice is gone.
  EXPECT_TRUE(ui.asked().empty());
  // Record 2 starts at byte 777; its picture field must still be blank.
  EXPECT_EQ(DecodeProblemRecord(fileBytes("g.pro").mid(777, 777)).PicFile.trimmed(), "");
}

// With No nothing is deleted, but the unsaved edit is lost because the record is read again. With
// Yes the later records move up, so "two" takes the place of "one" and 1554 bytes remain.
TEST_F(CommandsTest, DeleteAnsweredNoStillReloadsTheRecord) {
  chooseFile(writeProblems("d.pro", three()), 1);
  win.Protext[0]->setText("edited");
  ui.queueAnswer(plat::vbNo);
  click(4);
  EXPECT_EQ(win.Protext[0]->text(), "one");
  ui.queueAnswer(plat::vbYes);
  click(4);
  EXPECT_EQ(win.Protext[0]->text(), "two");
  EXPECT_EQ(fileBytes("d.pro").size(), 2 * 777);
}

TEST_F(CommandsTest, AWrongIdClosesTheOtherFileAndKeepsItsTitle) {
  chooseFile(writeProblems("first.pro", three()), 2);
  const QString title = win.ProTitle->text();
  win.Frmlabel[1]->setText("7");
  // The file holds the ID 321, so the 000 queued below is refused.
  const QString guarded = writeProblems("guarded.pro", {Problem("321", "x")});
  ui.queueInput("000");
  chooseFile(guarded, 2);
  EXPECT_EQ(gProFileOpen, 0);
  EXPECT_EQ(win.ProTitle->text(), title);
  EXPECT_EQ(win.Frmlabel[1]->text(), "");
  EXPECT_FALSE(plat::IsFileOpen(gProFileNo));
  // The path already names the refused file, although the title still shows the first one and no
  // file is open.
  EXPECT_EQ(gProPath, guarded);
}

// The path, the open flag, the boxes and the message list must all stay as they were, whether the
// dialog returned nothing or a name that cannot be used.
TEST_F(CommandsTest, ACancelledOrUnusableChoiceChangesNothing) {
  chooseFile(writeProblems("keep.pro", three()), 1);
  const QString path = gProPath;
  win.mnuFileNo[1]->trigger();  // cancelled
  files.queueFileName(gAppDir + "noextension");
  win.mnuFileNo[1]->trigger();  // no score file can be named
  EXPECT_EQ(gProPath, path);
  EXPECT_EQ(gProFileOpen, -1);
  EXPECT_EQ(win.Protext[0]->text(), "one");
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(CommandsTest, NewFileOpensAnExistingOneUnchangedForAuthoring) {
  const QString path = writeProblems("old.pro", three());
  const QByteArray before = fileBytes("old.pro");
  gFrmMode = 2;
  files.queueFileName(path);
  win.mnuFileNo[2]->trigger();
  // The item uses a save dialog, yet naming an existing file neither empties nor rewrites it.
  EXPECT_EQ(files.requests()[0].kind, plat::FileDialogHost::Kind::kSave);
  // Whatever mode was in force, the item ends in authoring.
  EXPECT_EQ(gFrmMode, 1);
  EXPECT_EQ(win.layoutOnScreen(), 1);
  EXPECT_EQ(win.Protext[0]->text(), "one");
  EXPECT_EQ(fileBytes("old.pro"), before);
  files.queueFileName(gAppDir + "brand.pro");
  win.mnuFileNo[2]->trigger();
  // A name that does not exist yet opens with no records and an empty first page.
  EXPECT_EQ(gProCount, 0);
  EXPECT_EQ(win.Protext[0]->text(), "");
  EXPECT_EQ(win.ProTitle->text(), QStringLiteral("ﾌｧｲﾙ名：") + gAppDir + "brand.pro");
}

TEST_F(CommandsTest, AuthoringModeItemShowsRecordOne) {
  chooseFile(writeProblems("m.pro", three()), 2);
  // Set by hand to show that switching modes leaves the study flag alone.
  gStudying = -1;
  win.mnuModeNo[1]->trigger();
  EXPECT_EQ(gFrmMode, 1);
  EXPECT_EQ(gStudying, -1);
  EXPECT_TRUE(win.mnuModeNo[1]->isChecked());
  EXPECT_EQ(win.Protext[0]->text(), "one");
  EXPECT_EQ(gProNo, 1);
}

TEST_F(CommandsTest, LearnerMenuSavesOnlyAfterAQuestion) {
  win.mnuRecordNo[2]->trigger();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("まだ成績がありません！"));
  // These two globals are what the save needs here: a question has been shown, and there is a path
  // to write to.
  gQuestionOn = -1;
  gScorePath = gAppDir + "s.dat";
  win.mnuRecordNo[2]->trigger();
  EXPECT_EQ(ui.asked().back().text, QStringLiteral("成績の保存が完了しました。"));
  // One saved result takes 58 bytes.
  EXPECT_EQ(fileBytes("s.dat").size(), 58);
}

TEST_F(CommandsTest, HelpAndPrinterItems) {
  // Must exist before the help items are triggered, as they call the registered host.
  RecordingHelp help;
  win.mnuHelpNo[0]->trigger();
  win.mnuHelpNo[1]->trigger();
  ASSERT_EQ(help.calls.size(), 2u);
  EXPECT_EQ(help.calls[0].first, gAppDir + "hakuro.hlp");
  EXPECT_EQ(help.calls[0].second, plat::HelpCommand::kContents);
  EXPECT_EQ(help.calls[1].second, plat::HelpCommand::kPartialKey);
  win.mnuFileNo[5]->trigger();
  EXPECT_EQ(files.printerRequests(), 1);
}

// Stored problems through the real authoring boxes: what a record holds is
// shown whole, and saving what was loaded writes the same bytes again.
TEST_F(CommandsTest, LoadThenSaveLeavesEveryRecordByteForByte) {
  // `shown` is the text expected in the box: up to nine significant digits, enough to read back
  // the same single, with a two-digit exponent for very large or very small values.
  struct Case {
    float stored;
    const char* shown;
  };
  // Two records of ten answers: large, small, negative, with exponents.
  const Case records[2][10] = {
      {{12345678.0f, "12345678"},
       {1.23e-5f, "1.23E-05"},
       {-7654321.0f, "-7654321"},
       {12500000.0f, "12500000"},
       {-0.000123f, "-0.000123"},
       {3.4028235e38f, "3.4028235E+38"},
       {1e-45f, "1E-45"},
       {0.1f, "0.1"},
       {123456.79f, "123456.79"},
       {-2.5f, "-2.5"}},
      {{1e10f, "1E+10"},
       {-1.1754944e-38f, "-1.1754944E-38"},
       {16777216.0f, "16777216"},
       {0.3333333f, "0.3333333"},
       {-99999.99f, "-99999.99"},
       {7.0f, "7"},
       {2.7182817f, "2.7182817"},
       {-1e20f, "-1E+20"},
       {0.00001f, "1E-05"},
       {42.125f, "42.125"}},
  };
  std::vector<ProblemRecord> problems;
  for (int n = 0; n < 2; ++n) {
    std::vector<float> answers;
    for (const Case& c : records[n]) answers.push_back(c.stored);
    problems.push_back(Saved(static_cast<qint16>(n + 1), answers));
  }
  // Lines that fill their 52 bytes, in half-width and in full-width characters.
  problems[0].ProLine[0] = QString(52, u'7');
  // A full-width character takes two bytes in code page 932, so 26 of them fill the 52-byte line.
  problems[0].ProLine[1] = QString(26, u'問');
  // Index 12 is the last of the 13 lines; the "!" is stored and shown as it is in authoring.
  problems[1].ProLine[12] = QStringLiteral("!ヒント");
  problems[1].PicFlag = 1;
  problems[1].PicFile = "pics\\a.bmp";
  const QString path = writeProblems("round.pro", problems);
  const QByteArray before = fileBytes("round.pro");

  openForAuthoring(path);
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(win.ProID->text(), "98765");
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(win.Anstext[i]->text(), QString::fromLatin1(records[n][i].shown)) << "box " << i;
    }
    for (int i = 0; i < 13; ++i) {
      // Stored lines are padded, so the padding is taken off before comparing with the box.
      EXPECT_EQ(win.Protext[i]->text(), problems[n].ProLine[i].trimmed()) << "line " << i;
    }
    click(0);  // 保存
    // Record n covers bytes 777 × n to 777 × n + 776: 0 to 776 for the first, 777 to 1553 for the
    // second. Comparing right after each save tells which record went wrong.
    EXPECT_TRUE(fileBytes("round.pro").mid(777 * n, 777) == before.mid(777 * n, 777))
        << "record " << n + 1 << " changed";
    click(1);  // ≫
  }
  // The last ≫ went past record 2, and this shows that paging there appended nothing.
  EXPECT_TRUE(fileBytes("round.pro") == before);
  EXPECT_EQ(ui.asked().size(), 1u);  // the ID question only
}

TEST_F(CommandsTest, TypedExponentsAreStoredAndTheLimitHoldsTypingOnly) {
  const QString path = writeProblems("typed.pro", {Saved(1, {1})});
  openForAuthoring(path);
  QLineEdit* box = win.Anstext[0];
  box->clear();
  // Six characters, within the limit of seven, so every key is taken.
  for (QChar c : QStringLiteral("1.25e7")) typeKey(box, c);
  EXPECT_EQ(box->text(), "1.25e7");
  click(0);
  EXPECT_EQ(DecodeProblemRecord(fileBytes("typed.pro")).ProAns[0], 12500000.0f);

  click(1);
  click(2);  // back to record 1, loaded again
  // The same value loaded back needs eight characters. Loading must show it whole, since a cut
  // text would be saved as another number.
  EXPECT_EQ(box->text(), "12500000");
  typeKey(box, "9");  // longer than the box takes: refused
  EXPECT_EQ(box->text(), "12500000");
  EXPECT_EQ(gProChanged, 0);
  EXPECT_EQ(plat::TypingLimit(box), 7);
}

// An answer beyond single precision is an overflow: the save says so and
// writes nothing.
TEST_F(CommandsTest, AnAnswerTooLargeForASingleIsNotSaved) {
  const QString path = writeProblems("big.pro", {Saved(1, {1})});
  const QByteArray before = fileBytes("big.pro");
  openForAuthoring(path);
  // Removes the ID question, leaving the overflow message to be counted alone.
  ui.clear();
  // The largest single is about 3.4e38, so this text is a valid number that the answer field
  // cannot hold.
  win.Anstext[1]->setText("1e39");
  click(0);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("オーバーフローしました。"));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(ui.asked()[0].icon(), 0);
  EXPECT_TRUE(fileBytes("big.pro") == before);
}

}  // namespace
