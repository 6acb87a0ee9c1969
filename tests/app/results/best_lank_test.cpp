// The ranking window, filled from score files made to order.
#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "app/results/BestLank.h"
#include "tests/app/results/results_window_fixture.h"

namespace {

// The form is a fixture member, so each test starts with a window not yet loaded and must write
// its score file before load(), because the ranking is built from the file at that moment.
class BestLankTest : public ResultsWindowFixture {
 protected:
  void SetUp() override {
    ResultsWindowFixture::SetUp();
    // The same file name as in writeScores, so that the window reads what a test has written.
    gScorePath = gAppDir + "unit.dat";
  }
  void TearDown() override {
    // Members outlive TearDown, so the window is discarded by hand before the base fixture takes
    // down what it stands on.
    form.discard();
    ResultsWindowFixture::TearDown();
  }
  // Starts from the blank record, so fields not set here keep their blank values. The code 20315
  // agrees with year 2, class 03 and seat 15.
  static ScoreRecord Score(const QString& name, qint16 points) {
    ScoreRecord r = BlankScoreRecord();
    r.SchoolYear = "2";
    r.ClassNo = "3";
    r.SeatNo = "15";
    r.LearnerCode = "20315";
    r.LearnerName = name;
    r.Points = points;
    r.StudyDate = QStringLiteral("2026年12月21日");
    r.StudyTime = QStringLiteral("12分");
    return r;
  }
  // Joins the encoded records with nothing between them. Names are numbered from 1 in file order,
  // so a name in the grid tells where its record stood in the file. An empty list writes an empty
  // file.
  void writeScores(const std::vector<qint16>& points) {
    QByteArray bytes;
    for (size_t i = 0; i < points.size(); ++i) {
      bytes += EncodeScoreRecord(Score(QStringLiteral("生徒%1").arg(i + 1), points[i]));
    }
    dir.write("unit.dat", bytes);
  }
  // TextMatrix counts the headings as row 0, so ranks are rows 1 to 20, while QTableWidget's own
  // items start at row 0 with the first rank.
  QStringList column(int col) const {
    QStringList cells;
    for (int row = 1; row <= 20; ++row) cells << form.TextMatrix(row, col);
    return cells;
  }
  // Pads a column to the 20 ranks, so a case spells out only the rows that differ: Repeat({"1",
  // "2"}, "2") is one "1" and nineteen "2".
  static QStringList Repeat(const QStringList& head, const QString& rest) {
    QStringList cells = head;
    while (cells.size() < 20) cells << rest;
    return cells;
  }

  BestLank form;
};

TEST_F(BestLankTest, IsLaidOutAsDesigned) {
  form.load();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ベストランキング表示（上位２０）"));
  QTableWidget* grid = form.GridList;
  EXPECT_EQ(grid->geometry(), QRect(0, 1, 600, 320));
  EXPECT_EQ(form.clientSize(), QSize(606, 326)) << "the whole grid and a margin";
  ExpectPlacedHigh(form);
  EXPECT_EQ(grid->rowCount() + 1, 21) << "the headings and 20 ranks";
  EXPECT_EQ(grid->columnCount(), 8);
  // The widths add up to 579 of the grid's 600, which leaves 21 for the frame and the vertical
  // scroll bar. Wider columns could bring up the horizontal bar ruled out below.
  const struct {
    const char* heading;
    int width;
    Qt::Alignment align;
  } columns[] = {
      {"順位", 40, Qt::AlignHCenter}, {"年", 40, Qt::AlignHCenter},
      {"組", 40, Qt::AlignHCenter},   {"番", 40, Qt::AlignHCenter},
      {"氏名", 166, Qt::AlignLeft},   {"得点", 60, Qt::AlignHCenter},
      {"演習日", 133, Qt::AlignLeft}, {"時間", 60, Qt::AlignHCenter},
  };
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(columns[c].heading);
    EXPECT_EQ(form.TextMatrix(0, c), QString::fromUtf8(columns[c].heading));
    EXPECT_EQ(grid->horizontalHeaderItem(c)->textAlignment(), Qt::AlignCenter);
    EXPECT_EQ(grid->columnWidth(c), columns[c].width);
    // The mask drops the vertical part of the alignment, which the table does not state.
    EXPECT_EQ(grid->item(0, c)->textAlignment() & Qt::AlignHorizontal_Mask, columns[c].align);
  }
  EXPECT_EQ(grid->horizontalHeader()->height(), 20);
  // At 20 pixels each, the headings and 20 ranks need 420, more than the grid's 320.
  for (int r = 0; r < 20; ++r) EXPECT_EQ(grid->rowHeight(r), 20) << "row " << r + 1;
  EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsSelectable) << "the rank column is fixed";
  EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);

  // The rows below the sixteenth scroll; the columns all fit.
  form.show();
  // A child widget counts as visible only while its window is shown, so the scroll bar checks must
  // follow show().
  EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(form.rect().contains(form.client()->geometry()));
  EXPECT_TRUE(form.client()->rect().contains(grid->geometry()));
}

