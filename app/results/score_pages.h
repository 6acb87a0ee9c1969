#pragma once

#include <QString>
#include <array>
#include <vector>

#include "app/results/grid_column.h"
#include "app/results/score_file.h"
#include "app/results/score_record.h"

// The pages of the printing window: the last search's hits, 30 to a page,
// each hit one row of the list grid.

inline constexpr int kPageRows = 30;
inline constexpr int kPageCols = 7;
inline constexpr int kPageRowTwips = 300;   // each row's own height
inline constexpr int kPageLineTwips = 315;  // the room a row takes in the grid

const std::array<GridColumn, kPageCols>& PageColumns();

// The search pattern of the year, class and seat boxes: their texts without
// blanks around, joined; "*" when that leaves nothing.
QString PagePattern(const QString& year, const QString& classNo, const QString& seatNo);

// The pages that `hits` hits fill: 0 for none.
qint32 PageCountOf(qint32 hits);

// The page shown after 前へ and 次へ: one step, never past the ends.
qint32 PrevPage(qint32 pageNo);
qint32 NextPage(qint32 pageNo, qint32 pageCount);

// The hits page `pageNo` shows: from hit first + 1, `rows` of them.
struct PageSpan {
  qint32 first = 0;
  qint32 rows = 0;
};
PageSpan PageSpanOf(qint32 pageNo, qint32 hits);

// The texts of one row; year, class, seat and time as stored, padding kept.
std::array<QString, kPageCols> PageRow(const ScoreRecord& record);

// The rows of page `pageNo` of `hits`, read from the score file at the
// Windows path `scorePath` without a lock; each record read passes through
// gScoreBuf. Rows read before a failure are kept in `rows`, then the
// failure is thrown on.
void ReadPageRows(const QString& scorePath, const std::vector<HitEntry>& hits, qint32 pageNo,
                  std::vector<std::array<QString, kPageCols>>& rows);
