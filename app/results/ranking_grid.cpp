/*
 * Supplies the ranking grid's columns, ranks and row texts, with no window involved. The ranks
 * rely on entries already sorted by points, because only neighbours are compared.
 */
#include "app/results/ranking_grid.h"

const std::array<GridColumn, kRankingCols>& RankingColumns() {
  static const std::array<GridColumn, kRankingCols> columns = {{
      {QStringLiteral("順位"), 600, true},
      {QStringLiteral("年"), 600, true},
      {QStringLiteral("組"), 600, true},
      {QStringLiteral("番"), 600, true},
      {QStringLiteral("氏名"), 2500, false},
      {QStringLiteral("得点"), 900, true},
      {QStringLiteral("演習日"), 2000, false},
      {QStringLiteral("時間"), 900, true},
  }};
  return columns;
}

std::array<int, kRankingRows - 1> CompetitionRanks(const BoundedArray<ScoreRecord, 1, 21>& rank) {
  std::array<int, kRankingRows - 1> ranks{};
  for (int i = 1; i < kRankingRows; ++i) {
    // The first entry has none above it. A tie copies the rank above, which carries through longer
    // runs: 70, 70, 70, 50 give 1, 1, 1, 4.
    const bool tie = i > 1 && rank[i].Points == rank[i - 1].Points;
    ranks[i - 1] = tie ? ranks[i - 2] : i;
  }
  return ranks;
}

std::array<QString, kRankingCols> RankingRow(int rankNo, const ScoreRecord& entry) {
  return {QString::number(rankNo),   entry.SchoolYear.trimmed(),  entry.ClassNo.trimmed(),
          entry.SeatNo.trimmed(),    entry.LearnerName.trimmed(), QString::number(entry.Points),
          entry.StudyDate.trimmed(), entry.StudyTime.trimmed()};
}
