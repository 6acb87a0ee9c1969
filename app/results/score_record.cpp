/*
 * Converts a score record between its in-memory texts and the fixed 58-byte layout of the score
 * file. Both directions use the same offsets and widths from score_field, so a change there also
 * changes how existing files are read.
 */
#include "app/results/score_record.h"

#include "platform/text/fixed_field.h"

using namespace score_field;

QByteArray EncodeScoreRecord(const ScoreRecord& r) {
  // The fields adjoin without gaps: the points take bytes 30 and 31, and the study time ends at 52
  // + 6 = 58.
  QByteArray bytes(kScoreRecordSize, ' ');
  plat::PutField(bytes, kSchoolYear, kSchoolYearLen, r.SchoolYear);
  plat::PutField(bytes, kClassNo, kClassNoLen, r.ClassNo);
  plat::PutField(bytes, kSeatNo, kSeatNoLen, r.SeatNo);
  plat::PutField(bytes, kLearnerCode, kLearnerCodeLen, r.LearnerCode);
  plat::PutField(bytes, kLearnerName, kLearnerNameLen, r.LearnerName);
  plat::PutInt16(bytes, kPoints, r.Points);
  plat::PutField(bytes, kStudyDate, kStudyDateLen, r.StudyDate);
  plat::PutField(bytes, kStudyTime, kStudyTimeLen, r.StudyTime);
  return bytes;
}

std::optional<ScoreRecord> DecodeScoreRecord(const QByteArray& bytes) {
  // Checked before any field is read, as the offsets below reach up to byte 57.
  if (bytes.size() != kScoreRecordSize) return std::nullopt;
  ScoreRecord r;
  r.SchoolYear = plat::GetField(bytes, kSchoolYear, kSchoolYearLen);
  r.ClassNo = plat::GetField(bytes, kClassNo, kClassNoLen);
  r.SeatNo = plat::GetField(bytes, kSeatNo, kSeatNoLen);
  r.LearnerCode = plat::GetField(bytes, kLearnerCode, kLearnerCodeLen);
  r.LearnerName = plat::GetField(bytes, kLearnerName, kLearnerNameLen);
  r.Points = plat::GetInt16(bytes, kPoints);
  r.StudyDate = plat::GetField(bytes, kStudyDate, kStudyDateLen);
  r.StudyTime = plat::GetField(bytes, kStudyTime, kStudyTimeLen);
  return r;
}

// The widths count characters here but bytes in the file; they agree because a space is one byte
// in CP932.
ScoreRecord BlankScoreRecord() {
  ScoreRecord r;
  r.SchoolYear = QString(kSchoolYearLen, u' ');
  r.ClassNo = QString(kClassNoLen, u' ');
  r.SeatNo = QString(kSeatNoLen, u' ');
  r.LearnerCode = QString(kLearnerCodeLen, u' ');
  r.LearnerName = QString(kLearnerNameLen, u' ');
  r.StudyDate = QString(kStudyDateLen, u' ');
  r.StudyTime = QString(kStudyTimeLen, u' ');
  return r;
}
