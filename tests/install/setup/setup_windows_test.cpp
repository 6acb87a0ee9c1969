// The installer's start-up and windows, headless: what each shows, where,
// and how the user gets from one to the next.
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include "install/common/install_program.h"
#include "install/common/speed_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "tests/install/setup/setup_fixture.h"

namespace install_test {
namespace {

// A small product in the installer's folder, with its "Setup.log".
void PutProduct(const InstallBox& box, const QString& readMe = "はじめにお読みください") {
  // Both ModifyFiles calls pass 0 and both files are kept in call order, so here 0 adds an entry.
  // "ElseA" resolves to "C:\A" and "ElseA\B" to "C:\A\B", which is why later tests look for
  // "c/A/a" and "c/A/B/b". "Nothing" gives b no menu item.
  CKavriloProject p;
  p.InitProject();
  p.SetProjectName("P");
  p.SetBGVTitle("P のセットアップ");
  p.SetBGUTitle("P");
  p.SetBGMFTitle("setup.mid");
  p.SetOPTText(readMe);
  p.PlusGroup("G");
  QString caption = "Alpha", none = "Nothing";
  p.ModifyFiles(0, "D:\\a", "a", "ElseA", 0, caption, 1);
  p.ModifyFiles(0, "D:\\b", "b", "ElseA\\B", 0, none, 1);
  box.put("c/dist/a", "A");
  box.put("c/dist/b", "B");
  box.put("c/dist/Zorvek.tvn", "#!/bin/sh\n");
  box.put("c/dist/Setup.log", EncodeInstallProject(p.ProjectData()));
}

using plat::TwipsToNearestPixels;

// Each value is rounded by itself, at 15 twips to a pixel: a top of 240 gives 16 and one of 250
// gives 17, so the caption twins in Layouts lie one pixel apart.
QRect Twips(int left, int top, int width, int height) {
  return QRect(TwipsToNearestPixels(left), TwipsToNearestPixels(top), TwipsToNearestPixels(width),
               TwipsToNearestPixels(height));
}

TEST_F(SetupTest, WithoutSetupLogTheThreeBoxesAndNothingElse) {
  EXPECT_EQ(RunInstallProgram(Main), 0);
  ASSERT_EQ(ui_.asked().size(), 3u);
  const struct {
    const char* text;
    const char* title;
  } expected[] = {{"Setup.logが読み込めません", "ｴﾗｰ"},
                  {"終了します", "終了"},
                  {"ｾｯﾄｱｯﾌﾟは正常に終了しませんでした", "ｴﾗｰ"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ui_.asked()[i].text, QString::fromUtf8(expected[i].text));
    EXPECT_EQ(ui_.asked()[i].title, QString::fromUtf8(expected[i].title));
    EXPECT_EQ(ui_.asked()[i].style, plat::vbCritical | plat::vbOKOnly);
  }
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(plat::LoadedForms().empty());
  EXPECT_FALSE(gProject.exists());
  EXPECT_TRUE(music_.sent().isEmpty());
}

TEST_F(SetupTest, AHiddenOrFolderSetupLogCountsAsMissing) {
  for (const char* name : {".Setup.log", "Setup.log/"}) {
    SCOPED_TRACE(name);
    ui_.clear();
    // The slash only picks the branch. The hidden file of the first pass is still there in the
    // second, and must not count either.
    if (QString(name).endsWith('/')) {
      QDir().mkpath(box_.host("c/dist/Setup.log"));
    } else {
      box_.put(QString("c/dist/") + name, "x");
    }
    RunInstallProgram(Main);
    EXPECT_EQ(ui_.asked().size(), 3u);
  }
}

TEST_F(SetupTest, TheWindowsOneAfterAnotherAndTheRun) {
  PutProduct(box_);
  QStringList readMe, files;
  QString oldPath, newPath;
  bool greyed = false;
  // A handler in `at` replaces the hook's own GoOn, so it calls GoOn itself. The read-me and the
  // list are read before that, while their windows are still up.
  at["frmText"] = [&](plat::Form& f) {
    readMe.append(static_cast<frmText&>(f).txtText->toPlainText());
    GoOn(f);
  };
  at["frmFiles"] = [&](plat::Form& f) {
    auto* list = static_cast<frmFiles&>(f).lstFiles;
    for (int i = 0; i < list->count(); ++i) files.append(list->item(i)->text());
    GoOn(f);
  };
  at["frmSetup"] = [&](plat::Form& f) {
    auto& s = static_cast<frmSetup&>(f);
    // Here GoOn comes first: for this window it calls Form_Activate, which does the run, so the
    // labels read afterwards hold the texts of its final stage.
    GoOn(f);
    oldPath = s.lblOldPath->text();
    newPath = s.lblNewPath->text();
    greyed = s.Label1[0]->palette().color(QPalette::WindowText) == QColor(0x80, 0x80, 0x80) &&
             s.Label2[0]->palette().color(QPalette::WindowText) == QColor(0x80, 0x80, 0x80);
  };
  at["frmExit"] = [&](plat::Form& f) {
    EXPECT_TRUE(box_.exists("c/Program Files/Tovensoft/Kavrilo/Uninst/P 1/Zorvek.log"));
    // IsFormLoaded gives -1 for loaded and 0 for not loaded; the background stays up behind the
    // end window.
    EXPECT_EQ(plat::IsFormLoaded("frmBack"), -1);
    GoOn(f);
  };
  EXPECT_EQ(RunInstallProgram(Main), 0);

  EXPECT_EQ(shown, QStringList({"frmText", "frmFiles", "frmBegin", "frmSetup", "frmExit"}));
  EXPECT_EQ(readMe, QStringList({"はじめにお読みください"}));
  EXPECT_EQ(files, QStringList({"C:\\A\\a", "C:\\A\\B\\b"}));
  EXPECT_EQ(oldPath, "環境設定中");
  EXPECT_EQ(newPath, "しばらくお待ちください");
  EXPECT_TRUE(greyed);
  EXPECT_EQ(box_.read("c/A/a"), "A");
  EXPECT_EQ(box_.read("c/A/B/b"), "B");
  EXPECT_TRUE(ui_.asked().empty());
  EXPECT_TRUE(plat::LoadedForms().empty());
  EXPECT_FALSE(gProject.exists());
  EXPECT_FALSE(gZorvekLog.exists());
  // Music from the background's load to its unload.
  ASSERT_GE(music_.sent().size(), 5);
  // Three commands go out before the music is opened, so the open is at index 3; the size check
  // above keeps that index in range.
  EXPECT_EQ(music_.sent()[3].command, "open \"setup.mid\" type sequencer alias song");
  EXPECT_EQ(music_.sent().last().command, "close wavefile");
}

TEST_F(SetupTest, WithoutReadMeTheFileListComesFirst) {
  PutProduct(box_, "");
  RunInstallProgram(Main);
  EXPECT_EQ(shown, QStringList({"frmFiles", "frmBegin", "frmSetup", "frmExit"}));
}

// Each paint of a label, as `note` tells it at that moment.
class Paints : public QObject {
 public:
  // The label does not own this object. It may be destroyed before the label, as on a handler's
  // stack, because Qt then drops the filter by itself.
  Paints(QLabel* label, std::function<QString()> note) : note_(std::move(note)) {
    label->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // The filter sees the event before the label does, so the note describes the state at the
    // moment the text is about to be drawn. Returning false lets the label paint as usual.
    if (event->type() == QEvent::Paint) notes.append(note_());
    return false;
  }
  QStringList notes;