// A rank is one more than the number of rows with more points. For 50, 70, 70 both 70s are 1 and
// the 50 is 3. Rows without a record count as 0 points and are ranked too, here as 4, so a real
// record of 0 points shares its rank with them.
TEST_F(BestLankTest, EqualPointsShareTheirRank) {
  const struct {
    const char* name;
    std::vector<qint16> points;
    QStringList ranks, shownPoints;
  } cases[] = {
      {"ties at the top",
       {50, 70, 70},
       Repeat({"1", "1", "3"}, "4"),
       Repeat({"70", "70", "50"}, "0")},
      {"ties below", {50, 40, 40}, Repeat({"1", "2", "2"}, "4"), Repeat({"50", "40", "40"}, "0")},
      {"a record of 0 points", {30, 0}, Repeat({"1", "2"}, "2"), Repeat({"30"}, "0")},
      {"no records", {}, Repeat({}, "1"), Repeat({}, "0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeScores(c.points);
    form.load();
    EXPECT_EQ(column(0), c.ranks);
    EXPECT_EQ(column(5), c.shownPoints);
    // Unloaded so that the next case's load ranks the new file.
    form.unload();
  }
  // No case brings up a message: an empty file is a valid ranking, not a failure.
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(BestLankTest, ShowsTheTrimmedFieldsOfTheBestTwenty) {
  std::vector<qint16> points;
  // Every fifth record gets 99 and the others their own number, which gives a five-way tie at the
  // top and no other ties.
  for (int i = 1; i <= 25; ++i) points.push_back(static_cast<qint16>(i % 5 == 0 ? 99 : i));
  writeScores(points);
  form.load();
  // 5, 10, 15, 20 and 25 have 99 points and come first, in file order.
  EXPECT_EQ(column(4).mid(0, 6), (QStringList{QStringLiteral("生徒5"), QStringLiteral("生徒10"),
                                              QStringLiteral("生徒15"), QStringLiteral("生徒20"),
                                              QStringLiteral("生徒25"), QStringLiteral("生徒24")}));
  EXPECT_EQ(column(0).mid(0, 7), (QStringList{"1", "1", "1", "1", "1", "6", "7"}));
  // The five 99s leave 15 places. Counting down from 24 without the multiples of 5, the fifteenth
  // is 7, so records 1, 2, 3, 4 and 6 drop out.
  EXPECT_EQ(column(5).last(), "7");
  const QStringList row = {form.TextMatrix(1, 1), form.TextMatrix(1, 2), form.TextMatrix(1, 3),
                           form.TextMatrix(1, 6), form.TextMatrix(1, 7)};
  EXPECT_EQ(
      row, (QStringList{"2", "3", "15", QStringLiteral("2026年12月21日"), QStringLiteral("12分")}));
}

TEST_F(BestLankTest, EveryShowingRanksTheFileAfresh) {
  writeScores({10});
  form.load();
  EXPECT_EQ(form.TextMatrix(1, 5), "10");
  form.close();
  EXPECT_EQ(plat::IsFormLoaded("BestLank"), 0);
  // The new record stands second in the file but must come first in the grid, which a ranking kept
  // from the first load would miss.
  writeScores({10, 30});
  form.load();
  EXPECT_EQ(form.TextMatrix(1, 5), "30");
  EXPECT_EQ(form.TextMatrix(2, 5), "10");
}

TEST_F(BestLankTest, AFailedRankingIsReportedAndTheWindowStillOpens) {
  // Nothing here makes this folder, so the score file cannot be reached.
  gScorePath = gAppDir + "nofolder\\unit.dat";
  form.load();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  EXPECT_EQ(plat::IsFormLoaded("BestLank"), -1);
  // The grid is filled as for an empty file: all ranks 1 and no names.
  EXPECT_EQ(column(0), Repeat({}, "1"));
  EXPECT_EQ(column(4), Repeat({}, ""));
}

// The learner menu opens the ranking only with a problem file open.
TEST_F(BestLankTest, TheLearnerMenuNeedsAProblemFile) {
  writeIni(CompleteIni());
  tavix01 win;
  ReadSettings(&win);
  win.load();
  // Set again after ReadSettings and load, so that the test's path holds whatever those two have
  // set.
  gScorePath = gAppDir + "unit.dat";
  writeScores({42});
  QStringList shown;
  QString topPoints;
  // Called with the window that the menu opens. The cell must be copied in here, because the
  // window is already unloaded when trigger() returns.
  const plat::ScopedModalHook hook([&](plat::Form& modal) {
    shown << modal.formName();
    topPoints = static_cast<BestLank&>(modal).TextMatrix(1, 5);
  });
  gProFileOpen = 0;
  win.mnuRecordNo[5]->trigger();
  EXPECT_TRUE(shown.isEmpty());
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("問題ファイルが選択されていません！"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));

  gProFileOpen = -1;
  win.mnuRecordNo[5]->trigger();
  // A single name, so the refused attempt before it opened nothing.
  EXPECT_EQ(shown, QStringList{"BestLank"});
  EXPECT_EQ(topPoints, "42");
  EXPECT_EQ(plat::IsFormLoaded("BestLank"), 0) << "closed, it is unloaded";
  gProFileOpen = 0;
  win.discard();
}

}  // namespace
