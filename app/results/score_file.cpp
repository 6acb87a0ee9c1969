#include "app/results/score_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/results/like_pattern.h"
#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/text/cp932.h"
#include "platform/time/clock.h"
#include "platform/ui/mouse_pointer.h"
#include "platform/ui/ui_host.h"

std::vector<HitEntry> gHitList;
qint32 gHitCount = 0;

namespace {

ScoreRecordsReader gReadRecords = plat::GetRecords;

// The busy pointer for the life of one operation, on every path out of it.
class BusyPointer {
 public:
  BusyPointer() { plat::SetMousePointer(plat::MousePointer::kHourglass); }
  ~BusyPointer() { plat::SetMousePointer(plat::MousePointer::kDefault); }
};

void ReportFailure(const std::exception& e) {
  const int number = plat::ErrorNumberOf(e);
  if (number == plat::err::kFileAlreadyOpen || number == plat::err::kPermissionDenied ||
      number == plat::err::kPathFileAccess) {
    plat::MsgBox(QStringLiteral("他のユーザーが成績を保存中です！") + gCrLf +
                     QStringLiteral("もう一度やり直して下さい！"),
                 plat::vbCritical, QStringLiteral("保存エラー(%1)").arg(number));
  } else {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbCritical, msg::kMakerTitle);
  }
}

// Calls `visit`(record number, record bytes) for every record of the open
// file, reading it in large chunks. A short last record is filled with zeros.
template <typename Visit>
void ScanRecords(qint16 fileNo, Visit visit) {
  const qint32 count = plat::RecordCount(fileNo);
  QByteArray chunk;
  for (qint32 first = 1; first <= count; first += kScoreScanChunk) {
    const qint32 n = std::min(kScoreScanChunk, count - first + 1);
    gReadRecords(fileNo, first, n, chunk);
    chunk.append(qsizetype(n) * kScoreRecordSize - chunk.size(), '\0');
    for (qint32 k = 0; k < n; ++k) {
      visit(first + k,
            QByteArrayView(chunk).sliced(qsizetype(k) * kScoreRecordSize, kScoreRecordSize));
    }
  }
}

// Closes a file on a path that already failed or only read: the failure
// being reported is the one that matters.
void CloseQuietly(qint16 fileNo) {
  try {
    plat::CloseFile(fileNo);
  } catch (const std::exception&) {
  }
}

// Opens gScorePath for reading; closed on scope exit.
class ScoreReader {
 public:
  // No lock: a search or a ranking never makes a save fail. It reads what
  // the saves finished before it opened, never a record still being written.
  ScoreReader() : fileNo_(plat::FreeFile()) {
    plat::OpenRandom(fileNo_, gScorePath, kScoreRecordSize, plat::FileShare::kReadCommitted);
  }
  // Nothing was written through it, so a late close failure loses nothing.
  ~ScoreReader() { CloseQuietly(fileNo_); }
  qint16 fileNo() const { return fileNo_; }

 private:
  qint16 fileNo_;
};

// The learner code of a record without the blanks around it.
QByteArrayView RawCodeOf(QByteArrayView record) {
  const char* begin = record.data() + score_field::kLearnerCode;
  const char* end = begin + score_field::kLearnerCodeLen;
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  return QByteArrayView(begin, end - begin);
}

bool IsAscii(QByteArrayView bytes) {
  for (char c : bytes) {
    if (c <= 0) return false;
  }
  return true;
}

