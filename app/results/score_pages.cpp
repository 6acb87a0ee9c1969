/*
 * Turns a search's hit list into pages of grid text. PageSpanOf cuts one page out of the list,
 * ReadPageRows fetches each hit's record by its number from the score file, and PageRow lays the
 * fields out in the column order of PageColumns, so those two must change together. A hit holds
 * only a record number and a code, so the texts shown are those in the file when the page is read.
 */
#include "app/results/score_pages.h"

#include <algorithm>

#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"

const std::array<GridColumn, kPageCols>& PageColumns() {
  static const std::array<GridColumn, kPageCols> columns = {{
      {QStringLiteral("年"), 600, true},
      {QStringLiteral("組"), 600, true},
      {QStringLiteral("番"), 600, true},
      {QStringLiteral("氏名"), 2400, false},
      {QStringLiteral("得点"), 900, true},
      {QStringLiteral("演習日"), 2000, false},
      {QStringLiteral("時間"), 900, true},
  }};
  return columns;
}

QString PagePattern(const QString& year, const QString& classNo, const QString& seatNo) {
  const QString pattern = year.trimmed() + classNo.trimmed() + seatNo.trimmed();
  return pattern.isEmpty() ? QStringLiteral("*") : pattern;
}

qint32 PageCountOf(qint32 hits) {
  if (hits <= 0) return 0;
  // Rounds up: 30 hits give 29 / 30 + 1 = 1 page, 31 give 2.
  return (hits - 1) / kPageRows + 1;
}

qint32 PrevPage(qint32 pageNo) { return std::max<qint32>(pageNo - 1, 1); }

qint32 NextPage(qint32 pageNo, qint32 pageCount) {
  // The outer max keeps the page at 1 even when pageCount is 0.
  return std::max<qint32>(std::min<qint32>(pageNo + 1, pageCount), 1);
}

PageSpan PageSpanOf(qint32 pageNo, qint32 hits) {
  PageSpan span;
  // Page 3 of 65 hits: first = 60 and rows = 5; a page past the last hit gets 0 rows.
  span.first = std::max<qint32>(pageNo - 1, 0) * kPageRows;
  span.rows = std::clamp<qint32>(hits - span.first, 0, kPageRows);
  return span;
}

std::array<QString, kPageCols> PageRow(const ScoreRecord& r) {
  return {r.SchoolYear,
          r.ClassNo,
          r.SeatNo,
          r.LearnerName.trimmed(),
          QString::number(r.Points),
          r.StudyDate.trimmed(),
          r.StudyTime};
}

namespace {

// Closes the file however the fill ends.
class PageReader {
 public:
  explicit PageReader(const QString& path) : fileNo_(plat::FreeFile()) {
    plat::OpenRandom(fileNo_, path, kScoreRecordSize, plat::FileShare::kReadCommitted);
  }
  ~PageReader() { plat::CloseFile(fileNo_); }
  qint16 fileNo() const { return fileNo_; }

 private:
  qint16 fileNo_;
};

}  // namespace

void ReadPageRows(const QString& scorePath, const std::vector<HitEntry>& hits, qint32 pageNo,
                  std::vector<std::array<QString, kPageCols>>& rows) {
  // Cleared before the file is opened, so a failed open leaves no rows of an earlier page.
  rows.clear();
  const PageSpan span = PageSpanOf(pageNo, static_cast<qint32>(hits.size()));
  PageReader reader(scorePath);
  for (qint32 i = 0; i < span.rows; ++i) {
    const QByteArray bytes = plat::GetRecord(reader.fileNo(), hits[span.first + i].RecNo);
    const auto record = DecodeScoreRecord(bytes);
    // A record the file no longer holds whole (the file was replaced).
    if (!record) throw plat::RunError(plat::err::kInputPastEnd);
    gScoreBuf = *record;
    rows.push_back(PageRow(gScoreBuf));
  }
}
