// The score printing window, on score files made to order.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "app/results/MDIprint.h"
#include "app/results/dispPreb.h"
#include "platform/print/printer.h"
#include "tests/app/results/results_window_fixture.h"

namespace {

const QString kNoData = QStringLiteral("検索したデータはありません!!");

class MDIprintTest : public ResultsWindowFixture {
 protected:
  // The base class goes first because gScorePath is built from gAppDir. The printing window takes
  // its page title from the main window through gMainForm, so that pointer must be set before a
  // search.
  void SetUp() override {
    ResultsWindowFixture::SetUp();
    gScorePath = gAppDir + "unit.dat";
    gMainForm = &win;
  }
  void TearDown() override {
    // The PDF target is set through a free function and outlives the fixture, so it is reset here
    // before it can reach the next test.
    plat::PrintToPdf(QString());
    form.discard();
    form.View->discard();
    ResultsWindowFixture::TearDown();
  }
  // Learners 1..n of year 3, class " 2", seat k, named 生徒k with k points.
  QByteArray learners(int n, const QString& name = QStringLiteral("生徒")) {
    // The number is padded to two digits, so learner 7 gets the code 302 + 07 = 30207, and up to
    // 99 learners the codes sort in the order of k.
    QByteArray bytes;
    for (int k = 1; k <= n; ++k) {
      ScoreRecord r = BlankScoreRecord();
      r.SchoolYear = "3";
      r.ClassNo = "02";
      r.SeatNo = QString::number(k).rightJustified(2, '0');
      r.LearnerCode = "302" + r.SeatNo;
      r.LearnerName = name + QString::number(k);
      r.Points = static_cast<qint16>(k);
      r.StudyDate = QStringLiteral("2026年12月21日");
      r.StudyTime = QStringLiteral("12分");
      bytes += EncodeScoreRecord(r);
    }
    return bytes;
  }
  // Boxes left empty put no condition on the search, so search() alone finds every learner in the
  // file. Of the other controls, Ktext[3] shows the current page and Ktext[4] the page count;
  // Cmd1[1] and Cmd1[2] turn back and forward, Cmd1[3] prints and Cmd1[4] closes.
  void search(const QString& year = {}, const QString& classNo = {}, const QString& seat = {}) {
    form.Ktext[0]->setText(year);
    form.Ktext[1]->setText(classNo);
    form.Ktext[2]->setText(seat);
    form.Cmd1[0]->click();
  }

  // Members are destroyed in reverse order, so the form goes before the main window it reads from.
  tavix01 win;
  MDIprint form;
};

TEST_F(MDIprintTest, OpensEmptyWithTheBarAsDesigned) {
  form.showForm();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("成績の印刷"));
  EXPECT_EQ(form.CmdPic->height(), 44);
  EXPECT_EQ(form.Cmd1[0]->geometry(), QRect(251, 5, 57, 31));
  EXPECT_EQ(form.Cmd1[4]->text(), QStringLiteral("閉じる"));
  EXPECT_EQ(form.Ktext[1]->geometry(), QRect(157, 8, 27, 27));
  EXPECT_EQ(form.Label1[0]->text(), QStringLiteral("検索条件"));
  ExpectFont(form.Label1[1], QStringLiteral("ＭＳ Ｐゴシック"), 16, true);
  // With no search made yet there is no page to turn to, so both paging buttons are off.
  EXPECT_FALSE(form.Cmd1[1]->isEnabled());
  EXPECT_FALSE(form.Cmd1[2]->isEnabled());
  EXPECT_TRUE(form.Ktext[3]->text().isEmpty());
  EXPECT_EQ(form.View->size(), QSize(586, 800));
  EXPECT_TRUE(form.View->GridList->isHidden());
  EXPECT_EQ(form.View->printlabel->geometry(), QRect(8, 8, 536, 26));
}

