/*
 * Moves the table of registered problem files between the settings file and memory, and checks
 * typed registration data before it is stored. One table of sections drives reading, writing and
 * undoing, so an entry's values are handled by loops over that table. Input that fails a check
 * leaves through Refuse, which throws a two-line message. SaveIndexEntry relies on this order:
 * check the numbers, remember the old keys, then write.
 */
#include "app/core/problem_index.h"

#include <array>

#include "app/core/globals.h"
#include "app/core/problem_store.h"
#include "app/core/settings.h"
#include "platform/error/run_error.h"
#include "platform/text/numbers.h"
#include "platform/ui/common_dialog.h"

namespace {

// The five sections in the order the index is read and written, with the
// stem of their keys and the member of an entry each one holds.
struct IndexSection {
  const char* section;
  const char* stem;
  QString ProblemIndexEntry::*value;
};
// The order is shared: ReadIndexTitles takes row 0, ReadIndexFiles takes the rows after it, and
// SaveIndexEntry lists its values in the same sequence. Moving a row means changing those places
// too.
constexpr std::array<IndexSection, 5> kSections{{
    {"ProTitle", "Title", &ProblemIndexEntry::Title},
    {"ProFileName", "Name", &ProblemIndexEntry::Name},
    {"ProIDNo", "IDNo", &ProblemIndexEntry::IDNo},
    {"ProFileOneStageTime", "StageTime", &ProblemIndexEntry::StageTime},
    {"ProFileGoalScore", "GoalScore", &ProblemIndexEntry::GoalScore},
}};

QString ReadKey(const IndexSection& s, int n) {
  return IniRead(QLatin1String(s.section), IndexKey(s.stem, n));
}

bool WriteKey(const IndexSection& s, int n, const QString& value) {
  return IniWrite(QLatin1String(s.section), IndexKey(s.stem, n), value);
}

void ReadSection(ProblemIndex& index, const IndexSection& s) {
  // The member pointer picks the field to fill: for the second row and n = 3, key "Name3" of
  // "ProFileName" lands in index[3].Name.
  for (int n = 1; n <= kIndexEntries; ++n) index[n].*s.value = ReadKey(s, n);
}

// Being noreturn lets callers use a checked value right after the call without a return of their
// own.
[[noreturn]] void Refuse(const QString& line1, const QString& line2) {
  throw plat::RunError(plat::err::kBadPropertyValue, line1 + gCrLf + line2);
}

// A stage box as a number; a box that holds none asks for one by name.
qint16 BoxNumber(const QString& typed, const QString& what) {
  const std::optional<qint16> value = plat::ParseInt16(typed);
  if (!value) {
    Refuse(what + QStringLiteral("が正しくありません。"),
           what + QStringLiteral("には数を入力して下さい。"));
  }
  return *value;
}

}  // namespace

QString IndexKey(const char* stem, int n) { return QLatin1String(stem) + QString::number(n); }

void ReadIndexTitles(ProblemIndex& index) { ReadSection(index, kSections[0]); }

void ReadIndexFiles(ProblemIndex& index) {
  for (size_t s = 1; s < kSections.size(); ++s) ReadSection(index, kSections[s]);
}

ProblemIndex ReadProblemIndex() {
  ProblemIndex index;
  ReadIndexTitles(index);
  ReadIndexFiles(index);
  return index;
}

qint16 UsableStageTime(qint16 seconds) {
  if (seconds < 1) {
    Refuse(QStringLiteral("所用時間が %1 秒では学習できません。").arg(seconds),
           QStringLiteral("所用時間は１秒以上にして下さい。"));
  }
  return seconds;
}

qint16 UsableGoalScore(qint16 points) {
  // Zero passes here, while UsableStageTime refuses it.
  if (points < 0) {
    Refuse(QStringLiteral("目標点数が %1 点では学習できません。").arg(points),
           QStringLiteral("目標点数は０点以上にして下さい。"));
  }
  return points;
}

qint16 EntryNumber(const QString& typed, bool inRange) {
  const std::optional<qint16> n = plat::ParseInt16(typed);
  // The empty case is tested first, so *n is read only when there is a number. With inRange false,
  // 0 or 500 is returned as it stands.
  if (!n || (inRange && (*n < 1 || *n > kIndexEntries))) {
    Refuse(QStringLiteral("ｉｎｄｅｘが正しくありません。"),
           QStringLiteral("ｉｎｄｅｘには１から２０までの番号を入力して下さい。"));
  }
  return *n;
}

void SaveIndexEntry(ProblemIndex& index, qint16 n, const IndexBoxes& boxes) {
  ProblemIndexEntry& entry = index[n];
  entry.Title = boxes.title.trimmed();
  entry.Name = boxes.name.trimmed();
  entry.IDNo = boxes.idNo.trimmed();
  const qint16 stage = UsableStageTime(BoxNumber(boxes.stageTime, QStringLiteral("所用時間")));
  entry.StageTime = QString::number(stage);
  const qint16 goal = UsableGoalScore(BoxNumber(boxes.goalScore, QStringLiteral("目標点数")));
  entry.GoalScore = QString::number(goal);

  const std::array<QString, 5> values{boxes.title, boxes.name, boxes.idNo, entry.StageTime,
                                      entry.GoalScore};
  std::array<QString, 5> old;
  // The old values are all read before the first write, because the undo below needs them.
  for (size_t s = 0; s < kSections.size(); ++s) old[s] = ReadKey(kSections[s], n);
  for (size_t s = 0; s < kSections.size(); ++s) {
    if (WriteKey(kSections[s], n, values[s])) continue;
    // Half an entry would pair a title with another file: the keys already
    // written go back to what they held.
    bool restored = true;
    // WriteKey stands before the && so that each key is tried even after another failed to go
    // back. If row 2 fails, rows 0 and 1 are restored; row 2 itself was left unchanged by the
    // failed write.
    for (size_t k = 0; k < s; ++k) restored = WriteKey(kSections[k], n, old[k]) && restored;
    const QString cannot = QStringLiteral("設定ファイル tavix.ini に書き込めません。");
    if (restored) Refuse(cannot, QStringLiteral("問題の登録は保存されていません。"));
    Refuse(cannot, QStringLiteral("ｉｎｄｅｘ %1 は一部だけ書き換えられています。").arg(n));
  }
}

QString ChooseIndexFile(plat::CommonDialog& dialog) {
  const QString taken = dialog.FileName;
  const QString name = ChooseFile(dialog, 1, QStringLiteral("Pro"));
  // The test looks at the dialog's own full path. An empty one means nothing was chosen and is let
  // through.
  if (!dialog.FileName.isEmpty() && !dialog.FileName.startsWith(gAppDir, Qt::CaseInsensitive)) {
    dialog.FileName = taken;
    Refuse(QStringLiteral("プログラムのフォルダーの外にあるファイルは登録できません。"),
           gAppDir + QStringLiteral(" の中のファイルを選んで下さい。"));
  }
  return name;
}