// The sort key of a code of ASCII bytes: its digits as a number.
qint32 CodeNumber(QByteArrayView code) {
  if (code.isEmpty()) return 0;
  if (code.size() > 9) return kNonNumericCode;
  qint32 value = 0;
  for (char c : code) {
    if (c < '0' || c > '9') return kNonNumericCode;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Whether a record's code matches, and its sort key.
struct Judgement {
  bool match = false;
  qint32 codeNum = 0;
};

Judgement Judge(QByteArrayView record, const LikePattern& like) {
  // Codes are almost always plain digits: those are matched as bytes.
  const QByteArrayView raw = RawCodeOf(record);
  if (IsAscii(raw)) return {like.matches(raw), CodeNumber(raw)};
  const QString code = plat::FromCp932(raw.toByteArray()).trimmed();
  return {like.matches(code), CodeNumber(code)};
}

// The matching records of a search, grouped by their code's five bytes: a
// class saves the same few codes over and over, so each code is judged once
// and the hits come out in code order without sorting every one of them.
class CodeGroups {
 public:
  explicit CodeGroups(const LikePattern& like) : like_(like), slots_(256) {}

  void add(qint32 recNo, QByteArrayView record) {
    const int group = groupOf(record);
    if (group >= 0) groups_[group].records.push_back(recNo);
  }

  // The hits by code, equal codes in file order.
  std::vector<HitEntry> hits() {
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return a.codeNum < b.codeNum; });
    size_t total = 0;
    for (const Group& group : groups_) total += group.records.size();
    std::vector<HitEntry> hits;
    hits.reserve(total);
    for (size_t g = 0; g < groups_.size();) {
      // Codes written differently ("012", "12 ") can share a number.
      size_t end = g + 1;
      while (end < groups_.size() && groups_[end].codeNum == groups_[g].codeNum) ++end;
      const size_t from = hits.size();
      for (size_t k = g; k < end; ++k) {
        for (qint32 rec : groups_[k].records) hits.push_back({rec, groups_[k].codeNum});
      }
      if (end - g > 1) {
        std::sort(hits.begin() + from, hits.end(),
                  [](const HitEntry& a, const HitEntry& b) { return a.RecNo < b.RecNo; });
      }
      g = end;
    }
    return hits;
  }

 private:
  struct Group {
    qint32 codeNum;
    std::vector<qint32> records;
  };
  // The codes met so far, open-addressed by their five bytes; at most half
  // full, so a code is found in a probe or two.
  static constexpr quint64 kFree = ~0ull;  // no key: a key has five bytes
  struct Slot {
    quint64 key = kFree;
    int group = -1;  // -1: the code does not match
  };

  static quint64 KeyOf(QByteArrayView record) {
    const char* code = record.data() + score_field::kLearnerCode;
    quint32 low;
    std::memcpy(&low, code, 4);
    return low | quint64(quint8(code[4])) << 32;
  }
  size_t home(quint64 key) const {
    return size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
  }

  int groupOf(QByteArrayView record) {
    const quint64 key = KeyOf(record);
    for (size_t at = home(key);; at = (at + 1) & (slots_.size() - 1)) {
      if (slots_[at].key == key) return slots_[at].group;
      if (slots_[at].key == kFree) return judge(at, key, record);
    }
  }

  // A code met for the first time.
  int judge(size_t at, quint64 key, QByteArrayView record) {
    const Judgement judged = Judge(record, like_);
    int group = -1;
    if (judged.match) {
      group = static_cast<int>(groups_.size());
      groups_.push_back({judged.codeNum, {}});
    }
    slots_[at] = {key, group};
    if (++used_ * 2 > slots_.size()) grow();
    return group;
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.key == kFree) continue;
      size_t at = home(slot.key);
      while (slots_[at].key != kFree) at = (at + 1) & (slots_.size() - 1);
      slots_[at] = slot;
    }
  }

  const LikePattern& like_;
  std::vector<Group> groups_;
  std::vector<Slot> slots_;  // a power of two long
  size_t used_ = 0;
};

qint16 PointsOf(QByteArrayView record) {
  const auto lo = static_cast<quint8>(record[score_field::kPoints]);
  const auto hi = static_cast<quint8>(record[score_field::kPoints + 1]);
  return static_cast<qint16>(lo | (hi << 8));
}

// The records with the most points so far, highest first; a record goes
// below every entry with as many points, so among equals the earlier one
// stays ahead. Only the bytes are kept, to decode just the twenty at the end.
class BestTwenty {
 public:
  void offer(QByteArrayView record) {
    const qint16 points = PointsOf(record);
    if (points > floor_) take(points, record);
  }

  // gRank(1..) from the records kept; the entries after them stay as they are.
  void fillRank() const {
    for (int i = 0; i < size_; ++i) {
      gRank[i + 1] = *DecodeScoreRecord(QByteArray(best_[i].bytes.data(), kScoreRecordSize));
    }
  }