TEST_F(MDIprintTest, PagesOfThirtyWithButtonsStoppingAtTheEnds) {
  struct Case {
    int hits;
    const char* pages;
    bool paging;
    int lastRows;  // grid rows of the last page, headings included
  } cases[] = {{1, "1", false, 2}, {30, "1", false, 31}, {31, "2", true, 2}, {61, "3", true, 2}};
  // A page holds 30 learners below one row of headings. With 61 hits the pages take 30, 30 and 1,
  // so the last one has 2 rows.
  for (const Case& c : cases) {
    dir.write("unit.dat", learners(c.hits));
    form.load();
    search();
    EXPECT_EQ(form.Ktext[3]->text(), "1") << c.hits;
    EXPECT_EQ(form.Ktext[4]->text(), c.pages) << c.hits;
    EXPECT_EQ(form.Cmd1[2]->isEnabled(), c.paging) << c.hits;
    EXPECT_EQ(form.View->TextMatrix(0, 3), QStringLiteral("氏名"));
    EXPECT_EQ(form.View->TextMatrix(1, 3), QStringLiteral("生徒1")) << c.hits;
    // Each row is 21 pixels high and the grid shrinks to the rows in use: 31 for a full first
    // page, which gives 651 pixels, and 2 for a single hit.
    EXPECT_EQ(form.View->GridList->height(), 21 * std::min(c.hits + 1, 31)) << c.hits;
    // The longest case needs two presses to reach its last page, so four run past the end in every
    // case. The extra ones must change nothing.
    for (int i = 0; i < 4; ++i) form.Cmd1[2]->click();  // past the end
    EXPECT_EQ(form.Ktext[3]->text(), c.pages) << c.hits;
    EXPECT_EQ(form.View->Rows(), c.lastRows) << c.hits;
    form.Cmd1[1]->click();
    form.Cmd1[1]->click();
    form.Cmd1[1]->click();
    EXPECT_EQ(form.PageNo, 1) << c.hits;
    EXPECT_EQ(form.View->TextMatrix(1, 2), "01") << c.hits;
    EXPECT_TRUE(ui.asked().empty()) << c.hits;
    // Closing must unload the preview along with the bar, and the next case then loads the same
    // form object again.
    form.Cmd1[4]->click();
    EXPECT_EQ(plat::IsFormLoaded("MDIprint"), 0);
    EXPECT_EQ(plat::IsFormLoaded("dispPreb"), 0);
  }
  EXPECT_GT(effects("click.sud"), 0);
}

TEST_F(MDIprintTest, NoHitsSaysSoAndHidesTheGrid) {
  dir.write("unit.dat", learners(3));
  form.load();
  // The file holds learners of year 3, so asking for year 2 finds none whatever the class.
  search("2", "*");
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, kNoData);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  // An empty result reads as page 1 of 0, not as page 0.
  EXPECT_EQ(form.Ktext[3]->text(), "1");
  EXPECT_EQ(form.Ktext[4]->text(), "0");
  EXPECT_FALSE(form.Cmd1[2]->isEnabled());
  EXPECT_TRUE(form.View->GridList->isHidden());
}

TEST_F(MDIprintTest, PagesStayThoseOfTheFileSearched) {
  dir.write("unit.dat", learners(40));
  dir.write("other.dat", learners(40, QStringLiteral("別人")));
  gMainForm->ProTitle->setText(QStringLiteral("３年２組 かけ算"));
  form.load();
  search("3", "02", "*");
  // The score path and the title change after the search, as when another problem file is opened.
  // Turning the page must still use the hits, the file and the title of the search; reading the
  // new path here would list the wrong learners under old record numbers.
  gScorePath = gAppDir + "other.dat";
  gMainForm->ProTitle->setText(QStringLiteral("別の問題"));
  form.Cmd1[2]->click();
  EXPECT_EQ(form.View->TextMatrix(1, 3), QStringLiteral("生徒31"));
  EXPECT_EQ(form.View->printlabel->text(), QStringLiteral("３年２組 かけ算"));
  // A new search is what picks up the new file and title.
  search();
  EXPECT_EQ(form.View->TextMatrix(1, 3), QStringLiteral("別人1"));
  EXPECT_EQ(form.View->printlabel->text(), QStringLiteral("別の問題"));
}

