/*
 * Checks what goes into the rows of the ranking table. CompetitionRanks turns the points of ranked
 * records into the rank shown on each of 20 rows, and RankingRow turns one rank and its record
 * into the texts of the columns.
 */
#include "app/results/ranking_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/qt_print.h"

namespace {

// Entries beyond the given points stay blank and count as 0 points. The points must come in
// ranking order, as they are not sorted here.
BoundedArray<ScoreRecord, 1, 21> Ranked(const std::vector<qint16>& points) {
  BoundedArray<ScoreRecord, 1, 21> rank;
  rank.fill(BlankScoreRecord());
  for (size_t i = 0; i < points.size(); ++i) rank[static_cast<int>(i) + 1].Points = points[i];
  return rank;
}

TEST(CompetitionRanksTest, EqualPointsShareARank) {
  const struct {
    const char* name;
    std::vector<qint16> points;
    std::vector<int> firstRanks;  // the rest follow the last one given
  } cases[] = {
      {"ties at the top", {70, 70, 50}, {1, 1, 3, 4}},
      {"ties below", {50, 40, 40}, {1, 2, 2, 4}},
      {"no records", {}, {1}},
      {"a record of 0 points", {30, 0}, {1, 2}},
      {"all the same", {5, 5, 5, 5}, {1, 1, 1, 1, 5}},
      {"negative points", {10, -3, -3}, {1, 2, 2, 4}},
  };
  // After 70, 70, 50 the ranks are 1, 1, 3, since a tie uses up the places it covers, and the 17
  // blank rows share rank 4. A real record of 0 points ties with the blank rows below it, so 30, 0
  // gives 1 and then 2 to the end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto ranks = CompetitionRanks(Ranked(c.points));
    for (int i = 0; i < 20; ++i) {
      const size_t given = c.firstRanks.size();
      // Rows past the end of the list are compared with its last rank.
      EXPECT_EQ(ranks[i], c.firstRanks[std::min<size_t>(i, given - 1)]) << "row " << i + 1;
    }
  }
}

TEST(CompetitionRanksTest, TwentyDifferentPointsTakeTheirRowNumbers) {
  std::vector<qint16> points;
  for (int i = 0; i < 20; ++i) points.push_back(static_cast<qint16>(100 - i));
  const auto ranks = CompetitionRanks(Ranked(points));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ranks[i], i + 1);
}

TEST(RankingRowTest, TrimsTheFieldsAndWritesThePoints) {
  ScoreRecord r = BlankScoreRecord();
  r.SchoolYear = "2";
  r.ClassNo = "3 ";
  r.SeatNo = "15";
  // Three double-byte characters and 14 blanks fill the 20 bytes of the name field, as a record
  // read from the file would have it.
  r.LearnerName = QStringLiteral("はなこ") + QString(14, u' ');
  r.Points = 1234;
  r.StudyDate = QStringLiteral("2026年12月21日") + QString(6, u' ');
  r.StudyTime = QStringLiteral("12分  ");
  const auto row = RankingRow(3, r);
  const QString expected[] = {"3",
                              "2",
                              "3",
                              "15",
                              QStringLiteral("はなこ"),
                              "1234",
                              QStringLiteral("2026年12月21日"),
                              QStringLiteral("12分")};
  for (int c = 0; c < kRankingCols; ++c) EXPECT_EQ(row[c], expected[c]) << "column " << c;
  // A blank entry shows its rank and 0 points only.
  const auto blank = RankingRow(4, BlankScoreRecord());
  EXPECT_EQ(blank[0], "4");
  EXPECT_EQ(blank[5], "0");
  for (int c : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(blank[c], "") << "column " << c;
}

}  // namespace