 private:
  static constexpr int kKept = 20;
  struct Entry {
    qint16 points = 0;
    std::array<char, kScoreRecordSize> bytes;
  };

  void take(qint16 points, QByteArrayView record) {
    int at = std::min(size_, kKept - 1);
    for (; at > 0 && best_[at - 1].points < points; --at) best_[at] = best_[at - 1];
    best_[at].points = points;
    std::memcpy(best_[at].bytes.data(), record.data(), kScoreRecordSize);
    size_ = std::min(size_ + 1, kKept);
    if (size_ == kKept) floor_ = best_[kKept - 1].points;
  }

  std::array<Entry, kKept> best_;
  int size_ = 0;
  int floor_ = INT_MIN;  // a record needs more points than this to enter
};

}  // namespace

void SetScoreRecordsReader(ScoreRecordsReader reader) {
  gReadRecords = reader;
  if (!gReadRecords) gReadRecords = plat::GetRecords;
}

qint32 CodeNumber(const QString& code) {
  const QByteArray latin = code.toLatin1();
  return QString::fromLatin1(latin) == code ? CodeNumber(QByteArrayView(latin)) : kNonNumericCode;
}

QString GetScoreFilePath(const QString& problemPath) {
  QString rest;
  if (problemPath.startsWith(gAppDir, Qt::CaseInsensitive)) {
    rest = problemPath.mid(gAppDir.size());
  } else {
    rest = problemPath.mid(problemPath.lastIndexOf(u'\\') + 1);
  }
  const qsizetype dot = rest.indexOf(u'.');
  if (dot < 0) throw plat::RunError(plat::err::kBadCall);
  // A settings read error leaves the score folder empty; the scores then go
  // to the program folder, not to wherever the program was started from.
  const QString& folder = gScoreDir.isEmpty() ? gAppDir : gScoreDir;
  return folder + rest.left(dot) + QStringLiteral(".dat");
}

void SaveScore() {
  BusyPointer busy;
  try {
    gScore.StudyDate = plat::LongDateText(plat::Now().date());
    gScore.StudyTime = QString::number(gStudySec / 60) + QStringLiteral("分");
    gScoreFileNo = plat::FreeFile();
    plat::OpenRandom(gScoreFileNo, gScorePath, kScoreRecordSize, plat::FileShare::kWriteLock);
    gScoreFileOpen = -1;
    // The record number is taken while the lock is held.
    const qint32 next = plat::RecordCount(gScoreFileNo) + 1;
    plat::PutRecord(gScoreFileNo, next, EncodeScoreRecord(gScore));
    plat::CloseFile(gScoreFileNo);
    gScoreFileOpen = 0;
  } catch (const std::exception& e) {
    if (gScoreFileOpen == -1) CloseQuietly(gScoreFileNo);
    gScoreFileOpen = 0;
    ReportFailure(e);
    return;
  }
  plat::MsgBox(QStringLiteral("成績の保存が完了しました。"), plat::vbInformation, msg::kMakerTitle);
}

void SearchScores(const QString& pattern) {
  BusyPointer busy;
  try {
    std::vector<HitEntry> hits;
    {
      ScoreReader reader;
      const LikePattern like(pattern);
      CodeGroups groups(like);
      ScanRecords(reader.fileNo(),
                  [&](qint32 recNo, QByteArrayView bytes) { groups.add(recNo, bytes); });
      hits = groups.hits();
    }
    gHitList = std::move(hits);
    gHitCount = static_cast<qint32>(gHitList.size());
  } catch (const std::exception& e) {
    ReportFailure(e);
  }
}

void MakeRanking() {
  for (ScoreRecord& entry : gRank) entry = BlankScoreRecord();
  BusyPointer busy;
  BestTwenty best;
  try {
    ScoreReader reader;
    ScanRecords(reader.fileNo(), [&](qint32, QByteArrayView bytes) { best.offer(bytes); });
  } catch (const std::exception& e) {
    best.fillRank();  // what was read before the failure stays ranked
    ReportFailure(e);
    return;
  }
  best.fillRank();
}