TEST_F(MDIprintTest, PrintsThePageToPdf) {
  const QString pdf = dir.path() + "/page.pdf";
  dir.write("unit.dat", learners(31));
  gMainForm->ProTitle->setText(QStringLiteral("かけ算九九"));
  form.load();
  search();
  plat::PrintToPdf(pdf);
  form.Cmd1[3]->click();
  EXPECT_TRUE(ui.asked().empty());
  // With this variable set to a folder, the page and a picture of the window are kept there for
  // viewing by eye.
  if (qEnvironmentVariableIsSet("HAKURO_KEEP_PAGE")) {
    QFile::copy(pdf, qEnvironmentVariable("HAKURO_KEEP_PAGE") + "/page.pdf");
    form.grab().save(qEnvironmentVariable("HAKURO_KEEP_PAGE") + "/window.png");
  }
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  // The wait also fails when pdftotext is not installed, so the test needs that tool and pdfinfo.
  ASSERT_TRUE(text.waitForFinished(10000));
  const QString page = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(page.contains(QStringLiteral("かけ算九九"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("演習日"))) << page.toStdString();
  // The blank after the 1 keeps 生徒10 to 生徒19 from passing for the first learner.
  EXPECT_TRUE(page.contains(QStringLiteral("生徒1 "))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("生徒30"))) << page.toStdString();
  // Learner 31 belongs to page 2: the print holds the page on screen, not the whole search.
  EXPECT_FALSE(page.contains(QStringLiteral("生徒31"))) << page.toStdString();
  QProcess info;
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished(10000));
  const QString facts = QString::fromUtf8(info.readAllStandardOutput());
  // The line end after the 1 rules out counts such as 10.
  EXPECT_TRUE(facts.contains(QRegularExpression("Pages:\\s+1\\n"))) << facts.toStdString();
}

TEST_F(MDIprintTest, NoPrinterInstalledIsSaid) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  form.load();
  form.Cmd1[3]->click();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_TRUE(
      ui.asked()[0].text.startsWith(QStringLiteral("プリンターがインストールされていません")));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
}

TEST_F(MDIprintTest, APrinterThatCannotStartIsReported) {
  form.load();
  // The folder does not exist, so the PDF cannot be created and the print job fails at its start.
  plat::PrintToPdf(dir.path() + "/no/such/folder/page.pdf");
  form.Cmd1[3]->click();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  // The failure is reported and the window stays loaded.
  EXPECT_EQ(plat::IsFormLoaded("MDIprint"), -1);
}

TEST(MDIprintMenuTest, OneWindowBesideTheMainWindowOnlyWithAProblemFile) {
  // Its own fixture: the menu's window lives beside the main window.
  class Menu : public ResultsWindowFixture {
   public:
    // The test body is pure virtual in the base class, so it needs this empty override before a
    // Menu object can be made by hand.
    void TestBody() override {}
    void run() {
      // The framework does not run this object, so run() calls SetUp and TearDown itself. The
      // inner block makes sure that the main window is gone before TearDown.
      SetUp();
      writeIni(CompleteIni());
      {
        tavix01 win;
        ReadSettings(&win);
        win.load();
        // Messages from loading are dropped, so that the count below is for the menu alone.
        ui.clear();
        win.mnuFileNo[6]->trigger();
        ASSERT_EQ(ui.asked().size(), 1u);
        EXPECT_EQ(ui.asked()[0].text, QStringLiteral("問題ファイルが選択されていません！"));
        EXPECT_EQ(plat::IsFormLoaded("MDIprint"), 0);
        // This is enough to make the menu take a problem file as open.
        gProFileOpen = -1;
        win.mnuFileNo[6]->trigger();
        win.mnuFileNo[6]->trigger();
        // Two presses of the menu must reuse one window, so the loaded forms are counted by name.
        int shown = 0;
        for (plat::Form* f : plat::LoadedForms()) shown += f->formName() == "MDIprint";
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(MDIprintWindow().isVisible());
        EXPECT_FALSE(MDIprintWindow().isModal());
        MDIprintWindow().discard();
        MDIprintWindow().View->discard();
        win.discard();
      }
      TearDown();
    }
  };
  Menu().run();
}

}  // namespace
