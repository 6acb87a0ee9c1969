#pragma once

#include <QString>
#include <array>

#include "app/core/bounded_array.h"
#include "app/results/grid_column.h"
#include "app/results/score_record.h"

// What the ranking window's grid shows: a row of headings over the 20 best
// results, each row led by its rank.

inline constexpr int kRankingRows = 21;  // row 0 holds the headings
inline constexpr int kRankingCols = 8;
inline constexpr int kRankingRowTwips = 300;

const std::array<GridColumn, kRankingCols>& RankingColumns();

// The ranks of entries 1 to 20 of `rank`: an entry with the points of the one
// above it shares its rank, any other takes its own row number, so 70, 70,
// 50 give 1, 1, 3. Element i - 1 is the rank of entry i.
std::array<int, kRankingRows - 1> CompetitionRanks(const BoundedArray<ScoreRecord, 1, 21>& rank);

// The texts of one row: the rank, the trimmed year, class, number and name,
// the points in decimal digits, the trimmed date and time.
std::array<QString, kRankingCols> RankingRow(int rankNo, const ScoreRecord& entry);
