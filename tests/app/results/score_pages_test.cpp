/*
 * Checks how a list of search hits turns into one screen of score rows, from the pattern typed in
 * three boxes to the text in each cell. The first tests run tables through the pattern, paging and
 * column functions. The fixture tests write encoded records to class.dat and hand ReadPageRows a
 * hit list built by hand, so no search is involved. Reading leaves its last record in the shared
 * gScoreBuf, and files are opened by number, so each fixture test starts with reset globals and
 * ends with all files closed.
 */
#include "app/results/score_pages.h"

#include <gtest/gtest.h>

#include "app/core/globals.h"
#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/temp_dir.h"

namespace {

// Blanks around each box are dropped and the rest is joined with no separator or zero filling:
// "2", "03", "05" gives 20305 but "2", "3", "5" gives 235. A lone star stands in when all three
// boxes are blank.
TEST(ScorePagesTest, PatternJoinsTheBoxesOrStar) {
  struct Case {
    const char* year;
    const char* classNo;
    const char* seat;
    const char* pattern;
  } cases[] = {
      {"", "", "", "*"},  {" ", "  ", "", "*"}, {"2", "03", "05", "20305"}, {"2", "3", "5", "235"},
      {"2", "", "", "2"}, {"2", "*", "", "2*"}, {" 2", "* ", " 5 ", "2*5"}, {"", "", "1?", "1?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PagePattern(QString::fromUtf8(c.year), QString::fromUtf8(c.classNo),
                          QString::fromUtf8(c.seat)),
              QString::fromUtf8(c.pattern))
        << c.year << "|" << c.classNo << "|" << c.seat;
  }
}

TEST(ScorePagesTest, PagingByHits) {
  struct Case {
    qint32 hits;
    qint32 pages;
    qint32 lastPageRows;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {30, 1, 30}, {31, 2, 1}, {45, 2, 15}, {61, 3, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PageCountOf(c.hits), c.pages) << c.hits;
    // No hits means no pages, yet page 1 can still be asked for and must give first 0 and no rows.
    // With 61 hits, page 3 starts at index 60 and holds one row.
    const PageSpan last = PageSpanOf(std::max(c.pages, 1), c.hits);
    EXPECT_EQ(last.first, std::max(c.pages - 1, 0) * 30) << c.hits;
    EXPECT_EQ(last.rows, c.lastPageRows) << c.hits;
    for (qint32 p = 1; p < c.pages; ++p) EXPECT_EQ(PageSpanOf(p, c.hits).rows, 30) << c.hits;
  }
}

TEST(ScorePagesTest, PageButtonsStopAtTheEnds) {
  struct Case {
    // The last case has no pages at all: both buttons must stay on page 1 and not fall to 0.
    qint32 page, count, prev, next;
  } cases[] = {{1, 1, 1, 1}, {1, 2, 1, 2}, {2, 2, 1, 2}, {2, 3, 1, 3}, {3, 3, 2, 3}, {1, 0, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PrevPage(c.page), c.prev) << c.page << "/" << c.count;
    EXPECT_EQ(NextPage(c.page, c.count), c.next) << c.page << "/" << c.count;
  }
}

TEST(ScorePagesTest, ColumnsFillTheGridWidth) {
  int width = 0;
  for (const auto& column : PageColumns()) width += column.widthTwips;
  // The widths must add up to exactly 8000 twips, so widening one column means narrowing another.
  EXPECT_EQ(width, 8000);
  EXPECT_EQ(PageColumns()[3].heading, QStringLiteral("氏名"));
  EXPECT_FALSE(PageColumns()[3].centred);
  EXPECT_FALSE(PageColumns()[5].centred);
}

class ScorePageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    ResetResultsGlobals();
    path = plat::ToWinPath(dir.path()) + "\\class.dat";
  }
  void TearDown() override { plat::CloseAllFiles(); }

  // Records 1..n, learner k named 生徒k with k points.
  void writeLearners(int n) {
    QByteArray bytes;
    for (int k = 1; k <= n; ++k) {
      ScoreRecord r = BlankScoreRecord();
      r.SchoolYear = "3";
      r.ClassNo = " 2";
      // Blanks go on the left here, because the encoder fills short text on the right.
      r.SeatNo = QString::number(k).rightJustified(2, ' ');
      r.LearnerName = QStringLiteral("生徒%1").arg(k);
      r.Points = static_cast<qint16>(k);
      r.StudyDate = QStringLiteral("2026年12月21日");
      r.StudyTime = QStringLiteral("12分");
      bytes += EncodeScoreRecord(r);
    }
    // Records lie end to end with no header, so record k starts at (k - 1) * 58 bytes.
    dir.write("class.dat", bytes);
  }
  static std::vector<HitEntry> HitsOf(std::initializer_list<qint32> recs) {
    std::vector<HitEntry> hits;
    for (qint32 r : recs) hits.push_back({r, 0});
    return hits;
  }

  testing_support::TempDir dir;
  QString path;
  std::vector<std::array<QString, kPageCols>> rows;
};

TEST_F(ScorePageFileTest, RowsComeInHitOrderWithPaddingKept) {
  writeLearners(5);
  // The hits run against file order, which shows that rows follow the list and not the record
  // numbers.
  ReadPageRows(path, HitsOf({4, 2}), 1, rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "3");
  EXPECT_EQ(rows[0][1], " 2");
  EXPECT_EQ(rows[0][2], " 4");
  EXPECT_EQ(rows[0][3], QStringLiteral("生徒4"));
  EXPECT_EQ(rows[0][4], "4");
  EXPECT_EQ(rows[0][5], QStringLiteral("2026年12月21日"));
  // 12分 takes four of the field's six bytes, so two blanks come back after it.
  EXPECT_TRUE(rows[0][6].startsWith(QStringLiteral("12分")));
  EXPECT_EQ(rows[1][3], QStringLiteral("生徒2"));
  EXPECT_EQ(gScoreBuf.Points, 2);
}

TEST_F(ScorePageFileTest, SecondPageStartsAtHit31) {
  writeLearners(45);
  std::vector<HitEntry> hits;
  for (qint32 r = 1; r <= 45; ++r) hits.push_back({r, 0});
  ReadPageRows(path, hits, 2, rows);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows.front()[3], QStringLiteral("生徒31"));
  EXPECT_EQ(rows.back()[3], QStringLiteral("生徒45"));
}

TEST_F(ScorePageFileTest, ARecordGoneKeepsTheRowsBeforeAndClosesTheFile) {
  writeLearners(3);
  // Record 9 lies past the three in the file. The read stops there, so record 2 is not added
  // although it exists.
  EXPECT_THROW(ReadPageRows(path, HitsOf({1, 9, 2}), 1, rows), plat::RunError);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][3], QStringLiteral("生徒1"));
  // The file number was given back: the next fill opens it again.
  ReadPageRows(path, HitsOf({3}), 1, rows);
  EXPECT_EQ(rows.size(), 1u);
}
}  // namespace
