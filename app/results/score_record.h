#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// One learner's result, and the 58-byte record of a score file. The texts
// are fixed-width CP932 fields: a text is padded with spaces or cut to its
// field's width when it is written; in memory a field holds any text.
struct ScoreRecord {
  QString SchoolYear;   // 1 byte
  QString ClassNo;      // 2 bytes
  QString SeatNo;       // 2 bytes
  QString LearnerCode;  // 5 bytes: year, class and number joined
  QString LearnerName;  // 20 bytes
  qint16 Points = 0;    // little-endian
  QString StudyDate;    // 20 bytes
  QString StudyTime;    // 6 bytes: whole minutes followed by "分"
};

inline constexpr int kScoreRecordSize = 58;

namespace score_field {
inline constexpr int kSchoolYear = 0, kSchoolYearLen = 1;
inline constexpr int kClassNo = 1, kClassNoLen = 2;
inline constexpr int kSeatNo = 3, kSeatNoLen = 2;
inline constexpr int kLearnerCode = 5, kLearnerCodeLen = 5;
inline constexpr int kLearnerName = 10, kLearnerNameLen = 20;
inline constexpr int kPoints = 30;
inline constexpr int kStudyDate = 32, kStudyDateLen = 20;
inline constexpr int kStudyTime = 52, kStudyTimeLen = 6;
}  // namespace score_field

// The record's 58 bytes.
QByteArray EncodeScoreRecord(const ScoreRecord& record);

// A record from its 58 bytes; each text comes back at its field's full
// width. nullopt when `bytes` is not exactly 58 bytes long.
std::optional<ScoreRecord> DecodeScoreRecord(const QByteArray& bytes);

// A record with every text all spaces (as wide as its field) and 0 points.
ScoreRecord BlankScoreRecord();
