#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// One problem of a problem file, a fixed 777-byte record. Texts are CP932
// fields, padded with blanks or cut to their width when written; read back,
// a field ends at its first zero byte.
struct ProblemRecord {
  QString FileID;                   // 5 bytes; only record 1's counts
  qint16 ProNo = 0;                 // record number when saved
  qint16 PicFlag = 0;               // 1 with a picture, else 0
  qint16 AnsNum = 0;                // answers given, 0 to 10
  std::array<QString, 13> ProLine;  // 52 bytes each; "!" first = hint line
  std::array<float, 10> ProAns{};   // 0 = no answer
  QString PicFile;                  // 50 bytes, relative to the program folder
};

inline constexpr int kProblemRecordSize = 777;
inline constexpr int kProblemLines = 13;
inline constexpr int kProblemAnswers = 10;

namespace problem_field {
inline constexpr int kFileID = 0, kFileIDLen = 5;
inline constexpr int kProNo = 5;
inline constexpr int kPicFlag = 7;
inline constexpr int kAnsNum = 9;
inline constexpr int kProLine = 11, kProLineLen = 52;
inline constexpr int kProAns = 687;
inline constexpr int kPicFile = 727, kPicFileLen = 50;
}  // namespace problem_field

QByteArray EncodeProblemRecord(const ProblemRecord& record);

// A record from the bytes read for it. Fewer than 777 bytes (a record cut
// short by the end of the file) read as if the rest were zero bytes; more
// are ignored.
ProblemRecord DecodeProblemRecord(const QByteArray& bytes);

// The cleared record: ProNo 1, no picture, no answers, blank lines, and the
// FileID given.
ProblemRecord ClearedProblemRecord(const QString& fileId);
