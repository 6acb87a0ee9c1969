#include "app/results/score_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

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

// Records read per call while scanning a whole file.
constexpr qint32 kChunk = 4096;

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
  for (qint32 first = 1; first <= count; first += kChunk) {
    const qint32 n = std::min(kChunk, count - first + 1);
    plat::GetRecords(fileNo, first, n, chunk);
    chunk.append(qsizetype(n) * kScoreRecordSize - chunk.size(), '\0');
    for (qint32 k = 0; k < n; ++k) {
      visit(first + k, QByteArrayView(chunk).sliced(qsizetype(k) * kScoreRecordSize,
                                                     kScoreRecordSize));
    }
  }
}

// Opens gScorePath for reading alongside other readers; closed on scope exit.
class ScoreReader {
 public:
  ScoreReader() : fileNo_(plat::FreeFile()) {
    plat::OpenRandom(fileNo_, gScorePath, kScoreRecordSize, plat::FileShare::kReadShared);
  }
  ~ScoreReader() { plat::CloseFile(fileNo_); }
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
  explicit CodeGroups(const LikePattern& like) : like_(like) {}

  void add(qint32 recNo, QByteArrayView record) {
    quint64 key = 0;
    std::memcpy(&key, record.data() + score_field::kLearnerCode, score_field::kLearnerCodeLen);
    Slot& slot = cache_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kCacheBits)];
    if (!slot.valid || slot.key != key) slot = {key, groupOf(key, record), true};
    if (slot.group >= 0) groups_[slot.group].records.push_back(recNo);
  }

  // The hits by code, equal codes in file order.
  std::vector<HitEntry> hits() {
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return a.codeNum < b.codeNum; });
    std::vector<HitEntry> hits;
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
  struct Slot {
    quint64 key = 0;
    int group = -1;  // -1: the code does not match
    bool valid = false;
  };
  static constexpr int kCacheBits = 12;

  int groupOf(quint64 key, QByteArrayView record) {
    const auto [known, inserted] = known_.try_emplace(key, -1);
    if (!inserted) return known->second;
    const Judgement judged = Judge(record, like_);
    if (judged.match) {
      known->second = static_cast<int>(groups_.size());
      groups_.push_back({judged.codeNum, {}});
    }
    return known->second;
  }

  const LikePattern& like_;
  std::vector<Group> groups_;
  std::unordered_map<quint64, int> known_;
  std::array<Slot, 1 << kCacheBits> cache_{};
};

qint16 PointsOf(QByteArrayView record) {
  const auto lo = static_cast<quint8>(record[score_field::kPoints]);
  const auto hi = static_cast<quint8>(record[score_field::kPoints + 1]);
  return static_cast<qint16>(lo | (hi << 8));
}

}  // namespace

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
  return gScoreDir + rest.left(dot) + QStringLiteral(".dat");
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
    if (gScoreFileOpen == -1) plat::CloseFile(gScoreFileNo);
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
  try {
    ScoreReader reader;
    // The best so far, highest first; a record goes below every entry with
    // as many points, so among equals the earlier one stays ahead.
    std::vector<std::pair<qint16, qint32>> best;  // points, record number
    std::vector<QByteArray> bytesOf;
    best.reserve(21);
    ScanRecords(reader.fileNo(), [&](qint32 recNo, QByteArrayView bytes) {
      const qint16 points = PointsOf(bytes);
      if (best.size() == 20 && points <= best.back().first) return;
      auto at = std::find_if(best.begin(), best.end(),
                             [points](const auto& entry) { return entry.first < points; });
      const auto index = at - best.begin();
      best.insert(at, {points, recNo});
      bytesOf.insert(bytesOf.begin() + index, bytes.toByteArray());
      if (best.size() > 20) {
        best.pop_back();
        bytesOf.pop_back();
      }
    });
    for (size_t i = 0; i < best.size(); ++i) gRank[int(i) + 1] = *DecodeScoreRecord(bytesOf[i]);
  } catch (const std::exception& e) {
    ReportFailure(e);
  }
}