 private:
  std::function<QString()> note_;
};

// The run gives the event loop no turn, so a label shows only what is
// repainted at once: a large file's paths show before it is copied, however
// soon after the file before it it comes.
TEST_F(SetupTest, ALargeFileShowsItsPathsWhileItIsCopied) {
  PutProduct(box_, "");
  CKavriloProject p;
  // Starts from the log PutProduct wrote, so a and b stay in front; the log is written again after
  // the additions, or the run would not know of them.
  p.ReadProject(SetupLogPath());
  QString none = "Nothing";
  // Small files first, moved in far less time than a screen takes to show one.
  for (int i = 0; i < 5; ++i) {
    const QString name = "small" + QString::number(i);
    p.ModifyFiles(0, "D:\\" + name, name, "ElseA", 0, none, 1);
    box_.put("c/dist/" + name, "s");
  }
  p.ModifyFiles(0, "D:\\big", "big", "ElseA", 0, none, 1);
  box_.put("c/dist/big", QByteArray(2 << 20, 'x'));
  box_.put("c/dist/Setup.log", EncodeInstallProject(p.ProjectData()));
  QStringList painted;
  at["frmSetup"] = [&](plat::Form& f) {
    auto& s = static_cast<frmSetup&>(f);
    // A hidden label gets no paint events. Showing the window and handling the pending events
    // first also gets the opening paint out of the way before the filters go on.
    f.show();
    QCoreApplication::processEvents();
    const auto note = [&](QLabel* label) {
      // A paint that comes after the file has arrived reads "C:\dist\big (placed)" and does not
      // equal the path alone. The exact matches at the end thus prove that both paths were drawn
      // before the destination existed.
      return [&, label] { return label->text() + (box_.exists("c/A/big") ? " (placed)" : ""); };
    };
    Paints oldPaints(s.lblOldPath, note(s.lblOldPath)), newPaints(s.lblNewPath, note(s.lblNewPath));
    GoOn(f);
    painted = oldPaints.notes + newPaints.notes;
  };
  RunInstallProgram(Main);
  EXPECT_TRUE(painted.contains("C:\\dist\\big")) << painted.join(", ").toStdString();
  EXPECT_TRUE(painted.contains("C:\\A\\big")) << painted.join(", ").toStdString();
  EXPECT_EQ(box_.read("c/A/big").size(), 2 << 20);
}

TEST_F(SetupTest, StoppingBeforeTheRunChangesNothingOnDisk) {
  struct Case {
    const char* name;
    const char* window;
    std::function<void(plat::Form&)> stop;
    QStringList shown;
  } cases[] = {
      {"中断 X on the file list",
       "frmFiles",
       [](plat::Form& f) { static_cast<frmFiles&>(f).Command1->click(); },
       {"frmText", "frmFiles"}},
      {"中断 X on the start window",
       "frmBegin",
       [](plat::Form& f) { static_cast<frmBegin&>(f).Command2->click(); },
       {"frmText", "frmFiles", "frmBegin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallBox box;
    PutProduct(box);
    const QStringList before = box.sandbox().files("c");
    shown.clear();
    // `at` belongs to the fixture and outlives a pass. Without clearing it, the first case's
    // handler would stop the second at frmFiles, before frmBegin is reached.
    at.clear();
    at[c.window] = c.stop;
    RunInstallProgram(Main);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(box.sandbox().files("c"), before);
    EXPECT_TRUE(plat::LoadedForms().empty());
    EXPECT_FALSE(gProject.exists());
  }
}

TEST_F(SetupTest, TheStartButtonAnswersTheMouse) {
  PutProduct(box_);
  bool hiddenWhilePressed = false, shownAgain = false;
  at["frmBegin"] = [&](plat::Form& f) {
    auto& begin = static_cast<frmBegin&>(f);
    // isVisible() is false for a child of a hidden window, so the window must be up for the check
    // on Image1 to mean anything.
    begin.show();
    Mouse(begin.Image2, QEvent::MouseButtonPress);
    hiddenWhilePressed = !begin.Image2->isVisible() && begin.Image1->isVisible();
    // Set from inside a running handler: inserting into a std::map leaves its other elements where
    // they are, so the function now executing is not disturbed. It is in place before the release,
    // which is what leads on to frmSetup.
    at["frmSetup"] = [&](plat::Form&) {
      shownAgain = !begin.Image2->isHidden();
      // Takes the place of GoOn, so this handler does not call Form_Activate; unloading the
      // background ends the installer from here.
      SetupBack().unload();
    };
    Mouse(begin.Image2, QEvent::MouseButtonRelease);
  };
  RunInstallProgram(Main);
  EXPECT_TRUE(hiddenWhilePressed);
  EXPECT_TRUE(shownAgain);
  EXPECT_EQ(shown.last(), "frmSetup");
  EXPECT_EQ(plat::IsFormLoaded("frmBegin"), 0);
}

TEST_F(SetupTest, AFailingRunEndsTheInstallerWithItsMessage) {
  PutProduct(box_);
  // The log still names b. The run places a, then fails on b, so one box with the file-not-found
  // text is expected, frmExit does not come up, and the uninstaller's log lists "C:\A\a" alone.
  QFile::remove(box_.host("c/dist/b"));
  RunInstallProgram(Main);
  ASSERT_EQ(ui_.asked().size(), 1u);
  EXPECT_EQ(ui_.asked()[0].text, plat::ErrorDescription(plat::err::kFileNotFound));
  EXPECT_EQ(ui_.asked()[0].title, QCoreApplication::applicationName());
  EXPECT_EQ(ui_.asked()[0].style, plat::vbOKOnly);
  EXPECT_EQ(shown, QStringList({"frmText", "frmFiles", "frmBegin", "frmSetup"}));
  EXPECT_TRUE(plat::LoadedForms().empty());
  EXPECT_EQ(InstallBox::logIn("P 1").FilesInUse(), QStringList({"C:\\A\\a"}));
  EXPECT_TRUE(box_.exists("c/dist/Setup.log"));
}

TEST_F(SetupTest, ADamagedSetupLogIsADamagedSetupLog) {
  // The literal is split because a hex escape takes every hex digit after it: "\x00ab" would be a
  // single escape. The length is given as 4 because the zero byte would otherwise end the string
  // early.
  box_.put("c/dist/Setup.log", QByteArray("\x05\x00"
                                          "ab",
                                          4));
  RunInstallProgram(Main);
  // One box, where a missing log brings three. Its wording is left open and only has to be there.
  ASSERT_EQ(ui_.asked().size(), 1u);
  EXPECT_FALSE(ui_.asked()[0].text.isEmpty());
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(plat::LoadedForms().empty());
}

// Places and texts as designed, in twips.
TEST_F(SetupTest, Layouts) {
  PutProduct(box_);
  gProject->ReadProject(SetupLogPath());
  struct Control {
    QWidget* widget;
    QRect at;
    QString text;
  };
  const auto text = [](QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    return QString();
  };
  frmFiles& files = SetupFiles();
  frmBegin& begin = SetupBegin();
  frmSetup& progress = SetupProgress();
  frmExit& exit = SetupExit();
  const struct {
    plat::Form* form;
    QString caption;
    QSize client;
    std::vector<Control> controls;
  } windows[] = {
      {&files,
       "ﾌｧｲﾙの確認",
       {362, 197},
       {{files.Label1, Twips(240, 120, 2535, 255), "以下のﾌｧｲﾙがｲﾝｽﾄｰﾙされます"},
        {files.lstFiles, Twips(360, 360, 4695, 2040), ""},
        {files.Command1, Twips(1080, 2520, 1215, 375), "中断 X"},
        {files.Command2, Twips(3240, 2520, 1215, 375), "確認"}}},
      {&begin,
       "ｾｯﾄｱｯﾌﾟ開始",
       {402, 79},
       {{begin.Image2, Twips(120, 120, 960, 900), ""},
        {begin.Image1, Twips(120, 120, 960, 900), ""},
        {begin.Command2, Twips(4560, 600, 1215, 375), "中断 X"}}},
      {&progress,
       "ｾｯﾄｱｯﾌﾟ実行中",
       {390, 97},
       {{progress.Label1[0], Twips(240, 240, 1215, 255), "ｺﾋﾟｰ元ﾌｧｲﾙ名："},
        {progress.Label1[1], Twips(240, 250, 1215, 255), "ｺﾋﾟｰ元ﾌｧｲﾙ名："},
        {progress.Label2[0], Twips(240, 600, 1215, 255), "ｺﾋﾟｰ先ﾌｧｲﾙ名："},
        {progress.Label2[1], Twips(240, 610, 1215, 255), "ｺﾋﾟｰ先ﾌｧｲﾙ名："},
        {progress.lblOldPath, Twips(1575, 255, 4095, 255), ""},
        {progress.lblNewPath, Twips(1575, 615, 4095, 255), ""},
        {progress.picSpeed, Twips(480, 1080, 4935, 255), ""},
        {progress.lblDDEControl, Twips(0, 1080, 1215, 255), ""}}},
      {&exit,
       "完了",
       {266, 89},
       {{exit.Label1[1], Twips(120, 240, 3750, 180), "ｾｯﾄｱｯﾌﾟは正常に終了しました"},
        {exit.Label1[0], Twips(120, 250, 3750, 180), "ｾｯﾄｱｯﾌﾟは正常に終了しました"},
        {exit.Command1, Twips(1320, 840, 1215, 375), "終了"}}},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.caption.toStdString());
    EXPECT_EQ(w.form->windowTitle(), w.caption);
    EXPECT_EQ(w.form->clientSize(), w.client);
    // A fixed dialog: no minimise, maximise or close button.
    const Qt::WindowFlags flags = w.form->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    for (const Control& c : w.controls) {
      SCOPED_TRACE(c.widget->objectName().toStdString() + " " + c.text.toStdString());
      // The place must match exactly, while the size is a lower bound: a control may be larger
      // than designed but not smaller.
      EXPECT_EQ(c.widget->geometry().topLeft(), c.at.topLeft());
      EXPECT_GE(c.widget->width(), c.at.width());
      EXPECT_GE(c.widget->height(), c.at.height());
      EXPECT_EQ(text(c.widget), c.text);
    }
  }
  // The black captions lie over their white twins.
  const QObjectList& children = progress.client()->children();
  // Qt paints later children over earlier ones, so a higher index means on top. The black caption
  // is Label1[0] in the progress window but Label1[1] in the end window.
  EXPECT_GT(children.indexOf(progress.Label1[0]), children.indexOf(progress.Label1[1]));
  EXPECT_GT(exit.client()->children().indexOf(exit.Label1[1]),
            exit.client()->children().indexOf(exit.Label1[0]));
  EXPECT_EQ(begin.Label1->text(), "←このボタンを押すとｾｯﾄｱｯﾌﾟを開始します");
  EXPECT_EQ(begin.Label1->pos(), QPoint(80, 16));
  EXPECT_GE(begin.Label1->width(), begin.Label1->sizeHint().width());
}

TEST_F(SetupTest, AFixedDialogClosesOnlyThroughItsButtons) {
  PutProduct(box_);
  at["frmFiles"] = [&](plat::Form& f) {
    f.show();
    // This close is refused, so GoOn is still needed to move on. frmText behaves otherwise:
    // closing it unloads it.
    f.close();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.isVisible());
    GoOn(f);
  };
  RunInstallProgram(Main);
  EXPECT_EQ(shown.last(), "frmExit");
}

TEST_F(SetupTest, TheReadMeFollowsItsWindow) {
  // All in twips; a layout is box width, box height, button left, button top. For 6420 by 4800 and
  // a button 1215 wide: 6420 - 130 = 6290, 4800 - 1000 = 3800, (6420 - 1215) / 2 = 2602 with the
  // half dropped, 4800 - 900 = 3900. In the last case both box sizes fall below zero and become 0,
  // while the button's left may go negative: (100 - 1215) / 2 = -557.
  const struct {
    int width, height;
    ReadMeLayout layout;
  } cases[] = {
      {6420, 4800, {6290, 3800, 2602, 3900}},
      {9000, 6000, {8870, 5000, 3892, 5100}},
      {100, 900, {0, 0, -557, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(ReadMeLayoutFor(c.width, c.height, 1215), c.layout);
  }
  PutProduct(box_, "一行目\r\n二行目");
  at["frmText"] = [&](plat::Form& f) {
    auto& text = static_cast<frmText&>(f);
    f.show();
    EXPECT_EQ(text.windowTitle(), "ﾃｷｽﾄ表示");
    EXPECT_EQ(text.txtText->toPlainText(), "一行目\n二行目");
    EXPECT_TRUE(text.txtText->isReadOnly());
    EXPECT_EQ(text.txtText->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(text.txtText->size(), QSize(TwipsToNearestPixels(6290), TwipsToNearestPixels(3800)));
    EXPECT_EQ(text.Command1->pos(), QPoint(TwipsToNearestPixels(2602), TwipsToNearestPixels(3900)));
    // Made smaller than the box's margins, it keeps working.
    text.resize(4, 20);
    QCoreApplication::processEvents();
    // 4 pixels are 60 twips; the window's width counts 120 more, and the margin of 130 leaves 50
    // twips, or 3 pixels. The height falls under its margin of 1000 and stops at 0.
    EXPECT_EQ(text.txtText->size(), QSize(TwipsToNearestPixels(60 + 120 - 130), 0));
    // Its close box only closes it.
    text.close();
    EXPECT_FALSE(text.isLoaded());
  };
  RunInstallProgram(Main);
  EXPECT_EQ(shown, QStringList({"frmText", "frmFiles", "frmBegin", "frmSetup", "frmExit"}));
}

TEST_F(SetupTest, TheBackgroundCoversTheScreenWithTheTitle) {
  PutProduct(box_);
  at["frmText"] = [&](plat::Form& f) {
    frmBack& back = SetupBack();
    EXPECT_TRUE(back.isVisible());
    EXPECT_TRUE(back.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(back.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_EQ(back.lblTitle->text(), "P のセットアップ");
    EXPECT_EQ(back.lblTitleWhite->text(), "P のセットアップ");
    EXPECT_EQ(back.lblTitle->pos(), QPoint(8, 9));
    EXPECT_EQ(back.lblTitleWhite->pos(), QPoint(8, 8));
    EXPECT_TRUE(back.picImage->isHidden());
    // The blue gradient: bright at the top, dark at the bottom.
    const QImage shot = back.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, 0), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(0, 0, 3));
    GoOn(f);
  };
  RunInstallProgram(Main);
  EXPECT_EQ(shown.first(), "frmText");
}

// The progress box: a line per step of one pixel, fifteen steps to a pixel,
// in green that starts over every 255 steps; nothing past its inner edge.
TEST_F(SetupTest, ProgressLines) {
  plat::PictureBox* box = SetupProgress().picSpeed;
  box->setBackColor(Qt::white);
  const QImage& drawing = box->drawing();
  // 329 by 17 pixels (4935 by 255 twips) less two pixels of border on each side.
  ASSERT_EQ(drawing.size(), QSize(325, 13));
  // The column is the step divided by 15, the green the step modulo 255: 15 gives column 1 with
  // green 15, 29 gives column 1 again with green 29, 300 gives column 20 with green 45. 4931 would
  // be column 328, past the last one at 324, so it leaves no mark.
  DrawSpeed(*box, 15);
  DrawSpeed(*box, 29);  // the same column, drawn over
  DrawSpeed(*box, 300);
  DrawSpeed(*box, 4931);
  for (int y = 0; y < 13; ++y) {
    EXPECT_EQ(drawing.pixelColor(1, y), QColor(0, 29, 0)) << y;
    EXPECT_EQ(drawing.pixelColor(20, y), QColor(0, 45, 0)) << y;
    EXPECT_EQ(drawing.pixelColor(0, y), QColor(Qt::white)) << y;
    EXPECT_EQ(drawing.pixelColor(324, y), QColor(Qt::white)) << y;
  }
}

}  // namespace
}  // namespace install_test
